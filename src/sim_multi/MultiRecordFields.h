#pragma once
#include "sim_multi/RecordFields.h"

#include <cstddef>
#include <utility>

// The fields that the versus and the co-operative records share, in the order, widths and packing both libraries
// read. Each variant's record starts with these and adds its own after them.
// clang-format off
#define QM_MULTI_DISEASE_DATA_FIELDS(X)                                                                                \
    X(P, Int, id)                                                                                                      \
    X(N, Int, _evoPoints)                                                                                              \
    X(F, Int, closedBordersSpreadEnhance)                                                                              \
    X(F, Int, nexusBonus)                                                                                              \
    X(P, Double, globalInfectiousness)                                                                                 \
    X(P, Double, globalInfectiousnessMax)                                                                              \
    X(P, Double, globalSeverity)                                                                                       \
    X(P, Double, globalSeverityMax)                                                                                    \
    X(P, Double, globalLethality)                                                                                      \
    X(P, Double, globalLethalityMax)                                                                                   \
    X(P, Double, cureRequirements)                                                                                     \
    X(P, Double, cureRequirementBase)                                                                                  \
    X(P, Double, cureBaseMultiplier)                                                                                   \
    X(P, Double, researchInefficiencyMultiplier)                                                                       \
    X(P, Double, researchInefficiency)                                                                                 \
    X(P, Double, globalCureResearch)                                                                                   \
    X(P, Double, globalCureResearchThisTurn)                                                                           \
    X(P, Double, cureCompletePercent)                                                                                  \
    X(P, Double, globalAirRate)                                                                                        \
    X(P, Double, globalSeaRate)                                                                                        \
    X(P, Double, globalLandRate)                                                                                       \
    X(P, Double, globalInfectedPercent)                                                                                \
    X(P, Double, globalZombiePercent)                                                                                  \
    X(P, Double, infectedPointsPotAll)                                                                                 \
    X(P, Double, infectedPointsPot)                                                                                    \
    X(P, Int, dnaPointsGained)                                                                                         \
    X(P, Double, globalSeverityPlusLethality)                                                                          \
    X(P, Int, natCatCounter)                                                                                           \
    X(N, Int, _turnNumber)                                                                                             \
    X(P, Double, uncontrolledAttackBias)                                                                               \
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
    X(P, Double, geneticDrift)                                                                                         \
    X(P, Double, geneticDriftMax)                                                                                      \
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
    X(P, Double, wealthy)                                                                                              \
    X(P, Double, poverty)                                                                                              \
    X(P, Double, urban)                                                                                                \
    X(P, Double, rural)                                                                                                \
    X(P, Double, hot)                                                                                                  \
    X(P, Double, cold)                                                                                                 \
    X(P, Double, humid)                                                                                                \
    X(P, Double, arid)                                                                                                 \
    X(P, Double, landTransmission)                                                                                     \
    X(P, Double, seaTransmission)                                                                                      \
    X(P, Double, airTransmission)                                                                                      \
    X(P, Double, corpseTransmission)                                                                                   \
    X(P, Double, mutation)                                                                                             \
    X(P, Double, mutationCounter)                                                                                      \
    X(P, Double, mutationTrigger)                                                                                      \
    X(F, Int, transmissionRandomMutations)                                                                             \
    X(F, Int, abilityRandomMutations)                                                                                  \
    X(F, Int, mutatedThisTurn)                                                                                         \
    X(P, Double, nexusMinInfect)                                                                                       \
    X(P, Double, nexusBonusGene)                                                                                       \
    X(P, Double, globalInfectiousnessTopMultipler)                                                                     \
    X(P, Double, globalInfectiousnessBottomValue)                                                                      \
    X(P, Double, globalSeverityTopMultipler)                                                                           \
    X(P, Double, globalSeverityBottomValue)                                                                            \
    X(P, Double, globalLethalityTopMultipler)                                                                          \
    X(P, Double, globalLethalityBottomValue)                                                                           \
    X(P, Double, cureRequirementBaseMultipler)                                                                         \
    X(P, Double, infectedPointsPotChange)                                                                              \
    X(P, Int, difficulty)                                                                                              \
    X(P, Double, difficultyVariable)                                                                                   \
    X(F, Int, zday)                                                                                                    \
    X(F, Int, zdayDone)                                                                                                \
    X(F, Int, firstFortSelected)                                                                                       \
    X(P, Int, zdayCounter)                                                                                             \
    X(P, Int, zombieDecreaseTurnCount)                                                                                 \
    X(P, Int, zdayLength)                                                                                              \
    X(P, Int, daysUntilMinifortPlaneSpawn)                                                                             \
    X(P, Int, fortSelectionDay)                                                                                        \
    X(P, Int, numAliveForts)                                                                                           \
    X(P, Double, zdayDead)                                                                                             \
    X(P, Double, zdayInfected)                                                                                         \
    X(P, Double, zombieConversionMod)                                                                                  \
    X(P, Double, zombieCombatStrength)                                                                                 \
    X(P, Double, humanCombatStrength)                                                                                  \
    X(P, Double, zombieDecay)                                                                                          \
    X(P, Double, zombieInfect)                                                                                         \
    X(P, Double, zombieDecayTechMultiplier)                                                                            \
    X(P, Double, globalZombieDecayMultiplier)                                                                          \
    X(P, Double, hiZombifiedPopulation)                                                                                \
    X(P, Double, fortDifficultyModifier)                                                                               \
    X(P, Double, globalDecayChance)                                                                                    \
    X(P, Double, globalBattleVictoryCount)                                                                             \
    X(F, Int, hotDecayFlag)                                                                                            \
    X(P, Int, _ep2)                                                                                                    \
    X(P, Double, hordeSpeed)                                                                                           \
    X(P, Double, hordeSize)                                                                                            \
    X(P, Double, reanimateSize)                                                                                        \
    X(P, Double, hordeWaterSpeed)                                                                                      \
    X(P, Double, reanimateZombieCombatStrengthMod)                                                                     \
    X(P, Double, wimpFlag)                                                                                             \
    X(P, Int, aaCostModifier)                                                                                          \
    X(F, Int, zombieWin)                                                                                               \
    X(F, Int, zombieLoss)                                                                                              \
    X(F, Int, isSpeedRun)                                                                                              \
    X(F, Int, showExtraPopups)                                                                                         \
    X(P, Double, wormPlaneChance)                                                                                      \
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
    X(P, Double, globalPriority)                                                                                       \
    X(P, Double, globalAwareness)                                                                                      \
    X(P, Double, cureResearchAllocationAverage)                                                                        \
    X(P, Double, publicOrderAverage)                                                                                   \
    X(P, Double, bonusPriority)                                                                                        \
    X(P, Int, priorityCounter)                                                                                         \
    X(P, Int, recentEventCounter)                                                                                      \
    X(P, Double, globalDeadPercent)                                                                                    \
    X(P, Double, globalHealthyPercent)                                                                                 \
    X(P, Double, globalUninfectedPercent)                                                                              \
    X(P, Double, globalKilledPercent)                                                                                  \
    X(P, Int, infectedCountryCount)                                                                                    \
    X(P, Int, uninfectedCountryCount)                                                                                  \
    X(P, Int, lethalityDelayTurns)                                                                                     \
    X(P, Int, turnsUntilGameEnd)                                                                                       \
    X(P, Int, totalFlaskBroken)                                                                                        \
    X(P, Int, totalFlaskResearched)                                                                                    \
    X(P, Int, totalFlaskEmpty)                                                                                         \
    X(P, EDiseaseType, diseaseType)                                                                                    \
    X(P, Double, zombieTechMummy)                                                                                      \
    X(P, Int, _t2)                                                                                                     \
    X(F, Int, isScenario)                                                                                              \
    X(P, Int, numCheats)                                                                                               \
    X(P, Int, cheatFlags)                                                                                              \
    X(P, Int, countryOrigin)                                                                                           \
    X(P, Double, populationImmunity)                                                                                   \
    X(P, Double, apeTotalHealthy)                                                                                      \
    X(P, Double, apeTotalInfected)                                                                                     \
    X(P, Double, apeTotalDead)                                                                                         \
    X(P, Double, apeTotalAliveGlobal)                                                                                  \
    X(P, Double, apeTotalHealthyPercent)                                                                               \
    X(P, Double, apeTotalInfectedPercent)                                                                              \
    X(P, Double, apeTotalDeadPercent)                                                                                  \
    X(P, Double, apeXSpeciesInfectiousness)                                                                            \
    X(P, Double, apeInfectiousness)                                                                                    \
    X(P, Double, apeRescueAbility)                                                                                     \
    X(P, Double, apeStrength)                                                                                          \
    X(P, Double, apeLethality)                                                                                         \
    X(P, Double, apeIntelligence)                                                                                      \
    X(P, Double, apeSurvival)                                                                                          \
    X(P, Double, apeSpeed)                                                                                             \
    X(P, Double, changeToHumanImmunity)                                                                                \
    X(P, Long, apeHordeStash)                                                                                          \
    X(P, Double, apeHordeSpeed)                                                                                        \
    X(P, Int, daysSinceGlobalDrone)                                                                                    \
    X(P, Double, apePriorityLevelGlobal)                                                                               \
    X(P, Double, migrationCountryDistanceMax)                                                                          \
    X(P, Double, migrationDistanceWaterMod)                                                                            \
    X(P, Double, migrationDistanceLandMod)                                                                             \
    X(P, Int, apeNoticed)                                                                                              \
    X(P, Int, intelligentApeNoticed)                                                                                   \
    X(P, Int, apeTotalLabs)                                                                                            \
    X(P, Int, apeMaxLabs)                                                                                              \
    X(P, Int, apeTotalColonies)                                                                                        \
    X(P, Int, apeMaxColonies)                                                                                          \
    X(P, Int, apeDaysSinceLastColonyBubble)                                                                            \
    X(P, Int, apeColonyChance)                                                                                         \
    X(P, Int, apeNumCreateColonyAAUsed)                                                                                \
    X(P, Double, labBaseResearch)                                                                                      \
    X(P, Int, labCounter)                                                                                              \
    X(P, Int, labSpawnThreshold)                                                                                       \
    X(P, Double, apeBonusPriorityGlobal)                                                                               \
    X(P, Int, labDayCounter)                                                                                           \
    X(P, Int, apeTotalDestroyedLabs)                                                                                   \
    X(P, Int, apeEscapeFlag)                                                                                           \
    X(P, Int, tessikWorking)                                                                                           \
    X(P, Int, fendorNarrativePath)                                                                                     \
    X(P, Double, colonyDNABoost)                                                                                       \
    X(P, Double, colonyInfectionBoost)                                                                                 \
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
    X(P, Double, sporeCounter)                                                                                         \
    X(P, Double, decayPercentReduction)                                                                                \
    X(P, Double, geneCompressionCounter)                                                                               \
    X(P, Double, nucleicAcidFlag)                                                                                      \
    X(P, Double, replicationOverloadFlag)                                                                              \
    X(P, Double, interceptorOverloadFlag)                                                                              \
    X(P, Double, apeIntelligenceFlag)                                                                                  \
    X(P, Double, recomputePathsFlag)                                                                                   \
    X(P, Int, transcendenceFlag)                                                                                       \
    X(N, Int, nexusCountryNumber)                                                                                      \
    X(N, Int, superCureCountryNumber)                                                                                  \
    X(P, Int, trojanInfectiousness)                                                                                    \
    X(P, Int, trojanLethality)                                                                                         \
    X(P, Int, trojanPublicOrder)                                                                                       \
    X(P, Int, trojanDna)                                                                                               \
    X(P, Int, trojanInfected)                                                                                          \
    X(P, Int, migrationCounter)                                                                                        \
    X(N, Double, incomeRemainder)                                                                                      \
    X(N, Double, infectedIncome)                                                                                       \
    X(N, Double, infectedIncomeTurnDNA)                                                                                \
    X(N, Double, corpseIncome)                                                                                         \
    X(N, Double, corpseIncomeTurnDNA)                                                                                  \
    X(N, Double, corpseIncomeMultiplier)                                                                               \
    X(P, Double, globalDeadPriority)                                                                                   \
    X(P, Double, researchFocusPriority)                                                                                \
    X(P, Double, researchFocusMod)

