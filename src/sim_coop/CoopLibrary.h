#pragma once
#include "sim_multi/NativeLibrary.h"

/// The co-operative simulation library, `MorbexExternalCoop`, opened on the first call of any of its entries.
NativeLibrary& CoopLibrary();
