/*
 * Shows which labs the current scenario has, and switches them on and off. Each action fetches the
 * scenario anew, changes it through `ToggleLab` and then sends `labsChanged`, so that the bindings
 * read the new state. Steps that lose work go through `Confirm`, whose answer comes later, when
 * the scenario or this window may have changed.
 */
#include "editor/home/UIScenarioEditor_Home_Window.h"

#include "document/CustomScenario.h"
#include "document/labs/ScenarioData.h"
#include "document/properties/ValueProperties.h"
#include "shell/Quillmere.h"
#include "shell/menus/CreateMenuWindow.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/WindowManager.h"

QML_TYPE(UIScenarioEditor_Home_Window)

namespace {
// A borrowed pointer, null without an application instance or an open scenario. Fetch it again in
// each step rather than keep it across a question.
CustomScenario* Current() {
    return Quillmere::instance ? Quillmere::instance->CurrentScenario().get() : nullptr;
}

// Leaving the editor for the menus ends the editing, so that nothing of this scenario is autosaved or translated
// into the next one.
void Leave() {
    if (Quillmere::instance)
        Quillmere::instance->FinishEditing();
    WindowManager::instance()->OpenWindow<CreateMenuWindow>(0);
}
} // namespace

Routine UIScenarioEditor_Home_Window::ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) {
    Q_EMIT labsChanged();
    return EditorScreen::ProcessOpen(std::move(parameters), dir);
}

bool UIScenarioEditor_Home_Window::IsOn(Lab::Type type) {
    const CustomScenario* scenario = Current();
    return scenario && scenario->GetLab(type);
}

QString UIScenarioEditor_Home_Window::ScenarioTitle() const {
    const CustomScenario* scenario = Current();
    // The name as the author typed it, which the metadata takes only when the scenario is saved; a new scenario's
    // stand-in is no name yet.
    const TextProperty* typed = scenario && scenario->scenarioData ? scenario->scenarioData->title : nullptr;
    // A title of spaces alone trims to nothing and ends in the default heading below, as does
    // having no scenario.
    QString title = typed ? typed->value.trimmed() : scenario ? scenario->metaData.title.trimmed() : QString();
    if (scenario && scenario->metaData.title.isEmpty() && title == scenario->madeWithTitle)
        title.clear();
    return title.isEmpty() ? CLocalisationManager::GetText(QStringLiteral("UI_Editor_Home_Title")) : title;
}

void UIScenarioEditor_Home_Window::ClickScenarioData() {
    OpenScreen("UIScenarioEditor_ScenarioData_Window", {}, 1);
}

// The first tap on a lab that is off only switches it on and stays here; the next tap finds it on
// and opens its hub.
void UIScenarioEditor_Home_Window::OpenOrSwitchOn(Lab::Type type, const char* hub) {
    CustomScenario* scenario = Current();
    if (!scenario)
        return;
    if (scenario->GetLab(type)) {
        OpenScreen(hub, {}, 1);
        return;
    }
    scenario->ToggleLab(type);
    Q_EMIT labsChanged();
}

void UIScenarioEditor_Home_Window::SwitchOff(Lab::Type type, const char* questionTag) {
    if (!IsOn(type))
        return;
    const QPointer<UIScenarioEditor_Home_Window> self(this);
    Confirm(QString::fromUtf8(questionTag), [self, type] {
        // The state is checked again because `ToggleLab` works both ways: if the lab went off
        // while the question was up, a blind toggle would switch it back on.
        CustomScenario* scenario = Current();
        if (scenario && scenario->GetLab(type))
            scenario->ToggleLab(type);
        // Only the signal depends on the window; the lab is switched off even when the window has
        // gone.
        if (self)
            Q_EMIT self->labsChanged();
    });
}

void UIScenarioEditor_Home_Window::ClickBack() {
    const CustomScenario* scenario = Current();
    // With no scenario or no unsaved change there is nothing to lose, so the question is skipped.
    if (!scenario || !scenario->isDirty) {
        Leave();
        return;
    }
    Confirm(QStringLiteral("UI_Confirm_Close_No_Save"), Leave);
}
