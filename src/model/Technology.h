/*
 * Holds one technology as public data, declared through a macro list so that names, types and
 * starting values stand in one place. The class body expands QM_TECHNOLOGY_FIELDS with its own
 * macro, which turns each entry into a data member; code that includes this header can expand the
 * same list with another macro to visit the fields in the same order. The helpers work on those
 * fields alone: isPreEvolved() treats preload as a yes or no, GetNumber() and GetOverlay() work
 * out image names, and Clone() copies the whole object. No result is cached, so a changed field
 * shows at the next call.
 */
#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

#include "model/vocabulary/Enumerations.h"

// The fields of a technology definition, in declaration order: FIELD(name, type, value after construction).
// clang-format off
#define QM_TECHNOLOGY_FIELDS(FIELD)                                                                                    \
    FIELD(id, QString, {})                                                                                             \
    FIELD(name, QString, {})                                                                                           \
    FIELD(gridType, ETechType, ETechType::transmission)                                                                \
    FIELD(gridPosition, int, 0)                                                                                        \
    FIELD(baseGraphic, QString, {})                                                                                    \
    FIELD(graphicOverlay, QString, {})                                                                                 \
    FIELD(techOverlay, QString, {})                                                                                    \
    FIELD(description, QString, {})                                                                                    \
    FIELD(customGraphic, std::shared_ptr<const QImage>, {})                                                            \
    FIELD(customOverlay, std::shared_ptr<const QImage>, {})                                                            \
    FIELD(techRequirementOr, QString, {})                                                                              \
    FIELD(requiredTechOR, QStringList, {})                                                                             \
    FIELD(techRequirementAnd, QString, {})                                                                             \
    FIELD(requiredTechAND, QStringList, {})                                                                            \
    FIELD(notRequirementOr, QString, {})                                                                               \
    FIELD(notTechOR, QStringList, {})                                                                                  \
    FIELD(notRequirementAnd, QString, {})                                                                              \
    FIELD(notTechAND, QStringList, {})                                                                                 \
    FIELD(startPoint, int, 0)                                                                                          \
    FIELD(cost, int, 0)                                                                                                \
    FIELD(changeToInfectiousness, float, 0.0f)                                                                         \
    FIELD(changeToSeverity, float, 0.0f)                                                                               \
    FIELD(changeToLethality, float, 0.0f)                                                                              \
    FIELD(changeToLandTransmission, float, 0.0f)                                                                       \
    FIELD(changeToSeaTransmission, float, 0.0f)                                                                        \
    FIELD(changeToAirTransmission, float, 0.0f)                                                                        \
    FIELD(changeToWealthy, float, 0.0f)                                                                                \
    FIELD(changeToPoverty, float, 0.0f)                                                                                \
    FIELD(changeToUrban, float, 0.0f)                                                                                  \
    FIELD(changeToRural, float, 0.0f)                                                                                  \
    FIELD(changeToHot, float, 0.0f)                                                                                    \
    FIELD(changeToCold, float, 0.0f)                                                                                   \
    FIELD(changeToHumid, float, 0.0f)                                                                                  \
    FIELD(changeToArid, float, 0.0f)                                                                                   \
    FIELD(changeToCorpseTransmission, float, 0.0f)                                                                     \
    FIELD(changeToCureBaseMultiplier, float, 0.0f)                                                                     \
    FIELD(changeToResearchInefficiencyMultiplier, float, 0.0f)                                                         \
    FIELD(changeToMutation, float, 0.0f)                                                                               \
    FIELD(changeToNonControlInfectAttack, float, 0.0f)                                                                 \
    FIELD(changeToNonControlLethalAttack, float, 0.0f)                                                                 \
    FIELD(changeToControlInfectDefence, float, 0.0f)                                                                   \
    FIELD(changeToControlLethalDefence, float, 0.0f)                                                                   \
    FIELD(changeToCorpseIncomeMultiplier, float, 0.0f)                                                                 \
    FIELD(changeToOtherInfectiousness, float, 0.0f)                                                                    \
    FIELD(changeToOtherSeverity, float, 0.0f)                                                                          \
    FIELD(changeToOtherLethality, float, 0.0f)                                                                         \
    FIELD(changeToOtherCureBaseMultiplier, float, 0.0f)                                                                \
    FIELD(changeToOtherResearchInefficiencyMultiplier, float, 0.0f)                                                    \
    FIELD(changeToDominationFlag, float, 0.0f)                                                                         \
    FIELD(changeToAllowSpontaneousInfectionFlag, float, 0.0f)                                                          \
    FIELD(changeToGeneticMimic, float, 0.0f)                                                                           \
    FIELD(changeToNexusSmashedFlag, float, 0.0f)                                                                       \
    FIELD(unlockGem, QString, {})                                                                                      \
    FIELD(cantDevolve, bool, false)                                                                                    \
    FIELD(preload, int, 0)                                                                                             \
    FIELD(devolveCostMultipler, float, 0.0f)                                                                           \
    FIELD(shadingHead, float, 0.0f)                                                                                    \
    FIELD(shadingChest, float, 0.0f)                                                                                   \
    FIELD(shadingLegs, float, 0.0f)                                                                                    \
    FIELD(shadingArms, float, 0.0f)                                                                                    \
    FIELD(shadingAbs, float, 0.0f)                                                                                     \
    FIELD(shadingSkin, float, 0.0f)                                                                                    \
    FIELD(shadingStomach, float, 0.0f)                                                                                 \
    FIELD(shadingLungs, float, 0.0f)                                                                                   \
    FIELD(shadingHeart, float, 0.0f)                                                                                   \
    FIELD(shadingKidneys, float, 0.0f)                                                                                 \
    FIELD(shadingBrains, float, 0.0f)                                                                                  \
    FIELD(shadingLiver, float, 0.0f)                                                                                   \
    FIELD(shadingIntestines, float, 0.0f)                                                                              \
    FIELD(shadingTumours, float, 0.0f)                                                                                 \
    FIELD(techHexType, EHexType, EHexType::GENERAL)                                                                    \
    FIELD(changeToApeXSpeciesInfectiousness, float, 0.0f)                                                              \
    FIELD(changeToApeInfectiousness, float, 0.0f)                                                                      \
    FIELD(changeToApeLethality, float, 0.0f)                                                                           \
    FIELD(changeToApeRescueAbility, float, 0.0f)                                                                       \
    FIELD(changeToApeStrength, float, 0.0f)                                                                            \
    FIELD(changeToApeIntelligence, float, 0.0f)                                                                        \
    FIELD(changeToApeSpeed, float, 0.0f)                                                                               \
    FIELD(changeToApeSurvival, float, 0.0f)                                                                            \
    FIELD(changeToHumanImmunity, float, 0.0f)                                                                          \
    FIELD(changeToSporeCounter, float, 0.0f)                                                                           \
    FIELD(changeToNucleicAcidFlag, float, 0.0f)                                                                        \
    FIELD(changeToReplicationOverloadFlag, float, 0.0f)                                                                \
    FIELD(changeToInterceptorOverloadFlag, float, 0.0f)                                                                \
    FIELD(changeToGeneCompressionCounter, float, 0.0f)                                                                 \
    FIELD(changeToWormPlaneChance, float, 0.0f)                                                                        \
    FIELD(changeToTranscendenceFlag, float, 0.0f)                                                                      \
    FIELD(changeToZCombatStrength, float, 0.0f)                                                                        \
    FIELD(changeToZombieConversionMod, float, 0.0f)                                                                    \
    FIELD(changeToLocalZCombatStrengthMod, float, 0.0f)                                                                \
    FIELD(reanimateSizeMultiplier, float, 0.0f)                                                                        \
    FIELD(changeToZday, float, 0.0f)                                                                                   \
    FIELD(changeToHordeSize, float, 0.0f)                                                                              \
    FIELD(changeToDecayPercReduction, float, 0.0f)                                                                     \
    FIELD(changeToTechMummy, float, 0.0f)                                                                              \
    FIELD(hordeSpeedMultiplier, float, 0.0f)                                                                           \
    FIELD(changeToMigrationCountryDistanceMax, float, 0.0f)                                                            \
    FIELD(changeToMigrationDistanceLandMod, float, 0.0f)                                                               \
    FIELD(changeToApeHordeSpeed, float, 0.0f)                                                                          \
    FIELD(changeToMigrationDistanceWaterMod, float, 0.0f)                                                              \
    FIELD(changeToColonyInfectionBoost, float, 0.0f)                                                                   \
    FIELD(changeToApeColonyBonusPoints, float, 0.0f)                                                                   \
    FIELD(changeToApeIntelligenceFlag, float, 0.0f)                                                                    \
    FIELD(changeToRecomputePathsFlag, float, 0.0f)                                                                     \
    FIELD(unlockAa, QString, {})                                                                                       \
    FIELD(changeToHordeWaterSpeed, float, 0.0f)                                                                        \
    FIELD(changeToTrojanInfectiousness, float, 0.0f)                                                                   \
    FIELD(changeToTrojanLethality, float, 0.0f)                                                                        \
    FIELD(changeToTrojanPublicOrder, float, 0.0f)                                                                      \
    FIELD(changeToTrojanDna, float, 0.0f)                                                                              \
    FIELD(changeToTrojanInfected, float, 0.0f)                                                                         \
    FIELD(changeToVday, float, 0.0f)                                                                                   \
    FIELD(changeToShadowDay, float, 0.0f)                                                                              \
    FIELD(changeToVampireBonus, float, 0.0f)                                                                           \
    FIELD(changeToVampHealSacrificeMod, float, 0.0f)                                                                   \
    FIELD(changeToVampireInfectionBoost, float, 0.0f)                                                                  \
    FIELD(changeToCastleHealingMod, float, 0.0f)                                                                       \
    FIELD(changeToCastleColdClimateResearchMod, float, 0.0f)                                                           \
    FIELD(changeToVampireStealthMod, float, 0.0f)                                                                      \
    FIELD(changeToVampireConversionMod, float, 0.0f)                                                                   \
    FIELD(changeToShadowMorbexActive, float, 0.0f)                                                                     \
    FIELD(changeToCastleWealthyResearchMod, float, 0.0f)                                                               \
    FIELD(changeToCastleDnaCounter, float, 0.0f)                                                                       \
    FIELD(changeToCastleReturnSpeed, float, 0.0f)                                                                      \
    FIELD(changeToCastleHeatClimateResearchMod, float, 0.0f)                                                           \
    FIELD(techRequirementNotAnd, QString, {})                                                                          \
    FIELD(eventRequirementAnd, QString, {})
