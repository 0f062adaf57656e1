/*
 * Connects one event with the three panels that edit it. Load splits the event's tree among the
 * panels, SyntaxTree joins their trees again, and WriteBack passes the joined tree to
 * EventConverter. The context is held by reference and must outlive this object.
 */
#include "event_editor/syntax/EventBlocks.h"

#include "event_editor/syntax/EventConverter.h"
#include "events/EventsXml.h"

EventBlocks::EventBlocks(const SyntaxContext& context, int blockLimit) : context(context) {
    for (BlockPanel* panel : std::initializer_list<BlockPanel*>{&global, &local, &outcomes}) {
        panel->blockLimit = blockLimit;
        subscriptions.push_back(panel->Changed.Add([this] { Changed.Raise(); }));
    }
}

void EventBlocks::Load(const GameEvent& event) {
    const EventNode tree = EventConverter::TreeFromEvent(event, context);
    // The results are dereferenced unchecked, so this relies on TreeFromEvent labelling its three
    // parts with exactly these names.
    global.SetSyntaxTree(*tree.Find(u"global"));
    local.SetSyntaxTree(*tree.Find(u"local"));
    outcomes.SetSyntaxTree(*tree.Find(u"outcomes"));
}

EventNode EventBlocks::SyntaxTree() const {
    return EventNode(QStringLiteral("class"), QStringLiteral("event"),
                     {global.SyntaxTree(), local.SyntaxTree(), outcomes.SyntaxTree()});
}

bool EventBlocks::WriteBack(GameEvent& event) const {
    // Works on a copy and compares the XML of both, so differences that do not reach the XML leave
    // the event untouched and give false.
    GameEvent written = event;
    EventConverter::WriteTree(SyntaxTree(), written, context);
    if (eventsxml::WriteEvent(written) == eventsxml::WriteEvent(event))
        return false;
    event = std::move(written);
    return true;
}
