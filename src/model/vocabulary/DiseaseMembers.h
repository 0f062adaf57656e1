/*
 * Keeps the member list of one disease as two macros that produce nothing by themselves: each
 * takes the names of other macros as parameters and expands to one call per member. Code that
 * includes it passes its own macros and gets a declaration, or whatever else it builds, for each
 * row, so a member is added or renamed here once for all such expansions. Plain fields, with a
 * type and mostly a starting value, come from the first macro; properties, sorted by how they are
 * provided, come from the second. Row order is expansion order, so moving a row reorders whatever
 * is generated from it.
 */
#pragma once

// The public members of Disease, the model of one disease, in declaration order (the form of a line: Members.h).
// clang-format off
#define QM_DISEASE_FIELDS(FIELD, NULLABLE, STATIC)                                                                     \
    FIELD(pathFinderStatus, Int, 0)                                                                                    \
    FIELD(name, String, {})                                                                                            \
    FIELD(victoryTechId, String, {})                                                                                   \
    FIELD(endMessageTitle, ParameterisedString, {})                                                                    \
    FIELD(endMessageImage, String, {})                                                                                 \
    FIELD(endMessageText, ParameterisedString, {})                                                                     \
    FIELD(preemptiveTech, String, {})                                                                                  \
    FIELD(preemptiveName, String, {})                                                                                  \
    FIELD(evolveCostMultiplier, Float, 1.0f)                                                                           \
    FIELD(tARandomMutations, Bool, false)                                                                              \
    FIELD(randomNexusFlag, Int, 1)                                                                                     \
    FIELD(customGlobalVariable1, Float, 0.0f)                                                                          \
    FIELD(customGlobalVariable2, Float, 0.0f)                                                                          \
    FIELD(customGlobalVariable3, Float, 0.0f)                                                                          \
    FIELD(customGlobalVariable4, Float, 0.0f)                                                                          \
    FIELD(customGlobalVariable5, Float, 0.0f)                                                                          \
    FIELD(customGlobalVariable6, Float, 0.0f)                                                                          \
    NULLABLE(preload, TechnologyList)                                                                                  \
    NULLABLE(shuffleMap, StringIntMap)                                                                                 \
    NULLABLE(shuffleStartMap, StringIntMap)                                                                            \
    NULLABLE(aaCostMultipliers, AbilityFloatMap)                                                                       \
    FIELD(aaUseCount, AbilityIntMap, {})                                                                               \
    FIELD(genes, GeneList, {})                                                                                         \
    FIELD(countryData, CountryLocalDiseaseMap, {})                                                                     \
    FIELD(localDiseases, LocalDiseaseList, {})                                                                         \
    FIELD(technologies, TechnologyList, {})                                                                            \
    FIELD(infectedCountries, CountryList, {})                                                                          \
    FIELD(vampires, VampireList, {})

