/*
 * Describes the shared fields of the game's records as macro lists, and gives those records a few
 * read methods built on top. A record expands a list with its own macro as `X`, which receives a
 * kind, a type and a name for each field, so one list can serve several expansions that stay in
 * step. The order of entries is the order in which fields come out. The three templates are bases
 * that a record inherits with itself as the argument; they hold no data and reach the fields
 * through Self(). The field names they read must match what the expansion of the lists produces.
 */
#pragma once
#include "sim_multi/RecordFields.h"

#include <cstdint>

// The fields that the records of all three game variants begin with, in the same order. The single-player records
// hold their reals as Float, the multiplayer ones as Double: each list takes that type as `Real`.
// clang-format off
#define QM_GAME_DISEASE_FIELDS(X, Real)                                                                                \
    X(P, Int, id)                                                                                                      \
    X(N, Int, _evoPoints)                                                                                              \
    X(F, Int, closedBordersSpreadEnhance)                                                                              \
    X(F, Int, nexusBonus)                                                                                              \
    X(P, Real, globalInfectiousness)                                                                                   \
    X(P, Real, globalInfectiousnessMax)                                                                                \
    X(P, Real, globalSeverity)                                                                                         \
    X(P, Real, globalSeverityMax)                                                                                      \
    X(P, Real, globalLethality)                                                                                        \
    X(P, Real, globalLethalityMax)                                                                                     \
    X(P, Real, cureRequirements)                                                                                       \
    X(P, Real, cureRequirementBase)                                                                                    \
    X(P, Real, cureBaseMultiplier)                                                                                     \
    X(P, Real, researchInefficiencyMultiplier)                                                                         \
    X(P, Real, researchInefficiency)                                                                                   \
    X(P, Real, globalCureResearch)                                                                                     \
    X(P, Real, globalCureResearchThisTurn)                                                                             \
    X(P, Real, cureCompletePercent)                                                                                    \
    X(P, Real, globalAirRate)                                                                                          \
    X(P, Real, globalSeaRate)                                                                                          \
    X(P, Real, globalLandRate)                                                                                         \
    X(P, Real, globalInfectedPercent)                                                                                  \
    X(P, Real, globalZombiePercent)                                                                                    \
    X(P, Real, infectedPointsPotAll)                                                                                   \
    X(P, Real, infectedPointsPot)                                                                                      \
    X(P, Int, dnaPointsGained)                                                                                         \
    X(P, Real, globalSeverityPlusLethality)                                                                            \
    X(P, Int, natCatCounter)                                                                                           \
    X(N, Int, _turnNumber)                                                                                             \
    X(P, Real, uncontrolledAttackBias)                                                                                 \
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
    X(P, Real, geneticDrift)                                                                                           \
    X(P, Real, geneticDriftMax)                                                                                        \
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
    X(P, Real, wealthy)                                                                                                \
    X(P, Real, poverty)                                                                                                \
    X(P, Real, urban)                                                                                                  \
    X(P, Real, rural)                                                                                                  \
    X(P, Real, hot)                                                                                                    \
    X(P, Real, cold)                                                                                                   \
    X(P, Real, humid)                                                                                                  \
    X(P, Real, arid)                                                                                                   \
    X(P, Real, landTransmission)                                                                                       \
    X(P, Real, seaTransmission)                                                                                        \
    X(P, Real, airTransmission)                                                                                        \
    X(P, Real, corpseTransmission)                                                                                     \
    X(P, Real, mutation)                                                                                               \
    X(P, Real, mutationCounter)                                                                                        \
    X(P, Real, mutationTrigger)                                                                                        \
    X(F, Int, transmissionRandomMutations)                                                                             \
    X(F, Int, abilityRandomMutations)                                                                                  \
    X(F, Int, mutatedThisTurn)                                                                                         \
    X(P, Real, nexusMinInfect)                                                                                         \
    X(P, Real, nexusBonusGene)                                                                                         \
    X(P, Real, globalInfectiousnessTopMultipler)                                                                       \
    X(P, Real, globalInfectiousnessBottomValue)                                                                        \
    X(P, Real, globalSeverityTopMultipler)                                                                             \
    X(P, Real, globalSeverityBottomValue)                                                                              \
    X(P, Real, globalLethalityTopMultipler)                                                                            \
    X(P, Real, globalLethalityBottomValue)                                                                             \
    X(P, Real, cureRequirementBaseMultipler)                                                                           \
    X(P, Real, infectedPointsPotChange)                                                                                \
    X(P, Int, difficulty)                                                                                              \
    X(P, Real, difficultyVariable)                                                                                     \
    X(F, Int, zday)                                                                                                    \
    X(F, Int, zdayDone)                                                                                                \
    X(F, Int, firstFortSelected)                                                                                       \
    X(P, Int, zdayCounter)                                                                                             \
    X(P, Int, zombieDecreaseTurnCount)                                                                                 \
    X(P, Int, zdayLength)                                                                                              \
    X(P, Int, daysUntilMinifortPlaneSpawn)                                                                             \
    X(P, Int, fortSelectionDay)                                                                                        \
    X(P, Int, numAliveForts)                                                                                           \
    X(P, Real, zdayDead)                                                                                               \
    X(P, Real, zdayInfected)                                                                                           \
    X(P, Real, zombieConversionMod)                                                                                    \
    X(P, Real, zombieCombatStrength)                                                                                   \
    X(P, Real, humanCombatStrength)                                                                                    \
    X(P, Real, zombieDecay)                                                                                            \
    X(P, Real, zombieInfect)                                                                                           \
    X(P, Real, zombieDecayTechMultiplier)                                                                              \
    X(P, Real, globalZombieDecayMultiplier)                                                                            \
    X(P, Real, hiZombifiedPopulation)                                                                                  \
    X(P, Real, fortDifficultyModifier)                                                                                 \
    X(P, Real, globalDecayChance)                                                                                      \
    X(P, Real, globalBattleVictoryCount)                                                                               \
    X(F, Int, hotDecayFlag)                                                                                            \
    X(P, Int, _ep2)                                                                                                    \
    X(P, Real, hordeSpeed)                                                                                             \
    X(P, Real, hordeSize)                                                                                              \
    X(P, Real, reanimateSize)                                                                                          \
    X(P, Real, hordeWaterSpeed)                                                                                        \
    X(P, Real, reanimateZombieCombatStrengthMod)                                                                       \
    X(P, Real, wimpFlag)                                                                                               \
    X(P, Int, aaCostModifier)                                                                                          \
    X(F, Int, zombieWin)                                                                                               \
    X(F, Int, zombieLoss)                                                                                              \
    X(F, Int, isSpeedRun)                                                                                              \
    X(F, Int, showExtraPopups)                                                                                         \
    X(P, Real, wormPlaneChance)                                                                                        \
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
    X(P, Real, globalPriority)                                                                                         \
    X(P, Real, globalAwareness)                                                                                        \
    X(P, Real, cureResearchAllocationAverage)                                                                          \
    X(P, Real, publicOrderAverage)                                                                                     \
    X(P, Real, bonusPriority)                                                                                          \
    X(P, Int, priorityCounter)                                                                                         \
    X(P, Int, recentEventCounter)                                                                                      \
    X(P, Real, globalDeadPercent)                                                                                      \
    X(P, Real, globalHealthyPercent)                                                                                   \
    X(P, Real, globalUninfectedPercent)                                                                                \
    X(P, Real, globalKilledPercent)                                                                                    \
    X(P, Int, infectedCountryCount)                                                                                    \
    X(P, Int, uninfectedCountryCount)                                                                                  \
    X(P, Int, lethalityDelayTurns)                                                                                     \
    X(P, Int, turnsUntilGameEnd)                                                                                       \
    X(P, Int, totalFlaskBroken)                                                                                        \
    X(P, Int, totalFlaskResearched)                                                                                    \
    X(P, Int, totalFlaskEmpty)                                                                                         \
    X(P, EDiseaseType, diseaseType)                                                                                    \
    X(P, Real, zombieTechMummy)                                                                                        \
    X(P, Int, _t2)                                                                                                     \
    X(F, Int, isScenario)                                                                                              \
    X(P, Int, numCheats)                                                                                               \
    X(P, Int, cheatFlags)                                                                                              \
    X(P, Int, countryOrigin)                                                                                           \
    X(P, Real, populationImmunity)                                                                                     \
    X(P, Real, apeTotalHealthy)                                                                                        \
    X(P, Real, apeTotalInfected)                                                                                       \
    X(P, Real, apeTotalDead)                                                                                           \
    X(P, Real, apeTotalAliveGlobal)                                                                                    \
    X(P, Real, apeTotalHealthyPercent)                                                                                 \
    X(P, Real, apeTotalInfectedPercent)                                                                                \
    X(P, Real, apeTotalDeadPercent)                                                                                    \
    X(P, Real, apeXSpeciesInfectiousness)                                                                              \
    X(P, Real, apeInfectiousness)                                                                                      \
    X(P, Real, apeRescueAbility)                                                                                       \
    X(P, Real, apeStrength)                                                                                            \
    X(P, Real, apeLethality)                                                                                           \
    X(P, Real, apeIntelligence)                                                                                        \
    X(P, Real, apeSurvival)                                                                                            \
    X(P, Real, apeSpeed)                                                                                               \
    X(P, Real, changeToHumanImmunity)                                                                                  \
    X(P, Long, apeHordeStash)                                                                                          \
    X(P, Real, apeHordeSpeed)                                                                                          \
    X(P, Int, daysSinceGlobalDrone)                                                                                    \
    X(P, Real, apePriorityLevelGlobal)                                                                                 \
    X(P, Real, migrationCountryDistanceMax)                                                                            \
    X(P, Real, migrationDistanceWaterMod)                                                                              \
    X(P, Real, migrationDistanceLandMod)                                                                               \
    X(P, Int, apeNoticed)                                                                                              \
    X(P, Int, intelligentApeNoticed)                                                                                   \
    X(P, Int, apeTotalLabs)                                                                                            \
    X(P, Int, apeMaxLabs)                                                                                              \
    X(P, Int, apeTotalColonies)                                                                                        \
    X(P, Int, apeMaxColonies)                                                                                          \
    X(P, Int, apeDaysSinceLastColonyBubble)                                                                            \
    X(P, Int, apeColonyChance)                                                                                         \
    X(P, Int, apeNumCreateColonyAAUsed)                                                                                \
    X(P, Real, labBaseResearch)                                                                                        \
    X(P, Int, labCounter)                                                                                              \
    X(P, Int, labSpawnThreshold)                                                                                       \
    X(P, Real, apeBonusPriorityGlobal)                                                                                 \
    X(P, Int, labDayCounter)                                                                                           \
    X(P, Int, apeTotalDestroyedLabs)                                                                                   \
    X(P, Int, apeEscapeFlag)                                                                                           \
    X(P, Int, tessikWorking)                                                                                           \
    X(P, Int, fendorNarrativePath)                                                                                     \
    X(P, Real, colonyDNABoost)                                                                                         \
    X(P, Real, colonyInfectionBoost)                                                                                   \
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
    X(P, Real, sporeCounter)                                                                                           \
    X(P, Real, decayPercentReduction)                                                                                  \
    X(P, Real, geneCompressionCounter)                                                                                 \
    X(P, Real, nucleicAcidFlag)                                                                                        \
    X(P, Real, replicationOverloadFlag)                                                                                \
    X(P, Real, interceptorOverloadFlag)                                                                                \
    X(P, Real, apeIntelligenceFlag)                                                                                    \
    X(P, Real, recomputePathsFlag)                                                                                     \
    X(P, Int, transcendenceFlag)                                                                                       \
    X(N, Int, nexusCountryNumber)                                                                                      \
    X(N, Int, superCureCountryNumber)                                                                                  \
    X(P, Int, trojanInfectiousness)                                                                                    \
    X(P, Int, trojanLethality)                                                                                         \
    X(P, Int, trojanPublicOrder)                                                                                       \
    X(P, Int, trojanDna)                                                                                               \
    X(P, Int, trojanInfected)                                                                                          \
    X(P, Int, migrationCounter)

