#pragma once
#include "editor/pools/SideMenu.h"
#include "event_editor/overlays/EventOverlayParams.h"
#include "events/EventOutcome.h"
#include "platform/Multicast.h"
#include "platform/QmlType.h"

#include <QStringList>
#include <memory>

class NewsTriggerData;
class UIScenarioEditor_CompCore;

/// The popup (title, text, picture) and the news-ticker item (text, colour) of one outcome, as property widgets
/// of a lab that lives only while the overlay is open. OK hands back what the widgets show: a part switched off
/// is empty, and one switched on again holds its fields as shown. Opening, editing and cancelling change nothing
/// in the scenario; only OK does, through the block's handle.
class UIScenarioEditor_Event_Outcome_NewsTrigger_Window
    : public TypedWindow<UIScenarioEditor_Event_Outcome_NewsTrigger_WindowParams, HandleEditorOverlay> {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, buttonHolder)
    TEMPLATE_FIELD(QQuickItem, itemHolder)
    Q_PROPERTY(int selectedGroup READ SelectedGroup NOTIFY drawn)

public:
    explicit UIScenarioEditor_Event_Outcome_NewsTrigger_Window(QQuickItem* parent = nullptr);
    ~UIScenarioEditor_Event_Outcome_NewsTrigger_Window() override;

    EventNode SyntaxTree() const override;
    void SetSyntaxTree(const EventNode& tree) override;
    void ClickedApply() override;
    void ClickedClose() override;

    Q_INVOKABLE void ClickGroup(int position);
    int SelectedGroup() const { return currentGroup; }
    NewsTriggerData* Lab() const { return lab.get(); }
    const SideMenu& Menu() const { return menu; }

Q_SIGNALS:
    void drawn();

protected:
    void Initialise() override;
    void FinaliseDestroy() override;

private:
    void DrawButtons();
    void RedrawComponents();
    /// The scenario's changed mark as it was at opening: the throw-away lab's properties set it as they change.
    void RestoreDirty();

    EventOutcome outcome;
    std::unique_ptr<NewsTriggerData> lab;
    int currentGroup = 0;
    SideMenu menu;
    bool wasDirty = false;
    std::vector<UIScenarioEditor_CompCore*> components;
    std::vector<Subscription> componentSubscriptions;
};
