// The steps of the boot that read the built-in data and the library, after the pools and before the menu.
#include "account/User.h"
#include "document/storage/MasterData.h"
#include "platform/Log.h"
#include "shell/boot/InitialLoadingWindow.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

namespace {
// The master lists are static and filled once for the run, however often the app's scene is made.
bool masterLoaded = false;

Routine LoadMasterCo(bool (*load)(const masterdata::Source&, QString*), bool last) {
    if (masterLoaded)
        co_return;
    QString error;
    if (!load({}, &error)) {
        // Without its master data the editor cannot make a single lab: the boot stops here, saying why.
        ShowAlert(QStringLiteral("Quillmere cannot start: its built-in data is damaged.\n\n") + error);
        Signal never;
        co_await never;
    }
    masterLoaded = last;
}

Routine LoadMasterTechCo() {
    return LoadMasterCo(&masterdata::LoadMasterTech, false);
}
Routine LoadMasterWorldCo() {
    return LoadMasterCo(&masterdata::LoadMasterWorld, false);
}
Routine LoadMasterGovActionsCo() {
    return LoadMasterCo(&masterdata::LoadMasterGovActions, false);
}
Routine LoadMasterActiveAbilitiesCo() {
    return LoadMasterCo(&masterdata::LoadMasterActiveAbilities, false);
}
Routine LoadDefaultDataCo() {
    return LoadMasterCo(&masterdata::LoadDefaultData, true);
}

// The library is read; a stored sign-in starts again in the background, which the boot does not wait for.
Routine ReadLibrary() {
    User::Init();
    co_return;
}

[[maybe_unused]] const bool registered = [] {
    auto& steps = InitialLoadingWindow::Steps();
    for (auto* step : {&LoadMasterTechCo, &LoadMasterWorldCo, &LoadMasterGovActionsCo, &LoadMasterActiveAbilitiesCo,
                       &LoadDefaultDataCo, &ReadLibrary})
        steps.push_back(step);
    return true;
}();
} // namespace