// Entries follow one another without a separator, so the macro passed as `X` has to supply its own
// semicolon or comma. With `Real` given as Double, the `publicOrder` entry becomes X(P, Double,
// publicOrder); with Float it becomes X(P, Float, publicOrder), while the Int and Long entries
// stay the same. The eight entries from `wealthy` to `arid` are Int here but `Real` under the same
// names in the disease list, so code moved between the two records changes meaning.
// GameCountryAnswers below depends on `airport`, `healthyPopulation`, `zombiePercent`,
// `deadPercent`, `apeLabStatus` and `apeColonyStatus`.
#define QM_GAME_COUNTRY_FIELDS(X, Real)                                                                                \
    X(P, Int, countryNumber)                                                                                           \
    X(P, Real, closedBorderOpacity)                                                                                    \
    X(F, Int, airport)                                                                                                 \
    X(P, Int, startCountryEvoBonus)                                                                                    \
    X(P, Long, currentPopulation)                                                                                      \
    X(P, Long, originalPopulation)                                                                                     \
    X(P, Long, healthyPopulation)                                                                                      \
    X(P, Long, deadPopulation)                                                                                         \
    X(P, Real, publicOrder)                                                                                            \
    X(P, Real, importance)                                                                                             \
    X(P, Real, medicalBudget)                                                                                          \
    X(P, Real, basePopulationDensity)                                                                                  \
    X(F, Int, isDestroyed)                                                                                             \
    X(F, Int, wealthy)                                                                                                 \
    X(F, Int, poverty)                                                                                                 \
    X(F, Int, urban)                                                                                                   \
    X(F, Int, rural)                                                                                                   \
    X(F, Int, hot)                                                                                                     \
    X(F, Int, cold)                                                                                                    \
    X(F, Int, humid)                                                                                                   \
    X(F, Int, arid)                                                                                                    \
    X(P, Real, localHumanCombatStrength)                                                                               \
    X(P, Real, localHumanCombatStrengthMax)                                                                            \
    X(P, Real, battleVictoryCount)                                                                                     \
    X(F, Int, fortWasDestroyed)                                                                                        \
    X(F, Int, fortPlaneSpawned)                                                                                        \
    X(P, EFortState, fortState)                                                                                        \
    X(P, Real, govLocalInfectiousness)                                                                                 \
    X(P, Real, govLocalCorpseTransmission)                                                                             \
    X(P, Real, govLocalLethality)                                                                                      \
    X(P, Real, govLocalSeverity)                                                                                       \
    X(P, Real, govPublicOrder)                                                                                         \
    X(F, Int, borderStatus)                                                                                            \
    X(F, Int, airportStatus)                                                                                           \
    X(F, Int, portStatus)                                                                                              \
    X(F, Int, govActionsAllowed)                                                                                       \
    X(P, Real, deadPercent)                                                                                            \
    X(P, Real, infectedPercent)                                                                                        \
    X(P, Real, zombiePercent)                                                                                          \
    X(P, Real, healthyPercent)                                                                                         \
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
    X(P, Real, labDayCount)                                                                                            \
    X(P, Real, labCapacity)                                                                                            \
    X(P, Real, labDailyResearch)                                                                                       \
    X(P, Real, govLocalApeInfectiousness)                                                                              \
    X(P, Real, govLocalApeLethality)                                                                                   \
    X(P, Real, localDanger)

