/*
 * Declares a gene as a plain record whose members all come from one list macro, apart from the
 * constants. QM_GENE_FIELDS takes the name of another macro and applies it to the name, type and
 * initial value in each row. The class uses it to declare its members, and the list stays defined
 * afterwards, so including code can walk the same fields in the same order with a macro of its
 * own. A new gene has null strings, category NONE, zeros and false flags. Multiplier fields start
 * at 0 as well, not at 1, so multiplying by an unset one directly gives 0.
 */
#pragma once
#include <QString>

#include "model/vocabulary/Enumerations.h"

// The fields of a gene, in declaration order: FIELD(name, type, value after construction).
// clang-format off
#define QM_GENE_FIELDS(FIELD)                                                                                          \
    FIELD(id, QString, {})                                                                                             \
    FIELD(geneName, QString, {})                                                                                       \
    FIELD(geneCategory, EGeneCategory, EGeneCategory::NONE)                                                            \
    FIELD(techLevel, int, 0)                                                                                           \
    FIELD(geneDescription, QString, {})                                                                                \
    FIELD(geneGraphic, QString, {})                                                                                    \
    FIELD(bonusArid, float, 0.0f)                                                                                      \
    FIELD(bonusHumid, float, 0.0f)                                                                                     \
    FIELD(bonusRural, float, 0.0f)                                                                                     \
    FIELD(bonusUrban, float, 0.0f)                                                                                     \
    FIELD(bonusLandTransfer, float, 0.0f)                                                                              \
    FIELD(bonusAirTransfer, float, 0.0f)                                                                               \
    FIELD(bonusSeaTransfer, float, 0.0f)                                                                               \
    FIELD(closedBordersSpreadEnhance, bool, false)                                                                     \
    FIELD(blueBubbleBonusDna, bool, false)                                                                             \
    FIELD(bonusDna, int, 0)                                                                                            \
    FIELD(orangeBubbleMult, int, 0)                                                                                    \
    FIELD(redBubbleMult, int, 0)                                                                                       \
    FIELD(bubbleAutopress, bool, false)                                                                                \
    FIELD(enableTechs, bool, false)                                                                                    \
    FIELD(nexusBonus, bool, false)                                                                                     \
    FIELD(mutationChance, float, 0.0f)                                                                                 \
    FIELD(tRandomMutations, bool, false)                                                                               \
    FIELD(aRandomMutations, bool, false)                                                                               \
    FIELD(sRandomMutations, bool, false)                                                                               \
    FIELD(devolveDnaAdd, int, 0)                                                                                       \
    FIELD(sCostIncrease, bool, false)                                                                                  \
    FIELD(aCostIncrease, bool, false)                                                                                  \
    FIELD(tCostIncrease, bool, false)                                                                                  \
    FIELD(devolveStopIncrease, bool, false)                                                                            \
    FIELD(changeToCureBaseMultiplier, float, 0.0f)                                                                     \
    FIELD(zdayDeadModifier, float, 0.0f)                                                                               \
    FIELD(globalDecayChanceModifier, int, 0)                                                                           \
    FIELD(hotDecayFlagModifier, bool, false)                                                                           \
    FIELD(zombieConversionModifier, float, 0.0f)                                                                       \
    FIELD(aaCostModifier, int, 0)                                                                                      \
    FIELD(apeSlowDeathFlag, int, 0)                                                                                    \
    FIELD(apeInfectiousnessBonusFlag, int, 0)                                                                          \
    FIELD(apeColonyBonusPoints, int, 0)                                                                                \
    FIELD(apeSurvival, float, 0.0f)                                                                                    \
    FIELD(labDestroyDnaFlag, int, 0)                                                                                   \
    FIELD(reducedLabResearchFlag, int, 0)                                                                              \
    FIELD(bonusHot, float, 0.0f)                                                                                       \
    FIELD(bonusCold, float, 0.0f)                                                                                      \
    FIELD(bonusWealthy, float, 0.0f)                                                                                   \
    FIELD(bonusPoverty, float, 0.0f)                                                                                   \
    FIELD(nexusYouSmashDnaModifier, int, 0)                                                                            \
    FIELD(nexusOpponentSmashDnaModifier, int, 0)                                                                       \
    FIELD(nexusBubbleDnaModifier, int, 0)                                                                              \
    FIELD(nexusBonusTimeModifier, float, 0.0f)                                                                         \
    FIELD(tARandomMutations, bool, false)                                                                              \
    FIELD(evolveCostMultiplier, float, 0.0f)                                                                           \
    FIELD(nexusVisibility, bool, false)                                                                                \
    FIELD(bonusNonControlInfectAttack, float, 0.0f)                                                                    \
    FIELD(bonusNonControlLethalAttack, float, 0.0f)                                                                    \
    FIELD(randomNexusFlag, int, 0)                                                                                     \
    FIELD(vampHealthIncrease, int, 0)                                                                                  \
    FIELD(vampLabFortDnaBonus, int, 0)                                                                                 \
    FIELD(vampRageCostZero, int, 0)                                                                                    \
    FIELD(vampBloodRageCasulatiesIncreased, int, 0)                                                                    \
    FIELD(vampBloodRageBonusDna, int, 0)                                                                               \
    FIELD(vampBatRangeBonus, int, 0)                                                                                   \
    FIELD(vampFlightCostsZero, int, 0)                                                                                 \
    FIELD(vampMoreHealthFasterFlight, int, 0)                                                                          \
    FIELD(vampFlyFasterLoseHealth, int, 0)                                                                             \
    FIELD(vampAutomaticBloodRage, int, 0)                                                                              \
    FIELD(vampHealingBonus, int, 0)                                                                                    \
    FIELD(vampLairDefenseBonus, int, 0)                                                                                \
    FIELD(vampActivityLairCountryBonus, int, 0)                                                                        \
    FIELD(vampLairDnaQuicker, int, 0)
