#pragma once
#include "document/labs/WorldLab.h"
#include "editor/pools/PooledRow.h"
#include "platform/Multicast.h"

class CountryData;
class GovAction;
class Tech;

/// A row of the technology list and of the technology picker: the technology's title, translated when it is a
/// tag. A tap flips the row's own mark first, then tells the window, which may mark it again.
class UIScenarioEditor_TechItem : public PooledRow {
    Q_OBJECT

public:
    UIScenarioEditor_TechItem(QQmlComponent& look, QQuickItem* parent) : PooledRow(look, parent) {}

    void Init(Tech* tech, bool isSelected);
    void Refresh();
    void SetSelected(bool value);
    void Click() override;
    void Reset() override { onClick = {}; }

    /// The technology shown; it belongs to the scenario or to the built-in list.
    Tech* GetTech() const { return tech; }

    Multicast<UIScenarioEditor_TechItem*> onClick;

private:
    Tech* tech = nullptr;
};

/// A row of the world map's list: the country's title, and on the route views its number of routes of that kind,
/// counted again at every redraw. A tap flips the row's own mark first, then tells the window with the country.
class UIScenarioEditor_CountryItem : public PooledRow {
    Q_OBJECT

public:
    UIScenarioEditor_CountryItem(QQmlComponent& look, QQuickItem* parent) : PooledRow(look, parent) {}

    void Init(CountryData* country, bool isSelected, WorldLab::SubType worldLabSubType);
    void Refresh();
    void SetSelected(bool value);
    void Click() override;
    void Reset() override { onClick = {}; }

    CountryData* Country() const { return country; }
    /// The country's title, with " (" + its number of routes + ")" on a route view when it has any.
    static QString Text(WorldLab* world, const CountryData& country, WorldLab::SubType subType);

    Multicast<CountryData*> onClick;

private:
    CountryData* country = nullptr;
    WorldLab::SubType worldLabSubType = WorldLab::SubType::Countries;
};

/// A row of the government-action list and picker: the action's title, translated when it is a tag, and its
/// place in the list. A tap only tells the window, which decides what is chosen.
class UIScenarioEditor_GovActionItem : public PooledRow {
    Q_OBJECT

public:
    UIScenarioEditor_GovActionItem(QQmlComponent& look, QQuickItem* parent) : PooledRow(look, parent) {}

    void Init(int index, GovAction* govAction, bool isSelected);
    void Refresh();
    void ToggleSelected(bool isOn);
    void Click() override { onClick.Raise(this); }
    void Reset() override { onClick = {}; }

    GovAction* GetGovAction() const { return govAction; }

    int index = 0;
    Multicast<UIScenarioEditor_GovActionItem*> onClick;

private:
    GovAction* govAction = nullptr;
};
