#pragma once
#include "sim_multi/RecordFields.h"

#include <cstddef>

// The fields of a disease record, in the order, widths and 4-byte packing the single-player library reads.
// clang-format off
#define QM_SP_DISEASE_DATA_FIELDS(X)                                                                                   \
    X(P, Int, id)                                                                                                      \
    X(N, Int, _evoPoints)                                                                                              \
    X(F, Int, closedBordersSpreadEnhance)                                                                              \
    X(F, Int, nexusBonus)                                                                                              \
    X(P, Float, globalInfectiousness)                                                                                  \
    X(P, Float, globalInfectiousnessMax)                                                                               \
    X(P, Float, globalSeverity)                                                                                        \
    X(P, Float, globalSeverityMax)                                                                                     \
    X(P, Float, globalLethality)                                                                                       \
    X(P, Float, globalLethalityMax)                                                                                    \
    X(P, Float, cureRequirements)                                                                                      \
    X(P, Float, cureRequirementBase)                                                                                   \
    X(P, Float, cureBaseMultiplier)                                                                                    \
    X(P, Float, researchInefficiencyMultiplier)                                                                        \
    X(P, Float, researchInefficiency)                                                                                  \
    X(P, Float, globalCureResearch)                                                                                    \
    X(P, Float, globalCureResearchThisTurn)                                                                            \
    X(P, Float, cureCompletePercent)                                                                                   \
    X(P, Float, globalAirRate)                                                                                         \
    X(P, Float, globalSeaRate)                                                                                         \
    X(P, Float, globalLandRate)                                                                                        \
    X(P, Float, globalInfectedPercent)                                                                                 \
    X(P, Float, globalZombiePercent)                                                                                   \
    X(P, Float, infectedPointsPotAll)                                                                                  \
    X(P, Float, infectedPointsPot)                                                                                     \
    X(P, Int, dnaPointsGained)                                                                                         \
    X(P, Float, globalSeverityPlusLethality)                                                                           \
    X(P, Int, natCatCounter)                                                                                           \
    X(N, Int, _turnNumber)                                                                                             \
    X(P, Float, uncontrolledAttackBias)                                                                                \
    X(P, Int, evoPointsSpent)                                                                                          \
    X(P, Int, evoPointsPrevTurn)                                                                                       \
    X(P, Int, numTurnsWithoutEvoChange)                                                                                \
    X(P, Int, evoBoost)                                                                                                \
    X(P, Int, symptomExtraCost)                                                                                        \
    X(P, Int, abilityExtraCost)                                                                                        \
    X(P, Int, transmissionExtraCost)                                                                                   \
    X(F, Int, symptomCostIncrease)                                                                                     \
    X(F, Int, abilityCostIncrease)                                                                                     \
    X(F, Int, transmissionCostIncrease)                                                                                \
    X(P, Float, geneticDrift)                                                                                          \
    X(P, Float, geneticDriftMax)                                                                                       \
    X(P, Int, numDNABubbles)                                                                                           \
    X(P, Int, numDNABubblesWithoutTouch)                                                                               \
    X(P, Int, numCureBubblesWithoutTouch)                                                                              \
    X(P, Int, numInfectBubblesWithoutTouch)                                                                            \
    X(P, Int, orangeBubbleMult)                                                                                        \
    X(P, Int, redBubbleMult)                                                                                           \
    X(F, Int, blueBubbleBonusDNA)                                                                                      \
    X(F, Int, bubbleAutopress)                                                                                         \
    X(F, Int, dnaBubbleShowing)                                                                                        \
    X(P, Int, symptomDevolveCost)                                                                                      \
    X(P, Int, symptomDevolveCostIncrease)                                                                              \
    X(P, Int, transmissionDevolveCost)                                                                                 \
    X(P, Int, transmissionDevolveCostIncrease)                                                                         \
    X(P, Int, abilityDevolveCost)                                                                                      \
    X(P, Int, abilityDevolveCostIncrease)                                                                              \
    X(F, Int, cureFlag)                                                                                                \
    X(F, Int, cureFlagOverride)                                                                                        \
    X(F, Int, diseaseNoticed)                                                                                          \
    X(P, Float, wealthy)                                                                                               \
    X(P, Float, poverty)                                                                                               \
    X(P, Float, urban)                                                                                                 \
    X(P, Float, rural)                                                                                                 \
    X(P, Float, hot)                                                                                                   \
    X(P, Float, cold)                                                                                                  \
    X(P, Float, humid)                                                                                                 \
    X(P, Float, arid)                                                                                                  \
    X(P, Float, landTransmission)                                                                                      \
    X(P, Float, seaTransmission)                                                                                       \
    X(P, Float, airTransmission)                                                                                       \
    X(P, Float, corpseTransmission)                                                                                    \
    X(P, Float, mutation)                                                                                              \
    X(P, Float, mutationCounter)                                                                                       \
    X(P, Float, mutationTrigger)                                                                                       \
    X(F, Int, transmissionRandomMutations)                                                                             \
    X(F, Int, abilityRandomMutations)                                                                                  \
    X(F, Int, mutatedThisTurn)                                                                                         \
    X(P, Float, nexusMinInfect)                                                                                        \
    X(P, Float, nexusBonusGene)                                                                                        \
    X(P, Float, globalInfectiousnessTopMultipler)                                                                      \
    X(P, Float, globalInfectiousnessBottomValue)                                                                       \
    X(P, Float, globalSeverityTopMultipler)                                                                            \
    X(P, Float, globalSeverityBottomValue)                                                                             \
    X(P, Float, globalLethalityTopMultipler)                                                                           \
    X(P, Float, globalLethalityBottomValue)                                                                            \
    X(P, Float, cureRequirementBaseMultipler)                                                                          \
    X(P, Float, infectedPointsPotChange)                                                                               \
    X(P, Int, difficulty)                                                                                              \
    X(P, Float, difficultyVariable)                                                                                    \
    X(F, Int, zday)                                                                                                    \
    X(F, Int, zdayDone)                                                                                                \
    X(F, Int, firstFortSelected)                                                                                       \
    X(P, Int, zdayCounter)                                                                                             \
    X(P, Int, zombieDecreaseTurnCount)                                                                                 \
    X(P, Int, zdayLength)                                                                                              \
    X(P, Int, daysUntilMinifortPlaneSpawn)                                                                             \
    X(P, Int, fortSelectionDay)                                                                                        \
    X(P, Int, numAliveForts)                                                                                           \
    X(P, Float, zdayDead)                                                                                              \
    X(P, Float, zdayInfected)                                                                                          \
    X(P, Float, zombieConversionMod)                                                                                   \
    X(P, Float, zombieCombatStrength)                                                                                  \
    X(P, Float, humanCombatStrength)                                                                                   \
    X(P, Float, zombieDecay)                                                                                           \
    X(P, Float, zombieInfect)                                                                                          \
    X(P, Float, zombieDecayTechMultiplier)                                                                             \
    X(P, Float, globalZombieDecayMultiplier)                                                                           \
    X(P, Float, hiZombifiedPopulation)                                                                                 \
    X(P, Float, fortDifficultyModifier)                                                                                \
    X(P, Float, globalDecayChance)                                                                                     \
    X(P, Float, globalBattleVictoryCount)                                                                              \
    X(F, Int, hotDecayFlag)                                                                                            \
    X(P, Int, _ep2)                                                                                                    \
    X(P, Float, hordeSpeed)                                                                                            \
    X(P, Float, hordeSize)                                                                                             \
    X(P, Float, reanimateSize)                                                                                         \
    X(P, Float, hordeWaterSpeed)                                                                                       \
    X(P, Float, reanimateZombieCombatStrengthMod)                                                                      \
    X(P, Float, wimpFlag)                                                                                              \
    X(P, Int, aaCostModifier)                                                                                          \
    X(F, Int, zombieWin)                                                                                               \
    X(F, Int, zombieLoss)                                                                                              \
    X(F, Int, isSpeedRun)                                                                                              \
    X(F, Int, showExtraPopups)                                                                                         \
    X(P, Float, wormPlaneChance)                                                                                       \
    X(P, Int, wormBubbleLastDay)                                                                                       \
    X(P, Int, numWormBubblesWithoutTouch)                                                                              \
    X(P, Int, daysToGameWin)                                                                                           \
    X(P, Int, wormBubbleHiddenStatus)                                                                                  \
    X(P, Long, totalInfected)                                                                                          \
    X(P, Long, totalControlledInfected)                                                                                \
    X(P, Long, totalDead)                                                                                              \
    X(P, Long, totalKilled)                                                                                            \
    X(P, Long, totalZombie)                                                                                            \
    X(P, Long, totalHealthy)                                                                                           \
    X(P, Long, totalUninfected)                                                                                        \
    X(P, Long, infectedThisTurn)                                                                                       \
    X(P, Long, deadThisTurn)                                                                                           \
    X(P, Long, zombiesThisTurn)                                                                                        \
    X(P, Long, infectedApesThisTurn)                                                                                   \
    X(P, Double, averageInfected)                                                                                      \
    X(P, Double, averageDead)                                                                                          \
    X(P, Float, globalPriority)                                                                                        \
    X(P, Float, globalAwareness)                                                                                       \
    X(P, Float, cureResearchAllocationAverage)                                                                         \
    X(P, Float, publicOrderAverage)                                                                                    \
    X(P, Float, bonusPriority)                                                                                         \
    X(P, Int, priorityCounter)                                                                                         \
    X(P, Int, recentEventCounter)                                                                                      \
    X(P, Float, globalDeadPercent)                                                                                     \
    X(P, Float, globalHealthyPercent)                                                                                  \
    X(P, Float, globalUninfectedPercent)                                                                               \
    X(P, Float, globalKilledPercent)                                                                                   \
    X(P, Int, infectedCountryCount)                                                                                    \
    X(P, Int, uninfectedCountryCount)                                                                                  \
    X(P, Int, lethalityDelayTurns)                                                                                     \
    X(P, Int, turnsUntilGameEnd)                                                                                       \
    X(P, Int, totalFlaskBroken)                                                                                        \
    X(P, Int, totalFlaskResearched)                                                                                    \
    X(P, Int, totalFlaskEmpty)                                                                                         \
    X(P, EDiseaseType, diseaseType)                                                                                    \
    X(P, Float, zombieTechMummy)                                                                                       \
    X(P, Int, _t2)                                                                                                     \
    X(F, Int, isScenario)                                                                                              \
    X(P, Int, numCheats)                                                                                               \
    X(P, Int, cheatFlags)                                                                                              \
    X(P, Int, countryOrigin)                                                                                           \
    X(P, Float, populationImmunity)                                                                                    \
    X(P, Float, apeTotalHealthy)                                                                                       \
    X(P, Float, apeTotalInfected)                                                                                      \
    X(P, Float, apeTotalDead)                                                                                          \
    X(P, Float, apeTotalAliveGlobal)                                                                                   \
    X(P, Float, apeTotalHealthyPercent)                                                                                \
    X(P, Float, apeTotalInfectedPercent)                                                                               \
    X(P, Float, apeTotalDeadPercent)                                                                                   \
    X(P, Float, apeXSpeciesInfectiousness)                                                                             \
    X(P, Float, apeInfectiousness)                                                                                     \
    X(P, Float, apeRescueAbility)                                                                                      \
    X(P, Float, apeStrength)                                                                                           \
    X(P, Float, apeLethality)                                                                                          \
    X(P, Float, apeIntelligence)                                                                                       \
    X(P, Float, apeSurvival)                                                                                           \
    X(P, Float, apeSpeed)                                                                                              \
    X(P, Float, changeToHumanImmunity)                                                                                 \
    X(P, Long, apeHordeStash)                                                                                          \
    X(P, Float, apeHordeSpeed)                                                                                         \
    X(P, Int, daysSinceGlobalDrone)                                                                                    \
    X(P, Float, apePriorityLevelGlobal)                                                                                \
    X(P, Float, migrationCountryDistanceMax)                                                                           \
    X(P, Float, migrationDistanceWaterMod)                                                                             \
    X(P, Float, migrationDistanceLandMod)                                                                              \
    X(P, Int, apeNoticed)                                                                                              \
    X(P, Int, intelligentApeNoticed)                                                                                   \
    X(P, Int, apeTotalLabs)                                                                                            \
    X(P, Int, apeMaxLabs)                                                                                              \
    X(P, Int, apeTotalColonies)                                                                                        \
    X(P, Int, apeMaxColonies)                                                                                          \
    X(P, Int, apeDaysSinceLastColonyBubble)                                                                            \
    X(P, Int, apeColonyChance)                                                                                         \
    X(P, Int, apeNumCreateColonyAAUsed)                                                                                \
    X(P, Float, labBaseResearch)                                                                                       \
    X(P, Int, labCounter)                                                                                              \
    X(P, Int, labSpawnThreshold)                                                                                       \
    X(P, Float, apeBonusPriorityGlobal)                                                                                \
    X(P, Int, labDayCounter)                                                                                           \
    X(P, Int, apeTotalDestroyedLabs)                                                                                   \
    X(P, Int, apeEscapeFlag)                                                                                           \
    X(P, Int, tessikWorking)                                                                                           \
    X(P, Int, fendorNarrativePath)                                                                                     \
    X(P, Float, colonyDNABoost)                                                                                        \
    X(P, Float, colonyInfectionBoost)                                                                                  \
    X(P, Int, droneAttackFlag)                                                                                         \
    X(P, Int, apeHumanResponse)                                                                                        \
    X(P, Int, apeColonyBonusPoints)                                                                                    \
    X(P, Int, apeSlowDeathFlag)                                                                                        \
    X(P, Int, apeInfectiousnessBonusFlag)                                                                              \
    X(P, Int, labDestroyDnaFlag)                                                                                       \
    X(P, Int, reducedLabResearchFlag)                                                                                  \
    X(P, Int, droneThreshold)                                                                                          \
    X(P, Long, apeTotalPopulation)                                                                                     \
    X(P, Int, noIdeaFlag)                                                                                              \
    X(P, Float, sporeCounter)                                                                                          \
    X(P, Float, decayPercentReduction)                                                                                 \
    X(P, Float, geneCompressionCounter)                                                                                \
    X(P, Float, nucleicAcidFlag)                                                                                       \
    X(P, Float, replicationOverloadFlag)                                                                               \
    X(P, Float, interceptorOverloadFlag)                                                                               \
    X(P, Float, apeIntelligenceFlag)                                                                                   \
    X(P, Float, recomputePathsFlag)                                                                                    \
    X(P, Int, transcendenceFlag)                                                                                       \
    X(N, Int, nexusCountryNumber)                                                                                      \
    X(N, Int, superCureCountryNumber)                                                                                  \
    X(P, Int, trojanInfectiousness)                                                                                    \
    X(P, Int, trojanLethality)                                                                                         \
    X(P, Int, trojanPublicOrder)                                                                                       \
    X(P, Int, trojanDna)                                                                                               \
    X(P, Int, trojanInfected)                                                                                          \
    X(P, Int, migrationCounter)                                                                                        \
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
struct SPDiseaseData {
    QM_SP_DISEASE_DATA_FIELDS(QM_RECORD_FIELD)

    SPDiseaseData() {
        nexusCountryNumber = -1;
        superCureCountryNumber = -1;
    }

    QM_SP_DISEASE_DATA_FIELDS(QM_RECORD_FLAG)
    int evoPoints() const { return _evoPoints; }
    /// Stored by the library, the only writer of `_evoPoints`.
    void evoPoints(int value);
    int turnNumber() const { return _turnNumber; }
    /// Stored by the library, the only writer of `_turnNumber`.
    void turnNumber(int value);
    bool zdayOrDone() const { return _zday != 0 || _zdayDone != 0; }
};
#pragma pack(pop)

static_assert(sizeof(SPDiseaseData) == 1296);
static_assert(offsetof(SPDiseaseData, _dnaBubbleShowing) == 200);
static_assert(offsetof(SPDiseaseData, vampireHordeStash) == 1276);
