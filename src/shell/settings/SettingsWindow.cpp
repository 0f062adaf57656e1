#include "shell/settings/SettingsWindow.h"

#include "platform/Settings.h"
#include "shell/Quillmere.h"
#include "shell/audio/AudioManager.h"
#include "shell/boxes/NoticeBoxes.h"
#include "shell/menus/MainMenuWindow.h"
#include "shell/settings/UIScenarioEditor_ChangeLanguageSelection_Window.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/WindowManager.h"

#include <QPointer>

QML_TYPE(SettingsWindow)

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
    soundChanged = soundToggle->onToggle.Add([](bool isOn) {
        if (AudioManager::instance)
            AudioManager::instance->UpdateSound(isOn);
    });
    musicChanged = musicToggle->onToggle.Add([](bool isOn) {
        if (AudioManager::instance)
            AudioManager::instance->UpdateMusic(isOn);
    });
    autoSaveChanged = autoSaveToggle->onToggle.Add([](bool isOn) {
        if (Quillmere::instance)
            Quillmere::instance->UpdateAutoSave(isOn);
    });
}

void SettingsWindow::Disable() {
    QuillmereWindow::Disable();
    soundChanged.Reset();
    musicChanged.Reset();
    autoSaveChanged.Reset();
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

// The log-in, registration, log-out and account deletion come with the account service; until then the boxes say
// that they are not available, and RefreshProfile runs after them as it will after the real ones.
void SettingsWindow::ClickLogIn() {
    WindowManager::instance()->OpenWindowOverlay<BetaUnavailableFeatureWindow>(
        WithCloseFunc([window = QPointer<SettingsWindow>(this)] {
            if (window)
                window->RefreshProfile();
        }));
}

void SettingsWindow::ClickRegister() {
    ClickLogIn();
}

void SettingsWindow::ClickLogOut() {}

void SettingsWindow::ClickDelete() {
    ClickLogIn();
}

void SettingsWindow::ClickClearServerScenarios() {}

void SettingsWindow::CloseToMainMenu() {
    SetCloseFunc([] { WindowManager::instance()->OpenWindow<MainMenuWindow>(0); });
    CloseSelf();
}

void SettingsWindow::RefreshLanguage() {
    currentLanguageLbl->SetText(CLocalisationManager::GetLocalisedLanguageName(CLocalisationManager::ActiveLanguage()));
}

void SettingsWindow::RefreshProfile() {
    // Nobody is logged in until the account service arrives.
    const bool loggedIn = false;
    profileLbl->SetText(QString());
    logInBtn->setVisible(!loggedIn);
    registerBtn->setVisible(!loggedIn);
    logOutBtn->setVisible(loggedIn);
    deleteBtn->setVisible(loggedIn);
    debugClearScenariosBtn->setVisible(false);
    debugClearScenariosAmountLbl->SetText(QStringLiteral("Clear 0 scenarios on server"));
}

void SettingsWindow::LocalizeScene(const QString& language) {
    // Setting the language relabels every label of the scene and refreshes every open window at once.
    CLocalisationManager::SetActiveLanguage(language);
    Settings::SetString(Quillmere::PP_KEY_LANGAUGE, language);
    RefreshLanguage();
    RefreshProfile();
}
