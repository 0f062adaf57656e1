#pragma once
#include "sim_single/SPPluginManager.h"

/// A second manager over the same single-player entries; only its debug line's prefix differs.
class PluginManager {
public:
    static void SetDebugFunction(ExternalDebug callback);
    static void SetFloatRandFunction(ExternalFloatRandProvider callback);
    static void SetIntRandFunction(ExternalIntRandProvider callback);

    static void InitialisePluginCallbacks();
    static void ExternalDebugCallback(const char* text);

    static inline ExternalDebug debugCallback = nullptr;
    static inline ExternalFloatRandProvider floatRandCallback = nullptr;
    static inline ExternalIntRandProvider intRandCallback = nullptr;
};
