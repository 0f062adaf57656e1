/*
 * Defines the data of one government measure and the manager that holds the loaded measures and
 * picks among them. The field list macro is the single source of the action's members, their types
 * and defaults. Conditions and triggers are read when an action is tested, the change and news
 * fields when it is performed. Actions are held by shared pointers and handed on by raw pointer or
 * reference during a check, so the list must keep them alive until the check ends.
 */
#pragma once
#include "model/ModelTypes.h"

#include <QHash>
#include <map>

// clang-format off
#define QM_ACTION_DISEASE_TYPE(X) X(ALL) X(STANDARD) X(TOLVAN) X(GREVIK) X(FENDOR_FLU) X(VAMPIRE)
// ALL is no disease's family; it marks an action that suits every family and is the default for an
// action's type.
QM_DECLARE_ENUM(EActionDiseaseType, "GovernmentAction::EActionDiseaseType", QM_ACTION_DISEASE_TYPE)
#define QM_ACTION_LEVEL(X) X(COUNTRY) X(DISEASE)
QM_DECLARE_ENUM(EActionLevel, "GovernmentAction::EActionLevel", QM_ACTION_LEVEL)

// The fields of a government action, in declaration order; each is also the member name of its key in action files.
#define QM_GOVERNMENT_ACTION_FIELDS(FIELD)                                                                             \
    FIELD(id, QString, {}) FIELD(actionName, QString, {}) FIELD(type, EActionDiseaseType, EActionDiseaseType::ALL)     \
    FIELD(triggerLocalPriority, float, 0) FIELD(triggerGlobalPriority, float, 0)                                       \
    FIELD(conditionPopulationDead, float, 0) FIELD(conditionLocalInfectedPercent, float, 0)                            \
    FIELD(conditionGlobalInfectedPercent, float, 0) FIELD(conditionLocalInfectedAndDeadPerc, float, 0)                 \
    FIELD(conditionDiseaseSeverity, float, 0) FIELD(conditionPopulationZombie, float, 0)                               \
    FIELD(conditionPopulationDeadOrZombie, float, 0) FIELD(conditionActionTaken, QString, {})                          \
    FIELD(conditionActionNotTaken, QString, {}) FIELD(conditionTechResearched, QString, {})                            \
    FIELD(conditionTechNotResearched, QString, {}) FIELD(conditionIsFort, int, 0) FIELD(conditionHasAirport, int, 0)   \
    FIELD(conditionHasPort, int, 0) FIELD(conditionRandom, float, 0) FIELD(conditionZday, int, 0)                      \
    FIELD(conditionZdayDone, int, 0) FIELD(randomIncreaseFlag, bool, false) FIELD(changeLocalInfectiousness, float, 0) \
    FIELD(changeLocalSeverity, float, 0) FIELD(changeLocalLethality, float, 0) FIELD(changeAirBorders, int, 0)         \
    FIELD(changeLandBorders, int, 0) FIELD(changeSeaBorders, int, 0) FIELD(changeCorpseTransmission, float, 0)         \
    FIELD(changePublicOrder, float, 0) FIELD(changeResearchAllocation, float, 0) FIELD(changeAllowGovAction, int, 0)   \
    FIELD(changeCombatStrength, float, 0) FIELD(changeMaxCombatStrength, float, 0) FIELD(newsFlag, bool, false)        \
    FIELD(newsPriority, int, 0) FIELD(newsContent, QString, {}) FIELD(newsCategory, QString, {})                       \
    FIELD(ignorePriorityCounter, bool, false) FIELD(triggerApePriorityLevelLocal, int, 0)                              \
    FIELD(triggerApePriorityLevelGlobal, int, 0) FIELD(conditionLabStatus, int, 0)                                     \
    FIELD(conditionApeInfectedPercent, float, 0) FIELD(conditionApeTotalAlivePopulation, float, 0)                     \
    FIELD(conditionApeDeadPercent, float, 0) FIELD(changeLocalDanger, float, 0)                                        \
    FIELD(changeGovLocalApeInfectiousness, float, 0) FIELD(changeGovLocalApeLethality, float, 0)                       \
    FIELD(conditionNumZombie, float, 0) FIELD(conditionLocalHealthyPercent, float, 0)                                  \
    FIELD(conditionIsShadowDayDone, int, 0) FIELD(conditionIsLab, int, 0) FIELD(conditionLocalVampActivity, float, 0)  \
    FIELD(conditionGlobalVampActivity, float, 0) FIELD(conditionDorvAlert, int, 0)