// The local disease record begins with these and goes on, after what a variant puts between, with the next list.
// `Counted` is the kind of the two infected counts, which the multiplayer models write by hand.
#define QM_GAME_LOCAL_DISEASE_HEAD_FIELDS(X, Real, Counted)                                                            \
    X(P, Int, countryNumber)                                                                                           \
    X(P, Int, diseaseID)                                                                                               \
    X(P, Long, killedPopulation)                                                                                       \
    X(Counted, Long, _controlledInfected)                                                                              \
    X(P, Long, zombie)                                                                                                 \
    X(Counted, Long, uncontrolledInfected)                                                                             \
    X(P, Long, prevKilled)                                                                                             \
    X(P, Long, prevInfected)                                                                                           \
    X(P, Long, prevZombie)                                                                                             \
    X(P, Long, prevInfectedApes)                                                                                       \
    X(P, Real, localPriority)                                                                                          \
    X(P, Real, localBonusPriority)                                                                                     \
    X(P, Real, localCureResearch)                                                                                      \
    X(P, Real, cureResearchAllocation)                                                                                 \
    X(P, Real, localPriorityCounter)                                                                                   \
    X(P, Real, localInfectiousness)                                                                                    \
    X(P, Real, localSeverity)                                                                                          \
    X(P, Real, localLethality)                                                                                         \
    X(P, Real, localCorpseTransmission)                                                                                \
    X(P, Real, localInfectedPercent)