#define QM_MULTI_COUNTRY_DATA_FIELDS(X)                                                                                \
    X(P, Int, countryNumber)                                                                                           \
    X(P, Double, closedBorderOpacity)                                                                                  \
    X(F, Int, airport)                                                                                                 \
    X(P, Int, startCountryEvoBonus)                                                                                    \
    X(P, Long, currentPopulation)                                                                                      \
    X(P, Long, originalPopulation)                                                                                     \
    X(P, Long, healthyPopulation)                                                                                      \
    X(P, Long, deadPopulation)                                                                                         \
    X(P, Double, publicOrder)                                                                                          \
    X(P, Double, importance)                                                                                           \
    X(P, Double, medicalBudget)                                                                                        \
    X(P, Double, basePopulationDensity)                                                                                \
    X(F, Int, isDestroyed)                                                                                             \
    X(F, Int, wealthy)                                                                                                 \
    X(F, Int, poverty)                                                                                                 \
    X(F, Int, urban)                                                                                                   \
    X(F, Int, rural)                                                                                                   \
    X(F, Int, hot)                                                                                                     \
    X(F, Int, cold)                                                                                                    \
    X(F, Int, humid)                                                                                                   \
    X(F, Int, arid)                                                                                                    \
    X(P, Double, localHumanCombatStrength)                                                                             \
    X(P, Double, localHumanCombatStrengthMax)                                                                          \
    X(P, Double, battleVictoryCount)                                                                                   \
    X(F, Int, fortWasDestroyed)                                                                                        \
    X(F, Int, fortPlaneSpawned)                                                                                        \
    X(P, EFortState, fortState)                                                                                        \
    X(P, Double, govLocalInfectiousness)                                                                               \
    X(P, Double, govLocalCorpseTransmission)                                                                           \
    X(P, Double, govLocalLethality)                                                                                    \
    X(P, Double, govLocalSeverity)                                                                                     \
    X(P, Double, govPublicOrder)                                                                                       \
    X(F, Int, borderStatus)                                                                                            \
    X(F, Int, airportStatus)                                                                                           \
    X(F, Int, portStatus)                                                                                              \
    X(F, Int, govActionsAllowed)                                                                                       \
    X(P, Double, deadPercent)                                                                                          \
    X(P, Double, infectedPercent)                                                                                      \
    X(P, Double, zombiePercent)                                                                                        \
    X(P, Double, healthyPercent)                                                                                       \
    X(F, Int, hasPorts)                                                                                                \
    X(P, Long, totalZombie)                                                                                            \
    X(P, Long, totalInfected)                                                                                          \
    X(P, Long, healthyPopulationSusceptible)                                                                           \
    X(P, Long, healthyPopulationImmune)                                                                                \
    X(P, Long, apeOriginalPopulation)                                                                                  \
    X(P, EApeLabState, apeLabStatus)                                                                                   \
    X(P, EApeColonyState, apeColonyStatus)                                                                             \
    X(P, Int, apeNumDestroyedLabs)                                                                                     \
    X(P, Int, apeNumDestroyedColonies)                                                                                 \
    X(F, Int, apeHordeMoving)                                                                                          \
    X(P, Double, labDayCount)                                                                                          \
    X(P, Double, labCapacity)                                                                                          \
    X(P, Double, labDailyResearch)                                                                                     \
    X(P, Double, govLocalApeInfectiousness)                                                                            \
    X(P, Double, govLocalApeLethality)                                                                                 \
    X(P, Double, localDanger)

