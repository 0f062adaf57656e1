#pragma once

/// Hands the model's draws and population callbacks to the co-operative library and logs its handshake.
class CoopPluginManager {
public:
    static void InitialisePluginCallbacks();
    /// The library's debug line is not registered; it would be dropped.
    static void ExternalDebugCallback(const char*) {}
};
