/*
 * Two lists that produce no code themselves: the includer passes one macro for each kind of line,
 * and each list calls them in order with the member's name, a type word and any further arguments.
 * The type words, such as Float or OptionalPoint3, are bare tokens that the passed macros must
 * give a meaning to. A field's third argument is its default, for example true for applyDotLimiter
 * and {} for actionsTaken; a default with a comma inside braces would split into two macro
 * arguments. Avoid // comments inside a list, since the joined lines would make them swallow the
 * rest.
 */
#pragma once

// The public members of LocalDisease, one disease in one country, in declaration order (the form of a line: Members.h).
// clang-format off
#define QM_LOCAL_DISEASE_FIELDS(FIELD, NULLABLE, STATIC)                                                               \
    FIELD(customLocalVariable1, Float, 0.0f)                                                                           \
    FIELD(customLocalVariable2, Float, 0.0f)                                                                           \
    FIELD(customLocalVariable3, Float, 0.0f)                                                                           \
    FIELD(customLocalVariable4, Float, 0.0f)                                                                           \
    FIELD(customLocalVariable5, Float, 0.0f)                                                                           \
    FIELD(customLocalVariable6, Float, 0.0f)                                                                           \
    FIELD(disease, Disease, {})                                                                                        \
    FIELD(applyDotLimiter, Bool, true)                                                                                 \
    FIELD(infectBonusShown, Bool, false)                                                                               \
    FIELD(deadBonusShown, Bool, false)                                                                                 \
    FIELD(hasApeColonyBubble, Bool, false)                                                                             \
    FIELD(hasDrone, Bool, false)                                                                                       \
    FIELD(castlePosition, OptionalPoint3, {})                                                                          \
    FIELD(actionsTaken, StringSet, {})

