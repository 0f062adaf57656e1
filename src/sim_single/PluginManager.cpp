/*
 * Lets the native single-player library draw its random numbers from ModelUtils. The macros define
 * the three setters, and InitialisePluginCallbacks uses two of them, so it has to run before
 * native code that needs a random number.
 */
#include "sim_single/PluginManager.h"

#include "model/ModelUtils.h"
#include "platform/Log.h"
#include "sim_multi/NativeEntry.h"
#include "sim_single/SinglePlayerLibrary.h"

namespace {
float FloatRandCallback(float min, float max) {
    return ModelUtils::FloatRand(min, max);
}
int IntRandCallback(int min, int max) {
    return ModelUtils::IntRand(min, max);
}
} // namespace

QM_NATIVE_RAW_ENTRY(SinglePlayerLibrary(), PluginManager, SetDebugFunction, void, (ExternalDebug callback), (callback))
QM_NATIVE_RAW_ENTRY(SinglePlayerLibrary(), PluginManager, SetFloatRandFunction, void,
                    (ExternalFloatRandProvider callback), (callback))
QM_NATIVE_RAW_ENTRY(SinglePlayerLibrary(), PluginManager, SetIntRandFunction, void, (ExternalIntRandProvider callback),
                    (callback))

void PluginManager::InitialisePluginCallbacks() {
    // The static member is filled first because the setter is given its value.
    floatRandCallback = &FloatRandCallback;
    SetFloatRandFunction(floatRandCallback);
    intRandCallback = &IntRandCallback;
    SetIntRandFunction(intRandCallback);
}

// The native text is decoded as UTF-8.
void PluginManager::ExternalDebugCallback(const char* text) {
    qCInfo(logModel).noquote() << "::External:: " + QString::fromUtf8(text);
}
