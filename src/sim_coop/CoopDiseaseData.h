#pragma once
#include "sim_coop/CoopRecordFields.h"

#include <cstddef>

// The fields of a co-operative disease record, in the order, widths and 4-byte packing the co-operative library reads.
// clang-format off
#define QM_COOP_DISEASE_DATA_FIELDS(X)                                                                               \
    X(P, Int, Int, id)                                                                                               \
    X(N, Int, Int, _evoPoints)                                                                                       \
    X(F, Int, Bool, closedBordersSpreadEnhance)                                                                      \
    X(F, Int, Bool, nexusBonus)                                                                                      \
    X(P, Double, Float, globalInfectiousness)                                                                        \
    X(P, Double, Float, globalInfectiousnessMax)                                                                     \
    X(P, Double, Float, globalSeverity)                                                                              \
    X(P, Double, Float, globalSeverityMax)                                                                           \
    X(P, Double, Float, globalLethality)                                                                             \
    X(P, Double, Float, globalLethalityMax)                                                                          \
    X(P, Double, Float, cureRequirements)                                                                            \
    X(P, Double, Float, cureRequirementBase)                                                                         \
    X(P, Double, Float, cureBaseMultiplier)                                                                          \
    X(P, Double, Float, researchInefficiencyMultiplier)                                                              \
    X(P, Double, Float, researchInefficiency)                                                                        \
    X(P, Double, Float, globalCureResearch)                                                                          \
    X(P, Double, Float, globalCureResearchThisTurn)                                                                  \
    X(P, Double, Float, cureCompletePercent)                                                                         \
    X(P, Double, Float, globalAirRate)                                                                               \
    X(P, Double, Float, globalSeaRate)                                                                               \
    X(P, Double, Float, globalLandRate)                                                                              \
    X(P, Double, Float, globalInfectedPercent)                                                                       \
    X(P, Double, Float, globalZombiePercent)                                                                         \
    X(P, Double, Float, infectedPointsPotAll)                                                                        \
    X(P, Double, Float, infectedPointsPot)                                                                           \
    X(P, Int, Int, dnaPointsGained)                                                                                  \
    X(P, Double, Float, globalSeverityPlusLethality)                                                                 \
    X(P, Int, Int, natCatCounter)                                                                                    \
    X(N, Int, Int, _turnNumber)                                                                                      \
    X(P, Double, Float, uncontrolledAttackBias)                                                                      \
    X(P, Int, Int, evoPointsSpent)                                                                                   \
    X(P, Int, Int, evoPointsPrevTurn)                                                                                \
    X(P, Int, Int, numTurnsWithoutEvoChange)                                                                         \
    X(P, Int, Int, evoBoost)                                                                                         \
    X(P, Int, Int, symptomExtraCost)                                                                                 \
    X(P, Int, Int, abilityExtraCost)                                                                                 \
    X(P, Int, Int, transmissionExtraCost)                                                                            \
    X(F, Int, Bool, symptomCostIncrease)                                                                             \
    X(F, Int, Bool, abilityCostIncrease)                                                                             \
    X(F, Int, Bool, transmissionCostIncrease)                                                                        \
    X(P, Double, Float, geneticDrift)                                                                                \
    X(P, Double, Float, geneticDriftMax)                                                                             \
    X(P, Int, Int, numDNABubbles)                                                                                    \
    X(P, Int, Int, numDNABubblesWithoutTouch)                                                                        \
    X(P, Int, Int, numCureBubblesWithoutTouch)                                                                       \
    X(P, Int, Int, numInfectBubblesWithoutTouch)                                                                     \
    X(P, Int, Int, orangeBubbleMult)                                                                                 \
    X(P, Int, Int, redBubbleMult)                                                                                    \
    X(F, Int, Bool, blueBubbleBonusDNA)                                                                              \
    X(F, Int, Bool, bubbleAutopress)                                                                                 \
    X(F, Int, Bool, dnaBubbleShowing)                                                                                \
    X(P, Int, Int, symptomDevolveCost)                                                                               \
    X(P, Int, Int, symptomDevolveCostIncrease)                                                                       \
    X(P, Int, Int, transmissionDevolveCost)                                                                          \
    X(P, Int, Int, transmissionDevolveCostIncrease)                                                                  \
    X(P, Int, Int, abilityDevolveCost)                                                                               \
    X(P, Int, Int, abilityDevolveCostIncrease)                                                                       \
    X(F, Int, Bool, cureFlag)                                                                                        \
    X(F, Int, Bool, cureFlagOverride)                                                                                \
    X(F, Int, Bool, diseaseNoticed)                                                                                  \
    X(P, Double, Float, wealthy)                                                                                     \
    X(P, Double, Float, poverty)                                                                                     \
    X(P, Double, Float, urban)                                                                                       \
    X(P, Double, Float, rural)                                                                                       \
    X(P, Double, Float, hot)                                                                                         \
    X(P, Double, Float, cold)                                                                                        \
    X(P, Double, Float, humid)                                                                                       \
    X(P, Double, Float, arid)                                                                                        \
    X(P, Double, Float, landTransmission)                                                                            \
    X(P, Double, Float, seaTransmission)                                                                             \
    X(P, Double, Float, airTransmission)                                                                             \
    X(P, Double, Float, corpseTransmission)                                                                          \
    X(P, Double, Float, mutation)                                                                                    \
    X(P, Double, Float, mutationCounter)                                                                             \
    X(P, Double, Float, mutationTrigger)                                                                             \
    X(F, Int, Bool, transmissionRandomMutations)                                                                     \
    X(F, Int, Bool, abilityRandomMutations)                                                                          \
    X(F, Int, Bool, mutatedThisTurn)                                                                                 \
    X(P, Double, Float, nexusMinInfect)                                                                              \
    X(P, Double, Float, nexusBonusGene)                                                                              \
    X(P, Double, Float, globalInfectiousnessTopMultipler)                                                            \
    X(P, Double, Float, globalInfectiousnessBottomValue)                                                             \
    X(P, Double, Float, globalSeverityTopMultipler)                                                                  \
    X(P, Double, Float, globalSeverityBottomValue)                                                                   \
    X(P, Double, Float, globalLethalityTopMultipler)                                                                 \
    X(P, Double, Float, globalLethalityBottomValue)                                                                  \
    X(P, Double, Float, cureRequirementBaseMultipler)                                                                \
    X(P, Double, Float, infectedPointsPotChange)                                                                     \
    X(P, Int, Int, difficulty)                                                                                       \
    X(P, Double, Float, difficultyVariable)                                                                          \
    X(F, Int, Bool, zday)                                                                                            \
    X(F, Int, Bool, zdayDone)                                                                                        \
    X(F, Int, Bool, firstFortSelected)                                                                               \
    X(P, Int, Int, zdayCounter)                                                                                      \
    X(P, Int, Int, zombieDecreaseTurnCount)                                                                          \
    X(P, Int, Int, zdayLength)                                                                                       \
    X(P, Int, Int, daysUntilMinifortPlaneSpawn)                                                                      \
    X(P, Int, Int, fortSelectionDay)                                                                                 \
    X(P, Int, Int, numAliveForts)                                                                                    \
    X(P, Double, Float, zdayDead)                                                                                    \
    X(P, Double, Float, zdayInfected)                                                                                \
    X(P, Double, Float, zombieConversionMod)                                                                         \
    X(P, Double, Float, zombieCombatStrength)                                                                        \
    X(P, Double, Float, humanCombatStrength)                                                                         \
    X(P, Double, Float, zombieDecay)                                                                                 \
    X(P, Double, Float, zombieInfect)                                                                                \
    X(P, Double, Float, zombieDecayTechMultiplier)                                                                   \
    X(P, Double, Float, globalZombieDecayMultiplier)                                                                 \
    X(P, Double, Float, hiZombifiedPopulation)                                                                       \
    X(P, Double, Float, fortDifficultyModifier)                                                                      \
    X(P, Double, Float, globalDecayChance)                                                                           \
    X(P, Double, Float, globalBattleVictoryCount)                                                                    \
    X(F, Int, Bool, hotDecayFlag)                                                                                    \
    X(P, Int, Int, _ep2)                                                                                             \
    X(P, Double, Float, hordeSpeed)                                                                                  \
    X(P, Double, Float, hordeSize)                                                                                   \
    X(P, Double, Float, reanimateSize)                                                                               \
    X(P, Double, Float, hordeWaterSpeed)                                                                             \
    X(P, Double, Float, reanimateZombieCombatStrengthMod)                                                            \
    X(P, Double, Float, wimpFlag)                                                                                    \
    X(P, Int, Int, aaCostModifier)                                                                                   \
    X(F, Int, Bool, zombieWin)                                                                                       \
    X(F, Int, Bool, zombieLoss)                                                                                      \
    X(F, Int, Bool, isSpeedRun)                                                                                      \
    X(F, Int, Bool, showExtraPopups)                                                                                 \
    X(P, Double, Float, wormPlaneChance)                                                                             \
    X(P, Int, Int, wormBubbleLastDay)                                                                                \
    X(P, Int, Int, numWormBubblesWithoutTouch)                                                                       \
    X(P, Int, Int, daysToGameWin)                                                                                    \
    X(P, Int, Int, wormBubbleHiddenStatus)                                                                           \
    X(P, Long, Long, totalInfected)                                                                                  \
    X(P, Long, Long, totalControlledInfected)                                                                        \
    X(P, Long, Long, totalDead)                                                                                      \
    X(P, Long, Long, totalKilled)                                                                                    \
    X(P, Long, Long, totalZombie)                                                                                    \
    X(P, Long, Long, totalHealthy)                                                                                   \
    X(P, Long, Long, totalUninfected)                                                                                \
    X(P, Long, Long, infectedThisTurn)                                                                               \
    X(P, Long, Long, deadThisTurn)                                                                                   \
    X(P, Long, Long, zombiesThisTurn)                                                                                \
    X(P, Long, Long, infectedApesThisTurn)                                                                           \
    X(P, Double, Double, averageInfected)                                                                            \
    X(P, Double, Double, averageDead)                                                                                \
    X(P, Double, Float, globalPriority)                                                                              \
    X(P, Double, Float, globalAwareness)                                                                             \
    X(P, Double, Float, cureResearchAllocationAverage)                                                               \
    X(P, Double, Float, publicOrderAverage)                                                                          \
    X(P, Double, Float, bonusPriority)                                                                               \
    X(P, Int, Int, priorityCounter)                                                                                  \
    X(P, Int, Int, recentEventCounter)                                                                               \
    X(P, Double, Float, globalDeadPercent)                                                                           \
    X(P, Double, Float, globalHealthyPercent)                                                                        \
    X(P, Double, Float, globalUninfectedPercent)                                                                     \
    X(P, Double, Float, globalKilledPercent)                                                                         \
    X(P, Int, Int, infectedCountryCount)                                                                             \
    X(P, Int, Int, uninfectedCountryCount)                                                                           \
    X(P, Int, Int, lethalityDelayTurns)                                                                              \
    X(P, Int, Int, turnsUntilGameEnd)                                                                                \
    X(P, Int, Int, totalFlaskBroken)                                                                                 \
    X(P, Int, Int, totalFlaskResearched)                                                                             \
    X(P, Int, Int, totalFlaskEmpty)                                                                                  \
    X(P, EDiseaseType, EDiseaseType, diseaseType)                                                                    \
    X(P, Double, Float, zombieTechMummy)                                                                             \
    X(P, Int, Int, _t2)                                                                                              \
    X(F, Int, Bool, isScenario)                                                                                      \
    X(P, Int, Int, numCheats)                                                                                        \
    X(P, Int, Int, cheatFlags)                                                                                       \
    X(P, Int, Int, countryOrigin)                                                                                    \
    X(P, Double, Float, populationImmunity)                                                                          \
    X(P, Double, Float, apeTotalHealthy)                                                                             \
    X(P, Double, Float, apeTotalInfected)                                                                            \
    X(P, Double, Float, apeTotalDead)                                                                                \
    X(P, Double, Float, apeTotalAliveGlobal)                                                                         \
    X(P, Double, Float, apeTotalHealthyPercent)                                                                      \
    X(P, Double, Float, apeTotalInfectedPercent)                                                                     \
    X(P, Double, Float, apeTotalDeadPercent)                                                                         \
    X(P, Double, Float, apeXSpeciesInfectiousness)                                                                   \
    X(P, Double, Float, apeInfectiousness)                                                                           \
    X(P, Double, Float, apeRescueAbility)                                                                            \
    X(P, Double, Float, apeStrength)                                                                                 \
    X(P, Double, Float, apeLethality)                                                                                \
    X(P, Double, Float, apeIntelligence)                                                                             \
    X(P, Double, Float, apeSurvival)                                                                                 \
    X(P, Double, Float, apeSpeed)                                                                                    \
    X(P, Double, Float, changeToHumanImmunity)                                                                       \
    X(P, Long, Long, apeHordeStash)                                                                                  \
    X(P, Double, Float, apeHordeSpeed)                                                                               \
    X(P, Int, Int, daysSinceGlobalDrone)                                                                             \
    X(P, Double, Float, apePriorityLevelGlobal)                                                                      \
    X(P, Double, Float, migrationCountryDistanceMax)                                                                 \
    X(P, Double, Float, migrationDistanceWaterMod)                                                                   \
    X(P, Double, Float, migrationDistanceLandMod)                                                                    \
    X(P, Int, Int, apeNoticed)                                                                                       \
    X(P, Int, Int, intelligentApeNoticed)                                                                            \
    X(P, Int, Int, apeTotalLabs)                                                                                     \
    X(P, Int, Int, apeMaxLabs)                                                                                       \
    X(P, Int, Int, apeTotalColonies)                                                                                 \
    X(P, Int, Int, apeMaxColonies)                                                                                   \
    X(P, Int, Int, apeDaysSinceLastColonyBubble)                                                                     \
    X(P, Int, Int, apeColonyChance)                                                                                  \
    X(P, Int, Int, apeNumCreateColonyAAUsed)                                                                         \
    X(P, Double, Float, labBaseResearch)                                                                             \
    X(P, Int, Int, labCounter)                                                                                       \
    X(P, Int, Int, labSpawnThreshold)                                                                                \
    X(P, Double, Float, apeBonusPriorityGlobal)                                                                      \
    X(P, Int, Int, labDayCounter)                                                                                    \
    X(P, Int, Int, apeTotalDestroyedLabs)                                                                            \
    X(P, Int, Int, apeEscapeFlag)                                                                                    \
    X(P, Int, Int, tessikWorking)                                                                                    \
    X(P, Int, Int, fendorNarrativePath)                                                                              \
    X(P, Double, Float, colonyDNABoost)                                                                              \
    X(P, Double, Float, colonyInfectionBoost)                                                                        \
    X(P, Int, Int, droneAttackFlag)                                                                                  \
    X(P, Int, Int, apeHumanResponse)                                                                                 \
    X(P, Int, Int, apeColonyBonusPoints)                                                                             \
    X(P, Int, Int, apeSlowDeathFlag)                                                                                 \
    X(P, Int, Int, apeInfectiousnessBonusFlag)                                                                       \
    X(P, Int, Int, labDestroyDnaFlag)                                                                                \
    X(P, Int, Int, reducedLabResearchFlag)                                                                           \
    X(P, Int, Int, droneThreshold)                                                                                   \
    X(P, Long, Long, apeTotalPopulation)                                                                             \
    X(P, Int, Int, noIdeaFlag)                                                                                       \
    X(P, Double, Float, sporeCounter)                                                                                \
    X(P, Double, Float, decayPercentReduction)                                                                       \
    X(P, Double, Float, geneCompressionCounter)                                                                      \
    X(P, Double, Float, nucleicAcidFlag)                                                                             \
    X(P, Double, Float, replicationOverloadFlag)                                                                     \
    X(P, Double, Float, interceptorOverloadFlag)                                                                     \
    X(P, Double, Float, apeIntelligenceFlag)                                                                         \
    X(P, Double, Float, recomputePathsFlag)                                                                          \
    X(P, Int, Int, transcendenceFlag)                                                                                \
    X(N, Int, Int, nexusCountryNumber)                                                                               \
    X(N, Int, Int, superCureCountryNumber)                                                                           \
    X(P, Int, Int, trojanInfectiousness)                                                                             \
    X(P, Int, Int, trojanLethality)                                                                                  \
    X(P, Int, Int, trojanPublicOrder)                                                                                \
    X(P, Int, Int, trojanDna)                                                                                        \
    X(P, Int, Int, trojanInfected)                                                                                   \
    X(P, Int, Int, migrationCounter)                                                                                 \
    X(N, Double, Double, incomeRemainder)                                                                            \
    X(N, Double, Double, infectedIncome)                                                                             \
    X(N, Double, Double, infectedIncomeTurnDNA)                                                                      \
    X(N, Double, Double, corpseIncome)                                                                               \
    X(N, Double, Double, corpseIncomeTurnDNA)                                                                        \
    X(N, Double, Double, corpseIncomeMultiplier)                                                                     \
    X(P, Double, Float, globalDeadPriority)                                                                          \
    X(P, Double, Float, researchFocusPriority)                                                                       \
    X(P, Double, Float, researchFocusMod)                                                                            \
    X(N, Int, Int, coopLabCounter)                                                                                   \
    X(N, Bool, Bool, isDefeated)                                                                                     \
    X(N, Int, Int, defeatType)                                                                                       \
    X(N, Bool, Bool, isPartnerDefeated)                                                                              \
    X(N, Double, Double, debug1)                                                                                     \
    X(N, Double, Double, debug2)                                                                                     \
    X(N, Double, Double, debug3)                                                                                     \
    X(N, Double, Double, debug4)
