/*
 * Carries out the buttons of the windows that work on one picked scenario: editing, sharing,
 * importing a translation, renaming, duplicating and deleting. The list windows take
 * `selectedScenario` from ScenarioListWindow and do nothing while it is null. The smaller boxes
 * get their scenario through their parameters, and pass follow-up boxes to SetCloseFunc before
 * calling CloseSelf. Callbacks that reach back to a window hold it in a QPointer, while those that
 * need the scenario share its ownership.
 */
#include "shell/library/LoadScenarioWindow.h"

#include "account/User.h"
#include "account/windows/TransferProgressWindows.h"
#include "document/CustomScenario.h"
#include "document/labs/ScenarioTranslationsData.h"
#include "document/storage/HandOffs.h"
#include "platform/Files.h"
#include "shell/Quillmere.h"
#include "shell/menus/CreateMenuWindow.h"
#include "shell/menus/ShareMenuWindow.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

#include <QDir>

QML_TYPE(LoadScenarioWindow)
QML_TYPE(ExportScenarioWindow)
QML_TYPE(ImportLanguageFileScenarioWindow)
QML_TYPE(LoadScenario_MoreActions_Window)
QML_TYPE(LoadScenario_Rename_Window)

namespace {
void Tooltip(const char* tag) {
    ShowTooltip(CLocalisationManager::GetText(QString::fromUtf8(tag)));
}
} // namespace

Routine LoadScenarioWindow::ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) {
    const auto& unreadable = User::me().unreadableScenarios;
    if (!unreadable.empty()) {
        QString message = CLocalisationManager::GetText(QStringLiteral("UI_Scenarios_Unreadable"));
        // Each folder adds a paragraph of its own, its name followed by the reason, so that one
        // alert covers them all.
        for (const auto& [name, reason] : unreadable)
            message += QStringLiteral("\n\n") + name + QStringLiteral(": ") + reason;
        ShowAlert(message);
    }
    return ScenarioListWindow::ProcessOpen(std::move(parameters), dir);
}

void LoadScenarioWindow::ClickLoad() {
    if (selectedScenario && Quillmere::instance)
        Quillmere::instance->EditScenario(selectedScenario);
}

void LoadScenarioWindow::ClickShowMoreActions() {
    if (!selectedScenario)
        return;
    auto params = std::make_shared<LoadScenario_MoreActions_WindowParams>();
    params->scenario = selectedScenario;
    // The callback is handed to another window and may be called after this one is gone; the
    // QPointer is then null and the redraw is skipped.
    const QPointer<LoadScenarioWindow> self(this);
    params->deleteFunc = [self] {
        if (self)
            self->RedrawScenarios();
    };
    WindowManager::instance()->OpenWindowOverlay<LoadScenario_MoreActions_Window>(params);
}

void LoadScenarioWindow::ClickBack() {
    WindowManager::instance()->OpenWindow<CreateMenuWindow>(-1);
}

void LoadScenarioWindow::ClickTooltip() {
    Tooltip("Help_QMR_LoadScenario");
}

void ExportScenarioWindow::ClickShare() {
    if (!selectedScenario || !Quillmere::instance)
        return;
    Quillmere::instance->LongRunning().Start(
        handoffs::ShareCo(selectedScenario, [](handoffs::Outcome outcome, const QString& error) {
            if (outcome != handoffs::Outcome::Failed)
                return;
            const QString refusal = CLocalisationManager::GetText(QStringLiteral("UI_Share_Failed"));
            ShowAlert(error.isEmpty() ? refusal : refusal + QStringLiteral("\n\n") + error);
        }));
}

void ExportScenarioWindow::ClickMainMenu() {
    WindowManager::instance()->OpenWindow<ShareMenuWindow>(-1);
}

void ExportScenarioWindow::ClickTooltip() {
    Tooltip("Help_QMR_ExportScenario");
}

Routine ImportLanguageFileScenarioWindow::ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) {
    // The cast must come before the move below, which empties `parameters`. Parameters of another
    // type leave `param` null, and ClickImport then does nothing.
    param = std::dynamic_pointer_cast<ImportLanguageFileScenarioWindowParams>(parameters);
    return ScenarioListWindow::ProcessOpen(std::move(parameters), dir);
}

