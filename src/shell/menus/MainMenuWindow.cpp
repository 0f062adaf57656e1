/*
 * Routes the home screen's clicks to other screens or overlay boxes, and closes off any editing
 * whenever the screen opens. The other menus lead back here, so their home buttons also pass
 * through ProcessOpen and its two steps.
 */
#include "shell/menus/MainMenuWindow.h"

#include "account/windows/UIScenarioManagerWindow.h"

#include "shell/Quillmere.h"
#include "shell/boxes/NoticeBoxes.h"
#include "shell/menus/CreateMenuWindow.h"
#include "shell/menus/ShareMenuWindow.h"
#include "shell/settings/AboutWindow.h"
#include "shell/settings/SettingsWindow.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(MainMenuWindow)

bool MainMenuWindow::Development() {
    // Without an app object the answer is false; the check comes first because the release type is
    // read through that pointer.
    return Quillmere::instance && Quillmere::instance->releaseType == Quillmere::ReleaseType::Development;
}

Routine MainMenuWindow::ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) {
    // The offer to recover comes first: ending the editing would delete the autosave it offers.
    if (auto* root = Quillmere::instance) {
        // Both steps run whatever `dir` is, so arriving by 1, -1 or 0 makes no difference.
        root->CheckIfAutoSaveExists();
        root->FinishEditing();
    }
    return QuillmereWindow::ProcessOpen(std::move(parameters), dir);
}

void MainMenuWindow::ClickCreate() {
    WindowManager::instance()->OpenWindow<CreateMenuWindow>(1);
}

void MainMenuWindow::ClickShare() {
    WindowManager::instance()->OpenWindow<ShareMenuWindow>(1);
}

void MainMenuWindow::ClickSettings() {
    WindowManager::instance()->OpenWindowOverlay<SettingsWindow>();
}

void MainMenuWindow::ClickFlag() {
    WindowManager::instance()->OpenWindowOverlay<FlagWindow>();
}

void MainMenuWindow::ClickMerch() {
    WindowManager::instance()->OpenWindowOverlay<MerchWindow>();
}

void MainMenuWindow::ClickAbout() {
    WindowManager::instance()->OpenWindow<AboutWindow>(1);
}

// Opens with 0, where the other full screens opened from here use 1.
void MainMenuWindow::ClickDebugScenarios() {
    WindowManager::instance()->OpenWindow<UIScenarioManagerWindow>(0);
}
