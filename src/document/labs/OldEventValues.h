#pragma once
#include "events/GameEvent.h"

/// Values that earlier saves wrote and the game cannot act on, read as what the author chose, so that the next save
/// writes what the game acts on: the placeholder "not set" of a variable that takes no value, and True or False
/// compared with a yes-or-no variable that the model holds as a number.
namespace oldeventvalues {
void Mend(GameEvent& event);
} // namespace oldeventvalues
