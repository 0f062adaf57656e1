/*
 * Sends a tap on a hub's card to the matching editing screen, packing the card's choice into that
 * screen's parameters. Lab pages share one screen and differ by lab type, while grids, maps and
 * action lists take a number that the header's inline click methods supply. Forward openings pass
 * 1 as the direction, and the way back to the home screen passes -1. Screens are named by string,
 * so renaming a window class means changing its string as well.
 */
#include "editor/home/LabHubs.h"

#include "document/CustomScenario.h"
#include "editor/EditorParams.h"
#include "shell/Quillmere.h"

QML_TYPE(UIScenarioEditor_ScenarioData_Window)
QML_TYPE(UIScenarioEditor_DiseaseLab_Window)
QML_TYPE(UIScenarioEditor_WorldLab_Window)
QML_TYPE(UIScenarioEditor_GovActionsLab_Window)
QML_TYPE(UIScenarioEditor_EventsLab_Window)

namespace {
// `overrideLabName` stays empty except for the default events page, which sends a text tag.
void OpenLabPage(Lab::Type type, const QString& overrideLabName = {}) {
    auto params = std::make_shared<UIScenarioEditor_LabCore_WindowParams>();
    params->labType = type;
    params->overrideLabName = overrideLabName;
    EditorScreen::OpenScreen("UIScenarioEditor_LabCore_Window", params, 1);
}
} // namespace

void UIScenarioEditor_Hub::ClickBack() {
    OpenScreen("UIScenarioEditor_Home_Window", {}, -1);
}

void UIScenarioEditor_ScenarioData_Window::ClickScenarioData() {
    OpenLabPage(Lab::Type::ScenarioData);
}

void UIScenarioEditor_ScenarioData_Window::ClickTranslations() {
    OpenLabPage(Lab::Type::Translations);
}

void UIScenarioEditor_DiseaseLab_Window::ClickStartingStats() {
    OpenLabPage(Lab::Type::DiseaseLab);
}

void UIScenarioEditor_DiseaseLab_Window::OpenGrid(int techType) {
    auto params = std::make_shared<UIScenarioEditor_TechGrid_WindowParams>();
    params->techType = techType;
    OpenScreen("UIScenarioEditor_TechGrid_Window", params, 1);
}

void UIScenarioEditor_WorldLab_Window::OpenMap(int subType) {
    auto params = std::make_shared<UIScenarioEditor_WorldMap_WindowParams>();
    params->worldLabSubType = subType;
    OpenScreen("UIScenarioEditor_WorldMap_Window", params, 1);
}

Routine UIScenarioEditor_GovActionsLab_Window::ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) {
    // The shown groups are worked out from the current scenario and stored nowhere, so bindings
    // learn of a different scenario only through this signal.
    Q_EMIT groupsChanged();
    return UIScenarioEditor_Hub::ProcessOpen(std::move(parameters), dir);
}

QList<bool> UIScenarioEditor_GovActionsLab_Window::ShownGroups() const {
    const CustomScenario* scenario = Quillmere::instance ? Quillmere::instance->CurrentScenario().get() : nullptr;
    if (!scenario)
        return {false, false, false, false, false};
    // True as soon as one of the types matches, so several types can share a single card.
    const auto has = [scenario](std::initializer_list<DiseaseType> types) {
        for (DiseaseType type : types)
            if (scenario->IsDisease(type))
                return true;
        return false;
    };
    using D = DiseaseType;
    // The order must match the numbers that the cards pass to `OpenList`. If VIRUS is the only
    // type that matches, the result is {true, false, false, false, false} and just the standard
    // card shows.
    return {has({D::BACTERIA, D::VIRUS, D::FUNGUS, D::PARASITE, D::PRION, D::NANO_VIRUS, D::BIO_WEAPON}),
            has({D::TOLVAN}), has({D::GREVIK}), has({D::FENDOR_FLU}), has({D::VAMPIRE})};
}

void UIScenarioEditor_GovActionsLab_Window::OpenList(int subGroupType) {
    auto params = std::make_shared<UIScenarioEditor_GovActionsList_WindowParams>();
    params->subGroupType = subGroupType;
    OpenScreen("UIScenarioEditor_GovActionsList_Window", params, 1);
}

void UIScenarioEditor_EventsLab_Window::ClickDefaultEvents() {
    OpenLabPage(Lab::Type::DefaultEvents, QStringLiteral("UI_Event_Editor"));
}

void UIScenarioEditor_EventsLab_Window::ClickCustomEvents() {
    OpenScreen("UIScenarioEditor_EventsList_Window", std::make_shared<UIScenarioEditor_EventsList_WindowParams>(), 1);
}
