#pragma once
#include "event_editor/syntax/EventNode.h"

/// Reads a block's tree in plain words for an author who has never programmed: "Infected people is at least
/// 1000", "Increase DNA points by 5", "Fired: Outbreak; not fired: Cure found". Arithmetic keeps its symbols.
class EventSummary {
public:
    enum class Kind { Condition, Effect, ConditionPair };
    /// Events and technologies are named by the context's titles, or by their ids once they are gone.
    explicit EventSummary(const SyntaxContext& context) : context(context) {}

    QString Of(const EventNode& tree, Kind kind) const;

private:
    QString Comparison(const EventNode& node) const;
    QString Assignment(const EventNode& node) const;
    QString Operand(const EventNode& node) const;
    /// A literal or country read as the value of `variable`: yes or no for a flag, an enumeration member's text.
    QString Value(const EventNode& value, const EventNode& variable) const;
    QString Triggers(const EventNode& node) const;
    QString News(const EventNode& node) const;
    QString List(const EventNode& list) const;
    QString Pair(const EventNode& pair) const;

    const SyntaxContext& context;
};
