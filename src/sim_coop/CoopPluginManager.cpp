/*
 * Passes the callback registration on to the shared co-operative library object.
 */
#include "sim_coop/CoopPluginManager.h"

#include "sim_coop/CoopLibrary.h"

void CoopPluginManager::InitialisePluginCallbacks() {
    CoopLibrary().InitialisePluginCallbacks();
}
