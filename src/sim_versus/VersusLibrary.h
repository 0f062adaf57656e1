#pragma once
#include "sim_multi/MultiLibrary.h"

/// The versus simulation library, `MorbexExternalMP`, opened on the first call of any of its entries, with the
/// rules that tell the versus game apart in the shared multiplayer code.
MultiLibrary& VersusLibrary();
