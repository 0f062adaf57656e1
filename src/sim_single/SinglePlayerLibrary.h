#pragma once
#include "sim_multi/NativeLibrary.h"

/// The single-player simulation library, `MorbexExternal`, opened on the first call of any of its entries.
NativeLibrary& SinglePlayerLibrary();
