#pragma once
#include "sim_multi/MultiLibrary.h"

/// The co-operative simulation library, `MorbexExternalCoop`, opened on the first call of any of its entries, with
/// the rules that tell the co-operative game apart in the shared multiplayer code.
MultiLibrary& CoopLibrary();