// ABSTRACT and STORED lines carry a name and a type; VIRTUAL and COMPUTED add an access word. An
// ALIAS names its target last: zombiePopulation stands for zombie, and both are Long. Every alias
// here has its target's type and follows it in the list, so renaming or retyping a target means
// editing its alias too. Take types from the line, not from the name: apeHealthyPopulation is Long
// but apeTotalAlivePopulation is Float, and apeRampageCounter is Int but localDroneCounter is
// Float. The names _controlledInfected and controlledInfected are separate entries, the first
// ABSTRACT and the second COMPUTED.
#define QM_LOCAL_DISEASE_PROPERTIES(ABSTRACT, STORED, VIRTUAL, ALIAS, COMPUTED)                                        \
    ABSTRACT(diseaseID, Int)                                                                                           \
    ABSTRACT(countryNumber, Int)                                                                                       \
    ABSTRACT(killedPopulation, Long)                                                                                   \
    ABSTRACT(_controlledInfected, Long)                                                                                \
    ABSTRACT(zombie, Long)                                                                                             \
    ABSTRACT(uncontrolledInfected, Long)                                                                               \
    ABSTRACT(prevKilled, Long)                                                                                         \
    ABSTRACT(prevInfected, Long)                                                                                       \
    ABSTRACT(prevZombie, Long)                                                                                         \
    ABSTRACT(prevInfectedApes, Long)                                                                                   \
    ABSTRACT(localPriority, Float)                                                                                     \
    ABSTRACT(localBonusPriority, Float)                                                                                \
    ABSTRACT(localCureResearch, Float)                                                                                 \
    ABSTRACT(cureResearchAllocation, Float)                                                                            \
    ABSTRACT(localPriorityCounter, Float)                                                                              \
    ABSTRACT(localInfectiousness, Float)                                                                               \
    ABSTRACT(localSeverity, Float)                                                                                     \
    ABSTRACT(localLethality, Float)                                                                                    \
    ABSTRACT(localCorpseTransmission, Float)                                                                           \
    ABSTRACT(localInfectedPercent, Float)                                                                              \
    ABSTRACT(deadPercent, Float)                                                                                       \
    ABSTRACT(infectedPercent, Float)                                                                                   \
    ABSTRACT(zombiePercent, Float)                                                                                     \
    ABSTRACT(infectedPopulationOverride, Float)                                                                        \
    ABSTRACT(deadPopulationOverride, Float)                                                                            \
    ABSTRACT(maxDeadChangePerTurn, Float)                                                                              \
    ABSTRACT(H2I, Float)                                                                                               \
    ABSTRACT(I2D, Float)                                                                                               \
    ABSTRACT(D2Z, Float)                                                                                               \
    ABSTRACT(I2Z, Float)                                                                                               \
    ABSTRACT(H2Z, Float)                                                                                               \
    ABSTRACT(H2D, Float)                                                                                               \
    ABSTRACT(Z2D, Float)                                                                                               \
    ABSTRACT(D2ZOverride, Float)                                                                                       \
    ABSTRACT(I2ZOverride, Float)                                                                                       \
    ABSTRACT(H2ZOverride, Float)                                                                                       \
    ABSTRACT(H2DOverride, Float)                                                                                       \
    ABSTRACT(Z2DOverride, Float)                                                                                       \
    ABSTRACT(cureRollout, Float)                                                                                       \
    ABSTRACT(borderStatusValue, Float)                                                                                 \
    ABSTRACT(turnsSinceBluePlane, Int)                                                                                 \
    ABSTRACT(isSuperCureCountry, Bool)                                                                                 \
    ABSTRACT(isNexus, Bool)                                                                                            \
    ABSTRACT(zombieInactivityCounter, Int)                                                                             \
    ABSTRACT(localZombieCombatStrength, Float)                                                                         \
    ABSTRACT(localZombieCombatStrengthMax, Float)                                                                      \
    ABSTRACT(localZombieDecayMultiplier, Float)                                                                        \
    ABSTRACT(localZombieDecayOverride, Float)                                                                          \
    ABSTRACT(maxDecayChangePerTurn, Float)                                                                             \
    ABSTRACT(originalPopulation, Long)                                                                                 \
    ABSTRACT(uninfectedPopulation, Long)                                                                               \
    ABSTRACT(flaskBroken, Int)                                                                                         \
    ABSTRACT(flaskResearched, Int)                                                                                     \
    ABSTRACT(flaskEmpty, Int)                                                                                          \
    ABSTRACT(I2DAdditional, Float)                                                                                     \
    ABSTRACT(apeHealthyPopulation, Long)                                                                               \
    ABSTRACT(apeDeadPopulation, Long)                                                                                  \
    ABSTRACT(apeInfectedPopulation, Long)                                                                              \
    ABSTRACT(healthyImmunePercent, Float)                                                                              \
    ABSTRACT(healthySusceptiblePercent, Float)                                                                         \
    ABSTRACT(apeTotalAlivePopulation, Float)                                                                           \
    ABSTRACT(apeH2I, Float)                                                                                            \
    ABSTRACT(apeI2D, Float)                                                                                            \
    ABSTRACT(apeH2D, Float)                                                                                            \
    ABSTRACT(apePercCaptivity, Float)                                                                                  \
    ABSTRACT(apeHealthyPercent, Float)                                                                                 \
    ABSTRACT(apeInfectedPercent, Float)                                                                                \
    ABSTRACT(apeDeadPercent, Float)                                                                                    \
    ABSTRACT(immuneH2D, Float)                                                                                         \
    ABSTRACT(susceptibleH2D, Float)                                                                                    \
    ABSTRACT(apePriorityLevelLocal, Float)                                                                             \
    ABSTRACT(apePriorityLevelLocalRaw, Float)                                                                          \
    ABSTRACT(apeActivityLevel, Float)                                                                                  \
    ABSTRACT(apeStatusRampage, Int)                                                                                    \
    ABSTRACT(daysSinceLocalDrone, Int)                                                                                 \
    ABSTRACT(apeHiddenCounter, Int)                                                                                    \
    ABSTRACT(apeRampageCounter, Int)                                                                                   \
    ABSTRACT(apeFirstInfectionEffectDone, Int)                                                                         \
    ABSTRACT(apeSuitability, Float)                                                                                    \
    ABSTRACT(masterLabFlag, Int)                                                                                       \
    ABSTRACT(apeRampageMission, Int)                                                                                   \
    ABSTRACT(localApeInfectiousness, Float)                                                                            \
    ABSTRACT(localApeLethality, Float)                                                                                 \
    ABSTRACT(apePopMod, Float)                                                                                         \
    ABSTRACT(apeInfectionRate, Float)                                                                                  \
    ABSTRACT(humanStrength, Float)                                                                                     \
    ABSTRACT(localApeStrength, Float)                                                                                  \
    ABSTRACT(apeActivityImpact, Float)                                                                                 \
    ABSTRACT(apeColonyBubbleCounter, Int)                                                                              \
    ABSTRACT(droneAttackSuccessFlag, Int)                                                                              \
    ABSTRACT(localDroneCounter, Float)                                                                                 \
    STORED(vampireUnderAttackFlag, Float)                                                                              \
    STORED(vampirePresenceCounter, Float)                                                                              \
    STORED(castleState, ECastleState)                                                                                  \
    STORED(fortDestroyedCounter, Float)                                                                                \
    STORED(fortResearchDays, Float)                                                                                    \
    STORED(fortRebuildDelay, Float)                                                                                    \
    STORED(vampireSpawn, Bool)                                                                                         \
    STORED(fortHealth, Float)                                                                                          \
    STORED(fortHealthMax, Float)                                                                                       \
    STORED(consumeFlag, Int)                                                                                           \
    STORED(lastConsumeTurn, Int)                                                                                       \
    STORED(castleBubbleCounter, Int)                                                                                   \
    STORED(localVampireActivity, Float)                                                                                \
    STORED(vampireObituaryCount, Int)                                                                                  \
    STORED(numberDeadVampires, Int)                                                                                    \
    STORED(castleObituaryCount, Int)                                                                                   \
    STORED(vampireBirthCount, Int)                                                                                     \
    STORED(fortAttackFailedFlag, Int)                                                                                  \
    STORED(droneTargetFlag, Int)                                                                                       \
    STORED(daysTillActive, Int)                                                                                        \
    STORED(vampireHealthDamage, Float)                                                                                 \
    STORED(H2DAdditional, Float)                                                                                       \
    STORED(peopleAttackVampire, Bool)                                                                                  \
    STORED(castleBubbleShowing, Bool)                                                                                  \
    STORED(weakestVampireHealth, Float)                                                                                \
    VIRTUAL(healthyPercent, Float, RO)                                                                                 \
    VIRTUAL(healthyPopulation, Long, RO)                                                                               \
    ALIAS(zombiePopulation, Long, zombie)                                                                              \
    ALIAS(isSuperCure, Bool, isSuperCureCountry)                                                                       \
    ALIAS(localZCombatStrength, Float, localZombieCombatStrength)                                                      \
    ALIAS(localZCombatStrengthMax, Float, localZombieCombatStrengthMax)                                                \
    ALIAS(localZDecayMultiplier, Float, localZombieDecayMultiplier)                                                    \
    ALIAS(localZDecayOverride, Float, localZombieDecayOverride)                                                        \
    COMPUTED(CustomCreateVampire, Bool, RW)                                                                            \
    COMPUTED(CustomHealVampires, Float, RW)                                                                            \
    COMPUTED(CustomSpawnQellFort, Bool, RW)                                                                            \
    COMPUTED(country, Country, RW)                                                                                     \
    COMPUTED(ChangeCastleState, ECastleState, WO)                                                                      \
    COMPUTED(infectedPopulation, Long, RO)                                                                             \
    COMPUTED(allInfected, Long, RO)                                                                                    \
    COMPUTED(controlledInfected, Long, RW)                                                                             \
    COMPUTED(uninfected, Long, RO)                                                                                     \
    COMPUTED(HasCastle, Bool, RO)                                                                                      \
    COMPUTED(TeleportToSafety, Bool, WO)
// clang-format on
