#pragma once
#include "events/GameEvent.h"

/// An event is known to other events by its name alone: EventsFired, EventsNotFired and every EventVal.
namespace eventreferences {
/// Points every reference of `event` to the event named `from` at `to` instead, in its own conditions and in its
/// outcomes' conditions and effects. Gives whether anything changed.
bool Rename(GameEvent& event, const QString& from, const QString& to);
} // namespace eventreferences
