/*
 * Routes the library's random draws through ModelUtils, so library and model share one source of
 * chance. InitialisePluginCallbacks has to run before any library entry that draws.
 */
#include "sim_single/SPPluginManager.h"

#include "model/ModelUtils.h"
#include "platform/Log.h"
#include "sim_multi/NativeEntry.h"
#include "sim_single/SinglePlayerLibrary.h"

namespace {
// A plain function, because the library takes a bare function pointer; the bounds pass through
// unchanged.
float FloatRandCallback(float min, float max) {
    return ModelUtils::FloatRand(min, max);
}
int IntRandCallback(int min, int max) {
    return ModelUtils::IntRand(min, max);
}
} // namespace

QM_NATIVE_RAW_ENTRY(SinglePlayerLibrary(), SPPluginManager, SetDebugFunction, void, (ExternalDebug callback),
                    (callback))
QM_NATIVE_RAW_ENTRY(SinglePlayerLibrary(), SPPluginManager, SetFloatRandFunction, void,
                    (ExternalFloatRandProvider callback), (callback))
QM_NATIVE_RAW_ENTRY(SinglePlayerLibrary(), SPPluginManager, SetIntRandFunction, void,
                    (ExternalIntRandProvider callback), (callback))

void SPPluginManager::InitialisePluginCallbacks() {
    floatRandCallback = &FloatRandCallback;
    SetFloatRandFunction(floatRandCallback);
    intRandCallback = &IntRandCallback;
    SetIntRandFunction(intRandCallback);
}

void SPPluginManager::ExternalDebugCallback(const char* text) {
    // A null text is logged as an empty one, since fromUtf8 accepts null.
    qCInfo(logModel).noquote() << "::External Debug:: " + QString::fromUtf8(text);
}
