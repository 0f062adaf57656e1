/*
 * Shows one item of a list that the subclass supplies through Items, Index and SetIndex. A step
 * commits the widgets' pending edits, fades the page out and only then moves to the new item,
 * while a step of zero redraws at once. ChangeItem settles the item and its group, then runs
 * DrawButtons before RedrawComponents, because drawing the menu may move currentGroup to a group
 * that is shown. The group's id is remembered from item to item, so stepping stays on the same
 * group where the next item has it.
 */
#include "editor/pages/UIScenarioEditor_ItemCore_Window.h"

#include "document/properties/PropertyRecord.h"
#include "document/properties/ValueProperties.h"
#include "editor/pages/CompactMenuButton.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/pools/WidgetPools.h"
#include "editor/widgets/UIScenarioEditor_CompCore.h"
#include "shell/text/CLocalisationManager.h"

void UIScenarioEditor_ItemCore_Window::ChangeItem(int step) {
    const std::vector<PropertyRecord*> items = Items();
    // The old item's title subscription goes first, so a title change can no longer reach the page
    // for an item it has left.
    titleSubscription = {};
    currentItem = nullptr;
    if (items.empty()) {
        SetIndex(0);
    } else {
        const int count = static_cast<int>(items.size());
        // Wraps at both ends: with 5 items, index 4 plus 1 gives 5 and becomes 0, and index 0
        // minus 1 gives -1 and becomes 4. A stored index past the end of a shortened list also
        // lands on 0, even with a step of 0.
        int index = Index() + step;
        if (index < 0)
            index = count - 1;
        else if (index >= count)
            index = 0;
        SetIndex(index);
        currentItem = items[static_cast<std::size_t>(index)];
    }
    // Group 0 is the fallback when the remembered id is empty or this item has no group of that
    // id.
    currentGroup = 0;
    if (currentItem) {
        const auto& groups = currentItem->subSections;
        for (int i = 0; i < static_cast<int>(groups.size()); ++i)
            if (!currentGroupId.isEmpty() && groups[static_cast<std::size_t>(i)].id == currentGroupId)
                currentGroup = i;
        if (TextProperty* name = TitleOf(currentItem)) {
            // The callback holds a guarded pointer, which turns null if the page is deleted, so a
            // late title change does nothing.
            const QPointer<UIScenarioEditor_ItemCore_Window> self(this);
            titleSubscription = name->AddOnChanged([self](Property*) {
                if (self)
                    self->Title_onChanged();
            });
        }
    }
    DrawButtons();
    RedrawComponents();
    Title_onChanged();
    ScrollToIndex(static_cast<int>(components.size()), 0);
}

// Reads the title afresh from the current item, so it serves both a change of item and an edit of
// the title. With no item or no title property the title becomes empty.
void UIScenarioEditor_ItemCore_Window::Title_onChanged() {
    TextProperty* name = currentItem ? TitleOf(currentItem) : nullptr;
    title = name ? CLocalisationManager::GetText(name->value, true) : QString();
    Q_EMIT menuChanged();
}

void UIScenarioEditor_ItemCore_Window::Step(int change) {
    CommitPending();
    // The step waits here while the page fades; QuickFadeOutComplete picks it up. Committing comes
    // before this because ChangeItem lets go of the widgets that hold the edits.
    pendingStep = change;
    if (change == 0)
        ChangeItem(0);
    else
        QuickFadeOut();
}

void UIScenarioEditor_ItemCore_Window::QuickFadeOutComplete() {
    // The step is taken and zeroed before use, so a later fade that no Step call started redraws
    // the same item instead of moving on again.
    const int step = pendingStep;
    pendingStep = 0;
    ChangeItem(step);
    EditorScreen::QuickFadeOutComplete();
}

// Rebuilds shownGroups, which maps a menu position to an index in subSections. If groups 0, 2 and
// 3 are shown, position 1 stands for group 2.
void UIScenarioEditor_ItemCore_Window::DrawButtons() {
    shownGroups.clear();
    if (currentItem)
        for (int i = 0; i < static_cast<int>(currentItem->subSections.size()); ++i) {
            const LabSubSection& group = currentItem->subSections[static_cast<std::size_t>(i)];
            if (ShowsEveryGroup() || Requirement::DoesMatch(currentItem->scenario, nullptr, &group.showRequirements))
                shownGroups.push_back(i);
        }
    // A group that is not shown cannot stay the current one.
    if (!shownGroups.empty() && std::find(shownGroups.begin(), shownGroups.end(), currentGroup) == shownGroups.end())
        currentGroup = shownGroups.front();
    // Stores the id of the group finally settled on, for the next ChangeItem to look up. With no
    // item the earlier id stays, so it outlives a spell with an empty list.
    if (currentItem && currentGroup < static_cast<int>(currentItem->subSections.size()))
        currentGroupId = currentItem->subSections[static_cast<std::size_t>(currentGroup)].id;
    if (auto* pools = UIScenarioEditor_CacheManager::For(this)) {
        static const std::vector<LabSubSection> none;
        // The buttons of the last drawing go back to the pool before menu.Draw takes new ones.
        ResetMenuButtons(*pools);
        menu.Draw([this, pools] { return CompactMenuButton(TakeMenuButton(*pools)); },
                  SideMenu::Shown(currentItem ? currentItem->subSections : none, shownGroups), SelectedGroup(),
                  [self = QPointer(this)](int position) {
                      if (self)
                          self->ClickGroup(position);
                  });
    }
    Q_EMIT menuChanged();
}

