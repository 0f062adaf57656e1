#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "document/labs/DefaultEventsData.h"
#include "document/labs/Lab.h"
#include "document/properties/Schema.h"
#include "events/GameEvent.h"

/// One custom event: its name, counters, disease types and editing mode, wrapped around the event record that
/// events.txt holds. The record is kept current by the properties' change handlers.
class CustomEventData : public PropertyRecord {
public:
    explicit CustomEventData(CustomScenario* owner);
    /// Wraps a read event; silent, as reading is.
    void SetEvent(GameEvent event);
    const GameEvent& customEvent() const { return event; }
    GameEvent& customEvent() { return event; }
    bool isSimpleMode() const { return !advancedEditing->value; }
    /// A deep copy of the event under a fresh name, for the same scenario.
    std::unique_ptr<CustomEventData> Clone();
    /// Whether the event needs the advanced editor: an IF outcome, or a top-level OR of two or more conditions.
    static bool NeedsAdvancedEditing(const GameEvent& event);
    void SetAdvancedMode() { advancedEditing->value = true; }
    void SetSimpleMode() { advancedEditing->value = false; }
    void RefreshAdvancedToggle() { advancedEditing->SetValue(NeedsAdvancedEditing(event)); }
    /// Copies the counters into the event.
    void Export();

    TextProperty* title = nullptr;
    ToggleProperty* advancedEditing = nullptr;
    DiseaseListProperty* availableDiseases = nullptr;

private:
    QString FreshName() const;
    /// `pattern` with its "%s" as a random number, or the next one after it that leaves no other event this name.
    QString FreeName(const QString& pattern) const;
    void WriteBack();

    GameEvent event;
    ToggleProperty* resetEventCounterWhenFired = nullptr;
    IntegerProperty* recentEventCounter = nullptr;
    IntegerProperty* timesEventCanTrigger = nullptr;
    std::vector<Subscription> handlers;
};

/// The scenario's custom events (events.txt) and its default-event settings. The pictures of the events' popups
/// live in the scenario's image store until a save writes them.
class EventsLab : public Lab {
public:
    void Init(CustomScenario* owner) override;
    /// Reads events.txt; a document that cannot be read is a labtext::ParseError, so that the folder is not
    /// taken for one without events.
    void Import(const QString& content) override;
    QString Export() override;

    CustomEventData* AddNewEvent();
    CustomEventData* DuplicateEvent(CustomEventData& existing);
    void DeleteEvent(const CustomEventData* doomed);
    void DeleteAllEvents();
    CustomEventData* FindEventById(const QString& id) const;
    /// The stored order, which the game plays: by title, equal titles as they were.
    void SortByTitle();
    /// Every event's triggers follow a renamed event, and the stored order its new title.
    void EventRenamed(const QString& from, const QString& to);
    /// Whether an event other than `except` is named `name`.
    bool NameHeldByAnother(const QString& name, const CustomEventData* except) const;
    /// Keeps a picked popup picture under its file name until the next save.
    void AddNewsTexture(const QImage& texture, const QString& name);

    std::vector<std::unique_ptr<CustomEventData>> events;
    std::unique_ptr<DefaultEventsData> defaultEventsData;

    /// The numbers of made event names run from 0 below this.
    static constexpr int madeNumbers = 999999;
    /// Draws the number of a made name, below the bound; a test may pin it.
    static std::function<int(int)> DrawNumber;
};
