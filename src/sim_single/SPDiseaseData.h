/*
 * Lays out the disease record that the game and the simulation library share in memory. One field
 * list is expanded several times: here for the storage and the accessors, and in SPDisease for the
 * property overrides, so a single edit reaches them all. Order, width and packing form a contract
 * with the library, and the assertions at the end check part of it at compile time. Points and
 * turn number are the exception to direct access: they are read from the fields but stored through
 * setters.
 */
#pragma once
#include "sim_multi/GameRecordFields.h"

#include <cstddef>

// The fields of a disease record, in the order, widths and 4-byte packing the single-player library reads.
// clang-format off
#define QM_SP_DISEASE_DATA_FIELDS(X)                                                                                   \
    QM_GAME_DISEASE_FIELDS(X, Float)                                                                                   \
    X(F, Int, isVampire)                                                                                               \
    X(F, Int, vday)                                                                                                    \
    X(F, Int, vdayDone)                                                                                                \
    X(F, Int, shadowDay)                                                                                               \
    X(P, Int, vampireBonus)                                                                                            \
    X(F, Int, shadowDayDone)                                                                                           \
    X(P, Int, shadowDayCounter)                                                                                        \
    X(P, Int, vdayCounter)                                                                                             \
    X(P, Int, shadowDayLength)                                                                                         \
    X(P, Int, vdayLength)                                                                                              \
    X(P, Int, vampireInfectionBoost)                                                                                   \
    X(P, Float, castleHealingMod)                                                                                      \
    X(P, Float, castleColdClimateResearchMod)                                                                          \
    X(P, Int, vampireStealthMod)                                                                                       \
    X(P, Float, vampireConversionMod)                                                                                  \
    X(F, Int, shadowMorbexActive)                                                                                      \
    X(P, Float, castleWealthyResearchMod)                                                                              \
    X(P, Float, massHypnosisCost)                                                                                      \
    X(P, Float, vampireHypnosisImpact)                                                                                 \
    X(P, Int, numCastleBubblesWithoutTouch)                                                                            \
    X(P, Int, castleDnaCounter)                                                                                        \
    X(P, Float, castleReturnSpeed)                                                                                     \
    X(P, Float, castleColdResearch)                                                                                    \
    X(P, Float, castleHotResearch)                                                                                     \
    X(P, Float, castleWealthyResearch)                                                                                 \
    X(P, Float, castleHeatClimateResearchMod)                                                                          \
    X(P, Float, dorvAlert)                                                                                             \
    X(P, Int, pulseCastles)                                                                                            \
    X(P, Float, vampireActivity)                                                                                       \
    X(P, Int, vampireLabLastspawn)                                                                                     \
    X(P, Long, vampireConversionPot)                                                                                   \
    X(P, Long, vampireConversionPotTrigger)                                                                            \
    X(P, Int, purityEnabledFlag)                                                                                       \
    X(P, Int, vampLabWorking)                                                                                          \
    X(P, Int, vampLabsDestroyed)                                                                                       \
    X(P, Int, vampLabsCurrent)                                                                                         \
    X(P, Float, globalVampireActivityBonus)                                                                            \
    X(P, Int, vampireNarrativeStory)                                                                                   \
    X(P, Int, vampHealthIncrease)                                                                                      \
    X(P, Int, vampLabFortDnaBonus)                                                                                     \
    X(P, Int, vampRageCostZero)                                                                                        \
    X(P, Int, vampBloodRageCasulatiesIncreased)                                                                        \
    X(P, Int, vampBloodRageBonusDna)                                                                                   \
    X(P, Int, vampBatRangeBonus)                                                                                       \
    X(P, Int, vampFlightCostsZero)                                                                                     \
    X(P, Int, vampMoreHealthFasterFlight)                                                                              \
    X(P, Int, vampFlyFasterLoseHealth)                                                                                 \
    X(P, Int, vampAutomaticBloodRage)                                                                                  \
    X(P, Int, vampHealingBonus)                                                                                        \
    X(P, Int, vampLairDefenseBonus)                                                                                    \
    X(P, Int, vampActivityLairCountryBonus)                                                                            \
    X(P, Int, vampLairDnaQuicker)                                                                                      \
    X(P, Int, castleNumber)                                                                                            \
    X(P, Int, fortDestroyedNumber)                                                                                     \
    X(P, Int, numberOfFortsCreated)                                                                                    \
    X(P, Float, fortDamageBonus)                                                                                       \
    X(P, Float, fortCureBonus)                                                                                         \
    X(P, Float, numberOfFortsToSpawn)                                                                                  \
    X(P, Int, maxVampLabs)                                                                                             \
    X(P, Float, vampHealSacrificeMod)                                                                                  \
    X(P, Int, lairDroneAttackTimer)                                                                                    \
    X(P, Float, lairDroneAttackDuration)                                                                               \
    X(P, Int, korrithDestroyed)                                                                                        \
    X(P, Long, vampireHordeStash)                                                                                      \
    X(F, Int, vampireWin)                                                                                              \
    X(F, Int, vampireLoss)                                                                                             \
    X(P, Int, brexitExecute)
