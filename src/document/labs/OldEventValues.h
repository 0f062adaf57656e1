#pragma once
#include "events/GameEvent.h"

#include <memory>
#include <vector>

/// Values that earlier saves wrote and the game cannot act on, read as what the author chose, so that the next save
/// writes what the game acts on: the placeholder "not set" of a variable that takes no value, and True or False
/// compared with a yes-or-no variable that the model holds as a number.
namespace oldeventvalues {
/// Mends every event of a file, looking the catalogue through once for them all.
void Mend(const std::vector<std::shared_ptr<GameEvent>>& events);
} // namespace oldeventvalues
