#pragma once
#include "editor/widgets/UIScenarioEditor_CompCore.h"

class ToggleProperty;

/// An on/off value as two buttons, the chosen one lit. Switching raises `onChange`, since a toggle decides which
/// other properties a page shows. Switching on "advancedEditing" asks first and cannot be undone here.
class UIScenarioEditor_Comp_Toggle : public UIScenarioEditor_CompCore {
    Q_OBJECT
    Q_PROPERTY(bool on READ On NOTIFY shown)
    Q_PROPERTY(bool clickable READ Clickable NOTIFY shown)
    Q_PROPERTY(QString onTag READ OnTag NOTIFY shown)
    Q_PROPERTY(QString offTag READ OffTag NOTIFY shown)

public:
    using UIScenarioEditor_CompCore::UIScenarioEditor_CompCore;

    void Init(Property* property) override;
    void Reset() override;
    Q_INVOKABLE void DoClickOn();
    Q_INVOKABLE void DoClickOff();
    void Confirm();

    bool On() const;
    bool Clickable() const { return clickable; }
    QString OnTag() const;
    QString OffTag() const;

private:
    void Property_onEnableChanged(Property* changed);
    void Switch(bool on);

    ToggleProperty* property = nullptr;
    Subscription enableSubscription;
    bool clickable = true;
};
