/*
 * Gives QML a live view of the current scenario's labs. The getters hold no copies but ask the
 * scenario on each read, and the single signal `labsChanged` makes the bindings read all five
 * properties again. Each lab has two taps: one opens it or switches it on, the other switches it
 * off after a question.
 */
#pragma once
#include "document/labs/Lab.h"
#include "editor/home/EditorScreen.h"
#include "platform/QmlType.h"

/// The editor's first screen: the scenario's settings and the four labs that an author switches on and off, each
/// leading to its hub.
class UIScenarioEditor_Home_Window : public EditorScreen {
    Q_OBJECT
    Q_PROPERTY(bool diseaseLabOn READ DiseaseLabOn NOTIFY labsChanged)
    Q_PROPERTY(bool worldLabOn READ WorldLabOn NOTIFY labsChanged)
    Q_PROPERTY(bool govActionsLabOn READ GovActionsLabOn NOTIFY labsChanged)
    Q_PROPERTY(bool eventsLabOn READ EventsLabOn NOTIFY labsChanged)
    Q_PROPERTY(QString scenarioTitle READ ScenarioTitle NOTIFY labsChanged)

public:
    Q_INVOKABLE void ClickScenarioData();
    // The lab type and the hub's class name must belong together, since the type decides on or off
    // and the name alone decides which screen opens.
    Q_INVOKABLE void ClickDiseaseLab() { OpenOrSwitchOn(Lab::Type::DiseaseLab, "UIScenarioEditor_DiseaseLab_Window"); }
    Q_INVOKABLE void ClickWorldLab() { OpenOrSwitchOn(Lab::Type::WorldLab, "UIScenarioEditor_WorldLab_Window"); }
    Q_INVOKABLE void ClickGovActionsLab() {
        OpenOrSwitchOn(Lab::Type::GovActionsLab, "UIScenarioEditor_GovActionsLab_Window");
    }
    Q_INVOKABLE void ClickEventsLab() { OpenOrSwitchOn(Lab::Type::EventsLab, "UIScenarioEditor_EventsLab_Window"); }
    // The second argument is the text tag of this lab's own warning.
    Q_INVOKABLE void ClickCloseDiseaseLab() { SwitchOff(Lab::Type::DiseaseLab, "UI_Morbex_Editor_Deactivate"); }
    Q_INVOKABLE void ClickCloseWorldLab() { SwitchOff(Lab::Type::WorldLab, "UI_World_Editor_Deactivate"); }
    Q_INVOKABLE void ClickCloseGovActionsLab() {
        SwitchOff(Lab::Type::GovActionsLab, "UI_Government_Action_Editor_Deactivate");
    }
    Q_INVOKABLE void ClickCloseEventsLab() { SwitchOff(Lab::Type::EventsLab, "UI_Event_Editor_Deactivate"); }
    /// Leaves the editor, asking first when there are unsaved changes; leaving ends the editing.
    Q_INVOKABLE void ClickBack();
    void NavigateBack() override { ClickBack(); }

    bool DiseaseLabOn() const { return IsOn(Lab::Type::DiseaseLab); }
    bool WorldLabOn() const { return IsOn(Lab::Type::WorldLab); }
    bool GovActionsLabOn() const { return IsOn(Lab::Type::GovActionsLab); }
    bool EventsLabOn() const { return IsOn(Lab::Type::EventsLab); }
    QString ScenarioTitle() const;
    // The title is among the properties read again here, so a default heading is worded anew too.
    void Refresh() override { Q_EMIT labsChanged(); }

Q_SIGNALS:
    void labsChanged();

protected:
    QString HelpTag() const override { return QStringLiteral("Help_QMR_LabControl"); }
    Routine ProcessOpen(std::shared_ptr<WindowParams> parameters, int dir) override;

private:
    // False, not an error, when no scenario is open.
    static bool IsOn(Lab::Type type);
    // `hub` is used only when the lab is already on.
    void OpenOrSwitchOn(Lab::Type type, const char* hub);
    // Does nothing, and asks nothing, when the lab is already off.
    void SwitchOff(Lab::Type type, const char* questionTag);
};