// Shares no field name with the head list, which matters because both lists end up in the same
// record. It takes no `Counted` argument, since the infected counts sit in the head. A name does
// not tell the type: `infectedPopulationOverride` and `apeTotalAlivePopulation` are `Real`, while
// `uninfectedPopulation` and `apeHealthyPopulation` are Long. To add an entry at the end, give the
// line before it a trailing backslash. A line comment inside the list would swallow the entries
// after it, because continued lines are joined before comments are removed; notes therefore belong
// above the macro.
#define QM_GAME_LOCAL_DISEASE_FIELDS(X, Real)                                                                          \
    X(P, Real, deadPercent)                                                                                            \
    X(P, Real, infectedPercent)                                                                                        \
    X(P, Real, zombiePercent)                                                                                          \
    X(P, Real, infectedPopulationOverride)                                                                             \
    X(P, Real, deadPopulationOverride)                                                                                 \
    X(P, Real, maxDeadChangePerTurn)                                                                                   \
    X(P, Real, H2I)                                                                                                    \
    X(P, Real, I2D)                                                                                                    \
    X(P, Real, D2Z)                                                                                                    \
    X(P, Real, I2Z)                                                                                                    \
    X(P, Real, H2Z)                                                                                                    \
    X(P, Real, H2D)                                                                                                    \
    X(P, Real, Z2D)                                                                                                    \
    X(P, Real, D2ZOverride)                                                                                            \
    X(P, Real, I2ZOverride)                                                                                            \
    X(P, Real, H2ZOverride)                                                                                            \
    X(P, Real, H2DOverride)                                                                                            \
    X(P, Real, Z2DOverride)                                                                                            \
    X(P, Real, cureRollout)                                                                                            \
    X(P, Real, borderStatusValue)                                                                                      \
    X(P, Int, turnsSinceBluePlane)                                                                                     \
    X(F, Int, isSuperCureCountry)                                                                                      \
    X(F, Int, isNexus)                                                                                                 \
    X(P, Int, zombieInactivityCounter)                                                                                 \
    X(P, Real, localZombieCombatStrength)                                                                              \
    X(P, Real, localZombieCombatStrengthMax)                                                                           \
    X(P, Real, localZombieDecayMultiplier)                                                                             \
    X(P, Real, localZombieDecayOverride)                                                                               \
    X(P, Real, maxDecayChangePerTurn)                                                                                  \
    X(P, Long, originalPopulation)                                                                                     \
    X(P, Long, uninfectedPopulation)                                                                                   \
    X(P, Int, flaskBroken)                                                                                             \
    X(P, Int, flaskResearched)                                                                                         \
    X(P, Int, flaskEmpty)                                                                                              \
    X(P, Real, I2DAdditional)                                                                                          \
    X(P, Long, apeHealthyPopulation)                                                                                   \
    X(P, Long, apeDeadPopulation)                                                                                      \
    X(P, Long, apeInfectedPopulation)                                                                                  \
    X(P, Real, healthyImmunePercent)                                                                                   \
    X(P, Real, healthySusceptiblePercent)                                                                              \
    X(P, Real, apeTotalAlivePopulation)                                                                                \
    X(P, Real, apeH2I)                                                                                                 \
    X(P, Real, apeI2D)                                                                                                 \
    X(P, Real, apeH2D)                                                                                                 \
    X(P, Real, apePercCaptivity)                                                                                       \
    X(P, Real, apeHealthyPercent)                                                                                      \
    X(P, Real, apeInfectedPercent)                                                                                     \
    X(P, Real, apeDeadPercent)                                                                                         \
    X(P, Real, immuneH2D)                                                                                              \
    X(P, Real, susceptibleH2D)                                                                                         \
    X(P, Real, apePriorityLevelLocal)                                                                                  \
    X(P, Real, apePriorityLevelLocalRaw)                                                                               \
    X(P, Real, apeActivityLevel)                                                                                       \
    X(P, Int, apeStatusRampage)                                                                                        \
    X(P, Int, daysSinceLocalDrone)                                                                                     \
    X(P, Int, apeHiddenCounter)                                                                                        \
    X(P, Int, apeRampageCounter)                                                                                       \
    X(P, Int, apeFirstInfectionEffectDone)                                                                             \
    X(P, Real, apeSuitability)                                                                                         \
    X(P, Int, masterLabFlag)                                                                                           \
    X(P, Int, apeRampageMission)                                                                                       \
    X(P, Real, localApeInfectiousness)                                                                                 \
    X(P, Real, localApeLethality)                                                                                      \
    X(P, Real, apePopMod)                                                                                              \
    X(P, Real, apeInfectionRate)                                                                                       \
    X(P, Real, humanStrength)                                                                                          \
    X(P, Real, localApeStrength)                                                                                       \
    X(P, Real, apeActivityImpact)                                                                                      \
    X(P, Int, apeColonyBubbleCounter)                                                                                  \
    X(P, Int, droneAttackSuccessFlag)                                                                                  \
    X(P, Real, localDroneCounter)
