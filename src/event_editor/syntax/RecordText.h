#pragma once
#include "events/EventOutcome.h"

#include <QString>

/// Plain one-line texts of records that the trees keep as they are, for the rows that show them.
namespace recordtext {
QString Condition(const ParameterCondition& condition);
QString Effect(const ParameterEffect& effect);
QString Outcome(const EventOutcome& outcome);
} // namespace recordtext
