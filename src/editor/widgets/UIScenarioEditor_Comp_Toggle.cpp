/*
 * Binds a pair of on/off buttons to a ToggleProperty and follows its enabled state through a
 * subscription, which decides whether clicks count. Both click handlers end in Switch, the one
 * place that writes the value; for "advancedEditing" a confirmation box stands in between.
 */
#include "editor/widgets/UIScenarioEditor_Comp_Toggle.h"

#include "document/properties/ToggleProperty.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/WindowManager.h"

#include <QPointer>

QML_TYPE(UIScenarioEditor_Comp_Toggle)

namespace {
const QString advancedEditing = QStringLiteral("advancedEditing");
}

void UIScenarioEditor_Comp_Toggle::Init(Property* root) {
    enableSubscription = {};
    property = dynamic_cast<ToggleProperty*>(root);
    if (property) {
        // Subscribed before SetEnabled below, so that a change raised by that call already reaches
        // this widget and sets `clickable`.
        enableSubscription =
            property->AddOnEnableChanged([this](Property* changed) { Property_onEnableChanged(changed); });
        // Only "advancedEditing" with a true value gives false here and locks the buttons; any
        // other property is set to enabled.
        property->SetEnabled(!(property->id == advancedEditing && property->value));
    }
    UIScenarioEditor_CompCore::Init(property);
}

void UIScenarioEditor_Comp_Toggle::Reset() {
    enableSubscription = {};
    property = nullptr;
    // A lock left by the former property must not carry over to the next one.
    clickable = true;
    UIScenarioEditor_CompCore::Reset();
}

void UIScenarioEditor_Comp_Toggle::Property_onEnableChanged(Property* changed) {
    clickable = changed->IsEnabled();
    Refresh();
}

bool UIScenarioEditor_Comp_Toggle::On() const {
    return property && property->value;
}

// With no property bound, the tags fall back to the On/Off pair.
QString UIScenarioEditor_Comp_Toggle::OnTag() const {
    return property && property->displayType == ToggleProperty::DisplayType::YesNo ? QStringLiteral("UI_Yes")
                                                                                   : QStringLiteral("UI_On");
}

QString UIScenarioEditor_Comp_Toggle::OffTag() const {
    return property && property->displayType == ToggleProperty::DisplayType::YesNo ? QStringLiteral("UI_No")
                                                                                   : QStringLiteral("UI_Off");
}

void UIScenarioEditor_Comp_Toggle::DoClickOn() {
    // Pressing the side already chosen would run every handler of the change again for nothing.
    if (!property || !clickable || property->value)
        return;
    if (property->id != advancedEditing) {
        Confirm();
        return;
    }
    auto params = std::make_shared<AlertWindowParams>();
    params->message = CLocalisationManager::GetText(QStringLiteral("Event_Toggle_Advance_Text"));
    params->yesText = CLocalisationManager::GetText(QStringLiteral("UI_Yes"));
    params->noText = CLocalisationManager::GetText(QStringLiteral("UI_No"));
    // The box outlives nothing it points at: the widget may be back in its pool by the time the author answers.
    params->yesFunc = [widget = QPointer(this), asked = static_cast<Property*>(property)] {
        // The widget may by now show another property, which this answer must not switch on.
        // `asked` is only compared, never dereferenced, so it does no harm if that property is
        // gone.
        if (widget && widget->RootProperty() == asked)
            widget->Confirm();
    };
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}

void UIScenarioEditor_Comp_Toggle::Confirm() {
    Switch(true);
}

void UIScenarioEditor_Comp_Toggle::DoClickOff() {
    if (!property || !clickable || !property->value)
        return;
    Switch(false);
}

// The value is written first, so that the refresh and the change handlers see the new one. The
// handlers run last because they may change what the page shows, this widget included.
void UIScenarioEditor_Comp_Toggle::Switch(bool on) {
    if (!property || property->value == on)
        return;
    property->SetValue(on);
    Refresh();
    TriggerOnChange();
}
