/*
 * Answers the event trees' questions about variables, countries and triggers from the built-in
 * catalogue and the scenario being edited. Reload indexes the catalogue by name and target;
 * FindVariable turns an entry into an EventVariableInfo and caches it. Reload and SetScenario both
 * empty that cache, because the country choices in it depend on the scenario. The scenario is held
 * weakly and locked anew for each lookup, so one that has closed leads to the master country list
 * or an empty title.
 */
#include "event_editor/windows/EventCatalogueContext.h"

#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/EventVariable.h"
#include "document/labs/EventsLab.h"
#include "document/labs/Tech.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ValueProperties.h"
#include "shell/text/CLocalisationManager.h"

namespace {
// The slash lets Entry get the name back out of a key: section 0 of "name/target" is "name".
QString Key(const QString& name, const QString& targetName) {
    return name + u'/' + targetName;
}
} // namespace

EventCatalogueContext::EventCatalogueContext(std::weak_ptr<CustomScenario> scenario) : scenario(std::move(scenario)) {
    Reload();
}

// The index holds bare pointers that the catalogue owns, so it must be rebuilt whenever the
// catalogue's entries are replaced. The infos go too, since they were derived from those entries.
void EventCatalogueContext::Reload() {
    byKey.clear();
    infos.clear();
    for (const auto& variable : EventVariableCatalogue::Sorted())
        byKey.insert(Key(variable->CamelCaseID(), enums::Text(variable->ReflectionTarget())), variable.get());
}

// The exact key is tried first. The scan by name alone runs only for an empty or SELF target, so a
// known name with some other, wrong target gives null.
EventVariable* EventCatalogueContext::Entry(const QString& name, const QString& targetName) const {
    if (EventVariable* found = byKey.value(Key(name, targetName)))
        return found;
    // A tree written without a target (an assignment read from an old file) still names its variable.
    if (targetName.isEmpty() || targetName == u"SELF")
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
            if (it.key().section(u'/', 0, 0) == name)
                return it.value();
    return nullptr;
}

std::optional<EventVariableInfo> EventCatalogueContext::FindVariable(const QString& name,
                                                                     const QString& targetName) const {
    // The cache uses the key that was asked for, not the key of the entry found, so the same
    // variable asked for with "" and with "SELF" is stored twice. Misses are not cached.
    const QString key = Key(name, targetName);
    if (const auto cached = infos.constFind(key); cached != infos.constEnd())
        return *cached;
    EventVariable* variable = Entry(name, targetName);
    if (!variable)
        return std::nullopt;
    EventVariableInfo info;
    info.target = variable->ReflectionTarget();
    info.number = variable->NumberType();
    info.title = variable->variableString;
    const auto type = variable->Type();
    // A missing type, or one of another kind, leaves the storage at its default.
    if (type && type->kind == ValueKind::Int)
        info.storage = EventVariableInfo::Storage::Int;
    else if (type && type->kind == ValueKind::Long)
        info.storage = EventVariableInfo::Storage::Long;
    else if (type && type->kind == ValueKind::Float)
        info.storage = EventVariableInfo::Storage::Float;
    // A variable counts as a flag by its appearance or by its type. One that looks like a bool but
    // has a number type is marked as stored as a number; a true Bool type is not.
    info.flag = variable->appearance == u"bool" || (type && type->kind == ValueKind::Bool);
    info.flagStoredAsNumber = variable->appearance == u"bool" && type && type->IsNumber();
    if (info.flag && !variable->outcomeToggleDescription.isEmpty() && variable->ToggleLabels().size() == 2)
        info.toggleLabels = variable->ToggleLabels();
    info.nullary = variable->outcomeNoExpression == u"1";
    const QString list = variable->outcomeListData;
    // These choices come from the scenario, so they go stale when it is swapped.
    if (list == u"country") {
        info.country = true;
        const auto owner = scenario.lock();
        if (owner && owner->worldLab)
            for (const auto& country : owner->worldLab->countries)
                info.options << country->id->value;
        else
            for (const auto& country : WorldLab::masterCountries)
                info.options << country->id->value;
    } else if (!list.isEmpty() && type && type->IsEnumeration()) {
        // For an enumeration the list data only has to be non-empty; the choices are the type's
        // own member names. A string_view need not end in a null, so its size is passed along.
        for (std::string_view member : type->enumNames)
            info.options << QString::fromUtf8(member.data(), static_cast<qsizetype>(member.size()));
    } else if (!list.isEmpty()) {
        // Blank parts are dropped and the rest trimmed: "a, ,b" gives "a" and "b".
        for (const QString& part : list.split(u','))
            if (!part.trimmed().isEmpty())
                info.options << part.trimmed();
    }
    infos.insert(key, info);
    return info;
}

QString EventCatalogueContext::CountryTitle(const QString& id) const {
    const auto owner = scenario.lock();
    // The master list is asked only when there is no world lab. An id that the scenario's own
    // world lacks therefore gets an empty title, not the master's.
    const CountryData* country = owner && owner->worldLab ? owner->worldLab->FindCountryById(id) : nullptr;
    if (!country && !(owner && owner->worldLab))
        country = WorldLab::FindCountry(id);
    return country ? CLocalisationManager::GetText(country->title->value, true) : QString();
}

QString EventCatalogueContext::TriggerTitle(const QString& kind, const QString& id) const {
    return TriggerTitleIn(scenario.lock().get(), kind, id);
}

// A kind other than "tech" is looked up as an event. A technology's title goes through
// localisation, while an event's is returned as stored.
QString EventCatalogueContext::TriggerTitleIn(const CustomScenario* scenario, const QString& kind, const QString& id) {
    if (!scenario)
        return {};
    if (kind == u"tech") {
        const Tech* tech = DiseaseLab::GetTechById(scenario->diseaseLab.get(), id);
        return tech ? CLocalisationManager::GetText(tech->title->value, true) : QString();
    }
    const CustomEventData* event = scenario->eventsLab ? scenario->eventsLab->FindEventById(id) : nullptr;
    return event ? event->title->value : QString();
}

QString EventCatalogueContext::TriggerText(const QString& kind, const QString& id) const {
    return TriggerTextIn(scenario.lock().get(), kind, id);
}

QString EventCatalogueContext::TriggerTextIn(const CustomScenario* scenario, const QString& kind, const QString& id) {
    const QString title = TriggerTitleIn(scenario, kind, id);
    if (!title.isEmpty())
        return title;
    return CLocalisationManager::GetText(QStringLiteral("UI_Event_Trigger_Missing")).replace(QStringLiteral("{0}"), id);
}

QString EventCatalogueContext::EmptyText() const {
    return CLocalisationManager::GetText(QStringLiteral("UI_Event_Not_Set"));
}
