#pragma once
#include "platform/QmlType.h"
#include "shell/library/ScenarioListWindow.h"

/// The author's own scenarios: pick one to open it in the editor, or to rename, duplicate or delete it.
class LoadScenarioWindow : public ScenarioListWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickLoad();
    Q_INVOKABLE void ClickShowMoreActions();
    Q_INVOKABLE void ClickBack();
    Q_INVOKABLE void ClickTooltip();
    void NavigateBack() override { ClickBack(); }

protected:
    /// Also says which scenario folders could not be read, so that the author does not think them lost.
    Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) override;
};

/// The picked scenario to share as an archive.
class ExportScenarioWindow : public ScenarioListWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickShare();
    Q_INVOKABLE void ClickMainMenu();
    Q_INVOKABLE void ClickTooltip();
    void NavigateBack() override { ClickMainMenu(); }

protected:
    bool FollowsLibrary() const override { return false; }
};

struct ImportLanguageFileScenarioWindowParams : WindowParams {
    QString language;
    QString filePath;
};

/// Puts a translation file picked outside the app into the picked scenario.
class ImportLanguageFileScenarioWindow : public ScenarioListWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void ClickImport();
    Q_INVOKABLE void ClickBack() { CloseSelf(); }
    Q_INVOKABLE void ClickTooltip();
    void NavigateBack() override { ClickBack(); }

protected:
    Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) override;

private:
    std::shared_ptr<ImportLanguageFileScenarioWindowParams> param;
};

struct LoadScenario_MoreActions_WindowParams : WindowParams {
    std::shared_ptr<CustomScenario> scenario;
    std::function<void()> deleteFunc;
};

/// Rename, duplicate or delete one scenario.
class LoadScenario_MoreActions_Window : public TypedWindow<LoadScenario_MoreActions_WindowParams, QuillmereWindow> {
    Q_OBJECT
    Q_PROPERTY(QString filename READ Filename CONSTANT)

public:
    Q_INVOKABLE void ClickRename();
    Q_INVOKABLE void ClickDuplicate();
    Q_INVOKABLE void ClickDelete();
    Q_INVOKABLE void ClickClose() { CloseSelf(); }
    void NavigateBack() override { ClickClose(); }
    QString Filename() const;
};

struct LoadScenario_Rename_WindowParams : WindowParams {
    std::shared_ptr<CustomScenario> scenario;
    bool cloud = false;
};

/// A new file name for one scenario.
class LoadScenario_Rename_Window : public TypedWindow<LoadScenario_Rename_WindowParams, QuillmereWindow> {
    Q_OBJECT
    Q_PROPERTY(QString filename READ Filename NOTIFY shown)

public:
    Q_INVOKABLE void ClickSave(const QString& text);
    Q_INVOKABLE void ClickClose() { CloseSelf(); }
    void NavigateBack() override {
        if (!HoldsTypedText())
            ClickClose();
    }
    QString Filename() const;
    /// Why `text` would be refused, as the tag of the text shown under the field; empty when Save takes it, as it
    /// does the scenario's own name, which closes the box.
    Q_INVOKABLE QString ProblemTag(const QString& text) const;

Q_SIGNALS:
    void shown();

protected:
    void FillFromParams() override { Q_EMIT shown(); }
};
