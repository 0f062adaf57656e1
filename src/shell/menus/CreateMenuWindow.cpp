/*
 * Sends clicks to the window manager, which opens another screen or lays a box over this one, or
 * to the app object for a new scenario; a backup goes through the share menu's guard.
 */
#include "shell/menus/CreateMenuWindow.h"

#include "shell/Quillmere.h"
#include "shell/library/LoadScenarioWindow.h"

#include "shell/audio/AudioManager.h"
#include "shell/boxes/NoticeBoxes.h"
#include "shell/menus/MainMenuWindow.h"
#include "shell/menus/ShareMenuWindow.h"
#include "shell/settings/SettingsWindow.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(CreateMenuWindow)

Routine CreateMenuWindow::ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) {
    // The music is chosen before the base class opens the screen, and the screen opens even when
    // there is no audio manager.
    if (AudioManager::instance)
        AudioManager::instance->SwitchMusic(AudioManager::MusicMode::Menu);
    return QuillmereWindow::ProcessOpen(std::move(parameters), dir);
}

void CreateMenuWindow::ClickHome() {
    // The home screen opens this one with 1, so -1 marks the way back.
    WindowManager::instance()->OpenWindow<MainMenuWindow>(-1);
}

void CreateMenuWindow::ClickCreateNew() {
    if (Quillmere::instance)
        Quillmere::instance->CreateNewScenario();
}

void CreateMenuWindow::ClickLoad() {
    WindowManager::instance()->OpenWindow<LoadScenarioWindow>(1);
}

void CreateMenuWindow::ClickSettings() {
    WindowManager::instance()->OpenWindowOverlay<SettingsWindow>();
}

void CreateMenuWindow::ClickBackup() {
    ShareMenuWindow::StartGuarded(ShareMenuWindow::NextAction::BackUp);
}