// clang-format on

#pragma pack(push, 4)
/// The numbers of one single-player disease, read and written in place by the simulation library. Fields are
/// packed, so they are read and written by value only.
struct SPDiseaseData : GameDiseaseAnswers<SPDiseaseData> {
    // Expands the list into the stored fields, in list order. Under 4-byte packing a Long may
    // follow an Int directly, with no padding between them, unlike in SPCountryData, where natural
    // alignment leaves gaps. Moving a line in the list therefore moves bytes the library reads,
    // even where all the C++ code still compiles. Data added to the base struct would likewise
    // push the fields back.
    QM_SP_DISEASE_DATA_FIELDS(QM_RECORD_FIELD)

    SPDiseaseData() {
        // -1 stands for no country. SPDisease writes the same value when its nexus is set to null,
        // so a new record and a cleared one look alike to the library.
        nexusCountryNumber = -1;
        // Follows the same convention as the nexus number and is kept in step by the
        // superCureCountry setter of SPDisease.
        superCureCountryNumber = -1;
    }

    // The second expansion must add no storage. The sizes show that it does not: the last four
    // fields already end at byte 1296, the asserted size of the whole record. An accessor form
    // that declared a data member would break that assertion.
    QM_SP_DISEASE_DATA_FIELDS(QM_RECORD_FLAG)
    int evoPoints() const { return _evoPoints; }
    /// Stored by the library, the only writer of `_evoPoints`.
    void evoPoints(int value);
    // Reads the field directly, without a library call. The turn number serves as a divisor in
    // UpdateAverages and in the score, so code using it has to allow for 0 before the first turn.
    int turnNumber() const { return _turnNumber; }
    /// Stored by the library, the only writer of `_turnNumber`.
    void turnNumber(int value);
};
#pragma pack(pop)

// Catches a field added, removed or changed in width anywhere in the list, as far as the total
// changes. Two fields of equal width that swap places pass all three assertions, so list order
// still has to be compared with the library by hand or through SPDisease::TestLibrary, which runs
// the library's own test entry.
static_assert(sizeof(SPDiseaseData) == 1296);
// Pins a field near the front. If this fails, something before byte 200 has shifted, which points
// to the shared field list or the base struct and not to the fields added in this file.
static_assert(offsetof(SPDiseaseData, _dnaBubbleShowing) == 200);
// Pins the end of the list and proves the packing. 1276 is divisible by 4 but not by 8, so this
// Long could not sit here under 8-byte alignment. The tail adds up from here: 8 bytes for the Long
// reach 1284, and three Ints of 4 bytes reach 1296. If this fails while the check at 200 holds,
// the shift lies between the two; if only the size fails, look at the fields from this one on.
static_assert(offsetof(SPDiseaseData, vampireHordeStash) == 1276);
