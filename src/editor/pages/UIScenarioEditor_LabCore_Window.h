#pragma once
#include "editor/EditorParams.h"
#include "editor/home/EditorScreen.h"
#include "editor/pools/SideMenu.h"
#include "platform/Multicast.h"
#include "platform/QmlType.h"

#include <QStringList>
#include <vector>

class Lab;
struct LabSubSection;
class UIScenarioEditor_CompCore;
class Property;

/// The page of a whole lab: a side menu of the lab's groups and, beside it, one widget for each shown property of
/// the chosen group. Widgets come from the editor's pools and go back at every redraw; each writes its own value.
class UIScenarioEditor_LabCore_Window : public TypedWindow<UIScenarioEditor_LabCore_WindowParams, EditorScreen> {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, buttonHolder)
    TEMPLATE_FIELD(QQuickItem, itemHolder)
    TEMPLATE_FIELD(QQuickItem, scrollRect)
    Q_PROPERTY(QString title READ Title NOTIFY menuChanged)
    Q_PROPERTY(QStringList groupTags READ GroupTags NOTIFY menuChanged)
    Q_PROPERTY(int selectedGroup READ SelectedGroup NOTIFY menuChanged)
    Q_PROPERTY(bool hasHelp READ HasHelp NOTIFY menuChanged)
    Q_PROPERTY(bool empty READ Empty NOTIFY widgetsChanged)

public:
    /// The side menu's button at `position` among the shown groups.
    Q_INVOKABLE void ClickGroup(int position);
    Q_INVOKABLE void ClickBack();
    void NavigateBack() override { ClickBack(); }
    void Refresh() override;
    void LoseFocus1() override { CommitPending(); }

    QString Title() const { return title; }
    QStringList GroupTags() const;
    int SelectedGroup() const;
    const SideMenu& Menu() const { return menu; }
    bool HasHelp() const { return !HelpTag().isEmpty(); }
    bool Empty() const { return components.empty(); }

Q_SIGNALS:
    void menuChanged();
    void widgetsChanged();

protected:
    QString HelpTag() const override;
    void FillFromParams() override;
    void Enable() override;
    void Disable() override;
    void FinaliseDestroy() override;
    Routine ScrollToPositionCo(float pos) override;

private:
    void DrawButtons();
    void RedrawComponents(bool isAutoScroll);
    void CommitPending();
    void Comp_onChange(Property* property);

    Lab* currentLab = nullptr;
    int currentGroup = 0;
    std::vector<int> shownGroups;
    SideMenu menu;
    std::vector<UIScenarioEditor_CompCore*> components;
    std::vector<Subscription> componentSubscriptions;
    std::vector<Subscription> documentSubscriptions;
    QString title;
};