void ImportLanguageFileScenarioWindow::ClickImport() {
    if (!selectedScenario || !param)
        return;
    // The scenario's translation files are named by language code.
    const QString code = CLocalisationManager::GetLanguageCode(param->language);
    const QString target = QDir(selectedScenario->GetMyStoragePath()).filePath(code + QStringLiteral(".txt"));
    const QPointer<ImportLanguageFileScenarioWindow> self(this);
    // Passed to the alerts that end the import, so that this window closes with them; the QPointer
    // covers the case that it has already gone.
    const auto closeThis = [self] {
        if (self)
            self->CloseSelf();
    };
    auto* root = Quillmere::instance;
    // The scenario being edited needs more than a new file: what it holds in memory has to agree
    // with the folder. Any other scenario has just its file replaced.
    if (root && root->CurrentScenario() == selectedScenario) {
        // Comes before the import, so that the autosave is not left to run over the newly imported
        // file.
        root->AutoSaveScenario(true);
        QString failure;
        if (!CLocalisationManager::ImportCustomLanguageFile(param->language, target, param->filePath, &failure)) {
            // This alert is given no closing callback, so the window stays open and the import can
            // be tried again.
            ShowAlert(failure);
            return;
        }
        // The next save rewrites the folder from what the scenario holds.
        if (selectedScenario->translationsData)
            selectedScenario->translationsData->KeepImported(param->language);
    } else {
        // Byte for byte, replacing the scenario's earlier file of that language whole or not at all.
        const auto bytes = files::Read(param->filePath);
        int errorNumber = 0;
        // When the source cannot be read the write is not tried, and `bytes` being empty then
        // picks the unreadable text below; otherwise `errorNumber` chooses the wording of the
        // write failure.
        if (!bytes || !files::WriteDurably(target, *bytes, nullptr, &errorNumber)) {
            ShowAlert(CLocalisationManager::TranslationImportFailure(
                          bytes ? CLocalisationManager::GetText(files::WriteFailureTag(errorNumber))
                                : CLocalisationManager::GetText(QStringLiteral("UI_Translation_Not_Readable"))),
                      closeThis);
            return;
        }
    }
    ShowAlert(CLocalisationManager::GetText(QStringLiteral("UI_Import_Successful")), closeThis);
}

void ImportLanguageFileScenarioWindow::ClickTooltip() {
    Tooltip("Help_QMR_LoadScenario");
}

QString LoadScenario_MoreActions_Window::Filename() const {
    return Params().scenario ? Params().scenario->metaData.filename : QString();
}

void LoadScenario_MoreActions_Window::ClickRename() {
    // The close function keeps its own share of the scenario, so the rename box does not depend on
    // this window's parameters still being there.
    const auto scenario = Params().scenario;
    SetCloseFunc([scenario] {
        auto params = std::make_shared<LoadScenario_Rename_WindowParams>();
        params->scenario = scenario;
        WindowManager::instance()->OpenWindowOverlay<LoadScenario_Rename_Window>(params);
    });
    CloseSelf();
}

void LoadScenario_MoreActions_Window::ClickDuplicate() {
    QString error;
    // Only a failure sets a close function, which carries a copy of the error text because the
    // local string ends with this method. After a success the window simply closes.
    if (Params().scenario && !User::me().DuplicateScenario(Params().scenario, QString(), &error))
        SetCloseFunc([error] { ShowAlert(error); });
    CloseSelf();
}

void LoadScenario_MoreActions_Window::ClickDelete() {
    // Both values are copied out, because the nested callbacks below use them after this method
    // has returned.
    const auto scenario = Params().scenario;
    const auto deleteFunc = Params().deleteFunc;
    SetCloseFunc([scenario, deleteFunc] {
        auto params = std::make_shared<AlertWindowParams>();
        params->message = CLocalisationManager::GetText(QStringLiteral("UI_Scenario_Delete_Warning"));
        params->destructive = true;
        // Nothing is deleted until this runs on the author's yes; the question itself only holds
        // on to the scenario.
        params->yesFunc = [scenario] {
            auto progress = std::make_shared<DeleteWindowParams>();
            progress->scenario = scenario;
            progress->deleteOnline = false;
            WindowManager::instance()->OpenWindowOverlay<DeleteWindow>(progress);
            int errorNumber = 0;
            // DeleteLocally fills in `errorNumber` on failure, and the alert text is built from
            // that number.
            if (scenario && !User::me().DeleteLocally(scenario, &errorNumber))
                ShowAlert(CLocalisationManager::GetTextWithKnownWriteFailure(QStringLiteral("UI_Delete_Failed"),
                                                                             errorNumber));
        };
        WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
        if (deleteFunc)
            deleteFunc();
    });
    CloseSelf();
}

QString LoadScenario_Rename_Window::Filename() const {
    return Params().scenario ? Params().scenario->metaData.filename : QString();
}

QString LoadScenario_Rename_Window::ProblemTag(const QString& text) const {
    // The scenario's own name is let through before CheckFilename is asked. With the file name
    // "Alpha", typing "Alpha" gives an empty tag, and so no problem.
    return text == Filename() ? QString() : User::NameProblemTag(User::CheckFilename(text));
}

void LoadScenario_Rename_Window::ClickSave(const QString& text) {
    const auto scenario = Params().scenario;
    // Save checks the text again itself, so a refused name leaves the box open whatever the
    // template allowed to be pressed.
    if (!ProblemTag(text).isEmpty())
        return;
    // An unchanged name, a missing scenario or the `cloud` flag each skip the renaming, and the
    // box then closes as after a success.
    const bool renames = scenario && !Params().cloud && text != scenario->metaData.filename;
    int moveError = 0;
    // `moveError` starts at 0 and tells the two failures apart: a nonzero value means the disk
    // refused the move, while 0 means the name was refused.
    if (renames && !User::me().RenameScenario(scenario, text, &moveError)) {
        // Another scenario's name, or a move the disk refused, which says so; nothing moved either way.
        ShowAlert(moveError
                      ? CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Rename_Failed"), moveError)
                      : CLocalisationManager::GetText(QStringLiteral("UI_Rename_Refused")));
        return;
    }
    CloseSelf();
}
