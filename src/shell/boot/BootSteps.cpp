// The steps of the boot that read the built-in data and the library, after the pools and before the menu.
#include "account/User.h"
#include "document/storage/MasterData.h"
#include "platform/Log.h"
#include "shell/boot/InitialLoadingWindow.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

namespace {
// The master lists are static and filled once for the run, however often the app's scene is made.
Routine LoadMasterData() {
    static bool loaded = false;
    if (loaded)
        co_return;
    QString error;
    if (!masterdata::LoadAll({}, &error)) {
        // Without its master data the editor cannot make a single lab: the boot stops here, saying why.
        auto params = std::make_shared<AccountAlertWindowParams>();
        params->message = QStringLiteral("Quillmere cannot start: its built-in data is damaged.\n\n") + error;
        WindowManager::instance()->OpenWindowOverlay<AccountAlertWindow>(params);
        Signal never;
        co_await never;
    }
    loaded = true;
}

// The library is read; a stored sign-in starts again in the background, which the boot does not wait for.
Routine ReadLibrary() {
    User::Init();
    co_return;
}

[[maybe_unused]] const bool registered = [] {
    auto& steps = InitialLoadingWindow::Steps();
    steps.push_back(&LoadMasterData);
    steps.push_back(&ReadLibrary);
    return true;
}();
} // namespace
