/*
 * Lists the members of World as two macros that produce nothing until another file expands them.
 * The user passes one macro for each form of line, and every line calls the macro that fits it
 * with a name, a type word and, for some forms, a last argument. Members.cpp makes lookup tables
 * from them, in which the order of the lines is the order of the entries and the type words must
 * be tags in mt. Every line of a list but its last ends in a backslash; a // comment put before
 * one would swallow the line after it.
 */
#pragma once

// The public members of World, one running game, in declaration order (the form of a line: Members.h).
// clang-format off
#define QM_WORLD_FIELDS(FIELD, NULLABLE, STATIC)                                                                       \
    STATIC(instance, World)                                                                                            \
    FIELD(countries, CountryList, {})                                                                                  \
    FIELD(diseases, DiseaseList, {})                                                                                   \
    FIELD(news, NewsItemList, {})                                                                                      \
    FIELD(popupMessages, PopupMessageList, {})                                                                         \
    FIELD(createdForts, CountryList, {})                                                                               \
    FIELD(destroyedForts, CountryList, {})                                                                             \
    FIELD(fortCountries, CountryList, {})                                                                              \
    FIELD(updatedLabs, CountryList, {})                                                                                \
    FIELD(updatedCoopLabs, CountryList, {})                                                                            \
    FIELD(updatedColonies, CountryList, {})                                                                            \
    FIELD(updatedCastles, LocalDiseaseList, {})                                                                        \
    FIELD(destroyedVampires, VampireList, {})                                                                          \
    FIELD(eventManager, GameEventManager, {})                                                                          \
    FIELD(governmentActionManager, GovernmentActionManager, {})                                                        \
    FIELD(winner, Disease, {})                                                                                         \
    FIELD(bonusIcons, BonusIconList, {})                                                                               \
    FIELD(dynamicNews, DynamicNewsItemList, {})                                                                        \
    FIELD(dynamicNewsSeen, StringList, {})                                                                             \
    FIELD(achievements, AchievementList, {})                                                                           \
    FIELD(nexusCountries, CountrySet, {})                                                                              \
    FIELD(scenarioEventRestriction, Bool, false)                                                                       \
    FIELD(scenarioScoreMultiplier, Float, 1.0f)                                                                        \
    FIELD(isScenario, Bool, false)                                                                                     \
    FIELD(isSpeedRun, Bool, false)                                                                                     \
    FIELD(totalPopulation, Long, 1)                                                                                    \
    FIELD(apeTotalPopulation, Long, 1)                                                                                 \
    FIELD(startDate, Long, 0)                                                                                          \
    FIELD(landRoutesMult, Int, 11)                                                                                     \
    FIELD(gameWon, Bool, false)                                                                                        \
    FIELD(gameEnded, Bool, false)                                                                                      \
    FIELD(gameEndResult, EndGameResult, EndGameResult::None)                                                           \
    FIELD(turnsUntilGameEnd, Int, 0)                                                                                   \
    FIELD(eventTurn, Int, 0)

// All five parameters stay, in this order, although World has only a COMPUTED line, because
// QM_PROPERTIES passes the same five macros to every class by position. In the table,
// COMPUTED(DiseaseTurn, Int, RW) becomes an entry named DiseaseTurn with MemberKind::Property,
// Storage::Computed and mt::Int::info, and RW[0] and RW[1] make it both readable and writable.
// Being a property, it is met by members::Find only after the fields of all the classes searched,
// so a field named DiseaseTurn in any of them would be found in its place. The last line of the
// list has no backslash; a line added below it needs one here.
#define QM_WORLD_PROPERTIES(ABSTRACT, STORED, VIRTUAL, ALIAS, COMPUTED)                                                \
    COMPUTED(DiseaseTurn, Int, RW)
// clang-format on
