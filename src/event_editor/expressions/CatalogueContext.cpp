/*
 * Answers questions about event variables and countries for the syntax trees. Variables are found
 * in the sorted catalogue and described afresh at each request: number or flag, how a flag is
 * stored, and which values may be chosen. Countries come from the current scenario's world lab
 * when it has one and from the built-in list otherwise, and lookup and listing follow the same
 * rule so that they agree.
 */
#include "event_editor/expressions/CatalogueContext.h"

#include "document/CustomScenario.h"
#include "document/labs/CountryData.h"
#include "document/labs/EventVariable.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ValueProperties.h"
#include "editor/pickers/PickerSupport.h"
#include "model/vocabulary/Enumerations.h"
#include "shell/text/CLocalisationManager.h"

#include <algorithm>

namespace {
const CountryData* FindCountry(const QString& id) {
    CustomScenario* scenario = pickers::Current();
    // A present world lab has the last word. An id that it lacks is not looked up among the
    // built-in countries.
    if (scenario && scenario->worldLab)
        return scenario->worldLab->FindCountryById(id);
    return WorldLab::FindCountry(id);
}

bool IsCountryVariable(const EventVariable& variable) {
    return variable.file == u"Country" || variable.file == u"country";
}

// The members of an enumeration named by a list entry, either plainly or as the class that declares it, a dot and
// its own name.
QStringList EnumerationNames(EventVariable& variable) {
    const auto type = variable.Type();
    if (!type || !type->IsEnumeration())
        return {};
    // Keeps what follows the last dot, so "Outer.Kind" gives "Kind" and a plain "Kind" stays
    // whole. A name that differs from the variable's own type gives an empty list, which Describe
    // takes as a sign to read the entry as literal words.
    const QString wanted = variable.outcomeListData.section(u'.', -1);
    const QString declared = QString::fromLatin1(type->name.data(), static_cast<qsizetype>(type->name.size()));
    if (wanted != declared)
        return {};
    QStringList names;
    for (const std::string_view name : type->enumNames)
        names << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    return names;
}
} // namespace

// Both the name and the target must match, since the same name may occur on more than one target.
// The catalogue is walked from the start and the first match is returned, or null. The catalogue
// keeps ownership of the entry.
EventVariable* CatalogueContext::Find(const QString& name, const QString& targetName) {
    if (name.isEmpty())
        return nullptr;
    for (const auto& entry : EventVariableCatalogue::Sorted())
        if (entry->CamelCaseID() == name && enums::Text(entry->ReflectionTarget()) == targetName)
            return entry.get();
    return nullptr;
}

EventVariableInfo CatalogueContext::Describe(EventVariable& variable) {
    EventVariableInfo info;
    info.target = variable.ReflectionTarget();
    info.number = variable.NumberType();
    info.title = variable.variableString;
    const auto type = variable.Type();
    const bool boolType = type && type->kind == ValueKind::Bool;
    // A number type rules out a flag. Otherwise either a Bool type or the appearance "bool" makes
    // one, and the second case can have a numeric type underneath, which flagStoredAsInt records.
    info.flag = !info.number && (boolType || variable.appearance == u"bool");
    info.flagStoredAsInt = info.flag && type && type->IsNumber();
    info.nullary = variable.outcomeNoExpression == u"1";
    info.country = variable.outcomeListData == u"country";
    // The sources of options are tried in order: the countries, then the members of an
    // enumeration, then the list data split at commas, where "a, b,,c" gives a, b and c. A flag
    // that is not a country gets no options.
    if (info.country)
        info.options = CountryIds();
    else if (!info.flag && !variable.outcomeListData.isEmpty()) {
        info.options = EnumerationNames(variable);
        if (info.options.isEmpty())
            for (const QString& word : variable.outcomeListData.split(u',', Qt::SkipEmptyParts))
                info.options << word.trimmed();
    }
    return info;
}

std::optional<EventVariableInfo> CatalogueContext::FindVariable(const QString& name, const QString& targetName) const {
    if (EventVariable* variable = Find(name, targetName))
        return Describe(*variable);
    return std::nullopt;
}

QString CatalogueContext::CountryTitle(const QString& id) const {
    const CountryData* country = FindCountry(id);
    return country ? pickers::Title(country->title) : QString();
}

QStringList CatalogueContext::CountryIds() {
    std::vector<std::pair<QString, QString>> countries;
    CustomScenario* scenario = pickers::Current();
    const WorldLab::Countries& all =
        scenario && scenario->worldLab ? scenario->worldLab->countries : WorldLab::masterCountries;
    // Entries without a country or an id are left out, as there would be nothing to store for
    // them.
    for (const auto& country : all)
        if (country && country->id)
            countries.emplace_back(pickers::Title(country->title), country->id->value);
    // Titles are compared with the pickers' own ordering. The sort is stable, so countries with
    // equal titles keep the order they had in the source list.
    std::stable_sort(countries.begin(), countries.end(),
                     [](const auto& a, const auto& b) { return pickers::TitleOrder().compare(a.first, b.first) < 0; });
    QStringList ids;
    for (const auto& [title, id] : countries)
        ids << id;
    return ids;
}

// The outcome value must be above 0 in every case. A variable of a country needs a local event as
// well, while other variables may be changed in either sort of event.
bool CatalogueContext::Assignable(const EventVariable& variable, bool eventIsLocal) {
    return variable.outcome > 0 && (eventIsLocal || !IsCountryVariable(variable));
}
