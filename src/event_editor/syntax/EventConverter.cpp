/*
 * Builds an event's tree from its conditions and outcomes and writes an edited tree back into the
 * event. The labels set on the way out are what WriteTree searches for, so both methods must agree
 * on them. Parts are found by label and not by position.
 */
#include "event_editor/syntax/EventConverter.h"

#include "event_editor/syntax/ConditionConverter.h"
#include "event_editor/syntax/OutcomeConverter.h"

EventNode EventConverter::TreeFromEvent(const GameEvent& event, const SyntaxContext& context) {
    EventNode global = ConditionConverter::TreeFromGlobal(event.diseaseCondition, context);
    global.Label = QStringLiteral("global");
    EventNode local = ConditionConverter::TreeFromLocal(event.localCondition, context);
    local.Label = QStringLiteral("local");
    return EventNode(
        QStringLiteral("class"), QStringLiteral("event"),
        {std::move(global), std::move(local), OutcomeConverter::TreeFromXML(event.eventOutcomes, context)});
}

void EventConverter::WriteTree(const EventNode& tree, GameEvent& event, const SyntaxContext& context) {
    // A list missing from the tree is logged by Find and leaves its member of the event alone; it
    // does not clear it.
    if (const EventNode* global = tree.Find(u"global", true))
        event.diseaseCondition = ConditionConverter::GlobalFromTree(*global, context);
    if (const EventNode* local = tree.Find(u"local", true))
        event.localCondition = ConditionConverter::LocalFromTree(*local, context);
    if (const EventNode* chain = tree.Find(u"outcomes", true)) {
        auto outcomes = OutcomeConverter::XMLFromTree(*chain, context);
        // An event read without outcomes keeps that form while it has none.
        if (!outcomes.empty() || event.eventOutcomes)
            event.eventOutcomes = std::move(outcomes);
    }
}
