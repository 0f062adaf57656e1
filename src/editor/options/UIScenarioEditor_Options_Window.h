#pragma once
#include "platform/Multicast.h"
#include "platform/QmlType.h"
#include "shell/library/ScenarioListWindow.h"
#include "shell/windows/QuillmereWindow.h"

/// The editor's menu: test, save, save under another name, save and leave, leave, settings.
class UIScenarioEditor_Options_Window : public QuillmereWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickTest();
    Q_INVOKABLE void ClickSave();
    Q_INVOKABLE void ClickSaveAs() { SaveAs(false); }
    Q_INVOKABLE void ClickSaveAndExit();
    Q_INVOKABLE void ClickExit();
    Q_INVOKABLE void ClickSettings();
    Q_INVOKABLE void ClickClose() { CloseSelf(); }
    void NavigateBack() override { ClickClose(); }

    /// Leaves the editor for the main menu once every window has closed.
    static void ExitToMainMenu();

private:
    void SaveAs(bool isExit);
    /// Saves the scenario being edited in place; false, with the error shown, when that failed.
    static bool SaveInPlace(std::function<void()> afterConfirmation);
};

struct UIScenarioEditor_SaveAs_WindowParams : WindowParams {
    bool isExit = false;
};

/// Saves the scenario under a name: its own, or another, which makes a copy that the editing goes on with.
class UIScenarioEditor_SaveAs_Window : public ScenarioListWindow {
    Q_OBJECT
    Q_PROPERTY(QString filename READ Filename WRITE SetFilename NOTIFY filenameChanged)
    Q_PROPERTY(bool canSave READ CanSave NOTIFY filenameChanged)
    Q_PROPERTY(QString problemTag READ ProblemTag NOTIFY filenameChanged)
    Q_PROPERTY(bool firstSave READ IsFirstSave NOTIFY filenameChanged)

public:
    Q_INVOKABLE void ClickSave();
    Q_INVOKABLE void ClickBack();
    Q_INVOKABLE void ClickTooltip();
    void NavigateBack() override {
        if (!HoldsTypedText())
            ClickBack();
    }

    QString Filename() const { return filename; }
    /// The name field follows the author's typing as it goes, so the Save button is always right.
    void SetFilename(const QString& value);
    bool CanSave() const { return ProblemTag().isEmpty(); }
    /// Why the typed name would be refused, as the tag of the text shown under the field; empty when it is taken.
    QString ProblemTag() const;
    /// Whether the scenario has no name of its own yet, so that this is its first save and no save under another name.
    bool IsFirstSave() const { return firstSave; }

Q_SIGNALS:
    void filenameChanged();

protected:
    void OnPicked(LoadScenario_ScenarioEntry* entry) override;
    Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) override;

private:
    /// Writes the scenario under the name, replacing a listed scenario of that name; the author has agreed to that.
    void SaveUnder(const QString& name);
    void PostAlert();
    /// The name that needs no question: the library name of the scenario being edited.
    QString OwnName() const;
    /// The listed scenario, other than the one being edited, whose name the text is exactly.
    std::shared_ptr<CustomScenario> ListedOther(const QString& name) const;
    /// The row of the scenario whose name the field holds is the chosen one; no row is when none is.
    void ShowChosenRow();

    std::shared_ptr<UIScenarioEditor_SaveAs_WindowParams> param;
    QString filename;
    bool firstSave = false;
};
