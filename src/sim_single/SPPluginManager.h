#pragma once

/// The callbacks the single-player library may call during its own entries: random draws and a debug line.
using ExternalDebug = void (*)(const char* text);
using ExternalFloatRandProvider = float (*)(float min, float max);
using ExternalIntRandProvider = int (*)(int min, int max);

/// Hands the model's random draws to the single-player library, so a seeded game runs the same on every device.
class SPPluginManager {
public:
    static void SetDebugFunction(ExternalDebug callback);
    static void SetFloatRandFunction(ExternalFloatRandProvider callback);
    static void SetIntRandFunction(ExternalIntRandProvider callback);

    /// Registers the float and then the int draw; the debug line is left unregistered.
    static void InitialisePluginCallbacks();
    static void ExternalDebugCallback(const char* text);

    static inline ExternalDebug debugCallback = nullptr;
    static inline ExternalFloatRandProvider floatRandCallback = nullptr;
    static inline ExternalIntRandProvider intRandCallback = nullptr;
};
