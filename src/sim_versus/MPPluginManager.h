#pragma once
#include "sim_multi/MultiLibrary.h"

/// Hands the model's draws and population callbacks to the versus library and logs its handshake.
class MPPluginManager {
public:
    static void InitialisePluginCallbacks();
    /// The library's debug line is not registered; it would be dropped.
    static void ExternalDebugCallback(const char*) {}
};