// clang-format on

/// What every variant's disease record answers from the shared fields; `Record` is the record itself. An empty base:
/// it adds nothing to the record's layout.
template <typename Record>
struct GameDiseaseAnswers {
    // True as soon as either field is non-zero, so it stays true when the first has gone back to 0
    // and the second is set: 0 and 1 give true, 0 and 0 give false. The lists name these entries
    // `zday` and `zdayDone`; the underscored members read here have to come out of the record's
    // expansion of them. Since both are whole numbers compared with 0, a value other than 1, such
    // as 2, also counts as set.
    bool zdayOrDone() const { return Self()._zday != 0 || Self()._zdayDone != 0; }

private:
    // The cast is checked by no one at run time. It holds only if the object really is a `Record`
    // that inherits this base with itself as the argument; a struct that names another record
    // there by mistake could still compile and would then read foreign memory. Resolving the type
    // this way needs no virtual function, and so no hidden pointer in the record, which would move
    // its fields. The fields must be accessible from this base, so a record that made them private
    // would have to befriend it.
    const Record& Self() const { return static_cast<const Record&>(*this); }
};

/// What every variant's country record answers from the shared fields, in the record's own real type.
template <typename Record>
struct GameCountryAnswers {
    // Both parts are fractions of 1, as the limits of 0.95 and 0.999 for `deadPercent` in
    // CoopWorld show: 0.25 and 0.5 give 0.75. The sum is not clamped. The return type is left to
    // `auto` so that it follows the record's real type. Spelling it out from the fields in the
    // declaration would not compile, because `Record` is still incomplete when it names this base;
    // the body is only looked at when the method is used, and by then the record is complete.
    auto zombieOrDeadPercent() const { return Self().zombiePercent + Self().deadPercent; }
    // Asks whether there is an airport at all, not whether it is open: `airportStatus` is a
    // separate entry and plays no part, so a country whose status is 0 still answers true here.
    // Ports have no matching method, because `hasPorts` is itself an entry of the list.
    bool hasAirport() const { return Self()._airport != 0; }
    // Returns the stored `healthyPopulation` as it stands. The susceptible and immune counts are
    // entries of their own and are not added up here, so code that changes only those does not
    // change this answer. The disease record has a stored field with the same name as this method,
    // which holds a count for the disease and not for one country.
    std::int64_t totalHealthy() const { return Self().healthyPopulation; }
    // Names the states that count as having a lab instead of those that do not. Any other state
    // answers false, and so would a state added to EApeLabState later, until it is listed here.
    bool hasApeLab() const {
        // An inactive lab still occupies the country, so it counts just like an active one. Code
        // that needs a working lab has to compare `apeLabStatus` itself, because this method
        // cannot tell the two apart.
        return Self().apeLabStatus == EApeLabState::APE_LAB_INACTIVE ||
               Self().apeLabStatus == EApeLabState::APE_LAB_ACTIVE;
    }
    // Only one state counts, unlike the lab test above, which accepts two. The method looks at the
    // present state alone: `apeNumDestroyedColonies` may be above 0 while this is true or false,
    // since it is a separate count.
    bool hasApeColony() const { return Self().apeColonyStatus == EApeColonyState::APE_COLONY_ALIVE; }

private:
    // Hands out a const reference, so the methods of this base can read the record but not change
    // it. Each method body is compiled only when something calls it. A record that lacks a field
    // named above therefore builds without complaint until the first use of the method that needs
    // it, so a renamed field should be searched for here as well as in the list.
    const Record& Self() const { return static_cast<const Record&>(*this); }
};

