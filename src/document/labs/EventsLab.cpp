/*
 * Keeps a scenario's custom events in memory and ties the record of an event to the properties an
 * editor changes. SetEvent loads the properties from the record, and the properties' change
 * handlers run WriteBack, which carries edits the other way. Events refer to one another by name,
 * so made names are checked against the lab's list, and a rename passes from WriteBack to
 * EventRenamed, which updates the triggers and sorts the list. Import turns the text of events.txt
 * into wrapped records; Export writes the records as they stand and gives the popup pictures to a
 * running save.
 */
#include "document/labs/EventsLab.h"
#include "document/CustomScenario.h"
#include "document/labs/OldEventValues.h"
#include "document/labs/ScenarioData.h"
#include "events/EventReferences.h"
#include "events/EventsXml.h"
#include "events/GameEventManager.h"
#include "platform/Log.h"
#include "shell/text/CLocalisationManager.h"

#include <QCollator>
#include <QRandomGenerator>
#include <limits>

using namespace schema;

// The record gets its starting values first, because properties built below take their defaults
// from it. The scenario is set before FreshName runs, since the search for a free name goes
// through the scenario's lab. Disease types come from the scenario's settings when those list
// some, and otherwise from the whole enum, so a new event does not start with an empty list.
CustomEventData::CustomEventData(CustomScenario* owner) {
    scenario = owner;
    event.name = FreshName();
    event.recentEventCounter = 7;
    event.limit = 1;
    event.diseaseCondition = DiseaseCondition{};
    event.diseaseCondition->parameterConditions.emplace();
    event.localCondition = LocalCondition{};
    event.localCondition->parameterConditions.emplace();
    event.typeCondition = TypeCondition{};
    event.eventOutcomes.emplace();
    const auto* settings = owner ? owner->scenarioData.get() : nullptr;
    if (settings && !settings->diseaseType->values.empty()) {
        for (auto t : settings->diseaseType->values)
            event.typeCondition->Add(t);
    } else {
        for (std::size_t i = 0; i < enums::Count<DiseaseType>(); ++i)
            event.typeCondition->Add(enums::FromIndex<DiseaseType>(i));
    }
    // The defaults 7 and 1 repeat the record's starting counter and limit set above, so a change
    // to one belongs in both places.
    Build({
        Section("UI_Event_General_Settings",
                {
                    Text("title").Title("UI_Event_Name").Help("Help_Event_Name").Limit(30).Default(*event.name),
                    Toggle("advancedEditing").Title("UI_Event_Toggle_Advanced").Help("Help_Event_Toggle_Advanced"),
                }),
        Section("UI_Event_Global_Conditions", {Text("id").Hidden().NoExport()}),
        Section("UI_Event_Local_Conditions", {Text("id").Hidden().NoExport()}),
        Section("UI_Event_Outcomes", {Text("id").Hidden().NoExport()}),
        Section("UI_Event_Advanced_Title",
                {
                    Toggle("resetEventCounterWhenFired")
                        .Title("UI_Event_Reset_Event_Counter")
                        .Help("Help_Event_Reset_Event_Counter")
                        .Default(true),
                    // The game keeps both as whole numbers; a field shows exactly what it stores.
                    Integer("recentEventCounter")
                        .Title("UI_Event_Recent_Event_Counter")
                        .Help("Help_Event_Recent_Event_Counter")
                        .Default(7),
                    Integer("timesEventCanTrigger")
                        .Title("UI_Event_Times_Event_Triggers")
                        .Help("Help_Event_Times_Event_Triggers")
                        .Default(1)
                        .With([](IntegerProperty& p) {
                            // The bounds admit -1 and up, and the check below takes out 0, which
                            // leaves -1, 1, 2 and so on.
                            p.minimum = -1;
                            p.maximum = std::numeric_limits<int>::max();
                            p.doesCheckBounds = true;
                            // The game fires an event with a limit of 0 once, as with 1: no author switches one off so.
                            p.customValidate = [](IntegerProperty&, int candidate) { return candidate != 0; };
                        }),
                    Make<DiseaseListProperty>("appliedDiseaseTypes")
                        .Title("UI_Event_Morbex_Trigger_Title")
                        .Help("UI_Event_Morbex_Trigger_Instructions_01")
                        .Default(event.typeCondition->types),
                }),
    });
    // The keys must match those given to Build: the pointers found here are used further down
    // without a null test.
    title = FindProperty<TextProperty>("title");
    // Two events of one name share the game's fired counter, and a trigger on the name means both.
    title->accepts = [this](const QString& name) {
        // Passing this event as the exception keeps its own present name acceptable. With no
        // scenario or lab there is nothing to compare with, and the name is accepted.
        return !scenario || !scenario->eventsLab || !scenario->eventsLab->NameHeldByAnother(name, this);
    };
    advancedEditing = FindProperty<ToggleProperty>("advancedEditing");
    availableDiseases = FindProperty<DiseaseListProperty>("appliedDiseaseTypes");
    resetEventCounterWhenFired = FindProperty<ToggleProperty>("resetEventCounterWhenFired");
    recentEventCounter = FindProperty<IntegerProperty>("recentEventCounter");
    timesEventCanTrigger = FindProperty<IntegerProperty>("timesEventCanTrigger");
    // One handler serves these properties, so a change to one of them rewrites the whole group of
    // fields in the record. The advanced toggle stays out, as WriteBack does not store it.
    for (Property* prop : std::initializer_list<Property*>{title, availableDiseases, resetEventCounterWhenFired,
                                                           recentEventCounter, timesEventCanTrigger})
        handlers.push_back(prop->AddOnChanged([this](Property*) { WriteBack(); }));
    handlers.push_back(advancedEditing->AddOnChanged([this](Property*) {
        // Once advanced, an event stays advanced in the editor.
        if (advancedEditing->value)
            advancedEditing->SetEnabled(false);
    }));
    // SetEvent takes its argument by value, so the record is copied first and the copy is then
    // moved back into it.
    SetEvent(event);
}

