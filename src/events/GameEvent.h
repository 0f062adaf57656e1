#pragma once
#include "events/EventOutcome.h"

/// One scripted event: who it is for, its conditions and its chain of outcomes.
struct GameEvent {
    using EEventDiseaseType = ::EEventDiseaseType;
    using EEventEditType = ::EEventEditType;
    using EEventScenarioType = ::EEventScenarioType;

    /// Retired when the disease plays a speed run or shows no extra popups.
    bool tutorial = false;
    /// Writes the evaluation's trace lines to the debug log.
    bool debug = false;
    /// Run time only: the firing limit was reached, or the tutorial event retired.
    bool finished = false;
    /// Run time only: the author chose advanced editing.
    bool advancedEvent = false;
    /// The event may run only while the disease's recent-event counter is greater than this.
    std::int32_t recentEventCounter = 0;
    bool resetRecentEventCounter = true;
    /// The event's key: the index of loaded events, the key of fired counters, what other events refer to.
    std::optional<QString> name;
    EEventEditType editable = EEventEditType::HIDDEN;
    EEventScenarioType scenarios = EEventScenarioType::ALL;
    /// "Empty": only while the disease has no scenario; another name: only in that scenario.
    std::optional<QString> requireScenario;
    std::optional<QString> tutorialComplete;
    /// Firings per disease: negative is unlimited, 0 or 1 once, N at most N times.
    std::int32_t limit = 0;
    std::optional<TypeCondition> typeCondition;
    std::optional<DiseaseCondition> diseaseCondition;
    std::optional<CountryCondition> countryCondition;
    std::optional<LocalCondition> localCondition;
    std::optional<std::vector<EventOutcome>> eventOutcomes;

    /// A copy made by writing the event alone and reading it back: the run-time flags are not copied, and the copy
    /// follows the reading rules (an empty flat list comes back absent, an absent growable list empty).
    GameEvent Clone() const;
};

/// The content of one events file.
struct AllEvents {
    std::optional<std::vector<GameEvent>> gameEvents;
};

/// A record of the world's pool of dynamic news; not part of the events file.
struct DynamicNewsItem {
    QString id;
    std::int32_t reference = 0;
    QString title;
    QString content;
    /// Also raises a popup.
    bool popup = false;
    QString icon;
    std::int32_t priority = 0;
    QString group;
    QString moreinfo;
};

/// The same nine fields as DynamicNewsItem; nothing uses it.
struct DynamicPopupItem : DynamicNewsItem {};
