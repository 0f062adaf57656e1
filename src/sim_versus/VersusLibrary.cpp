/*
 * Holds the versus rules and the single library object built from them. It is created on the first
 * call and shared by all callers until the program ends.
 */
#include "sim_versus/VersusLibrary.h"

namespace {
// Designated initialisers must keep the order in which MultiRules declares its members.
constexpr MultiRules versusRules{
    .libraryName = "MorbexExternalMP",
    .diseaseClass = "MPDisease",
    .gameType = GameType::VersusMP,
    .unscheduledCounterMax = 14,
    .immuneShockCounterMax = 14,
    .benignCounterMax = 35,
    .genesRevealNexus = true,
    .startLog = "INITIALISE DISEASES",
    .logsTotals = true,
    .countryTestActualFirst = false,
    .localTestRepeatsCureResearch = false,
};
} // namespace

MultiLibrary& VersusLibrary() {
    static MultiLibrary library(versusRules);
    return library;
}