// clang-format on

/// One government measure: when a country takes it and what it changes there.
class GovernmentAction {
public:
    using EActionDiseaseType = ::EActionDiseaseType;
    using EActionLevel = ::EActionLevel;

// Turns each list entry into a member with its default, so FIELD(conditionZday, int, 0) becomes
// int conditionZday = 0. A new entry needs no further declaration here, but it has no effect until
// the checking or performing code reads it.
#define QM_ACTION_FIELD(name, T, init) T name = init;
    QM_GOVERNMENT_ACTION_FIELDS(QM_ACTION_FIELD)
#undef QM_ACTION_FIELD
    /// Per disease name, the chance added after failed draws; a duplicate shares it.
    std::shared_ptr<std::map<QString, float>> bonuses = std::make_shared<std::map<QString, float>>();

    // Derived on each call, not stored: any nonzero research change, even a negative one such as
    // -0.1, makes the action DISEASE level. Changing that field therefore also changes where the
    // taken mark is looked up.
    EActionLevel actionLevel() const {
        return changeResearchAllocation != 0 ? EActionLevel::DISEASE : EActionLevel::COUNTRY;
    }
    static EActionDiseaseType GetType(EDiseaseType diseaseType);
    static QString GetPath(EDiseaseType diseaseType);
    /// The built-in action file of the type's family; none when the game has no such file.
    static std::optional<QString> GetData(EDiseaseType diseaseType);
    // Gives 0 for a disease that has no entry in the bonus map.
    float GetRandomBonus(const Disease& d) const;
    // Adds f to the entry for the disease's name, starting from 0 when there is none. Diseases
    // with equal names share one entry.
    void IncreaseRandomBonus(const Disease& d, float f);
    std::shared_ptr<GovernmentAction> Duplicate() const {
        // The implicit copy constructor copies the bonuses pointer, not the map, so a failed draw
        // on the copy also raises the chance of the original.
        return std::make_shared<GovernmentAction>(*this);
    }
};

/// The loaded government actions of a world, and the daily choice of one for a country.
class GovernmentActionManager {
public:
    /// An action chosen for a disease.
    struct ActionTaken {
        // Both pointers are plain and own nothing, so they are valid only while the action and the
        // disease are kept elsewhere.
        GovernmentAction* action = nullptr;
        Disease* disease = nullptr;
    };

    // Load order matters to FindAction, which returns the first match. Removing an entry can
    // destroy its action and leave raw pointers to it dangling.
    QList<std::shared_ptr<GovernmentAction>> actions;

    void LoadActions(const QString& actionData, EActionDiseaseType actionType);
    void CheckGovernmentActions(Country& c);
    // Takes the action by non-const reference because a failed draw may raise its bonus. Calling
    // it twice means two draws, so it is not a pure query.
    bool ActionPossible(Country& c, Disease& d, LocalDisease& ld, GovernmentAction& a);
    void PerformGovernmentAction(Country& c, Disease& d, const GovernmentAction& a);
    EActionDiseaseType GetActionType(const Disease& d) const;
    std::shared_ptr<GovernmentAction> FindAction(const QString& name, const Disease& disease) const;

private:
    // Types already passed to LoadActions, whether or not their text held anything.
    QSet<EActionDiseaseType> actionTypesLoaded;
    // Types without an entry, TUTORIAL among them, are treated as STANDARD. The pairs repeat the
    // switch in GovernmentAction::GetType, so a new family has to be added in both places. Being
    // const, the map also rules out assigning one manager to another.
    const std::map<EDiseaseType, EActionDiseaseType> diseaseActionLookup{
        {EDiseaseType::GREVIK, EActionDiseaseType::GREVIK},
        {EDiseaseType::TOLVAN, EActionDiseaseType::TOLVAN},
        {EDiseaseType::FENDOR_FLU, EActionDiseaseType::FENDOR_FLU},
        {EDiseaseType::VAMPIRE, EActionDiseaseType::VAMPIRE}};
};
