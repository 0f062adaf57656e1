#pragma once
#include "event_editor/syntax/EventNode.h"

/// Converts an event's outcome chain between its tree and the event model. The chain is "do" "outcomes" of always
/// and if nodes; an if holds its condition pair, its effects and its else list. Outcomes that fit no block (a
/// weighted NONE outcome, an else without its if) are preserved nodes in their place, so the chain is written back
/// in its order; an outcome keeps every member that its node does not show.
class OutcomeConverter {
public:
    static std::vector<EventOutcome> XMLFromTree(const EventNode& chain, const SyntaxContext& context);
    static EventNode TreeFromXML(const std::optional<std::vector<EventOutcome>>& outcomes,
                                 const SyntaxContext& context);

    /// One always, if, else-if or else node; an if also gives its else list.
    static std::vector<EventOutcome> OutcomesFromNode(const EventNode& node, const SyntaxContext& context);
    /// "conditional" "always", "elseif" or "else" for one outcome, without an else list.
    static EventNode TreeFromOutcome(const EventOutcome& outcome, const QString& kind, const SyntaxContext& context);

    /// An outcome that the author adds: chance 1 and the given link.
    static EventNode NewOutcome(const QString& kind);
};