// A translated text without "%s" gets one appended, so "New Event" with 42 drawn becomes "New
// Event 42". Without the placeholder FreeName would try the same name at every step.
QString CustomEventData::FreshName() const {
    QString name = CLocalisationManager::GetText(QStringLiteral("UI_New_Event"));
    if (name.isEmpty())
        name = QStringLiteral("UI_New_Event");
    if (!name.contains(QStringLiteral("%s")))
        name += QStringLiteral(" %s");
    return FreeName(name);
}

QString CustomEventData::FreeName(const QString& pattern) const {
    // Triggers and the game's fired counters go by name, so a made name skips to the next number no event holds.
    const EventsLab* lab = scenario ? scenario->eventsLab.get() : nullptr;
    const int drawn = EventsLab::DrawNumber(EventsLab::madeNumbers);
    // The search wraps round: if 999998 is drawn and its name is held, step 1 gives 999999 %
    // 999999 = 0. After madeNumbers steps each number has been tried once, and the next name is
    // returned even if it is held, which ends the loop.
    for (int step = 0;; ++step) {
        QString name = pattern;
        name.replace(QStringLiteral("%s"), QString::number((drawn + step) % EventsLab::madeNumbers));
        if (!lab || step >= EventsLab::madeNumbers || !lab->NameHeldByAnother(name, this))
            return name;
    }
}

void CustomEventData::WriteBack() {
    const QString before = event.name.value_or(QString());
    // The record takes the new name before the lab hears of it. EventRenamed asks whether some
    // event still holds the old name; if this one did, the triggers would be left on the old name.
    event.name = title->GetValue();
    if (before != *event.name && scenario && scenario->eventsLab)
        scenario->eventsLab->EventRenamed(before, *event.name);
    // Starting from an empty condition drops the types that were deselected.
    event.typeCondition = TypeCondition{};
    for (auto t : availableDiseases->values)
        event.typeCondition->Add(t);
    event.resetRecentEventCounter = resetEventCounterWhenFired->value;
    event.recentEventCounter = recentEventCounter->value;
    event.limit = timesEventCanTrigger->value;
}

// The loading has to stay silent: a WriteBack set off after the first property would overwrite the
// new record with values the other properties still hold from the previous event.
void CustomEventData::SetEvent(GameEvent read) {
    event = std::move(read);
    // A file may leave these out; they count as empty.
    if (!event.typeCondition)
        event.typeCondition = TypeCondition{};
    if (!event.eventOutcomes)
        event.eventOutcomes.emplace();
    title->ImportValue(event.name.value_or(QString()));
    resetEventCounterWhenFired->value = event.resetRecentEventCounter;
    recentEventCounter->value = event.recentEventCounter;
    timesEventCanTrigger->value = event.limit;
    availableDiseases->values = event.typeCondition->types;
    // The content counts as well as the flag, so a record with an IF outcome opens as advanced
    // even when its flag is unset.
    advancedEditing->value = event.advancedEvent || NeedsAdvancedEditing(event);
}

// Just the outermost condition nodes are looked at: an OR nested inside another node does not
// count, nor does an OR with a single child. Absent lists count as needing nothing.
bool CustomEventData::NeedsAdvancedEditing(const GameEvent& event) {
    if (event.eventOutcomes)
        for (const auto& outcome : *event.eventOutcomes)
            if (outcome.logicalOp == ELogicalOp::IF)
                return true;
    const auto hasTopLevelOr = [](const std::optional<std::vector<ParameterCondition>>& conditions) {
        if (conditions)
            for (const auto& node : *conditions)
                if (node.combinationOperation == ECombinationOp::OR && node.parameterConditions &&
                    node.parameterConditions->size() >= 2)
                    return true;
        return false;
    };
    return (event.diseaseCondition && hasTopLevelOr(event.diseaseCondition->parameterConditions)) ||
           (event.localCondition && hasTopLevelOr(event.localCondition->parameterConditions));
}

std::unique_ptr<CustomEventData> CustomEventData::Clone() {
    auto copy = std::make_unique<CustomEventData>(scenario);
    GameEvent copied = event.Clone();
    // The number is put behind the copy's own made name, not the source's: "New Event 5" with 12
    // drawn becomes "New Event 512".
    copied.name = copy->FreeName(copy->event.name.value_or(QString()) + QStringLiteral("%s"));
    copy->SetEvent(std::move(copied));
    return copy;
}

