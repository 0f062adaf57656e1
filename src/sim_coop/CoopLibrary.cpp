/*
 * Holds the one co-operative library object and the rules it is built with.
 */
#include "sim_coop/CoopLibrary.h"

namespace {
constexpr MultiRules coopRules{
    .libraryName = "MorbexExternalCoop",
    .diseaseClass = "CoopDisease",
    .gameType = GameType::CoopMP,
    .unscheduledCounterMax = 14,
    .immuneShockCounterMax = 14,
    .benignCounterMax = 30,
    .genesRevealNexus = false,
    .startLog = "INITIALISE DISEASES COOP!",
    .logsTotals = false,
    .countryTestActualFirst = true,
    .localTestRepeatsCureResearch = true,
};
} // namespace

MultiLibrary& CoopLibrary() {
    // Built on the first call; every caller gets this same object and so shares its state.
    static MultiLibrary library(coopRules);
    return library;
}
