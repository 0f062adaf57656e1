/*
 * Runs the editor's menu and its Save As screen, both working on the scenario that Quillmere holds
 * as current. Saving from the menu commits pending edits, then either writes in place or, when
 * NeedsName says so, hands over to Save As. There the typed name decides the path: the scenario's
 * own name saves or renames it, another makes a copy that becomes the edited scenario. Follow-up
 * windows hang on close functions, which have to be set before the window is closed.
 */
#include "editor/options/UIScenarioEditor_Options_Window.h"

#include "account/User.h"
#include "document/CustomScenario.h"
#include "document/labs/ScenarioData.h"
#include "document/properties/TextProperties.h"
#include "document/storage/HandOffs.h"
#include "shell/Quillmere.h"
#include "shell/boxes/NoMorbexIncWindow.h"
#include "shell/boxes/ScenarioSavedConfirmationWindow.h"
#include "shell/library/LoadScenario_ScenarioEntry.h"
#include "shell/menus/MainMenuWindow.h"
#include "shell/settings/SettingsWindow.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

#include <QRegularExpression>

QML_TYPE(UIScenarioEditor_Options_Window)
QML_TYPE(UIScenarioEditor_SaveAs_Window)

namespace {
std::shared_ptr<CustomScenario> Current() {
    return Quillmere::instance ? Quillmere::instance->CurrentScenario() : nullptr;
}

void CommitPending() {
    if (Quillmere::instance)
        Quillmere::instance->CommitPendingEdits();
}

// The warning is stored on success as well as failure, so a later save without one overwrites the
// earlier text.
void KeepWarning(const SaveResult& result) {
    if (Quillmere::instance)
        Quillmere::instance->lastSaveErrorMessage = result.warning;
}

void ShowSaveError(const QString& error) {
    ShowAlert(CLocalisationManager::GetText(QStringLiteral("UI_Save_Failed_Title")) + QStringLiteral("\n\n") + error);
}

// A scenario that was never saved under a name of its own goes through Save As.
bool NeedsName(const std::shared_ptr<CustomScenario>& scenario) {
    const auto& library = User::me().scenarios;
    // The search compares shared pointers, not names, so a scenario object outside the library
    // needs a name even if a listed one has the same filename.
    return scenario->metaData.filename == CustomScenario::AUTOSAVE_FILENAME ||
           std::find(library.begin(), library.end(), scenario) == library.end();
}
} // namespace

void UIScenarioEditor_Options_Window::ClickTest() {
    const auto scenario = Current();
    if (!scenario || !Quillmere::instance)
        return;
    // Edits still held by a field are written first, so that the test runs on them.
    CommitPending();
    // The callback captures nothing from this menu, which closes right below and may be gone when
    // the outcome arrives. Outcomes other than the two handled here show no message.
    Quillmere::instance->LongRunning().Start(
        handoffs::TestCo(scenario, [](handoffs::Outcome outcome, const QString& error) {
            if (outcome == handoffs::Outcome::GameMissing)
                WindowManager::instance()->OpenWindowOverlay<NoMorbexIncWindow>();
            else if (outcome == handoffs::Outcome::Failed)
                ShowSaveError(error);
        }));
    CloseSelf();
}

// Makes no scenario check of its own, so the caller has to make sure that one is current. The next
// step runs as the close function of the confirmation; after a failure it is dropped and the menu
// stays open.
bool UIScenarioEditor_Options_Window::SaveInPlace(std::function<void()> afterConfirmation) {
    const auto scenario = Current();
    const SaveResult result = User::me().SaveScenario(scenario);
    KeepWarning(result);
    if (!result) {
        ShowSaveError(result.error);
        return false;
    }
    WindowManager::instance()->OpenWindowOverlay<ScenarioSavedConfirmationWindow>(
        WithCloseFunc(std::move(afterConfirmation)));
    return true;
}

