#pragma once
#include "editor/pools/PooledRow.h"
#include "platform/Multicast.h"

struct LabSubSection;

/// A button of a page's side menu: one group of the page, its title and whether it is the group shown. A tap only
/// tells the window that placed it, with the button; the window decides what is shown.
class UIScenarioEditor_MenuButton : public PooledRow {
    Q_OBJECT

public:
    UIScenarioEditor_MenuButton(QQmlComponent& look, QQuickItem* parent) : PooledRow(look, parent) {}

    void Init(const LabSubSection* subSection, bool isSelected);
    void Refresh();
    void ToggleSelected(bool isOn);
    void Click() override { onClick.Raise(this); }
    void Reset() override { onClick = {}; }

    /// The group the button stands for; it belongs to the record of the page.
    const LabSubSection* SubSection() const { return subSection; }

    Multicast<UIScenarioEditor_MenuButton*> onClick;

private:
    const LabSubSection* subSection = nullptr;
};

// The menus of the lab page, of the technology, country and government-action pages, of the event window and of
// its outcome-condition overlay each have a pool of buttons of their own.
class UIScenarioEditor_LabMenuButton : public UIScenarioEditor_MenuButton {
    Q_OBJECT

public:
    using UIScenarioEditor_MenuButton::UIScenarioEditor_MenuButton;
};
class UIScenarioEditor_TechMenuButton : public UIScenarioEditor_MenuButton {
    Q_OBJECT

public:
    using UIScenarioEditor_MenuButton::UIScenarioEditor_MenuButton;
};
class UIScenarioEditor_CountryMenuButton : public UIScenarioEditor_MenuButton {
    Q_OBJECT

public:
    using UIScenarioEditor_MenuButton::UIScenarioEditor_MenuButton;
};
class UIScenarioEditor_GovActionMenuButton : public UIScenarioEditor_MenuButton {
    Q_OBJECT

public:
    using UIScenarioEditor_MenuButton::UIScenarioEditor_MenuButton;
};
class UIScenarioEditor_EventMenuButton : public UIScenarioEditor_MenuButton {
    Q_OBJECT

public:
    using UIScenarioEditor_MenuButton::UIScenarioEditor_MenuButton;
};
class UIScenarioEditor_EventSubMenuButton : public UIScenarioEditor_MenuButton {
    Q_OBJECT

public:
    using UIScenarioEditor_MenuButton::UIScenarioEditor_MenuButton;
};