void CustomEventData::Export() {
    event.resetRecentEventCounter = resetEventCounterWhenFired->value;
    event.recentEventCounter = recentEventCounter->value;
    event.limit = timesEventCanTrigger->value;
}

std::function<int(int)> EventsLab::DrawNumber = [](int bound) {
    return int(QRandomGenerator::global()->bounded(bound));
};

void EventsLab::Init(CustomScenario* owner) {
    Lab::Init(owner);
    type = Type::EventsLab;
    defaultEventsData = std::make_unique<DefaultEventsData>();
    defaultEventsData->Init(owner);
}

void EventsLab::Import(const QString& content) {
    GameEventManager manager([] { return std::optional<QString>(QString()); });
    QString error;
    // Parsing ends before the present events are cleared, so a failed read throws with the list
    // unchanged.
    if (!manager.LoadEvents(content, EEventDiseaseType::STANDARD, false, std::nullopt, &error))
        throw labtext::ParseError(QStringLiteral("events.txt cannot be read: ") + error);
    events.clear();
    // Mending comes before the wrapping, so that the properties are loaded from the mended values.
    oldeventvalues::Mend(manager.events);
    for (const auto& read : manager.events) {
        auto data = std::make_unique<CustomEventData>(scenario);
        data->SetEvent(*read);
        events.push_back(std::move(data));
    }
}

// Outside a save just the text is made. During one, the bytes of each popup picture go into the
// session under the picture's name, so events that share a picture share one entry; a picture the
// store does not hold is skipped.
QString EventsLab::Export() {
    std::vector<const GameEvent*> all;
    SaveSession* session = scenario ? scenario->saving : nullptr;
    for (const auto& data : events) {
        const GameEvent& event = data->customEvent();
        if (session && event.eventOutcomes)
            for (const auto& outcome : *event.eventOutcomes)
                if (outcome.popupIcon && ImageStore::IsImageName(*outcome.popupIcon))
                    if (auto bytes = scenario->images.Bytes(*outcome.popupIcon))
                        session->images[*outcome.popupIcon] = *bytes;
        all.push_back(&event);
    }
    return QString::fromUtf8(eventsxml::Write(all));
}

// The event goes to the end of the list and stays there until the next sort. The returned pointer
// survives sorting and growth, because the list moves owning pointers and not the events, but it
// ends with the event's deletion.
CustomEventData* EventsLab::AddNewEvent() {
    events.push_back(std::make_unique<CustomEventData>(scenario));
    if (scenario)
        scenario->SetDirty();
    return events.back().get();
}

CustomEventData* EventsLab::DuplicateEvent(CustomEventData& existing) {
    events.push_back(existing.Clone());
    if (scenario)
        scenario->SetDirty();
    return events.back().get();
}

// An unknown or null pointer changes nothing and leaves the scenario unmarked. Triggers of other
// events on the deleted name are not touched.
void EventsLab::DeleteEvent(const CustomEventData* doomed) {
    auto it = std::find_if(events.begin(), events.end(), [doomed](const auto& e) { return e.get() == doomed; });
    if (it == events.end())
        return;
    events.erase(it);
    if (scenario)
        scenario->SetDirty();
}

void EventsLab::DeleteAllEvents() {
    events.clear();
    if (scenario)
        scenario->SetDirty();
}

// The collator's locale is fixed, so the order does not follow the language of the user's system.
void EventsLab::SortByTitle() {
    const QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
    std::stable_sort(events.begin(), events.end(), [&collator](const auto& a, const auto& b) {
        return collator.compare(a->title->value, b->title->value) < 0;
    });
}

// Expects the renamed event to hold its new name already. The sort runs whether or not triggers
// were changed.
void EventsLab::EventRenamed(const QString& from, const QString& to) {
    // When another event still holds the old name (a file from elsewhere may give two events one name), the
    // triggers on it name that one and stay.
    if (!NameHeldByAnother(from, nullptr))
        for (const auto& data : events)
            eventreferences::Rename(data->customEvent(), from, to);
    SortByTitle();
}

// An event whose record has no name matches nothing, not even an empty string. A null exception
// makes the whole list count.
bool EventsLab::NameHeldByAnother(const QString& name, const CustomEventData* except) const {
    // The game tells events apart by their names as they are, letter case included.
    return std::any_of(events.begin(), events.end(),
                       [&](const auto& data) { return data.get() != except && data->customEvent().name == name; });
}

// The id is the event's name. The search runs from the end, so among events named A, B, A the
// third is found for "A"; null means that none matches.
CustomEventData* EventsLab::FindEventById(const QString& id) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if ((*it)->customEvent().name == id)
            return it->get();
    return nullptr;
}

// A name that is not an image name is logged but not stored.
void EventsLab::AddNewsTexture(const QImage& texture, const QString& name) {
    qCDebug(logDocument).noquote() << "---newsTexture:" << texture.size() << ", name:" + name;
    if (scenario && ImageStore::IsImageName(name))
        scenario->images.Put(name, texture);
}