// clang-format on

#pragma pack(push, 4)
/// The numbers of one co-operative disease, read and written in place by the co-operative library. Fields are packed,
/// so they are read and written by value only.
struct CoopDiseaseData {
    QM_COOP_DISEASE_DATA_FIELDS(QM_COOP_FIELD)

    CoopDiseaseData() {
        nexusCountryNumber = -1;
        superCureCountryNumber = -1;
    }

    QM_COOP_DISEASE_DATA_FIELDS(QM_COOP_FLAG)
    int evoPoints() const { return _evoPoints; }
    /// Recorded in the replay, then stored by the library, the only writer of `_evoPoints`.
    void evoPoints(int value);
    int turnNumber() const { return _turnNumber; }
    /// Stored by the library, the only writer of `_turnNumber`.
    void turnNumber(int value);
    bool zdayOrDone() const { return _zday != 0 || _zdayDone != 0; }
};
#pragma pack(pop)

static_assert(sizeof(CoopDiseaseData) == 1596);
static_assert(offsetof(CoopDiseaseData, diseaseType) == 1016);
static_assert(offsetof(CoopDiseaseData, isDefeated) == 1552);
static_assert(offsetof(CoopDiseaseData, defeatType) == 1556);
static_assert(offsetof(CoopDiseaseData, debug1) == 1564);
