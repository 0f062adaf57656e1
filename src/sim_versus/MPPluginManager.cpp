/*
 * Passes the callback set-up on to the shared versus library object.
 */
#include "sim_versus/MPPluginManager.h"

#include "sim_versus/VersusLibrary.h"

void MPPluginManager::InitialisePluginCallbacks() {
    VersusLibrary().InitialisePluginCallbacks();
}
