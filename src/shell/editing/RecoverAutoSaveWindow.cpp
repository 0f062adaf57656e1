#include "shell/editing/RecoverAutoSaveWindow.h"

#include "document/CustomScenario.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(RecoverAutoSaveWindow)

namespace {
// An autosave folder without a readable scenario cannot be edited; the author decides whether it goes.
void OfferToDiscardUnreadable() {
    auto params = std::make_shared<AlertWindowParams>();
    params->message = CLocalisationManager::GetText(QStringLiteral("UI_Recover_Autosave_Unreadable"));
    params->yesText = CLocalisationManager::GetText(QStringLiteral("UI_Recover_Autosave_Discard"));
    params->noText = CLocalisationManager::GetText(QStringLiteral("UI_Recover_Autosave_Keep"));
    params->destructive = true;
    params->yesFunc = [] {
        if (Quillmere::instance)
            Quillmere::instance->ClearAutoSaveScenario();
    };
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}
} // namespace

void RecoverAutoSaveWindow::ClickYes() {
    SetCloseFunc([] {
        auto* root = Quillmere::instance;
        if (!root)
            return;
        // The folder may have gone meanwhile: then there is nothing to go on with, and nothing to say.
        const auto scenario = root->GetAutosaveScenario();
        if (!scenario) {
            if (CustomScenario::DoesScenarioExist(CustomScenario::AUTOSAVE_FILENAME))
                OfferToDiscardUnreadable();
            return;
        }
        root->TakeUpAutoSave(scenario);
    });
    CloseSelf();
}

void RecoverAutoSaveWindow::ClickNo() {
    if (Quillmere::instance)
        Quillmere::instance->ClearAutoSaveScenario();
    CloseSelf();
}
