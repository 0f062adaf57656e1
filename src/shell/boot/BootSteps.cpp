// The boot, step by step, each waiting for the one before: the row pools and the editor's pools, the master data,
// the library; then what the loading window may hide behind it (the sound, the developer's overlays).
#include "account/User.h"
#include "document/storage/MasterData.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "platform/Log.h"
#include "shell/audio/AudioManager.h"
#include "shell/boot/InitialLoadingWindow.h"
#include "shell/debug/DebugOverlays.h"
#include "shell/pools/AssetPoolManager.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

namespace {
// The master lists are static and filled once for the run, however often the app's scene is made.
bool masterLoaded = false;

QQuickItem* BootWindow() {
    return WindowManager::instance() ? WindowManager::instance()->GetLoadingOrCurrentWindow() : nullptr;
}

// Later steps and the first screens take rows from the pools.
Routine BuildRowPools() {
    if (auto* top = BootWindow())
        AssetPoolManager::WithDefaultPools(top);
    co_return;
}

Routine BuildEditorPools() {
    if (auto* top = BootWindow())
        if (auto* pools = UIScenarioEditor_CacheManager::For(top)) {
            pools->Create();
            pools->CreateUI();
        }
    co_return;
}

Routine LoadMasterCo(bool (*load)(const masterdata::Source&, QString*), bool last) {
    if (masterLoaded)
        co_return;
    QString error;
    if (!load({}, &error)) {
        // Without its master data the editor cannot make a single lab: the boot stops here, saying why.
        qCWarning(logApp).noquote() << "The built-in data cannot be read:" << error;
        ShowAlert(CLocalisationManager::GetText(QStringLiteral("UI_Boot_Data_Damaged")));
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

// A stored sign-in starts again in the background, which the boot does not wait for.
Routine ReadLibrary() {
    User::Init();
    co_return;
}

Routine StartAudio() {
    AudioManager::EnsureCreated();
    co_return;
}

Routine InstallOverlays() {
    debug_overlays::Install(BootWindow());
    co_return;
}
} // namespace

std::vector<std::function<Routine()>>& InitialLoadingWindow::Steps() {
    static std::vector<std::function<Routine()>> steps = {
        &BuildRowPools,
        &BuildEditorPools,
        &LoadMasterTechCo,
        &LoadMasterWorldCo,
        &LoadMasterGovActionsCo,
        &LoadMasterActiveAbilitiesCo,
        &LoadDefaultDataCo,
        &ReadLibrary,
        &StartAudio,
        &InstallOverlays,
    };
    return steps;
}

std::function<bool()>& LoadingWindow::PrepareEditor() {
    static std::function<bool()> prepare = [] {
        return UIScenarioEditor_CacheManager::instance && UIScenarioEditor_CacheManager::instance->Create();
    };
    return prepare;
}
