#include "shell/settings/SettingsWindow.h"

#include "account/windows/DeleteAccountWindow.h"
#include "account/windows/LogInWindow.h"
#include "account/windows/RegisterWindow.h"
#include "account/windows/SignInParams.h"

#include "account/User.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "shell/Quillmere.h"
#include "shell/audio/AudioManager.h"
#include "shell/boxes/NoticeBoxes.h"
#include "shell/menus/MainMenuWindow.h"
#include "shell/settings/UIScenarioEditor_ChangeLanguageSelection_Window.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

#include <QPointer>

QML_TYPE(SettingsWindow)

namespace {
bool LoggedIn() {
    return User::Exists() && User::me().isLoggedIn();
}

// The settings store does not keep the system's reason for a write it could not make.
QString NotKept() {
    // The failed write's own reason: a probe of the folder would pass where only the file is not the user's.
    const int failure = Settings::LastWriteError();
    return CLocalisationManager::GetTextWithWriteFailure(QStringLiteral("UI_Setting_Not_Kept"),
                                                         failure ? failure : files::WriteErrorIn(files::DataDir()));
}
} // namespace

void SettingsWindow::FillFromParams() {
    if (auto* audio = AudioManager::instance) {
        soundToggle->Toggle(audio->isSoundOn);
        musicToggle->Toggle(audio->isMusicOn);
    }
    autoSaveToggle->Toggle(Quillmere::instance && Quillmere::instance->IsAutoSaveOn());
    RefreshLanguage();
    RefreshProfile();
}

void SettingsWindow::Enable() {
    QuillmereWindow::Enable();
    // A switch that could not be stored says so once and shows the stored state again.
    const QPointer<SettingsWindow> self(this);
    const auto kept = [self](bool stored) {
        if (stored || !self)
            return;
        self->FillFromParams();
        ShowAlert(NotKept());
    };
    soundChanged = soundToggle->onToggle.Add([kept](bool isOn) {
        if (AudioManager::instance)
            kept(AudioManager::instance->UpdateSound(isOn));
    });
    musicChanged = musicToggle->onToggle.Add([kept](bool isOn) {
        if (AudioManager::instance)
            kept(AudioManager::instance->UpdateMusic(isOn));
    });
    autoSaveChanged = autoSaveToggle->onToggle.Add([kept](bool isOn) {
        if (Quillmere::instance)
            kept(Quillmere::instance->UpdateAutoSave(isOn));
    });
    // A sign-in that finishes while the box is open, such as the one the app starts on its own, shows at once.
    userChanged = User::onUserStatusChange.Add([this](User*) { RefreshProfile(); });
}

void SettingsWindow::Disable() {
    QuillmereWindow::Disable();
    soundChanged.Reset();
    musicChanged.Reset();
    autoSaveChanged.Reset();
    userChanged.Reset();
}

void SettingsWindow::ClickClose() {
    if (Params().isFromOptions)
        SetCloseFunc([] {
            WindowManager::instance()->OpenWindowOverlayByName(QStringLiteral("UIScenarioEditor_Options_Window"), {});
        });
    CloseSelf();
}

void SettingsWindow::ClickChangeLanguage() {
    auto params = std::make_shared<UIScenarioEditor_ChangeLanguageSelection_WindowParams>();
    params->onSelect = [window = QPointer<SettingsWindow>(this)](const QString& language) {
        if (window)
            window->LocalizeScene(language);
    };
    WindowManager::instance()->OpenWindowOverlay<UIScenarioEditor_ChangeLanguageSelection_Window>(params);
}

namespace {
// The account boxes refresh the profile when they are done.
std::function<void()> RefreshAfter(SettingsWindow* settings) {
    return [window = QPointer<SettingsWindow>(settings)] {
        if (window)
            window->RefreshProfile();
    };
}
} // namespace

void SettingsWindow::ClickLogIn() {
    auto params = std::make_shared<LogInWindowParams>();
    params->nextAction = ShareMenuWindow::NextAction::Nothing;
    params->closeFunc = RefreshAfter(this);
    WindowManager::instance()->OpenWindowOverlay<LogInWindow>(params);
}

void SettingsWindow::ClickRegister() {
    auto params = std::make_shared<RegisterWindowParams>();
    params->nextAction = ShareMenuWindow::NextAction::Nothing;
    params->closeFunc = RefreshAfter(this);
    WindowManager::instance()->OpenWindowOverlay<RegisterWindow>(params);
}

void SettingsWindow::ClickLogOut() {
    if (User::Exists())
        User::me().LogOut();
}

void SettingsWindow::ClickDelete() {
    WindowManager::instance()->OpenWindowOverlay<DeleteAccountWindow>(WithCloseFunc(RefreshAfter(this)));
}

// Its button is always hidden: clearing an account's server scenarios is not something the settings offer.
void SettingsWindow::ClickClearServerScenarios() {}

void SettingsWindow::CloseToMainMenu() {
    SetCloseFunc([] { WindowManager::instance()->OpenWindow<MainMenuWindow>(0); });
    CloseSelf();
}

void SettingsWindow::RefreshLanguage() {
    currentLanguageLbl->SetText(CLocalisationManager::GetLocalisedLanguageName(CLocalisationManager::ActiveLanguage()));
}

void SettingsWindow::RefreshProfile() {
    const bool loggedIn = LoggedIn();
    profileLbl->SetText(loggedIn ? CLocalisationManager::GetText(QStringLiteral("UI_Logged_In_As"))
                                       .replace(QStringLiteral("%s"), User::me().username())
                                 : QString());
    logInBtn->setVisible(!loggedIn);
    registerBtn->setVisible(!loggedIn);
    logOutBtn->setVisible(loggedIn);
    deleteBtn->setVisible(loggedIn);
    debugClearScenariosBtn->setVisible(false);
    const qsizetype serverIds = User::Exists() ? User::me().allServerIds.size() : 0;
    debugClearScenariosAmountLbl->SetText(QStringLiteral("Clear %1 scenarios on server").arg(serverIds));
}

void SettingsWindow::LocalizeScene(const QString& language) {
    // Setting the language relabels every label of the scene and refreshes every open window at once.
    const QString previous = CLocalisationManager::ActiveLanguage();
    CLocalisationManager::SetActiveLanguage(language);
    if (!Settings::SetString(Quillmere::PP_KEY_LANGAUGE, language)) {
        // Not kept for the next start: the language stays what is stored, and the author is told.
        CLocalisationManager::SetActiveLanguage(previous);
        ShowAlert(NotKept());
    }
    RefreshLanguage();
    RefreshProfile();
}
