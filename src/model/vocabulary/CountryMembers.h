/*
 * Describes the members of Country as two lists that produce no code by themselves: each line
 * calls a macro that the user of the list passes in. World uses its own lists in this way twice,
 * to declare members in its header and to register access to them in its source, so one line keeps
 * both in step. A line gives the name and the value type, followed by a default, an alias target
 * or an access mode where the kind needs one. Don't put a line comment inside a list: the
 * backslashes join all lines first, so it would swallow the rest.
 */
#pragma once

// The public members of Country, one country of the world, in declaration order (the form of a line: Members.h).
// clang-format off
#define QM_COUNTRY_FIELDS(FIELD, NULLABLE, STATIC)                                                                     \
    FIELD(name, String, {})                                                                                            \
    FIELD(countryDescription, String, {})                                                                              \
    FIELD(countryDescriptionExtended, String, {})                                                                      \
    FIELD(airportPos, String, {})                                                                                      \
    FIELD(fortPos, String, {})                                                                                         \
    FIELD(apeColonyPosition, OptionalPoint3, {})                                                                       \
    FIELD(specialBuildingLocation, Point2, {})                                                                         \
    FIELD(fortPosition, OptionalPoint3, {})                                                                            \
    FIELD(initialSpawnPosition, OptionalPoint3, {})                                                                    \
    FIELD(governmentActionEvents, GovernmentActionEventList, {})                                                       \
    FIELD(diseaseNexus, Disease, {})                                                                                   \
    FIELD(diseaseSuperCure, Disease, {})                                                                               \
    FIELD(airRoutes, TravelRouteList, {})                                                                              \
    FIELD(seaRoutes, TravelRouteList, {})                                                                              \
    FIELD(apeMigrationRoutes, TravelRouteList, {})                                                                     \
    FIELD(neighbours, CountrySet, {})                                                                                  \
    FIELD(neighbourDistance, CountryFloatMap, {})                                                                      \
    FIELD(localDiseases, LocalDiseaseList, {})                                                                         \
    FIELD(actionsTaken, StringSet, {})