QStringList UIScenarioEditor_ItemCore_Window::GroupTags() const {
    QStringList tags;
    for (int index : shownGroups)
        tags << currentItem->subSections[static_cast<std::size_t>(index)].id;
    return tags;
}

// Turns the group index back into a menu position: with shown groups 0, 2 and 3, current group 3
// gives 2. It gives -1 when the current group is not among them.
int UIScenarioEditor_ItemCore_Window::SelectedGroup() const {
    const auto found = std::find(shownGroups.begin(), shownGroups.end(), currentGroup);
    return found == shownGroups.end() ? -1 : static_cast<int>(found - shownGroups.begin());
}

void UIScenarioEditor_ItemCore_Window::ClickGroup(int position) {
    if (position < 0 || position >= static_cast<int>(shownGroups.size()))
        return;
    // Pending edits are written while components still lists the old group's widgets;
    // RedrawComponents below empties that list.
    CommitPending();
    currentGroup = shownGroups[static_cast<std::size_t>(position)];
    currentGroupId = currentItem->subSections[static_cast<std::size_t>(currentGroup)].id;
    menu.Select(position);
    Q_EMIT menuChanged();
    RedrawComponents();
    ScrollToIndex(static_cast<int>(components.size()), 0);
}

// Drops the subscriptions and the widget pointers before the pool takes the widgets back, so
// neither refers to a widget that may be lent out again.
void UIScenarioEditor_ItemCore_Window::RedrawComponents() {
    componentSubscriptions.clear();
    components.clear();
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    WidgetPools* widgets = pools ? pools->Widgets() : nullptr;
    if (!widgets)
        return;
    widgets->ResetItems(this);
    if (currentItem && currentGroup < static_cast<int>(currentItem->subSections.size())) {
        const LabSubSection& group = currentItem->subSections[static_cast<std::size_t>(currentGroup)];
        for (Property* property : group.properties) {
            if (!property->isShow ||
                !Requirement::DoesMatch(currentItem->scenario, &group.properties, &property->showRequirements))
                continue;
            UIScenarioEditor_CompCore* widget = widgets->GetComponentItem(property->type, this);
            if (!widget)
                continue;
            widget->setParentItem(itemHolder);
            widget->setScale(1);
            widget->Init(property);
            widget->setVisible(true);
            const QPointer<UIScenarioEditor_ItemCore_Window> self(this);
            // Any edit rebuilds the group, since a new value can change which of its properties
            // meet their requirements.
            componentSubscriptions.push_back(widget->AddOnChange([self](Property*) {
                if (self)
                    self->RedrawComponents();
            }));
            components.push_back(widget);
        }
    }
    Q_EMIT widgetsChanged();
}

void UIScenarioEditor_ItemCore_Window::CommitPending() {
    for (auto* widget : components)
        widget->CommitPending();
}

void UIScenarioEditor_ItemCore_Window::Refresh() {
    Step(0);
}

void UIScenarioEditor_ItemCore_Window::Disable() {
    CommitPending();
    EditorScreen::Disable();
}

Routine UIScenarioEditor_ItemCore_Window::ScrollToPositionCo(float pos) {
    co_await NextFrame();
    if (!scrollRect)
        co_return;
    // A pos of 1 is the top and 0 the bottom. With content 1000 high in a view of 400 the range is
    // 600, so pos 0.75 sets contentY to 150. Content shorter than the view gives a range of 0.
    const double range = std::max(0.0, scrollRect->property("contentHeight").toDouble() - scrollRect->height());
    scrollRect->setProperty("contentY", (1.0 - pos) * range);
}

// Must run while the item still exists. Unlike RedrawComponents it draws nothing afterwards, so
// the page stays empty until the next ChangeItem.
void UIScenarioEditor_ItemCore_Window::LetGoOfItem() {
    titleSubscription = {};
    componentSubscriptions.clear();
    components.clear();
    if (auto* pools = UIScenarioEditor_CacheManager::For(this))
        pools->Widgets()->ResetItems(this);
    currentItem = nullptr;
    Q_EMIT widgetsChanged();
}

void UIScenarioEditor_ItemCore_Window::FinaliseDestroy() {
    titleSubscription = {};
    componentSubscriptions.clear();
    components.clear();
    menu.Clear();
    // The cache manager may already be gone when the page is destroyed, in which case there is no
    // pool to return anything to.
    if (auto* pools = UIScenarioEditor_CacheManager::instance) {
        pools->Widgets()->ResetItems(this);
        ResetMenuButtons(*pools);
    }
    EditorScreen::FinaliseDestroy();
}