// clang-format on

/// A gene chosen before a game: bonuses added to the disease once, at the start.
class Gene {
public:
    using EGeneCategory = ::EGeneCategory;
    // This is a C string, while a gene's id is a QString. Comparing the id with the constant
    // compares the text, but comparing two plain char pointers with == would compare addresses. A
    // newly made gene does not carry this id: its id is a null QString, so the constant has to be
    // assigned before a comparison with it can succeed. As a static constant it can be used
    // without a Gene object and adds nothing to the size of one.
    static constexpr const char* ID_EMPTY = "_empty";
    // The text differs from ID_EMPTY, so an id can match at most one of the two. QString's ==
    // respects letter case, so "_InDev" would not match. Assigning the constant to an id copies
    // the characters into the QString, and later changes to that id leave the constant as it is.
    static constexpr const char* ID_INDEV = "_indev";
    // The class does not apply this limit itself: its members are plain public values, and
    // assigning to them clamps nothing. Code that relies on the limit has to compare against it.
    // Being constexpr, it can also serve where the language needs a compile-time number, such as
    // an array size.
    static constexpr int MAX_GENE_LEVEL = 5;

// Turns one row into a member with a default value: FIELD(techLevel, int, 0) becomes "int
// techLevel = 0;", and the {} of a QString row gives a null string, for which both isNull() and
// isEmpty() hold. The preprocessor splits arguments at commas that are not inside parentheses, and
// braces or angle brackets do not protect them. A type such as std::map<int, int> therefore needs
// an alias before it can stand in a row. The macro is undefined right after use, so its name stays
// free for other headers.
#define QM_GENE_FIELD(name, T, init) T name = init;
    // Rows need no separator, because each expansion brings its own semicolon. Their order becomes
    // the declaration order and so fixes the order in which members are constructed. It also fixes
    // the meaning of positional braces: Gene{"a", "b"} sets id and geneName, and a row inserted
    // between those two would move "b" to the new field. A new row reaches the class without any
    // edit here, but also every other place that expands the list, so its type has to suit those
    // uses too.
    QM_GENE_FIELDS(QM_GENE_FIELD)
#undef QM_GENE_FIELD
};
