#pragma once
#include <QStringList>

#include "document/labs/Lab.h"
#include "document/properties/Schema.h"

/// Which categories of the game's built-in events stay on in the scenario. Its state is scenario.txt's
/// scen_default_events; it has no file of its own.
class DefaultEventsData : public Lab {
public:
    DefaultEventsData();
    void Init(CustomScenario* owner) override;
    void Import(const QString&) override {}
    QString Export() override { return {}; }

    void PopulateDefaultEvents(const QString& ids);
    bool IsDefaultEventOn(const QString& id) const { return currentDefaultEvents.contains(id); }
    /// Switching on what is on, or off what is off, changes nothing.
    void ToggleDefaultEvent(const QString& id, bool isOn);
    QString GetCurrentDefaultEvents() const;

    QStringList allDefaultEvents;
    QStringList allDefaultEventTextIds;
    QStringList allDefaultEventHelpIds;
    QStringList currentDefaultEvents;

private:
    std::vector<Subscription> handlers;
};

/// The popup and news-ticker part of one event outcome, as the news trigger window edits it; never saved.
class NewsTriggerData : public Lab {
public:
    void Init(CustomScenario* owner) override;
    QString Export() override { return {}; }

    ToggleProperty* triggerPopup = nullptr;
    TextProperty* popupTitle = nullptr;
    LongTextProperty* popupText = nullptr;
    IconProperty* popupIcon = nullptr;
    ToggleProperty* triggerNewsBarItem = nullptr;
    NewsPriorityProperty* newsColour = nullptr;
    LongTextProperty* newsContent = nullptr;
};
