#pragma once
#include "event_editor/syntax/EventNode.h"
#include "events/GameEvent.h"

/// The tree of one whole event ("class" "event" over the lists "global" and "local" and the chain "outcomes") and
/// its writing back. Writing back replaces only the global and local conditions and the outcomes; every other
/// member, the country condition included, stays as it was.
class EventConverter {
public:
    static EventNode TreeFromEvent(const GameEvent& event, const SyntaxContext& context);
    static void WriteTree(const EventNode& tree, GameEvent& event, const SyntaxContext& context);
};
