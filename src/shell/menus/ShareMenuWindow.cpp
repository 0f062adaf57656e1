#include "shell/menus/ShareMenuWindow.h"

#include "shell/Quillmere.h"
#include "shell/boxes/NoticeBoxes.h"
#include "shell/menus/MainMenuWindow.h"
#include "shell/settings/SettingsWindow.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(ShareMenuWindow)

void ShareMenuWindow::StartGuarded(NextAction) {
    auto* stack = WindowManager::instance();
    if (!Quillmere::instance || !Quillmere::instance->IsOnline()) {
        stack->OpenWindowOverlay<NoInternetWindow>();
        return;
    }
    // The log-in and terms checks, and the publish and backup lists behind them, come with the account service.
    stack->OpenWindowOverlay<BetaUnavailableFeatureWindow>();
}

void ShareMenuWindow::ClickPublish() {
    StartGuarded(NextAction::Publish);
}

void ShareMenuWindow::ClickExport() {
    // The export of a local scenario comes with the scenario library.
    WindowManager::instance()->OpenWindowOverlay<BetaUnavailableFeatureWindow>();
}

void ShareMenuWindow::ClickHome() {
    WindowManager::instance()->OpenWindow<MainMenuWindow>(-1);
}

void ShareMenuWindow::ClickSettings() {
    WindowManager::instance()->OpenWindowOverlay<SettingsWindow>();
}
