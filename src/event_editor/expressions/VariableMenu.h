#pragma once
#include "event_editor/expressions/EventEditorWidgets.h"

#include <vector>

class AutoTranslateLabel;
class EventVariable;

// An older variable chooser of categories with switches, which no screen builds: the variable browser took its
// place. Its parts still filter rows by place, disease type and switch.

/// Which list the menu chooses for.
class VariableMenu : public QQuickItem {
    Q_OBJECT

public:
    enum class Scope { Local = 0, Global = 1, Outcome = 2 };
    using QQuickItem::QQuickItem;

    Scope scope = Scope::Local;
};

/// One variable of the menu with its switch.
class VariableSelectRow : public QQuickItem {
    Q_OBJECT

public:
    using QQuickItem::QQuickItem;

    void Configure(EventVariable* chosen);
    EventVariable* Variable() const { return variable; }
    /// Shown when it suits the place, the scenario's disease types and its category's switch.
    bool GetVisibility() const { return IsScope && IsType && IsActive; }
    void SetVisibility() { setVisible(GetVisibility()); }
    /// Whether its shown name contains the text, ignoring case.
    bool Match(const QString& text) const;
    void SetSelected(bool selected);
    void OnToggleChange() {}

    AutoTranslateLabel* label = nullptr;
    UIScenarioEditor_Comp_Event_Toggle* toggle = nullptr;
    bool IsScope = false;
    bool IsType = false;
    bool IsActive = false;

private:
    EventVariable* variable = nullptr;
};

/// A category of the menu: a switch that shows or hides its rows.
class VariableSelectCategory : public QQuickItem {
    Q_OBJECT

public:
    using QQuickItem::QQuickItem;

    void Configure(const QString& name);
    void AddRow(VariableSelectRow* row) { contents.push_back(row); }
    bool IsVisible() const { return isVisible(); }
    void SetVisible(bool on) { setVisible(on); }
    /// Shown while one of its rows is switched on; `clearToggle` switches the category off first.
    void UpdateVisibility(bool clearToggle);
    /// Follows the category's switch and the scenario's disease types on every row.
    void UpdateContents();

    AutoTranslateLabel* labelTranslate = nullptr;
    UIScenarioEditor_Comp_Event_Toggle* toggle = nullptr;
    const QString& Category() const { return category; }

private:
    std::vector<VariableSelectRow*> contents;
    QString category;
};
