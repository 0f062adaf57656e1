/*
 * Lays out the numbers of one disease in one country as a flat block of memory that model and
 * library share through a plain pointer. One field list is the source for everything: the struct
 * expands it twice, for the stored fields and for the flags, and SPLocalDisease expands it once
 * more for its overrides. An edit to the list therefore changes all three together. The
 * compile-time checks at the end stop the build when the layout drifts.
 */
#pragma once
#include "sim_multi/GameRecordFields.h"

#include <cstddef>

// The fields of a local disease record, in the order, widths and 4-byte packing the single-player library reads.
// clang-format off
#define QM_SP_LOCAL_DISEASE_DATA_FIELDS(X)                                                                             \
    QM_GAME_LOCAL_DISEASE_HEAD_FIELDS(X, Float, P)                                                                     \
    QM_GAME_LOCAL_DISEASE_FIELDS(X, Float)                                                                             \
    X(P, Float, vampireUnderAttackFlag)                                                                                \
    X(P, Float, vampirePresenceCounter)                                                                                \
    X(P, ECastleState, castleState)                                                                                    \
    X(P, Float, fortDestroyedCounter)                                                                                  \
    X(P, Float, fortResearchDays)                                                                                      \
    X(P, Float, fortRebuildDelay)                                                                                      \
    X(F, Int, vampireSpawn)                                                                                            \
    X(P, Float, fortHealth)                                                                                            \
    X(P, Float, fortHealthMax)                                                                                         \
    X(P, Int, consumeFlag)                                                                                             \
    X(P, Int, lastConsumeTurn)                                                                                         \
    X(P, Int, castleBubbleCounter)                                                                                     \
    X(P, Float, localVampireActivity)                                                                                  \
    X(P, Int, vampireObituaryCount)                                                                                    \
    X(P, Int, numberDeadVampires)                                                                                      \
    X(P, Int, castleObituaryCount)                                                                                     \
    X(P, Int, vampireBirthCount)                                                                                       \
    X(P, Int, fortAttackFailedFlag)                                                                                    \
    X(P, Int, droneTargetFlag)                                                                                         \
    X(P, Int, daysTillActive)                                                                                          \
    X(P, Float, vampireHealthDamage)                                                                                   \
    X(P, Float, H2DAdditional)                                                                                         \
    X(F, Int, peopleAttackVampire)                                                                                     \
    X(F, Int, castleBubbleShowing)
// clang-format on

#pragma pack(push, 4)
/// The numbers of one disease in one country of a single-player game, read and written in place by the simulation
/// library. Fields are packed, so they are read and written by value only.
struct SPLocalDiseaseData : GameLocalDiseaseAnswers<SPLocalDiseaseData> {
    // Members take their places in list order, so inserting, dropping or moving an entry shifts
    // all that follow, and the library would read the wrong numbers.
    QM_SP_LOCAL_DISEASE_DATA_FIELDS(QM_RECORD_FIELD)

    SPLocalDiseaseData() { borderStatusValue = 1.0f; }

    // A second pass over the same list; any storage added here would count towards the 512 bytes
    // checked below.
    QM_SP_LOCAL_DISEASE_DATA_FIELDS(QM_RECORD_FLAG)
};
#pragma pack(pop)

// Catches a field added, removed or changed in width. Two swapped fields of equal width still
// pass, so the order of the list needs care by hand.
static_assert(sizeof(SPLocalDiseaseData) == 512);
// Pins the space in front of this flag. If the head grew by 4 bytes and the tail shrank by 4, the
// size would still be 512, but this offset would be 200.
static_assert(offsetof(SPLocalDiseaseData, _isSuperCureCountry) == 196);
// Fixes the stretch between the two offsets at 40 bytes; the remaining 276 are covered by the
// total size alone.
static_assert(offsetof(SPLocalDiseaseData, uninfectedPopulation) == 236);
