#pragma once
#include "sim_multi/RecordFields.h"

#include <cstddef>

// The fields of a local disease record, in the order, widths and 4-byte packing the single-player library reads.
// clang-format off
#define QM_SP_LOCAL_DISEASE_DATA_FIELDS(X)                                                                             \
    X(Int, countryNumber)                                                                                              \
    X(Int, diseaseID)                                                                                                  \
    X(Long, killedPopulation)                                                                                          \
    X(Long, _controlledInfected)                                                                                       \
    X(Long, zombie)                                                                                                    \
    X(Long, uncontrolledInfected)                                                                                      \
    X(Long, prevKilled)                                                                                                \
    X(Long, prevInfected)                                                                                              \
    X(Long, prevZombie)                                                                                                \
    X(Long, prevInfectedApes)                                                                                          \
    X(Float, localPriority)                                                                                            \
    X(Float, localBonusPriority)                                                                                       \
    X(Float, localCureResearch)                                                                                        \
    X(Float, cureResearchAllocation)                                                                                   \
    X(Float, localPriorityCounter)                                                                                     \
    X(Float, localInfectiousness)                                                                                      \
    X(Float, localSeverity)                                                                                            \
    X(Float, localLethality)                                                                                           \
    X(Float, localCorpseTransmission)                                                                                  \
    X(Float, localInfectedPercent)                                                                                     \
    X(Float, deadPercent)                                                                                              \
    X(Float, infectedPercent)                                                                                          \
    X(Float, zombiePercent)                                                                                            \
    X(Float, infectedPopulationOverride)                                                                               \
    X(Float, deadPopulationOverride)                                                                                   \
    X(Float, maxDeadChangePerTurn)                                                                                     \
    X(Float, H2I)                                                                                                      \
    X(Float, I2D)                                                                                                      \
    X(Float, D2Z)                                                                                                      \
    X(Float, I2Z)                                                                                                      \
    X(Float, H2Z)                                                                                                      \
    X(Float, H2D)                                                                                                      \
    X(Float, Z2D)                                                                                                      \
    X(Float, D2ZOverride)                                                                                              \
    X(Float, I2ZOverride)                                                                                              \
    X(Float, H2ZOverride)                                                                                              \
    X(Float, H2DOverride)                                                                                              \
    X(Float, Z2DOverride)                                                                                              \
    X(Float, cureRollout)                                                                                              \
    X(Float, borderStatusValue)                                                                                        \
    X(Int, turnsSinceBluePlane)                                                                                        \
    X(Int, _isSuperCureCountry)                                                                                        \
    X(Int, _isNexus)                                                                                                   \
    X(Int, zombieInactivityCounter)                                                                                    \
    X(Float, localZombieCombatStrength)                                                                                \
    X(Float, localZombieCombatStrengthMax)                                                                             \
    X(Float, localZombieDecayMultiplier)                                                                               \
    X(Float, localZombieDecayOverride)                                                                                 \
    X(Float, maxDecayChangePerTurn)                                                                                    \
    X(Long, originalPopulation)                                                                                        \
    X(Long, uninfectedPopulation)                                                                                      \
    X(Int, flaskBroken)                                                                                                \
    X(Int, flaskResearched)                                                                                            \
    X(Int, flaskEmpty)                                                                                                 \
    X(Float, I2DAdditional)                                                                                            \
    X(Long, apeHealthyPopulation)                                                                                      \
    X(Long, apeDeadPopulation)                                                                                         \
    X(Long, apeInfectedPopulation)                                                                                     \
    X(Float, healthyImmunePercent)                                                                                     \
    X(Float, healthySusceptiblePercent)                                                                                \
    X(Float, apeTotalAlivePopulation)                                                                                  \
    X(Float, apeH2I)                                                                                                   \
    X(Float, apeI2D)                                                                                                   \
    X(Float, apeH2D)                                                                                                   \
    X(Float, apePercCaptivity)                                                                                         \
    X(Float, apeHealthyPercent)                                                                                        \
    X(Float, apeInfectedPercent)                                                                                       \
    X(Float, apeDeadPercent)                                                                                           \
    X(Float, immuneH2D)                                                                                                \
    X(Float, susceptibleH2D)                                                                                           \
    X(Float, apePriorityLevelLocal)                                                                                    \
    X(Float, apePriorityLevelLocalRaw)                                                                                 \
    X(Float, apeActivityLevel)                                                                                         \
    X(Int, apeStatusRampage)                                                                                           \
    X(Int, daysSinceLocalDrone)                                                                                        \
    X(Int, apeHiddenCounter)                                                                                           \
    X(Int, apeRampageCounter)                                                                                          \
    X(Int, apeFirstInfectionEffectDone)                                                                                \
    X(Float, apeSuitability)                                                                                           \
    X(Int, masterLabFlag)                                                                                              \
    X(Int, apeRampageMission)                                                                                          \
    X(Float, localApeInfectiousness)                                                                                   \
    X(Float, localApeLethality)                                                                                        \
    X(Float, apePopMod)                                                                                                \
    X(Float, apeInfectionRate)                                                                                         \
    X(Float, humanStrength)                                                                                            \
    X(Float, localApeStrength)                                                                                         \
    X(Float, apeActivityImpact)                                                                                        \
    X(Int, apeColonyBubbleCounter)                                                                                     \
    X(Int, droneAttackSuccessFlag)                                                                                     \
    X(Float, localDroneCounter)                                                                                        \
    X(Float, vampireUnderAttackFlag)                                                                                   \
    X(Float, vampirePresenceCounter)                                                                                   \
    X(ECastleState, castleState)                                                                                       \
    X(Float, fortDestroyedCounter)                                                                                     \
    X(Float, fortResearchDays)                                                                                         \
    X(Float, fortRebuildDelay)                                                                                         \
    X(Int, _vampireSpawn)                                                                                              \
    X(Float, fortHealth)                                                                                               \
    X(Float, fortHealthMax)                                                                                            \
    X(Int, consumeFlag)                                                                                                \
    X(Int, lastConsumeTurn)                                                                                            \
    X(Int, castleBubbleCounter)                                                                                        \
    X(Float, localVampireActivity)                                                                                     \
    X(Int, vampireObituaryCount)                                                                                       \
    X(Int, numberDeadVampires)                                                                                         \
    X(Int, castleObituaryCount)                                                                                        \
    X(Int, vampireBirthCount)                                                                                          \
    X(Int, fortAttackFailedFlag)                                                                                       \
    X(Int, droneTargetFlag)                                                                                            \
    X(Int, daysTillActive)                                                                                             \
    X(Float, vampireHealthDamage)                                                                                      \
    X(Float, H2DAdditional)                                                                                            \
    X(Int, _peopleAttackVampire)                                                                                       \
    X(Int, _castleBubbleShowing)

#define QM_SP_LOCAL_DISEASE_DATA_FLAGS(X)                                                                              \
    X(isSuperCureCountry) X(isNexus) X(vampireSpawn) X(peopleAttackVampire) X(castleBubbleShowing)
// clang-format on

#pragma pack(push, 4)
/// The numbers of one disease in one country of a single-player game, read and written in place by the simulation
/// library. Fields are packed, so they are read and written by value only.
struct SPLocalDiseaseData {
    QM_SP_LOCAL_DISEASE_DATA_FIELDS(QM_RECORD_FIELD)

    SPLocalDiseaseData() { borderStatusValue = 1.0f; }

    QM_SP_LOCAL_DISEASE_DATA_FLAGS(QM_RECORD_FLAG)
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