void UIScenarioEditor_Options_Window::ClickSave() {
    const auto scenario = Current();
    if (!scenario)
        return;
    CommitPending();
    if (NeedsName(scenario)) {
        SaveAs(false);
        return;
    }
    // The confirmation follows once the menu has gone; a failure keeps the menu up under the error.
    const SaveResult result = User::me().SaveScenario(scenario);
    KeepWarning(result);
    if (!result) {
        ShowSaveError(result.error);
        return;
    }
    SetCloseFunc([] { WindowManager::instance()->OpenWindowOverlay<ScenarioSavedConfirmationWindow>(); });
    CloseSelf();
}

void UIScenarioEditor_Options_Window::ClickSaveAndExit() {
    const auto scenario = Current();
    if (!scenario)
        return;
    CommitPending();
    if (NeedsName(scenario)) {
        SaveAs(true);
        return;
    }
    // The menu stays open under the confirmation; ExitToMainMenu closes all windows once that has
    // been dismissed.
    SaveInPlace(&ExitToMainMenu);
}

void UIScenarioEditor_Options_Window::ClickExit() {
    const auto scenario = Current();
    // Without a scenario, or with one not marked dirty, the question is skipped.
    if (!scenario || !scenario->isDirty) {
        ExitToMainMenu();
        return;
    }
    auto params = std::make_shared<AlertWindowParams>();
    params->message = CLocalisationManager::GetText(QStringLiteral("UI_Confirm_Close_No_Save"));
    params->yesFunc = &ExitToMainMenu;
    params->destructive = true;
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}

void UIScenarioEditor_Options_Window::ClickSettings() {
    auto params = std::make_shared<SettingsWindowParams>();
    params->isFromOptions = false;
    WindowManager::instance()->OpenWindowOverlay<SettingsWindow>(params);
}

void UIScenarioEditor_Options_Window::SaveAs(bool isExit) {
    // isExit travels through the parameters to PostAlert, which chooses between the main menu and
    // the previous window after the save.
    SetCloseFunc([isExit] {
        auto params = std::make_shared<UIScenarioEditor_SaveAs_WindowParams>();
        params->isExit = isExit;
        WindowManager::instance()->OpenWindow<UIScenarioEditor_SaveAs_Window>(params, 0);
    });
    CloseSelf();
}

void UIScenarioEditor_Options_Window::ExitToMainMenu() {
    if (Quillmere::instance)
        Quillmere::instance->ClearAutoSaveScenario();
    auto* stack = WindowManager::instance();
    // The handler needs its own subscription to remove itself, and Add returns that only after the
    // lambda exists, so both share it through a pointer. Resetting it also keeps a later closing
    // of all windows from opening the main menu again.
    auto subscription = std::make_shared<Subscription>();
    *subscription = stack->OnAllWindowsClosed.Add([subscription] {
        // Dropping the subscription from inside its own handler is safe: the notification runs over a copy.
        subscription->Reset();
        WindowManager::instance()->OpenWindow<MainMenuWindow>(0);
    });
    // Comes last, because the handler has to be registered before the closing can raise the
    // notification.
    stack->CloseAllWindows();
}

Routine UIScenarioEditor_SaveAs_Window::ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) {
    // Taken before parameters is moved into the base call below. Parameters of another type leave
    // param null, which PostAlert treats as a save without exit.
    param = std::dynamic_pointer_cast<UIScenarioEditor_SaveAs_WindowParams>(parameters);
    if (const auto scenario = Current()) {
        firstSave = NeedsName(scenario);
        QString proposal = scenario->metaData.filename;
        if (proposal == CustomScenario::AUTOSAVE_FILENAME && scenario->scenarioData && scenario->scenarioData->title)
            proposal = scenario->scenarioData->title->value;
        static const QRegularExpression unwanted(QStringLiteral("[^a-zA-Z0-9-]"));
        // Drops every character but ASCII letters, digits and hyphens: a title of "Red Flu: v2"
        // becomes "RedFluv2".
        filename = proposal.remove(unwanted);
        // An autosave taken up again proposes, as it stands, the name of the scenario it was written for.
        if (scenario->metaData.filename == CustomScenario::AUTOSAVE_FILENAME && !OwnName().isEmpty())
            filename = OwnName();
    }
    // Emitted even if the name is unchanged, since firstSave shares this signal.
    Q_EMIT filenameChanged();
    Routine opening = ScenarioListWindow::ProcessOpen(std::move(parameters), dir);
    ShowChosenRow();
    return opening;
}