// The kind decides what a line needs. ALIAS gives a second name to the property in its last
// argument, so hasAirports is airport, while hasAirport without the s is a separate computed
// value. COMPUTED carries RO or WO: the Change entries are write-only and share their types with
// apeLabStatus, apeColonyStatus and fortState, which are the properties to read. VIRTUAL has no
// entry here but has to stay in the parameter list, as arguments are matched by position; NULLABLE
// and STATIC in the field list stay for the same reason.
#define QM_COUNTRY_PROPERTIES(ABSTRACT, STORED, VIRTUAL, ALIAS, COMPUTED)                                              \
    ABSTRACT(countryNumber, Int)                                                                                       \
    ABSTRACT(closedBorderOpacity, Float)                                                                               \
    ABSTRACT(airport, Bool)                                                                                            \
    ABSTRACT(startCountryEvoBonus, Int)                                                                                \
    ABSTRACT(currentPopulation, Long)                                                                                  \
    ABSTRACT(originalPopulation, Long)                                                                                 \
    ABSTRACT(healthyPopulation, Long)                                                                                  \
    ABSTRACT(deadPopulation, Long)                                                                                     \
    ABSTRACT(publicOrder, Float)                                                                                       \
    ABSTRACT(importance, Float)                                                                                        \
    ABSTRACT(medicalBudget, Float)                                                                                     \
    ABSTRACT(basePopulationDensity, Float)                                                                             \
    ABSTRACT(isDestroyed, Bool)                                                                                        \
    ABSTRACT(wealthy, Bool)                                                                                            \
    ABSTRACT(poverty, Bool)                                                                                            \
    ABSTRACT(urban, Bool)                                                                                              \
    ABSTRACT(rural, Bool)                                                                                              \
    ABSTRACT(hot, Bool)                                                                                                \
    ABSTRACT(cold, Bool)                                                                                               \
    ABSTRACT(humid, Bool)                                                                                              \
    ABSTRACT(arid, Bool)                                                                                               \
    ABSTRACT(localHumanCombatStrength, Float)                                                                          \
    ABSTRACT(localHumanCombatStrengthMax, Float)                                                                       \
    ABSTRACT(battleVictoryCount, Float)                                                                                \
    ABSTRACT(fortWasDestroyed, Bool)                                                                                   \
    ABSTRACT(fortPlaneSpawned, Bool)                                                                                   \
    ABSTRACT(fortState, EFortState)                                                                                    \
    ABSTRACT(govLocalInfectiousness, Float)                                                                            \
    ABSTRACT(govLocalCorpseTransmission, Float)                                                                        \
    ABSTRACT(govLocalLethality, Float)                                                                                 \
    ABSTRACT(govLocalSeverity, Float)                                                                                  \
    ABSTRACT(govPublicOrder, Float)                                                                                    \
    ABSTRACT(borderStatus, Bool)                                                                                       \
    ABSTRACT(airportStatus, Bool)                                                                                      \
    ABSTRACT(portStatus, Bool)                                                                                         \
    ABSTRACT(govActionsAllowed, Bool)                                                                                  \
    ABSTRACT(deadPercent, Float)                                                                                       \
    ABSTRACT(infectedPercent, Float)                                                                                   \
    ABSTRACT(zombiePercent, Float)                                                                                     \
    ABSTRACT(healthyPercent, Float)                                                                                    \
    ABSTRACT(hasPorts, Bool)                                                                                           \
    ABSTRACT(totalZombie, Long)                                                                                        \
    ABSTRACT(totalInfected, Long)                                                                                      \
    ABSTRACT(healthyPopulationSusceptible, Long)                                                                       \
    ABSTRACT(healthyPopulationImmune, Long)                                                                            \
    ABSTRACT(apeOriginalPopulation, Long)                                                                              \
    ABSTRACT(apeLabStatus, EApeLabState)                                                                               \
    ABSTRACT(apeColonyStatus, EApeColonyState)                                                                         \
    ABSTRACT(apeNumDestroyedLabs, Int)                                                                                 \
    ABSTRACT(apeNumDestroyedColonies, Int)                                                                             \
    ABSTRACT(apeHordeMoving, Bool)                                                                                     \
    ABSTRACT(labDayCount, Float)                                                                                       \
    ABSTRACT(labCapacity, Float)                                                                                       \
    ABSTRACT(labDailyResearch, Float)                                                                                  \
    ABSTRACT(govLocalApeInfectiousness, Float)                                                                         \
    ABSTRACT(govLocalApeLethality, Float)                                                                              \
    ABSTRACT(localDanger, Float)                                                                                       \
    ABSTRACT(infectBoostCount, Int)                                                                                    \
    ABSTRACT(lethalBoostCount, Int)                                                                                    \
    ABSTRACT(doubleInfected, Bool)                                                                                     \
    ABSTRACT(coopLabStatus, ECoopLabState)                                                                             \
    ABSTRACT(coopLabDiseaseId, Int)                                                                                    \
    ABSTRACT(id, String)                                                                                               \
    ABSTRACT(isNuclear, Bool)                                                                                          \
    STORED(myUninfected, Float)                                                                                        \
    STORED(myUninfectedPercentage, Float)                                                                              \
    STORED(theirUninfected, Float)                                                                                     \
    STORED(theirUninfectedPercentage, Float)                                                                           \
    STORED(nuked, Bool)                                                                                                \
    STORED(nukedBy, String)                                                                                            \
    ALIAS(hasAirports, Bool, airport)                                                                                  \
    ALIAS(localHCombatStrength, Float, localHumanCombatStrength)                                                       \
    ALIAS(localHCombatStrengthMax, Float, localHumanCombatStrengthMax)                                                 \
    COMPUTED(zombieOrDeadPercent, Float, RO)                                                                           \
    COMPUTED(totalHealthy, Long, RO)                                                                                   \
    COMPUTED(hasAirport, Bool, RO)                                                                                     \
    COMPUTED(hasApeLab, Bool, RO)                                                                                      \
    COMPUTED(hasApeColony, Bool, RO)                                                                                   \
    COMPUTED(totalDead, Long, RO)                                                                                      \
    COMPUTED(totalSeverity, Float, RO)                                                                                 \
    COMPUTED(ChangeApeLabState, EApeLabState, WO)                                                                      \
    COMPUTED(ChangeApeColonyState, EApeColonyState, WO)                                                                \
    COMPUTED(ChangeFortState, EFortState, WO)                                                                          \
    COMPUTED(Traits, TraitArray, RO)
// clang-format on
