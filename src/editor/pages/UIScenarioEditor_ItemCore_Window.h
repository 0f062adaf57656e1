#pragma once
#include "editor/home/EditorScreen.h"
#include "editor/pools/SideMenu.h"
#include "platform/Multicast.h"
#include "platform/QmlType.h"

#include <QStringList>
#include <vector>

class PropertyRecord;
class Property;
class TextProperty;
class UIScenarioEditor_CacheManager;
class UIScenarioEditor_CompCore;

/// The page of one item of a list (a country, a technology, a government action): the item's groups beside one
/// pooled widget per shown property, with previous and next stepping round the list. The title follows the
/// item's title property as it is typed.
class UIScenarioEditor_ItemCore_Window : public EditorScreen {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, buttonHolder)
    TEMPLATE_FIELD(QQuickItem, itemHolder)
    TEMPLATE_FIELD(QQuickItem, scrollRect)
    Q_PROPERTY(QString title READ Title NOTIFY menuChanged)
    Q_PROPERTY(QStringList groupTags READ GroupTags NOTIFY menuChanged)
    Q_PROPERTY(int selectedGroup READ SelectedGroup NOTIFY menuChanged)
    Q_PROPERTY(bool empty READ Empty NOTIFY widgetsChanged)

public:
    using EditorScreen::EditorScreen;

    Q_INVOKABLE void ClickGroup(int position);
    void NavigateBack() override { GoBack(); }
    void LoseFocus1() override { CommitPending(); }
    void Refresh() override;

    QString Title() const { return title; }
    QStringList GroupTags() const;
    int SelectedGroup() const;
    bool Empty() const { return components.empty(); }
    PropertyRecord* CurrentItem() const { return currentItem; }
    const SideMenu& Menu() const { return menu; }

Q_SIGNALS:
    void menuChanged();
    void widgetsChanged();

protected:
    /// The list the page steps through, as the lab holds it.
    virtual std::vector<PropertyRecord*> Items() const = 0;
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
    virtual TextProperty* TitleOf(PropertyRecord* item) const = 0;
    /// The government-action page offers every group, whatever its requirements.
    virtual bool ShowsEveryGroup() const { return false; }
    virtual void GoBack() = 0;
    /// Each kind of page has a pool of menu buttons of its own.
    virtual UIScenarioEditor_MenuButton* TakeMenuButton(UIScenarioEditor_CacheManager& pools) = 0;
    virtual void ResetMenuButtons(UIScenarioEditor_CacheManager& pools) = 0;

    /// Shows the item at the stored index moved by `step`, wrapping round the list.
    void ChangeItem(int step);
    void Step(int change);
    void QuickFadeOutComplete() override;
    void Disable() override;
    void FinaliseDestroy() override;
    Routine ScrollToPositionCo(float pos) override;
    void CommitPending();
    /// Hands back the widgets and drops every tie to the shown item, which is about to be deleted.
    void LetGoOfItem();

private:
    void DrawButtons();
    void RedrawComponents();
    void Title_onChanged();

    PropertyRecord* currentItem = nullptr;
    QString currentGroupId;
    int currentGroup = 0;
    int pendingStep = 0;
    std::vector<int> shownGroups;
    SideMenu menu;
    std::vector<UIScenarioEditor_CompCore*> components;
    std::vector<Subscription> componentSubscriptions;
    Subscription titleSubscription;
    QString title;
};