// The macro chosen for a row fixes its arguments: ABSTRACT and STORED take a name and a type,
// ALIAS adds the member it stands for, and COMPUTED adds an access mode, RO, RW or WO.
// ALIAS(showPopups, Bool, showExtraPopups) thus pairs a second name with the Bool row
// showExtraPopups. Each alias here names an ABSTRACT row higher up with the same type, so renaming
// or retyping that row means changing its alias too. Every row but the last needs its trailing
// backslash, and a // comment inside the list would swallow the rows after it, because lines are
// joined before comments are removed.
#define QM_DISEASE_PROPERTIES(ABSTRACT, STORED, VIRTUAL, ALIAS, COMPUTED)                                              \
    ABSTRACT(id, Int)                                                                                                  \
    ABSTRACT(evoPoints, Int)                                                                                           \
    ABSTRACT(closedBordersSpreadEnhance, Bool)                                                                         \
    ABSTRACT(nexusBonus, Bool)                                                                                         \
    ABSTRACT(globalInfectiousness, Float)                                                                              \
    ABSTRACT(globalInfectiousnessMax, Float)                                                                           \
    ABSTRACT(globalSeverity, Float)                                                                                    \
    ABSTRACT(globalSeverityMax, Float)                                                                                 \
    ABSTRACT(globalLethality, Float)                                                                                   \
    ABSTRACT(globalLethalityMax, Float)                                                                                \
    ABSTRACT(cureRequirements, Float)                                                                                  \
    ABSTRACT(cureRequirementBase, Float)                                                                               \
    ABSTRACT(cureBaseMultiplier, Float)                                                                                \
    ABSTRACT(researchInefficiencyMultiplier, Float)                                                                    \
    ABSTRACT(researchInefficiency, Float)                                                                              \
    ABSTRACT(globalCureResearch, Float)                                                                                \
    ABSTRACT(globalCureResearchThisTurn, Float)                                                                        \
    ABSTRACT(cureCompletePercent, Float)                                                                               \
    ABSTRACT(globalAirRate, Float)                                                                                     \
    ABSTRACT(globalSeaRate, Float)                                                                                     \
    ABSTRACT(globalLandRate, Float)                                                                                    \
    ABSTRACT(globalInfectedPercent, Float)                                                                             \
    ABSTRACT(globalZombiePercent, Float)                                                                               \
    ABSTRACT(infectedPointsPotAll, Float)                                                                              \
    ABSTRACT(infectedPointsPot, Float)                                                                                 \
    ABSTRACT(dnaPointsGained, Int)                                                                                     \
    ABSTRACT(globalSeverityPlusLethality, Float)                                                                       \
    ABSTRACT(natCatCounter, Int)                                                                                       \
    ABSTRACT(turnNumber, Int)                                                                                          \
    ABSTRACT(uncontrolledAttackBias, Float)                                                                            \
    ABSTRACT(evoPointsSpent, Int)                                                                                      \
    ABSTRACT(evoPointsPrevTurn, Int)                                                                                   \
    ABSTRACT(numTurnsWithoutEvoChange, Int)                                                                            \
    ABSTRACT(evoBoost, Int)                                                                                            \
    ABSTRACT(symptomExtraCost, Int)                                                                                    \
    ABSTRACT(abilityExtraCost, Int)                                                                                    \
    ABSTRACT(transmissionExtraCost, Int)                                                                               \
    ABSTRACT(symptomCostIncrease, Bool)                                                                                \
    ABSTRACT(abilityCostIncrease, Bool)                                                                                \
    ABSTRACT(transmissionCostIncrease, Bool)                                                                           \
    ABSTRACT(geneticDrift, Float)                                                                                      \
    ABSTRACT(geneticDriftMax, Float)                                                                                   \
    ABSTRACT(numDNABubbles, Int)                                                                                       \
    ABSTRACT(numDNABubblesWithoutTouch, Int)                                                                           \
    ABSTRACT(numCureBubblesWithoutTouch, Int)                                                                          \
    ABSTRACT(numInfectBubblesWithoutTouch, Int)                                                                        \
    ABSTRACT(orangeBubbleMult, Int)                                                                                    \
    ABSTRACT(redBubbleMult, Int)                                                                                       \
    ABSTRACT(blueBubbleBonusDNA, Bool)                                                                                 \
    ABSTRACT(bubbleAutopress, Bool)                                                                                    \
    ABSTRACT(dnaBubbleShowing, Bool)                                                                                   \
    ABSTRACT(symptomDevolveCost, Int)                                                                                  \
    ABSTRACT(symptomDevolveCostIncrease, Int)                                                                          \
    ABSTRACT(transmissionDevolveCost, Int)                                                                             \
    ABSTRACT(transmissionDevolveCostIncrease, Int)                                                                     \
    ABSTRACT(abilityDevolveCost, Int)                                                                                  \
    ABSTRACT(abilityDevolveCostIncrease, Int)                                                                          \
    ABSTRACT(cureFlag, Bool)                                                                                           \
    ABSTRACT(cureFlagOverride, Bool)                                                                                   \
    ABSTRACT(diseaseNoticed, Bool)                                                                                     \
    ABSTRACT(wealthy, Float)                                                                                           \
    ABSTRACT(poverty, Float)                                                                                           \
    ABSTRACT(urban, Float)                                                                                             \
    ABSTRACT(rural, Float)                                                                                             \
    ABSTRACT(hot, Float)                                                                                               \
    ABSTRACT(cold, Float)                                                                                              \
    ABSTRACT(humid, Float)                                                                                             \
    ABSTRACT(arid, Float)                                                                                              \
    ABSTRACT(landTransmission, Float)                                                                                  \
    ABSTRACT(seaTransmission, Float)                                                                                   \
    ABSTRACT(airTransmission, Float)                                                                                   \
    ABSTRACT(corpseTransmission, Float)                                                                                \
    ABSTRACT(mutation, Float)                                                                                          \
    ABSTRACT(mutationCounter, Float)                                                                                   \
    ABSTRACT(mutationTrigger, Float)                                                                                   \
    ABSTRACT(transmissionRandomMutations, Bool)                                                                        \
    ABSTRACT(abilityRandomMutations, Bool)                                                                             \
    ABSTRACT(mutatedThisTurn, Bool)                                                                                    \
    ABSTRACT(nexusMinInfect, Float)                                                                                    \
    ABSTRACT(nexusBonusGene, Float)                                                                                    \
    ABSTRACT(globalInfectiousnessTopMultipler, Float)                                                                  \
    ABSTRACT(globalInfectiousnessBottomValue, Float)                                                                   \
    ABSTRACT(globalSeverityTopMultipler, Float)                                                                        \
    ABSTRACT(globalSeverityBottomValue, Float)                                                                         \
    ABSTRACT(globalLethalityTopMultipler, Float)                                                                       \
    ABSTRACT(globalLethalityBottomValue, Float)                                                                        \
    ABSTRACT(cureRequirementBaseMultipler, Float)                                                                      \
    ABSTRACT(infectedPointsPotChange, Float)                                                                           \
    ABSTRACT(difficulty, Int)                                                                                          \
    ABSTRACT(difficultyVariable, Float)                                                                                \
    ABSTRACT(zday, Bool)                                                                                               \
    ABSTRACT(zdayDone, Bool)                                                                                           \
    ABSTRACT(firstFortSelected, Bool)                                                                                  \
    ABSTRACT(zdayCounter, Int)                                                                                         \
    ABSTRACT(zombieDecreaseTurnCount, Int)                                                                             \
    ABSTRACT(zdayLength, Int)                                                                                          \
    ABSTRACT(daysUntilMinifortPlaneSpawn, Int)                                                                         \
    ABSTRACT(fortSelectionDay, Int)                                                                                    \
    ABSTRACT(numAliveForts, Int)                                                                                       \
    ABSTRACT(zdayDead, Float)                                                                                          \
    ABSTRACT(zdayInfected, Float)                                                                                      \
    ABSTRACT(zombieConversionMod, Float)                                                                               \
    ABSTRACT(zombieCombatStrength, Float)                                                                              \
    ABSTRACT(humanCombatStrength, Float)                                                                               \
    ABSTRACT(zombieDecay, Float)                                                                                       \
    ABSTRACT(zombieInfect, Float)                                                                                      \
    ABSTRACT(zombieDecayTechMultiplier, Float)                                                                         \
    ABSTRACT(globalZombieDecayMultiplier, Float)                                                                       \
    ABSTRACT(hiZombifiedPopulation, Float)                                                                             \
    ABSTRACT(fortDifficultyModifier, Float)                                                                            \
    ABSTRACT(globalDecayChance, Float)                                                                                 \
    ABSTRACT(globalBattleVictoryCount, Float)                                                                          \
    ABSTRACT(hotDecayFlag, Bool)                                                                                       \
    ABSTRACT(_ep2, Int)                                                                                                \
    ABSTRACT(hordeSpeed, Float)                                                                                        \
    ABSTRACT(hordeSize, Float)                                                                                         \
    ABSTRACT(reanimateSize, Float)                                                                                     \
    ABSTRACT(hordeWaterSpeed, Float)                                                                                   \
    ABSTRACT(reanimateZombieCombatStrengthMod, Float)                                                                  \
    ABSTRACT(wimpFlag, Float)                                                                                          \
    ABSTRACT(aaCostModifier, Int)                                                                                      \
    ABSTRACT(zombieWin, Bool)                                                                                          \
    ABSTRACT(zombieLoss, Bool)                                                                                         \
    ABSTRACT(isSpeedRun, Bool)                                                                                         \
    ABSTRACT(showExtraPopups, Bool)                                                                                    \
    ABSTRACT(wormPlaneChance, Float)                                                                                   \
    ABSTRACT(wormBubbleLastDay, Int)                                                                                   \
    ABSTRACT(numWormBubblesWithoutTouch, Int)                                                                          \
    ABSTRACT(daysToGameWin, Int)                                                                                       \
    ABSTRACT(wormBubbleHiddenStatus, Int)                                                                              \
    ABSTRACT(totalInfected, Long)                                                                                      \
    ABSTRACT(totalControlledInfected, Long)                                                                            \
    ABSTRACT(totalDead, Long)                                                                                          \
    ABSTRACT(totalKilled, Long)                                                                                        \
    ABSTRACT(totalZombie, Long)                                                                                        \
    ABSTRACT(totalHealthy, Long)                                                                                       \
    ABSTRACT(totalUninfected, Long)                                                                                    \
    ABSTRACT(infectedThisTurn, Long)                                                                                   \
    ABSTRACT(deadThisTurn, Long)                                                                                       \
    ABSTRACT(zombiesThisTurn, Long)                                                                                    \
    ABSTRACT(infectedApesThisTurn, Long)                                                                               \
    ABSTRACT(averageInfected, Double)                                                                                  \
    ABSTRACT(averageDead, Double)                                                                                      \
    ABSTRACT(globalPriority, Float)                                                                                    \
    ABSTRACT(globalAwareness, Float)                                                                                   \
    ABSTRACT(cureResearchAllocationAverage, Float)                                                                     \
    ABSTRACT(publicOrderAverage, Float)                                                                                \
    ABSTRACT(bonusPriority, Float)                                                                                     \
    ABSTRACT(priorityCounter, Int)                                                                                     \
    ABSTRACT(recentEventCounter, Int)                                                                                  \
    ABSTRACT(globalDeadPercent, Float)                                                                                 \
    ABSTRACT(globalHealthyPercent, Float)                                                                              \
    ABSTRACT(globalUninfectedPercent, Float)                                                                           \
    ABSTRACT(globalKilledPercent, Float)                                                                               \
    ABSTRACT(globalDeadPriority, Float)                                                                                \
    ABSTRACT(researchFocusPriority, Float)                                                                             \
    ABSTRACT(researchFocusMod, Float)                                                                                  \
    ABSTRACT(infectedCountryCount, Int)                                                                                \
    ABSTRACT(uninfectedCountryCount, Int)                                                                              \
    ABSTRACT(lethalityDelayTurns, Int)                                                                                 \
    ABSTRACT(turnsUntilGameEnd, Int)                                                                                   \
    ABSTRACT(totalFlaskBroken, Int)                                                                                    \
    ABSTRACT(totalFlaskResearched, Int)                                                                                \
    ABSTRACT(totalFlaskEmpty, Int)                                                                                     \
    ABSTRACT(diseaseType, EDiseaseType)                                                                                \
    ABSTRACT(zombieTechMummy, Float)                                                                                   \
    ABSTRACT(_t2, Int)                                                                                                 \
    ABSTRACT(isScenario, Bool)                                                                                         \
    ABSTRACT(numCheats, Int)                                                                                           \
    ABSTRACT(cheatFlags, Int)                                                                                          \
    ABSTRACT(countryOrigin, Int)                                                                                       \
    ABSTRACT(populationImmunity, Float)                                                                                \
    ABSTRACT(apeTotalHealthy, Float)                                                                                   \
    ABSTRACT(apeTotalInfected, Float)                                                                                  \
    ABSTRACT(apeTotalDead, Float)                                                                                      \
    ABSTRACT(apeTotalAliveGlobal, Float)                                                                               \
    ABSTRACT(apeTotalHealthyPercent, Float)                                                                            \
    ABSTRACT(apeTotalInfectedPercent, Float)                                                                           \
    ABSTRACT(apeTotalDeadPercent, Float)                                                                               \
    ABSTRACT(apeXSpeciesInfectiousness, Float)                                                                         \
    ABSTRACT(apeInfectiousness, Float)                                                                                 \
    ABSTRACT(apeRescueAbility, Float)                                                                                  \
    ABSTRACT(apeStrength, Float)                                                                                       \
    ABSTRACT(apeLethality, Float)                                                                                      \
    ABSTRACT(apeIntelligence, Float)                                                                                   \
    ABSTRACT(apeSurvival, Float)                                                                                       \
    ABSTRACT(apeSpeed, Float)                                                                                          \
    ABSTRACT(changeToHumanImmunity, Float)                                                                             \
    ABSTRACT(apeHordeStash, Long)                                                                                      \
    ABSTRACT(apeHordeSpeed, Float)                                                                                     \
    ABSTRACT(daysSinceGlobalDrone, Int)                                                                                \
    ABSTRACT(apePriorityLevelGlobal, Float)                                                                            \
    ABSTRACT(migrationCountryDistanceMax, Float)                                                                       \
    ABSTRACT(migrationDistanceWaterMod, Float)                                                                         \
    ABSTRACT(migrationDistanceLandMod, Float)                                                                          \
    ABSTRACT(apeNoticed, Int)                                                                                          \
    ABSTRACT(intelligentApeNoticed, Int)                                                                               \
    ABSTRACT(apeTotalLabs, Int)                                                                                        \
    ABSTRACT(apeMaxLabs, Int)                                                                                          \
    ABSTRACT(apeTotalColonies, Int)                                                                                    \
    ABSTRACT(apeMaxColonies, Int)                                                                                      \
    ABSTRACT(apeDaysSinceLastColonyBubble, Int)                                                                        \
    ABSTRACT(apeColonyChance, Int)                                                                                     \
    ABSTRACT(apeNumCreateColonyAAUsed, Int)                                                                            \
    ABSTRACT(labBaseResearch, Float)                                                                                   \
    ABSTRACT(labCounter, Int)                                                                                          \
    ABSTRACT(labSpawnThreshold, Int)                                                                                   \
    ABSTRACT(apeBonusPriorityGlobal, Float)                                                                            \
    ABSTRACT(labDayCounter, Int)                                                                                       \
    ABSTRACT(apeTotalDestroyedLabs, Int)                                                                               \
    ABSTRACT(apeEscapeFlag, Int)                                                                                       \
    ABSTRACT(tessikWorking, Int)                                                                                       \
    ABSTRACT(fendorNarrativePath, Int)                                                                                 \
    ABSTRACT(colonyDNABoost, Float)                                                                                    \
    ABSTRACT(colonyInfectionBoost, Float)                                                                              \
    ABSTRACT(droneAttackFlag, Int)                                                                                     \
    ABSTRACT(apeHumanResponse, Int)                                                                                    \
    ABSTRACT(apeColonyBonusPoints, Int)                                                                                \
    ABSTRACT(apeSlowDeathFlag, Int)                                                                                    \
    ABSTRACT(apeInfectiousnessBonusFlag, Int)                                                                          \
    ABSTRACT(labDestroyDnaFlag, Int)                                                                                   \
    ABSTRACT(reducedLabResearchFlag, Int)                                                                              \
    ABSTRACT(droneThreshold, Int)                                                                                      \
    ABSTRACT(apeTotalPopulation, Long)                                                                                 \
    ABSTRACT(noIdeaFlag, Int)                                                                                          \
    ABSTRACT(sporeCounter, Float)                                                                                      \
    ABSTRACT(decayPercentReduction, Float)                                                                             \
    ABSTRACT(geneCompressionCounter, Float)                                                                            \
    ABSTRACT(nucleicAcidFlag, Float)                                                                                   \
    ABSTRACT(replicationOverloadFlag, Float)                                                                           \
    ABSTRACT(interceptorOverloadFlag, Float)                                                                           \
    ABSTRACT(apeIntelligenceFlag, Float)                                                                               \
    ABSTRACT(recomputePathsFlag, Float)                                                                                \
    ABSTRACT(transcendenceFlag, Int)                                                                                   \
    STORED(nexusVisibility, Bool)                                                                                      \
    ABSTRACT(trojanInfectiousness, Int)                                                                                \
    ABSTRACT(trojanLethality, Int)                                                                                     \
    ABSTRACT(trojanPublicOrder, Int)                                                                                   \
    ABSTRACT(trojanDna, Int)                                                                                           \
    ABSTRACT(trojanInfected, Int)                                                                                      \
    ABSTRACT(migrationCounter, Int)                                                                                    \
    STORED(nuclearCountryChosen, Bool)                                                                                 \
    STORED(nukeArmed, Bool)                                                                                            \
    STORED(nukeTimer, Int)                                                                                             \
    STORED(nuclearCountry, Country)                                                                                    \
    STORED(accumulatedInfections, Float)                                                                               \
    STORED(accumulatedCures, Float)                                                                                    \
    STORED(accumulatedIntelligentApes, Float)                                                                          \
    STORED(accumulatedZombies, Float)                                                                                  \
    STORED(bubblesPopped, Float)                                                                                       \
    STORED(nukeRussia, Bool)                                                                                           \
    STORED(nukeChina, Bool)                                                                                            \
    STORED(fungusSporeTick, Int)                                                                                       \
    STORED(turnsSinceFungusSporeReleased, Int)                                                                         \
    STORED(parasiteCorpseIncomeTurnDNA, Float)                                                                         \
    STORED(parasiteSeverityIncBuffer, Int)                                                                             \
    STORED(parasiteTotalSeverityFromOther, Int)                                                                        \
    STORED(isVampire, Bool)                                                                                            \
    STORED(vday, Bool)                                                                                                 \
    STORED(vdayDone, Bool)                                                                                             \
    STORED(shadowDay, Bool)                                                                                            \
    STORED(vampireBonus, Int)                                                                                          \
    STORED(shadowDayDone, Bool)                                                                                        \
    STORED(shadowDayCounter, Int)                                                                                      \
    STORED(vdayCounter, Int)                                                                                           \
    STORED(shadowDayLength, Int)                                                                                       \
    STORED(vdayLength, Int)                                                                                            \
    STORED(vampireInfectionBoost, Int)                                                                                 \
    STORED(castleHealingMod, Float)                                                                                    \
    STORED(castleColdClimateResearchMod, Float)                                                                        \
    STORED(vampireStealthMod, Int)                                                                                     \
    STORED(vampireConversionMod, Float)                                                                                \
    STORED(shadowMorbexActive, Bool)                                                                                   \
    STORED(castleWealthyResearchMod, Float)                                                                            \
    STORED(massHypnosisCost, Float)                                                                                    \
    STORED(vampireHypnosisImpact, Float)                                                                               \
    STORED(numCastleBubblesWithoutTouch, Int)                                                                          \
    STORED(castleDnaCounter, Int)                                                                                      \
    STORED(castleReturnSpeed, Float)                                                                                   \
    STORED(castleColdResearch, Float)                                                                                  \
    STORED(castleHotResearch, Float)                                                                                   \
    STORED(castleWealthyResearch, Float)                                                                               \
    STORED(castleHeatClimateResearchMod, Float)                                                                        \
    STORED(dorvAlert, Float)                                                                                           \
    STORED(pulseCastles, Int)                                                                                          \
    STORED(vampireActivity, Float)                                                                                     \
    STORED(vampireLabLastspawn, Int)                                                                                   \
    STORED(vampireConversionPot, Long)                                                                                 \
    STORED(vampireConversionPotTrigger, Long)                                                                          \
    STORED(purityEnabledFlag, Int)                                                                                     \
    STORED(vampLabWorking, Int)                                                                                        \
    STORED(vampLabsDestroyed, Int)                                                                                     \
    STORED(vampLabsCurrent, Int)                                                                                       \
    STORED(globalVampireActivityBonus, Float)                                                                          \
    STORED(vampireNarrativeStory, Int)                                                                                 \
    STORED(vampHealthIncrease, Int)                                                                                    \
    STORED(vampLabFortDnaBonus, Int)                                                                                   \
    STORED(vampRageCostZero, Int)                                                                                      \
    STORED(vampBloodRageCasulatiesIncreased, Int)                                                                      \
    STORED(vampBloodRageBonusDna, Int)                                                                                 \
    STORED(vampBatRangeBonus, Int)                                                                                     \
    STORED(vampFlightCostsZero, Int)                                                                                   \
    STORED(vampMoreHealthFasterFlight, Int)                                                                            \
    STORED(vampFlyFasterLoseHealth, Int)                                                                               \
    STORED(vampAutomaticBloodRage, Int)                                                                                \
    STORED(vampHealingBonus, Int)                                                                                      \
    STORED(vampLairDefenseBonus, Int)                                                                                  \
    STORED(vampActivityLairCountryBonus, Int)                                                                          \
    STORED(vampLairDnaQuicker, Int)                                                                                    \
    STORED(castleNumber, Int)                                                                                          \
    STORED(fortDestroyedNumber, Int)                                                                                   \
    STORED(numberOfFortsCreated, Int)                                                                                  \
    STORED(fortDamageBonus, Float)                                                                                     \
    STORED(fortCureBonus, Float)                                                                                       \
    STORED(numberOfFortsToSpawn, Float)                                                                                \
    STORED(maxVampLabs, Int)                                                                                           \
    STORED(vampHealSacrificeMod, Float)                                                                                \
    STORED(lairDroneAttackTimer, Int)                                                                                  \
    STORED(lairDroneAttackDuration, Float)                                                                             \
    STORED(korrithDestroyed, Int)                                                                                      \
    STORED(vampireHordeStash, Long)                                                                                    \
    STORED(vampireWin, Bool)                                                                                           \
    STORED(vampireLoss, Bool)                                                                                          \
    STORED(brexitExecute, Int)                                                                                         \
    ABSTRACT(scenario, String)                                                                                         \
    STORED(weakestGlobalVampireHealth, Float)                                                                          \
    STORED(nexus, Country)                                                                                             \
    STORED(secondNexus, Country)                                                                                       \
    STORED(superCureCountry, Country)                                                                                  \
    COMPUTED(diseaseName, String, RW)                                                                                  \
    ALIAS(cureCompletePerc, Float, cureCompletePercent)                                                                \
    ALIAS(globalInfectedPerc, Float, globalInfectedPercent)                                                            \
    ALIAS(globalZombiePerc, Float, globalZombiePercent)                                                                \
    ALIAS(blueBubbleBonusDna, Bool, blueBubbleBonusDNA)                                                                \
    ALIAS(zCombatStrength, Float, zombieCombatStrength)                                                                \
    ALIAS(hCombatStrength, Float, humanCombatStrength)                                                                 \
    ALIAS(showPopups, Bool, showExtraPopups)                                                                           \
    ALIAS(publicOrderAvg, Float, publicOrderAverage)                                                                   \
    ALIAS(globalDeadPerc, Float, globalDeadPercent)                                                                    \
    ALIAS(globalHealthyPerc, Float, globalHealthyPercent)                                                              \
    ALIAS(globalUninfectedPerc, Float, globalUninfectedPercent)                                                        \
    ALIAS(globalKilledPerc, Float, globalKilledPercent)                                                                \
    COMPUTED(zdayOrDone, Bool, RO)                                                                                     \
    ALIAS(techMummy, Float, zombieTechMummy)                                                                           \
    ALIAS(apeTotalHealthyPerc, Float, apeTotalHealthyPercent)                                                          \
    ALIAS(apeTotalInfectedPerc, Float, apeTotalInfectedPercent)                                                        \
    ALIAS(apeTotalDeadPerc, Float, apeTotalDeadPercent)                                                                \
    ALIAS(decayPercReduction, Float, decayPercentReduction)                                                            \
    COMPUTED(CustomHealGlobalVampires, Float, RW)                                                                      \
    COMPUTED(CureDaysRemaining, Int, RO)                                                                               \
    COMPUTED(evolveTech, ETechType, WO)                                                                                \
    COMPUTED(canDevolveAnyTech, Bool, RO)
// clang-format on
