/*
 * Binds a widget to one property and looks up its title and help text through the property's text
 * ids; Init binds and draws, Reset unbinds.
 */
#include "editor/widgets/UIScenarioEditor_CompCore.h"

#include "shell/text/CLocalisationManager.h"
#include "shell/windows/SimpleBoxes.h"
#include "shell/windows/WindowManager.h"

UIScenarioEditor_CompCore::UIScenarioEditor_CompCore(QQuickItem* parent) : QQuickItem(parent) {}

void UIScenarioEditor_CompCore::Init(Property* property) {
    // Set before Refresh, which is virtual and may read the property in a subclass. Null is
    // allowed and gives an empty title.
    rootProperty = property;
    Refresh();
}

void UIScenarioEditor_CompCore::Reset() {
    onChange = {};
    rootProperty = nullptr;
}

QString UIScenarioEditor_CompCore::Title() const {
    return rootProperty ? CLocalisationManager::GetText(rootProperty->textId) : QString();
}

void UIScenarioEditor_CompCore::ClickInfo() {
    if (!rootProperty)
        return;
    auto params = std::make_shared<CompInfoWindowParams>();
    params->message = CLocalisationManager::GetText(rootProperty->helpId);
    WindowManager::instance()->OpenWindowOverlay<CompInfoWindow>(params);
}

void UIScenarioEditor_CompCore::TriggerOnChange() {
    onChange.Raise(rootProperty);
}
