#pragma once
#include "event_editor/syntax/SyntaxContext.h"
#include "events/EventOutcome.h"

#include <QString>

/// One-line texts of the records that the trees keep as they are, for the rows that show them: in the author's
/// language, with the catalogue's names of the variables and the titles of events and technologies.
namespace recordtext {
QString Condition(const ParameterCondition& condition, const SyntaxContext& context);
QString Effect(const ParameterEffect& effect, const SyntaxContext& context);
QString Outcome(const EventOutcome& outcome);
} // namespace recordtext