/// What every variant's local disease record answers from the shared fields.
template <typename Record>
struct GameLocalDiseaseAnswers {
    // Adds the two parts on each call and stores nothing, so the result cannot go stale when
    // either count is written: 300 controlled and 50 uncontrolled give 350. Both parts come from
    // the head list. The terms are added as they are, so a negative controlled count lowers the
    // total: -2 and 50 give 48.
    std::int64_t infectedPopulation() const { return Self()._controlledInfected + Self().uncontrolledInfected; }
    // Gives the same sum as infectedPopulation(), under the name that CoopWorld uses to decide
    // which disease leads an unscheduled flight and how its passengers are shared out. The two
    // bodies are separate, so a change to what counts as infected has to be made in both, or
    // callers would see two different totals for one country.
    std::int64_t allInfected() const { return Self()._controlledInfected + Self().uncontrolledInfected; }
    // Reads a stored count and does not work it out from the population and the infected. It is
    // thus only as fresh as the last write to `uninfectedPopulation`, and changing an infected
    // count does not move it. CoopWorld compares it with the number of passengers to find how many
    // of them must carry a second disease. The field comes from the second local list, not from
    // the head, so a record needs both lists to offer this method.
    std::int64_t uninfected() const { return Self().uninfectedPopulation; }
    // The field carries an underscore so that this name stays free for the reading and writing
    // pair. A member called `controlledInfected` in the record itself would hide both methods of
    // this base, since a name declared in the derived type conceals the same name in its base. The
    // value is returned unchanged and may be negative if the field already was.
    std::int64_t controlledInfected() const { return Self()._controlledInfected; }
    /// A negative count is kept out of a count that is not negative yet.
    void controlledInfected(std::int64_t value) {
        // Casts away from Self(), which is const, to get a record that can be written. The
        // reference matters: the next line tests the present count and then overwrites that same
        // field, where a copy would leave the record as it was.
        auto& count = static_cast<Record&>(*this)._controlledInfected;
        // Depends on the old count as well as the new value. From 5, a value of -3 is stored as 0;
        // from 0, a value of -1 also gives 0; from -2, a value of -3 is stored as -3; and from -2,
        // a value of 4 gives 4. Once the count is 0 or more, this method can therefore no longer
        // take it below 0; only a direct write to the field can. What is cut off is not moved to
        // `uncontrolledInfected`, so infectedPopulation() reflects the clamped count.
        count = (value < 0 && count >= 0) ? 0 : value;
    }

private:
    // Serves the reading methods only; the writing one above makes its own cast. The record must
    // inherit this base with itself as the argument, and its expansion of the lists must yield
    // `_controlledInfected`, `uncontrolledInfected` and `uninfectedPopulation` under exactly these
    // names. The base has to stay free of data members: it would otherwise no longer be empty, and
    // the fields of every record built on it could shift.
    const Record& Self() const { return static_cast<const Record&>(*this); }
};
