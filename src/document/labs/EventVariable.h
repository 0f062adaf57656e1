#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "document/properties/DiseaseType.h"
#include "events/EventEnums.h"
#include "model/vocabulary/DataListMembers.h"
#include "model/vocabulary/Members.h"

/// One quantity of the game model that events may test, compute with or change, read from the built-in variable
/// list. It resolves its member by name against the model's member lists; no model object is made.
class EventVariable {
public:
    static const DataListMembers<EventVariable>& DataListFields();

    QString id;
    QString variable;
    QString iosMap;
    std::int32_t include = 0;
    QString appearance;
    QString file;
    QString diseaseType;
    std::int32_t condition = 0;
    std::int32_t outcome = 0;
    std::int32_t expression = 0;
    QString conditionOperations;
    QString outcomeNoExpression;
    QString outcomeOperations;
    QString outcomeToggleDescription;
    QString outcomeListData;
    QString category;
    QString complexity;
    QString variableString;
    QString tooltip;
    QString lastTranslation;
    bool isProperty = true;
    bool isField = true;

    /// What an outcome writes to a variable that takes no value (`outcomeNoExpression` "1"): the game acts only
    /// when it is set to true.
    static QString NoValueSetting() { return QStringLiteral("True"); }

    bool Include() const { return include != 0; }
    /// The model's name for the list's: a Country's "name" is its "id".
    QString pcID() const;
    /// The member name looked up on the model.
    QString CamelCaseID() const;
    const Member* PropertyInfo();
    const Member* FieldInfo();
    /// The class the member was found on: a field of the main class, then of its fallback, then a property.
    const ClassInfo* DeclaringClass();
    EReflectionTarget ReflectionTarget();
    std::optional<TypeInfo> Type();
    bool NumberType();
    QStringList ToggleLabels() const { return outcomeToggleDescription.split(u','); }
    std::vector<DiseaseType> DiseaseTypes() const;

private:
    const ClassInfo* MainClass() const;
    const ClassInfo* FallbackClass() const;

    const Member* prop = nullptr;
    const Member* field = nullptr;
    const ClassInfo* declaringClass = nullptr;
};

/// The catalogue of event variables: the kept entries sorted by category and id, and keyed by member name and
/// target ("infectiousness/DISEASE"). Filled once at boot.
class EventVariableCatalogue {
public:
    /// Reads the section "variables" of a data list; entries whose include is not 1 are dropped.
    static void Load(const QString& dataList);
    static const std::vector<std::shared_ptr<EventVariable>>& Sorted() { return sorted; }
    /// The entry of a member name and a target name; null (logged) when there is none, null quietly for no name.
    static EventVariable* Get(const QString& varName, const QString& scopeName);

private:
    static std::vector<std::shared_ptr<EventVariable>> sorted;
    static std::map<QString, std::shared_ptr<EventVariable>> byKey;
};
