/*
 * Lets the user pick one built-in technology or one of the given government actions and passes it
 * to the opener's onSelect callback. A tap only records the choice; ClickImport does the handing
 * over and then ends the pick. Every entry carries the index of its item in the source list, and
 * that index, not the row's place on screen, is what marking, lending a row and importing go by.
 * Rows are borrowed from the cache manager's pools and returned through ReturnRows.
 */
#include "editor/pickers/ImportPickers.h"

#include "document/labs/DiseaseLab.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/Tech.h"
#include "editor/pickers/PickerSupport.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"

QML_TYPE(UIScenarioEditor_TechSelection_Window)
QML_TYPE(UIScenarioEditor_GovActionSelection_Window)

std::vector<UIScenarioEditor_ListPicker_Window::Entry> UIScenarioEditor_ImportPicker_Window::Entries() const {
    std::vector<Entry> entries = Candidates();
    // Marks are worked out on a copy at every call, so the stored candidates stay unmarked. Before
    // any tap chosenIndex is -1 and no row is marked.
    for (Entry& entry : entries)
        entry.marked = entry.index == chosenIndex;
    return entries;
}

void UIScenarioEditor_ImportPicker_Window::Item_onClick(int index, const QString&) {
    chosenIndex = index;
    Q_EMIT drawn();
}

void UIScenarioEditor_ImportPicker_Window::ClickImport() {
    // The closing check stops a second click from importing the same item twice while the window
    // is on its way out.
    if (!CanImport() || IsClosing())
        return;
    Import(chosenIndex);
    Chosen();
}

QString UIScenarioEditor_TechSelection_Window::Heading() const {
    return pickers::Text(QStringLiteral("UI_TechGrid_Import"));
}

void UIScenarioEditor_TechSelection_Window::FillFromParams() {
    // Sorted once: a tap only moves the mark.
    candidates.clear();
    const auto& masters = DiseaseLab::masterTechs;
    // The index is taken before sorting. A technology at 7 in the master list may end up as the
    // first row, but its entry still says 7.
    for (std::size_t i = 0; i < masters.size(); ++i)
        candidates.push_back({masters[i]->id->value, pickers::Title(masters[i]->title), false, static_cast<int>(i)});
    // Compares the translated labels; the stable sort leaves technologies with equal titles in
    // master order.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Entry& a, const Entry& b) {
        return pickers::TitleOrder().compare(a.label, b.label) < 0;
    });
    Draw();
}

void UIScenarioEditor_TechSelection_Window::Import(int index) {
    const auto& masters = DiseaseLab::masterTechs;
    // The range is checked again here, and an opener that gave no callback gets nothing.
    if (index >= 0 && index < static_cast<int>(masters.size()) && Params().onSelect)
        Params().onSelect(masters[static_cast<std::size_t>(index)].get());
}

PooledRow* UIScenarioEditor_TechSelection_Window::LendRow(const Entry& entry, int index) {
    const auto& masters = DiseaseLab::masterTechs;
    auto* pools = UIScenarioEditor_CacheManager::instance;
    // Both checks come before Take, so no pooled row is borrowed for an index that has no
    // technology. The caller may get null.
    UIScenarioEditor_TechItem* row = pools && index >= 0 && index < static_cast<int>(masters.size())
                                         ? pools->techItems.Take(this, itemHolder)
                                         : nullptr;
    if (row) {
        row->Init(masters[static_cast<std::size_t>(index)].get(), entry.marked);
        WireTap(row->onClick, index, entry.val);
    }
    return row;
}

void UIScenarioEditor_TechSelection_Window::MarkRow(PooledRow* row, bool marked) {
    // The cast gives null for a row of another kind or for no row, and the call then does nothing.
    if (auto* item = qobject_cast<UIScenarioEditor_TechItem*>(row))
        item->SetSelected(marked);
}

void UIScenarioEditor_TechSelection_Window::ReturnRows() {
    // Returns all of this window's technology rows at once; with no cache manager left there is no
    // pool to return them to.
    if (auto* pools = UIScenarioEditor_CacheManager::instance)
        pools->ResetTechItems(this);
}

QString UIScenarioEditor_GovActionSelection_Window::Heading() const {
    return pickers::Text(QStringLiteral("UI_TechGrid_Import"));
}

std::vector<UIScenarioEditor_ListPicker_Window::Entry> UIScenarioEditor_GovActionSelection_Window::Candidates() const {
    std::vector<Entry> entries;
    const auto& actions = Params().govActions;
    // Null actions are skipped but still count: for an action, a null and another action the
    // entries have indices 0 and 2, so Import finds the right one. The given order is kept.
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i])
            entries.push_back({actions[i]->id->value, pickers::Title(actions[i]->title), false, static_cast<int>(i)});
    return entries;
}

void UIScenarioEditor_GovActionSelection_Window::Import(int index) {
    const auto& actions = Params().govActions;
    if (index >= 0 && index < static_cast<int>(actions.size()) && Params().onSelect)
        Params().onSelect(actions[static_cast<std::size_t>(index)]);
}

PooledRow* UIScenarioEditor_GovActionSelection_Window::LendRow(const Entry& entry, int index) {
    const auto& actions = Params().govActions;
    auto* pools = UIScenarioEditor_CacheManager::instance;
    // Here the index refers to the list in the parameters, which must keep its order while the
    // window is open.
    UIScenarioEditor_GovActionItem* row = pools && index >= 0 && index < static_cast<int>(actions.size())
                                              ? pools->govActionItems.Take(this, itemHolder)
                                              : nullptr;
    if (row) {
        row->Init(index, actions[static_cast<std::size_t>(index)], entry.marked);
        WireTap(row->onClick, index, entry.val);
    }
    return row;
}

void UIScenarioEditor_GovActionSelection_Window::MarkRow(PooledRow* row, bool marked) {
    if (auto* item = qobject_cast<UIScenarioEditor_GovActionItem*>(row))
        item->ToggleSelected(marked);
}

void UIScenarioEditor_GovActionSelection_Window::ReturnRows() {
    if (auto* pools = UIScenarioEditor_CacheManager::instance)
        pools->ResetGovActionItems(this);
}
