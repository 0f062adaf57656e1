#include "shell/editing/RecoverAutoSaveWindow.h"

#include "document/CustomScenario.h"
#include "shell/Quillmere.h"

QML_TYPE(RecoverAutoSaveWindow)

void RecoverAutoSaveWindow::ClickYes() {
    SetCloseFunc([] {
        auto* root = Quillmere::instance;
        // The autosave may have gone meanwhile, or may not load; then there is nothing to go on with.
        const auto scenario = root ? root->GetAutosaveScenario() : nullptr;
        if (!scenario)
            return;
        root->EditScenario(scenario);
        if (root->CurrentScenario() == scenario)
            scenario->SetDirty();
    });
    CloseSelf();
}

void RecoverAutoSaveWindow::ClickNo() {
    if (Quillmere::instance)
        Quillmere::instance->ClearAutoSaveScenario();
    CloseSelf();
}