QString UIScenarioEditor_SaveAs_Window::OwnName() const {
    return Quillmere::instance ? Quillmere::instance->LibraryName() : QString();
}

// The scenario's own name in any letter case gives null, so changing Flu to flu asks nothing.
// Another scenario's name has to match exactly; one that differs only in case gives null here and
// is left to ProblemTag.
std::shared_ptr<CustomScenario> UIScenarioEditor_SaveAs_Window::ListedOther(const QString& name) const {
    const auto scenario = Current();
    if (name.compare(OwnName(), Qt::CaseInsensitive) == 0)
        return nullptr;
    for (const auto& other : User::me().GetUnpublishedScenarios())
        if (other != scenario && other->metaData.filename == name)
            return other;
    return nullptr;
}

// The general name check comes first, so a clash is reported only for a name that passes it. If
// another scenario in the library is called Plague, typing plague is a clash, while Plague itself
// passes here and is left to ClickSave.
QString UIScenarioEditor_SaveAs_Window::ProblemTag() const {
    if (const QString tag = User::NameProblemTag(User::CheckFilename(filename)); !tag.isEmpty())
        return tag;
    // Names that differ only in case would be one folder on some systems, so another scenario's is refused.
    if (filename.compare(OwnName(), Qt::CaseInsensitive) != 0)
        for (const auto& other : User::me().scenarios)
            if (other->metaData.filename != filename &&
                other->metaData.filename.compare(filename, Qt::CaseInsensitive) == 0 && other != Current())
                return QStringLiteral("UI_Save_As_Case_Clash");
    return {};
}

void UIScenarioEditor_SaveAs_Window::SetFilename(const QString& value) {
    // Stops the round trip in which the field writes back the value it was just given.
    if (filename == value)
        return;
    filename = value;
    ShowChosenRow();
    Q_EMIT filenameChanged();
}

void UIScenarioEditor_SaveAs_Window::ShowChosenRow() {
    ChooseByName(filename);
}

void UIScenarioEditor_SaveAs_Window::OnPicked(LoadScenario_ScenarioEntry* entry) {
    SetFilename(entry->Filename());
}

void UIScenarioEditor_SaveAs_Window::ClickSave() {
    if (!Current() || !CanSave())
        return;
    CommitPending();
    // A copy, so that the confirmed name is the one saved even if the field changes while the
    // question is open.
    const QString name = filename;
    const auto replaced = ListedOther(name);
    if (!replaced) {
        SaveUnder(name);
        return;
    }
    // Another scenario goes for good: nothing is written until the author says so, and No leaves all as it was.
    auto params = std::make_shared<AlertWindowParams>();
    params->message = CLocalisationManager::GetText(QStringLiteral("UI_Save_As_Replace_Question"))
                          .replace(QStringLiteral("%s"), name);
    params->destructive = true;
    const QPointer<UIScenarioEditor_SaveAs_Window> self(this);
    params->yesFunc = [self, name] {
        if (self)
            self->SaveUnder(name);
    };
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}

