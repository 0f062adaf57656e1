#pragma once
#include "sim_multi/RecordFields.h"

#include <cstddef>

// The fields of a local disease record, in the order, widths and 4-byte packing the single-player library reads.
// clang-format off
#define QM_SP_LOCAL_DISEASE_DATA_FIELDS(X)                                                                             \
    X(P, Int, countryNumber)                                                                                           \
    X(P, Int, diseaseID)                                                                                               \
    X(P, Long, killedPopulation)                                                                                       \
    X(P, Long, _controlledInfected)                                                                                    \
    X(P, Long, zombie)                                                                                                 \
    X(P, Long, uncontrolledInfected)                                                                                   \
    X(P, Long, prevKilled)                                                                                             \
    X(P, Long, prevInfected)                                                                                           \
    X(P, Long, prevZombie)                                                                                             \
    X(P, Long, prevInfectedApes)                                                                                       \
    X(P, Float, localPriority)                                                                                         \
    X(P, Float, localBonusPriority)                                                                                    \
    X(P, Float, localCureResearch)                                                                                     \
    X(P, Float, cureResearchAllocation)                                                                                \
    X(P, Float, localPriorityCounter)                                                                                  \
    X(P, Float, localInfectiousness)                                                                                   \
    X(P, Float, localSeverity)                                                                                         \
    X(P, Float, localLethality)                                                                                        \
    X(P, Float, localCorpseTransmission)                                                                               \
    X(P, Float, localInfectedPercent)                                                                                  \
    X(P, Float, deadPercent)                                                                                           \
    X(P, Float, infectedPercent)                                                                                       \
    X(P, Float, zombiePercent)                                                                                         \
    X(P, Float, infectedPopulationOverride)                                                                            \
    X(P, Float, deadPopulationOverride)                                                                                \
    X(P, Float, maxDeadChangePerTurn)                                                                                  \
    X(P, Float, H2I)                                                                                                   \
    X(P, Float, I2D)                                                                                                   \
    X(P, Float, D2Z)                                                                                                   \
    X(P, Float, I2Z)                                                                                                   \
    X(P, Float, H2Z)                                                                                                   \
    X(P, Float, H2D)                                                                                                   \
    X(P, Float, Z2D)                                                                                                   \
    X(P, Float, D2ZOverride)                                                                                           \
    X(P, Float, I2ZOverride)                                                                                           \
    X(P, Float, H2ZOverride)                                                                                           \
    X(P, Float, H2DOverride)                                                                                           \
    X(P, Float, Z2DOverride)                                                                                           \
    X(P, Float, cureRollout)                                                                                           \
    X(P, Float, borderStatusValue)                                                                                     \
    X(P, Int, turnsSinceBluePlane)                                                                                     \
    X(F, Int, isSuperCureCountry)                                                                                      \
    X(F, Int, isNexus)                                                                                                 \
    X(P, Int, zombieInactivityCounter)                                                                                 \
    X(P, Float, localZombieCombatStrength)                                                                             \
    X(P, Float, localZombieCombatStrengthMax)                                                                          \
    X(P, Float, localZombieDecayMultiplier)                                                                            \
    X(P, Float, localZombieDecayOverride)                                                                              \
    X(P, Float, maxDecayChangePerTurn)                                                                                 \
    X(P, Long, originalPopulation)                                                                                     \
    X(P, Long, uninfectedPopulation)                                                                                   \
    X(P, Int, flaskBroken)                                                                                             \
    X(P, Int, flaskResearched)                                                                                         \
    X(P, Int, flaskEmpty)                                                                                              \
    X(P, Float, I2DAdditional)                                                                                         \
    X(P, Long, apeHealthyPopulation)                                                                                   \
    X(P, Long, apeDeadPopulation)                                                                                      \
    X(P, Long, apeInfectedPopulation)                                                                                  \
    X(P, Float, healthyImmunePercent)                                                                                  \
    X(P, Float, healthySusceptiblePercent)                                                                             \
    X(P, Float, apeTotalAlivePopulation)                                                                               \
    X(P, Float, apeH2I)                                                                                                \
    X(P, Float, apeI2D)                                                                                                \
    X(P, Float, apeH2D)                                                                                                \
    X(P, Float, apePercCaptivity)                                                                                      \
    X(P, Float, apeHealthyPercent)                                                                                     \
    X(P, Float, apeInfectedPercent)                                                                                    \
    X(P, Float, apeDeadPercent)                                                                                        \
    X(P, Float, immuneH2D)                                                                                             \
    X(P, Float, susceptibleH2D)                                                                                        \
    X(P, Float, apePriorityLevelLocal)                                                                                 \
    X(P, Float, apePriorityLevelLocalRaw)                                                                              \
    X(P, Float, apeActivityLevel)                                                                                      \
    X(P, Int, apeStatusRampage)                                                                                        \
    X(P, Int, daysSinceLocalDrone)                                                                                     \
    X(P, Int, apeHiddenCounter)                                                                                        \
    X(P, Int, apeRampageCounter)                                                                                       \
    X(P, Int, apeFirstInfectionEffectDone)                                                                             \
    X(P, Float, apeSuitability)                                                                                        \
    X(P, Int, masterLabFlag)                                                                                           \
    X(P, Int, apeRampageMission)                                                                                       \
    X(P, Float, localApeInfectiousness)                                                                                \
    X(P, Float, localApeLethality)                                                                                     \
    X(P, Float, apePopMod)                                                                                             \
    X(P, Float, apeInfectionRate)                                                                                      \
    X(P, Float, humanStrength)                                                                                         \
    X(P, Float, localApeStrength)                                                                                      \
    X(P, Float, apeActivityImpact)                                                                                     \
    X(P, Int, apeColonyBubbleCounter)                                                                                  \
    X(P, Int, droneAttackSuccessFlag)                                                                                  \
    X(P, Float, localDroneCounter)                                                                                     \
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
struct SPLocalDiseaseData {
    QM_SP_LOCAL_DISEASE_DATA_FIELDS(QM_RECORD_FIELD)

    SPLocalDiseaseData() { borderStatusValue = 1.0f; }

    QM_SP_LOCAL_DISEASE_DATA_FIELDS(QM_RECORD_FLAG)
    std::int64_t infectedPopulation() const { return _controlledInfected + uncontrolledInfected; }
    std::int64_t allInfected() const { return _controlledInfected + uncontrolledInfected; }
    std::int64_t uninfected() const { return uninfectedPopulation; }
    std::int64_t controlledInfected() const { return _controlledInfected; }
    /// A negative count is kept out of a count that is not negative yet.
    void controlledInfected(std::int64_t value) {
        _controlledInfected = (value < 0 && _controlledInfected >= 0) ? 0 : value;
    }
};
#pragma pack(pop)

static_assert(sizeof(SPLocalDiseaseData) == 512);
static_assert(offsetof(SPLocalDiseaseData, _isSuperCureCountry) == 196);
static_assert(offsetof(SPLocalDiseaseData, uninfectedPopulation) == 236);
