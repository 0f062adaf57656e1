#include "shell/menus/ShareMenuWindow.h"

#include "shell/library/LoadScenarioWindow.h"

#include "account/User.h"
#include "shell/Quillmere.h"
#include "shell/boxes/NoticeBoxes.h"
#include "shell/menus/MainMenuWindow.h"
#include "shell/settings/SettingsWindow.h"
#include "shell/settings/TermsWindow.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(ShareMenuWindow)

void ShareMenuWindow::StartGuarded(NextAction) {
    auto* stack = WindowManager::instance();
    if (!Quillmere::instance || !Quillmere::instance->IsOnline()) {
        stack->OpenWindowOverlay<NoInternetWindow>();
        return;
    }
    if (User::Exists() && User::me().isLoggedIn()) {
        if (!User::HasAgreedToTerms()) {
            auto terms = std::make_shared<TermsWindowParams>();
            terms->doesRequireConfirm = true;
            stack->OpenWindow<TermsWindow>(terms, 0);
            return;
        }
        // The publish and backup lists come with the account windows.
        stack->OpenWindowOverlay<BetaUnavailableFeatureWindow>();
        return;
    }
    // The registration box, which offers the log-in too, comes with the account windows.
    stack->OpenWindowOverlay<BetaUnavailableFeatureWindow>();
}

void ShareMenuWindow::ClickPublish() {
    StartGuarded(NextAction::Publish);
}

void ShareMenuWindow::ClickExport() {
    WindowManager::instance()->OpenWindow<ExportScenarioWindow>(1);
}

void ShareMenuWindow::ClickHome() {
    WindowManager::instance()->OpenWindow<MainMenuWindow>(-1);
}

void ShareMenuWindow::ClickSettings() {
    WindowManager::instance()->OpenWindowOverlay<SettingsWindow>();
}
