#pragma once
#include "event_editor/syntax/ConditionBlocks.h"
#include "event_editor/syntax/OutcomeBlocks.h"
#include "events/GameEvent.h"

/// The three block lists of one event as its editor shows them: the global and local conditions and the outcome
/// chain. It loads an event, tells of every change the author makes, and writes the event back.
class EventBlocks {
public:
    explicit EventBlocks(const SyntaxContext& context, int blockLimit = BlockPanel::defaultBlockLimit);

    /// Shows the event; loading is no change.
    void Load(const GameEvent& event);
    /// The event's whole tree, "class" "event".
    EventNode SyntaxTree() const;
    /// Writes the lists into the event; what the blocks do not show stays. Gives whether the event changed.
    bool WriteBack(GameEvent& event) const;

    ConditionPanel global{QStringLiteral("global")};
    ConditionPanel local{QStringLiteral("local")};
    OutcomePanel outcomes;
    /// Raised after each change the author makes in any of the lists.
    Multicast<> Changed;

private:
    const SyntaxContext& context;
    std::vector<Subscription> subscriptions;
};
