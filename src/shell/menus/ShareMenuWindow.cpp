/*
 * Leads to publishing, export, home and the settings, and holds the shared gate for work that
 * needs the account. StartGuarded is static, so the create menu can use it with no share menu
 * open.
 */
#include "shell/menus/ShareMenuWindow.h"

#include "account/windows/RegisterWindow.h"
#include "account/windows/SignInParams.h"

#include "shell/library/LoadScenarioWindow.h"

#include "account/User.h"
#include "shell/Quillmere.h"
#include "shell/boxes/NoticeBoxes.h"
#include "shell/menus/MainMenuWindow.h"
#include "shell/settings/SettingsWindow.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(ShareMenuWindow)

void ShareMenuWindow::StartGuarded(NextAction action) {
    auto* stack = WindowManager::instance();
    // A missing app object counts as offline. This check also covers the uses of the instance
    // further down.
    if (!Quillmere::instance || !Quillmere::instance->IsOnline()) {
        stack->OpenWindowOverlay<NoInternetWindow>();
        return;
    }
    // Both screens ask for the terms first while they are not agreed to.
    if (User::Exists() && User::me().isLoggedIn()) {
        // Anything but BackUp goes to the publish screen; the menus here pass Publish or BackUp.
        if (action == NextAction::BackUp)
            Quillmere::instance->GoToBackupScenarioScreen();
        else
            Quillmere::instance->GoToPublishScenarioScreen();
        return;
    }
    // The registration box offers the log-in too; what follows a successful sign-in is `action`.
    auto params = std::make_shared<RegisterWindowParams>();
    // The click's purpose travels in the parameters, since this call ends as soon as the box is
    // opened.
    params->nextAction = action;
    stack->OpenWindowOverlay<RegisterWindow>(params);
}

void ShareMenuWindow::ClickPublish() {
    StartGuarded(NextAction::Publish);
}

void ShareMenuWindow::ClickExport() {
    // Unlike publishing, this opens its screen without asking for a network or a log-in first.
    WindowManager::instance()->OpenWindow<ExportScenarioWindow>(1);
}

void ShareMenuWindow::ClickHome() {
    WindowManager::instance()->OpenWindow<MainMenuWindow>(-1);
}

void ShareMenuWindow::ClickSettings() {
    WindowManager::instance()->OpenWindowOverlay<SettingsWindow>();
}