#define QM_MULTI_LOCAL_DISEASE_DATA_FIELDS(X)                                                                          \
    X(P, Int, countryNumber)                                                                                           \
    X(P, Int, diseaseID)                                                                                               \
    X(P, Long, killedPopulation)                                                                                       \
    X(N, Long, _controlledInfected)                                                                                    \
    X(P, Long, zombie)                                                                                                 \
    X(N, Long, uncontrolledInfected)                                                                                   \
    X(P, Long, prevKilled)                                                                                             \
    X(P, Long, prevInfected)                                                                                           \
    X(P, Long, prevZombie)                                                                                             \
    X(P, Long, prevInfectedApes)                                                                                       \
    X(P, Double, localPriority)                                                                                        \
    X(P, Double, localBonusPriority)                                                                                   \
    X(P, Double, localCureResearch)                                                                                    \
    X(P, Double, cureResearchAllocation)                                                                               \
    X(P, Double, localPriorityCounter)                                                                                 \
    X(P, Double, localInfectiousness)                                                                                  \
    X(P, Double, localSeverity)                                                                                        \
    X(P, Double, localLethality)                                                                                       \
    X(P, Double, localCorpseTransmission)                                                                              \
    X(P, Double, localInfectedPercent)                                                                                 \
    X(N, Double, diseaseSpecificLocalInfectiousness)                                                                   \
    X(N, Double, diseaseSpecificLocalLethality)                                                                        \
    X(P, Double, deadPercent)                                                                                          \
    X(P, Double, infectedPercent)                                                                                      \
    X(P, Double, zombiePercent)                                                                                        \
    X(P, Double, infectedPopulationOverride)                                                                           \
    X(P, Double, deadPopulationOverride)                                                                               \
    X(P, Double, maxDeadChangePerTurn)                                                                                 \
    X(P, Double, H2I)                                                                                                  \
    X(P, Double, I2D)                                                                                                  \
    X(P, Double, D2Z)                                                                                                  \
    X(P, Double, I2Z)                                                                                                  \
    X(P, Double, H2Z)                                                                                                  \
    X(P, Double, H2D)                                                                                                  \
    X(P, Double, Z2D)                                                                                                  \
    X(P, Double, D2ZOverride)                                                                                          \
    X(P, Double, I2ZOverride)                                                                                          \
    X(P, Double, H2ZOverride)                                                                                          \
    X(P, Double, H2DOverride)                                                                                          \
    X(P, Double, Z2DOverride)                                                                                          \
    X(P, Double, cureRollout)                                                                                          \
    X(P, Double, borderStatusValue)                                                                                    \
    X(P, Int, turnsSinceBluePlane)                                                                                     \
    X(F, Int, isSuperCureCountry)                                                                                      \
    X(F, Int, isNexus)                                                                                                 \
    X(P, Int, zombieInactivityCounter)                                                                                 \
    X(P, Double, localZombieCombatStrength)                                                                            \
    X(P, Double, localZombieCombatStrengthMax)                                                                         \
    X(P, Double, localZombieDecayMultiplier)                                                                           \
    X(P, Double, localZombieDecayOverride)                                                                             \
    X(P, Double, maxDecayChangePerTurn)                                                                                \
    X(P, Long, originalPopulation)                                                                                     \
    X(P, Long, uninfectedPopulation)                                                                                   \
    X(P, Int, flaskBroken)                                                                                             \
    X(P, Int, flaskResearched)                                                                                         \
    X(P, Int, flaskEmpty)                                                                                              \
    X(P, Double, I2DAdditional)                                                                                        \
    X(P, Long, apeHealthyPopulation)                                                                                   \
    X(P, Long, apeDeadPopulation)                                                                                      \
    X(P, Long, apeInfectedPopulation)                                                                                  \
    X(P, Double, healthyImmunePercent)                                                                                 \
    X(P, Double, healthySusceptiblePercent)                                                                            \
    X(P, Double, apeTotalAlivePopulation)                                                                              \
    X(P, Double, apeH2I)                                                                                               \
    X(P, Double, apeI2D)                                                                                               \
    X(P, Double, apeH2D)                                                                                               \
    X(P, Double, apePercCaptivity)                                                                                     \
    X(P, Double, apeHealthyPercent)                                                                                    \
    X(P, Double, apeInfectedPercent)                                                                                   \
    X(P, Double, apeDeadPercent)                                                                                       \
    X(P, Double, immuneH2D)                                                                                            \
    X(P, Double, susceptibleH2D)                                                                                       \
    X(P, Double, apePriorityLevelLocal)                                                                                \
    X(P, Double, apePriorityLevelLocalRaw)                                                                             \
    X(P, Double, apeActivityLevel)                                                                                     \
    X(P, Int, apeStatusRampage)                                                                                        \
    X(P, Int, daysSinceLocalDrone)                                                                                     \
    X(P, Int, apeHiddenCounter)                                                                                        \
    X(P, Int, apeRampageCounter)                                                                                       \
    X(P, Int, apeFirstInfectionEffectDone)                                                                             \
    X(P, Double, apeSuitability)                                                                                       \
    X(P, Int, masterLabFlag)                                                                                           \
    X(P, Int, apeRampageMission)                                                                                       \
    X(P, Double, localApeInfectiousness)                                                                               \
    X(P, Double, localApeLethality)                                                                                    \
    X(P, Double, apePopMod)                                                                                            \
    X(P, Double, apeInfectionRate)                                                                                     \
    X(P, Double, humanStrength)                                                                                        \
    X(P, Double, localApeStrength)                                                                                     \
    X(P, Double, apeActivityImpact)                                                                                    \
    X(P, Int, apeColonyBubbleCounter)                                                                                  \
    X(P, Int, droneAttackSuccessFlag)                                                                                  \
    X(P, Double, localDroneCounter)                                                                                    \
    X(N, Double, gemBonusInfectivity)                                                                                  \
    X(N, Double, gemBonusSeverity)                                                                                     \
    X(N, Double, gemBonusLethality)                                                                                    \
    X(N, Double, gemBonusInfectivityMultiplier)                                                                        \
    X(N, Double, gemBonusSeverityMultiplier)                                                                           \
    X(N, Double, gemBonusLethalityMultiplier)                                                                          \
    X(N, Double, gemBonusLocalConditionMultiplierMin)                                                                  \
    X(N, Double, gemBonusLocalConditionMultiplierMax)                                                                  \
    X(N, Int, immuneShockCounter)                                                                                      \
    X(N, Int, unscheduledFlightCounter)                                                                                \
    X(N, Int, benignMimicCounter)