// clang-format on

/// One technology of a disease's hex grid: its place, requirements, cost and the statistics it changes.
class Technology {
public:
    using ETechType = ::ETechType;
    using EHexType = ::EHexType;

// Turns one list entry into a member with a default initialiser: gridPosition, int, 0 becomes "int
// gridPosition = 0;" and an entry with empty braces, such as id, starts as a null string, an empty
// list or a null pointer, depending on its type. The preprocessor splits macro arguments at commas
// outside parentheses and takes no account of angle brackets or braces. A type such as a QHash
// with its key and value written out in the list would therefore count as two arguments and fail
// to compile; an alias without a comma avoids that.
#define QM_TECH_FIELD(name, T, init) T name = init;
    // Takes no semicolon, as each expanded entry brings its own. List order becomes member order,
    // which is also the order of initialisation and copying, so an initialiser that reads another
    // field has to come after it. A new entry becomes a member here with no further edit, but any
    // other expansion of the list sees it too and its macro has to cope with the new type. Within
    // the list, each line but the last needs its trailing backslash, and a line comment there
    // would swallow the entries below it, because lines are joined before comments are removed.
    QM_TECHNOLOGY_FIELDS(QM_TECH_FIELD)
#undef QM_TECH_FIELD

    bool isPreEvolved() const {
        // Only the exact value 1 counts. A new technology starts with preload 0 and gives false,
        // and so do 2 and -1, which a plain non-zero test would take as true. The field is a
        // public int that can hold such numbers, so code that must tell them apart has to read
        // preload itself. There is no separate flag to keep in step: a direct write to preload
        // changes this answer at once.
        return preload == 1;
    }
    // Shares its name with the getter and is told apart by the argument: isPreEvolved() asks,
    // isPreEvolved(true) sets. Only preload changes; cost, requirements and the other fields stay
    // as they are. A copy taken earlier with Clone() keeps its own value, because the int is
    // copied and not shared.
    void isPreEvolved(bool value) {
        // Stores one of the two values that the getter tells apart, so the getter afterwards
        // returns exactly the value passed in. Any other number held before is lost: with preload
        // at 2, isPreEvolved(false) leaves 0. Carrying the state from one technology to another
        // through this pair of methods has the same effect, since 2 is read as false and written
        // as 0. Copy preload itself where the exact number matters.
        preload = value ? 1 : 0;
    }
    /// The grid number shown on the tile: "tech_" and a digit, or null.
    QString GetNumber() const;
    /// The overlay image name, or null when the overlay is a grid number.
    QString GetOverlay() const;
    // Gives a separately owned technology with the same values, so changing cost on the copy
    // leaves this one alone; copying a shared_ptr to a Technology would instead give two pointers
    // to one object. The id is copied as well, so a search by id cannot tell the two apart, and
    // GetNumber() and GetOverlay() give the same names for both until a field is changed. The
    // returned pointer is the first owner of the copy, whose lifetime does not depend on the
    // original.
    std::shared_ptr<Technology> Clone() const {
        // The implicit copy constructor copies member by member, so fields added to the list are
        // included. QString and QStringList share their data until one side is written to, which
        // keeps the copy cheap without linking the two. The images stay shared: both technologies
        // point to the same QImage, no pixels are copied, and the const in the type prevents
        // changes through either pointer. Assigning a new customGraphic to one leaves the other
        // with the old image. A field type that cannot be copied, such as a unique_ptr, would stop
        // this line from compiling.
        return std::make_shared<Technology>(*this);
    }
};
