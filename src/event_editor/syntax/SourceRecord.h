#pragma once
#include "events/EventOutcome.h"

#include <variant>

/// An event-model record that a syntax node was read from. Converters write it back as it was while the node still
/// reads as it did, and take what the node does not show from it when the author changed the node.
using SourceRecord = std::variant<ParameterCondition, DiseaseCondition, LocalCondition, EventOutcome, ParameterEffect>;
