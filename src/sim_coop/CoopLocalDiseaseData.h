#pragma once
#include "sim_coop/CoopRecordFields.h"

#include <cstddef>

// The fields of a co-operative local disease record, in the order, widths and 4-byte packing the library reads.
// clang-format off
#define QM_COOP_LOCAL_DISEASE_DATA_FIELDS(X)                                                                         \
    X(P, Int, Int, countryNumber)                                                                                    \
    X(P, Int, Int, diseaseID)                                                                                        \
    X(P, Long, Long, killedPopulation)                                                                               \
    X(N, Long, Long, _controlledInfected)                                                                            \
    X(P, Long, Long, zombie)                                                                                         \
    X(N, Long, Long, uncontrolledInfected)                                                                           \
    X(P, Long, Long, prevKilled)                                                                                     \
    X(P, Long, Long, prevInfected)                                                                                   \
    X(P, Long, Long, prevZombie)                                                                                     \
    X(P, Long, Long, prevInfectedApes)                                                                               \
    X(P, Double, Float, localPriority)                                                                               \
    X(P, Double, Float, localBonusPriority)                                                                          \
    X(P, Double, Float, localCureResearch)                                                                           \
    X(P, Double, Float, cureResearchAllocation)                                                                      \
    X(P, Double, Float, localPriorityCounter)                                                                        \
    X(P, Double, Float, localInfectiousness)                                                                         \
    X(P, Double, Float, localSeverity)                                                                               \
    X(P, Double, Float, localLethality)                                                                              \
    X(P, Double, Float, localCorpseTransmission)                                                                     \
    X(P, Double, Float, localInfectedPercent)                                                                        \
    X(N, Double, Double, diseaseSpecificLocalInfectiousness)                                                         \
    X(N, Double, Double, diseaseSpecificLocalLethality)                                                              \
    X(P, Double, Float, deadPercent)                                                                                 \
    X(P, Double, Float, infectedPercent)                                                                             \
    X(P, Double, Float, zombiePercent)                                                                               \
    X(P, Double, Float, infectedPopulationOverride)                                                                  \
    X(P, Double, Float, deadPopulationOverride)                                                                      \
    X(P, Double, Float, maxDeadChangePerTurn)                                                                        \
    X(P, Double, Float, H2I)                                                                                         \
    X(P, Double, Float, I2D)                                                                                         \
    X(P, Double, Float, D2Z)                                                                                         \
    X(P, Double, Float, I2Z)                                                                                         \
    X(P, Double, Float, H2Z)                                                                                         \
    X(P, Double, Float, H2D)                                                                                         \
    X(P, Double, Float, Z2D)                                                                                         \
    X(P, Double, Float, D2ZOverride)                                                                                 \
    X(P, Double, Float, I2ZOverride)                                                                                 \
    X(P, Double, Float, H2ZOverride)                                                                                 \
    X(P, Double, Float, H2DOverride)                                                                                 \
    X(P, Double, Float, Z2DOverride)                                                                                 \
    X(P, Double, Float, cureRollout)                                                                                 \
    X(P, Double, Float, borderStatusValue)                                                                           \
    X(P, Int, Int, turnsSinceBluePlane)                                                                              \
    X(F, Int, Bool, isSuperCureCountry)                                                                              \
    X(F, Int, Bool, isNexus)                                                                                         \
    X(P, Int, Int, zombieInactivityCounter)                                                                          \
    X(P, Double, Float, localZombieCombatStrength)                                                                   \
    X(P, Double, Float, localZombieCombatStrengthMax)                                                                \
    X(P, Double, Float, localZombieDecayMultiplier)                                                                  \
    X(P, Double, Float, localZombieDecayOverride)                                                                    \
    X(P, Double, Float, maxDecayChangePerTurn)                                                                       \
    X(P, Long, Long, originalPopulation)                                                                             \
    X(P, Long, Long, uninfectedPopulation)                                                                           \
    X(P, Int, Int, flaskBroken)                                                                                      \
    X(P, Int, Int, flaskResearched)                                                                                  \
    X(P, Int, Int, flaskEmpty)                                                                                       \
    X(P, Double, Float, I2DAdditional)                                                                               \
    X(P, Long, Long, apeHealthyPopulation)                                                                           \
    X(P, Long, Long, apeDeadPopulation)                                                                              \
    X(P, Long, Long, apeInfectedPopulation)                                                                          \
    X(P, Double, Float, healthyImmunePercent)                                                                        \
    X(P, Double, Float, healthySusceptiblePercent)                                                                   \
    X(P, Double, Float, apeTotalAlivePopulation)                                                                     \
    X(P, Double, Float, apeH2I)                                                                                      \
    X(P, Double, Float, apeI2D)                                                                                      \
    X(P, Double, Float, apeH2D)                                                                                      \
    X(P, Double, Float, apePercCaptivity)                                                                            \
    X(P, Double, Float, apeHealthyPercent)                                                                           \
    X(P, Double, Float, apeInfectedPercent)                                                                          \
    X(P, Double, Float, apeDeadPercent)                                                                              \
    X(P, Double, Float, immuneH2D)                                                                                   \
    X(P, Double, Float, susceptibleH2D)                                                                              \
    X(P, Double, Float, apePriorityLevelLocal)                                                                       \
    X(P, Double, Float, apePriorityLevelLocalRaw)                                                                    \
    X(P, Double, Float, apeActivityLevel)                                                                            \
    X(P, Int, Int, apeStatusRampage)                                                                                 \
    X(P, Int, Int, daysSinceLocalDrone)                                                                              \
    X(P, Int, Int, apeHiddenCounter)                                                                                 \
    X(P, Int, Int, apeRampageCounter)                                                                                \
    X(P, Int, Int, apeFirstInfectionEffectDone)                                                                      \
    X(P, Double, Float, apeSuitability)                                                                              \
    X(P, Int, Int, masterLabFlag)                                                                                    \
    X(P, Int, Int, apeRampageMission)                                                                                \
    X(P, Double, Float, localApeInfectiousness)                                                                      \
    X(P, Double, Float, localApeLethality)                                                                           \
    X(P, Double, Float, apePopMod)                                                                                   \
    X(P, Double, Float, apeInfectionRate)                                                                            \
    X(P, Double, Float, humanStrength)                                                                               \
    X(P, Double, Float, localApeStrength)                                                                            \
    X(P, Double, Float, apeActivityImpact)                                                                           \
    X(P, Int, Int, apeColonyBubbleCounter)                                                                           \
    X(P, Int, Int, droneAttackSuccessFlag)                                                                           \
    X(P, Double, Float, localDroneCounter)                                                                           \
    X(N, Double, Double, gemBonusInfectivity)                                                                        \
    X(N, Double, Double, gemBonusSeverity)                                                                           \
    X(N, Double, Double, gemBonusLethality)                                                                          \
    X(N, Double, Double, gemBonusInfectivityMultiplier)                                                              \
    X(N, Double, Double, gemBonusSeverityMultiplier)                                                                 \
    X(N, Double, Double, gemBonusLethalityMultiplier)                                                                \
    X(N, Double, Double, gemBonusLocalConditionMultiplierMin)                                                        \
    X(N, Double, Double, gemBonusLocalConditionMultiplierMax)                                                        \
    X(N, Int, Int, immuneShockCounter)                                                                               \
    X(N, Int, Int, unscheduledFlightCounter)                                                                         \
    X(N, Int, Int, benignMimicCounter)                                                                               \
    X(N, Int, Int, infectBoostCounter)                                                                               \
    X(N, Int, Int, lethalBoostCounter)                                                                               \
    X(N, Int, Int, coopLabLocalCounter)                                                                              \
    X(N, Int, Int, coopLabDaysActive)
// clang-format on

#pragma pack(push, 4)
/// The numbers of one co-operative disease in one country, read and written in place by the co-operative library.
/// Fields are packed, so they are read and written by value only.
struct CoopLocalDiseaseData {
    QM_COOP_LOCAL_DISEASE_DATA_FIELDS(QM_COOP_FIELD)

    CoopLocalDiseaseData() { borderStatusValue = 1.0; }

    QM_COOP_LOCAL_DISEASE_DATA_FIELDS(QM_COOP_FLAG)
    std::int64_t infectedPopulation() const { return _controlledInfected + uncontrolledInfected; }
    std::int64_t allInfected() const { return _controlledInfected + uncontrolledInfected; }
    std::int64_t controlledInfected() const { return _controlledInfected; }
};
#pragma pack(pop)

static_assert(sizeof(CoopLocalDiseaseData) == 764);
static_assert(offsetof(CoopLocalDiseaseData, originalPopulation) == 384);
static_assert(offsetof(CoopLocalDiseaseData, coopLabDaysActive) == 760);