// clang-format on

#pragma pack(push, 4)
/// The shared head of a multiplayer disease record. Fields are packed, so they are read and written by value only.
struct MultiDiseaseFields {
    QM_MULTI_DISEASE_DATA_FIELDS(QM_RECORD_FIELD)

    MultiDiseaseFields() {
        nexusCountryNumber = -1;
        superCureCountryNumber = -1;
    }

    QM_MULTI_DISEASE_DATA_FIELDS(QM_RECORD_FLAG)
    bool zdayOrDone() const { return _zday != 0 || _zdayDone != 0; }
};

/// The shared head of a multiplayer local disease record, packed like the disease record.
struct MultiLocalDiseaseFields {
    QM_MULTI_LOCAL_DISEASE_DATA_FIELDS(QM_RECORD_FIELD)

    MultiLocalDiseaseFields() { borderStatusValue = 1.0; }

    QM_MULTI_LOCAL_DISEASE_DATA_FIELDS(QM_RECORD_FLAG)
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

/// The shared head of a multiplayer country record, naturally aligned; each variant appends its id and flags.
struct MultiCountryFields {
    QM_MULTI_COUNTRY_DATA_FIELDS(QM_RECORD_FIELD)

    MultiCountryFields() { countryNumber = -1; }

    QM_MULTI_COUNTRY_DATA_FIELDS(QM_RECORD_FLAG)
    double zombieOrDeadPercent() const { return zombiePercent + deadPercent; }
    bool hasAirport() const { return _airport != 0; }
    std::int64_t totalHealthy() const { return healthyPopulation; }
    bool hasApeLab() const {
        return apeLabStatus == EApeLabState::APE_LAB_INACTIVE || apeLabStatus == EApeLabState::APE_LAB_ACTIVE;
    }
    bool hasApeColony() const { return apeColonyStatus == EApeColonyState::APE_COLONY_ALIVE; }
};

static_assert(sizeof(MultiDiseaseFields) == 1548);
static_assert(offsetof(MultiDiseaseFields, diseaseType) == 1016);
static_assert(sizeof(MultiLocalDiseaseFields) == 748);
static_assert(offsetof(MultiLocalDiseaseFields, originalPopulation) == 384);
static_assert(sizeof(MultiCountryFields) == 376);
static_assert(offsetof(MultiCountryFields, closedBorderOpacity) == 8);
static_assert(offsetof(MultiCountryFields, labDayCount) == 328);

// Overrides of a model class's properties over the fields of its record `Fields()`, each with the type that the
// model base `RecordOwner` declares: a float property over a double field narrows on read and widens on write.
#define QM_MULTI_PROPERTY_TYPE(name) decltype(std::declval<const RecordOwner&>().name())
#define QM_MULTI_OVERRIDE(kind, T, name) QM_MULTI_OVERRIDE_##kind(T, name)
#define QM_MULTI_OVERRIDE_N(T, name)
#define QM_MULTI_OVERRIDE_P(T, name)                                                                                   \
    QM_MULTI_PROPERTY_TYPE(name) name() const override {                                                               \
        return static_cast<QM_MULTI_PROPERTY_TYPE(name)>(Fields().name);                                               \
    }                                                                                                                  \
    void name(QM_MULTI_PROPERTY_TYPE(name) value) override {                                                           \
        Fields().name = static_cast<record_field::T>(value);                                                           \
    }
#define QM_MULTI_OVERRIDE_F(T, name)                                                                                   \
    bool name() const override {                                                                                       \
        return Fields()._##name != 0;                                                                                  \
    }                                                                                                                  \
    void name(bool value) override {                                                                                   \
        Fields()._##name = value ? 1 : 0;                                                                              \
    }
