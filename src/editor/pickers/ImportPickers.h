#pragma once
#include "editor/EditorParams.h"
#include "editor/pickers/UIScenarioEditor_ListPicker_Window.h"

/// A picker of one built-in item to copy into the scenario: rows by title, the one tapped last chosen and marked,
/// and an Import button, idle until a row is chosen, that hands the chosen master item to the opener and closes.
/// Tapping the chosen row again keeps it chosen.
class UIScenarioEditor_ImportPicker_Window : public UIScenarioEditor_ListPicker_Window {
    Q_OBJECT
    Q_PROPERTY(bool canImport READ CanImport NOTIFY drawn)

public:
    using UIScenarioEditor_ListPicker_Window::UIScenarioEditor_ListPicker_Window;

    Q_INVOKABLE void ClickImport();
    bool CanImport() const { return chosenIndex >= 0; }
    int ChosenIndex() const { return chosenIndex; }

protected:
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
    /// The rows, unmarked; each entry's index names its item for `Import`.
    virtual std::vector<Entry> Candidates() const = 0;
    /// Hands the item of `index` to the opener.
    virtual void Import(int index) = 0;

private:
    int chosenIndex = -1;
};

/// The built-in technologies, by translated title, for the grid and the technology list to import a copy of.
class UIScenarioEditor_TechSelection_Window
    : public TypedWindow<UIScenarioEditor_TechSelection_WindowParams, UIScenarioEditor_ImportPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override;
    std::vector<Entry> Candidates() const override { return candidates; }
    void Import(int index) override;
    PooledRow* LendRow(const Entry& entry, int index) override;
    void MarkRow(PooledRow* row, bool marked) override;
    void ReturnRows() override;

private:
    std::vector<Entry> candidates;
};

/// The government actions it is given, in that order, for the actions list to import a copy of.
class UIScenarioEditor_GovActionSelection_Window
    : public TypedWindow<UIScenarioEditor_GovActionSelection_WindowParams, UIScenarioEditor_ImportPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override { Draw(); }
    std::vector<Entry> Candidates() const override;
    void Import(int index) override;
    PooledRow* LendRow(const Entry& entry, int index) override;
    void MarkRow(PooledRow* row, bool marked) override;
    void ReturnRows() override;
};