void UIScenarioEditor_SaveAs_Window::SaveUnder(const QString& name) {
    const auto scenario = Current();
    if (!scenario)
        return;
    const QString previous = scenario->metaData.filename;
    // The comparison is with the filename in the metadata, not with OwnName. An autosave written
    // for Flu and now saved as Flu therefore takes the copy branch, since its filename is still
    // the autosave's.
    if (previous.compare(name, Qt::CaseInsensitive) == 0) {
        // The scenario's own name, perhaps in another letter case, which then moves its folder.
        int moveError = 0;
        // The rename goes first so that the save writes under the new name. A nonzero moveError
        // picks the text that carries the write failure, zero the plain refusal.
        if (previous != name && !scenario->SetFilename(name, true, &moveError)) {
            ShowSaveError(
                moveError ? CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Rename_Failed"), moveError)
                          : CLocalisationManager::GetText(QStringLiteral("UI_Rename_Refused")));
            return;
        }
        const SaveResult result = User::me().SaveScenario(scenario);
        KeepWarning(result);
        if (!result) {
            ShowSaveError(result.error);
            return;
        }
    } else {
        // An exact match is let through, as that is the scenario to be replaced.
        for (const auto& other : User::me().scenarios)
            if (other != scenario && other->metaData.filename != name &&
                other->metaData.filename.compare(name, Qt::CaseInsensitive) == 0) {
                // Names that differ only in case would be one folder on some systems: refused.
                ShowSaveError(CLocalisationManager::GetText(QStringLiteral("UI_Rename_Refused")));
                return;
            }
        // Only a listed scenario is replaced; a folder the library could not read is refused before anything is
        // written, which would also clear the autosave.
        if (User::me().IsUnlistedName(name)) {
            ShowSaveError(CLocalisationManager::GetText(QStringLiteral("UI_Rename_Refused")));
            return;
        }
        // A copy under the new name: the scenario is written to the temporary folder, which is then copied to
        // the new name. A failure leaves the target as it was and the scenario under its own name, unsaved.
        const bool dirty = scenario->isDirty;
        scenario->SetFilename(CustomScenario::TEMPORARY_FILENAME, false);
        const SaveResult result = scenario->Save();
        KeepWarning(result);
        QString error = result.error;
        std::shared_ptr<CustomScenario> copy;
        if (result)
            copy = User::me().DuplicateScenario(scenario, name, &error);
        // Set directly and before any failure is handled, so the scenario has its own name again
        // on both outcomes.
        scenario->metaData.filename = previous;
        // A copy that cannot be loaded is treated as no copy, so it shares the error path below
        // with a failed save or duplication.
        if (copy && !copy->LoadFull(&error))
            copy.reset();
        // Runs on success too: the temporary folder is only a stage on the way to the copy.
        CustomScenario::DeleteScenario(CustomScenario::TEMPORARY_FILENAME);
        if (!copy) {
            scenario->isDirty = dirty;
            ShowSaveError(error);
            return;
        }
        // Reached only with a loaded copy, so a failed attempt leaves the editor on the scenario
        // it had.
        Quillmere::instance->SetEditScenario(copy);
        if (Quillmere::instance)
            Quillmere::instance->ClearAutoSaveScenario();
    }
    // PostAlert waits until the confirmation is closed, and is skipped if this window is gone by
    // then.
    const QPointer<UIScenarioEditor_SaveAs_Window> self(this);
    WindowManager::instance()->OpenWindowOverlay<ScenarioSavedConfirmationWindow>(WithCloseFunc([self] {
        if (self)
            self->PostAlert();
    }));
}

void UIScenarioEditor_SaveAs_Window::PostAlert() {
    if (param && param->isExit) {
        SetCloseFunc([] { WindowManager::instance()->OpenWindow<MainMenuWindow>(0); });
        CloseSelf();
        return;
    }
    WindowManager::instance()->OpenPreviousWindow(0);
}

void UIScenarioEditor_SaveAs_Window::ClickBack() {
    WindowManager::instance()->OpenPreviousWindow(0);
}

void UIScenarioEditor_SaveAs_Window::ClickTooltip() {
    ShowTooltip(CLocalisationManager::GetText(QStringLiteral("Help_QMR_Scenario_SaveAs")));
}
