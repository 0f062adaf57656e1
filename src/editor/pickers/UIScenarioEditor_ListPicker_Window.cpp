/*
 * Fills the picker with pooled rows and keeps their marks in step with the stored data. Draw pairs
 * the entries with lent rows, a tap runs through Tapped to the derived Item_onClick, and
 * RefreshMarks then asks for the entries anew. Marks are matched by position, so Entries must keep
 * its order between draws.
 */
#include "editor/pickers/UIScenarioEditor_ListPicker_Window.h"

#include "editor/pools/UIScenarioEditor_CacheManager.h"

void UIScenarioEditor_ListPicker_Window::Draw() {
    items.clear();
    clicks.clear();
    if (auto* pools = UIScenarioEditor_CacheManager::For(this))
        pools->Create();
    ReturnRows();
    const std::vector<Entry> entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        // An index of -1 stands for the position: the third entry then gets 2.
        PooledRow* row = LendRow(entry, entry.index < 0 ? static_cast<int>(i) : entry.index);
        // Stopping, rather than skipping, keeps items[i] the row of entries[i], which RefreshMarks
        // relies on.
        if (!row)
            break;
        items.emplace_back(row);
    }
    // Rows lent before keep their old places until the holder lays them out; do it before the first frame.
    if (itemHolder)
        itemHolder->ensurePolished();
    Q_EMIT drawn();
}

PooledRow* UIScenarioEditor_ListPicker_Window::LendRow(const Entry& entry, int index) {
    auto* pools = UIScenarioEditor_CacheManager::instance;
    UIScenarioEditor_SelectionItem* row = pools ? pools->selectionItems.Take(this, itemHolder) : nullptr;
    if (row) {
        row->Init(index, entry.val, entry.label, entry.marked);
        WireTap(row->onClick, index, entry.val);
    }
    return row;
}

void UIScenarioEditor_ListPicker_Window::MarkRow(PooledRow* row, bool marked) {
    if (auto* item = qobject_cast<UIScenarioEditor_SelectionItem*>(row))
        item->SetSelected(marked);
}

void UIScenarioEditor_ListPicker_Window::ReturnRows() {
    if (auto* pools = UIScenarioEditor_CacheManager::instance)
        pools->ResetSelectionItems(this);
}

void UIScenarioEditor_ListPicker_Window::Tapped(int index, const QString& val) {
    if (closing)
        return;
    // Item_onClick may destroy this picker, so the marks are refreshed only if it still exists.
    const QPointer<UIScenarioEditor_ListPicker_Window> self(this);
    Item_onClick(index, val);
    if (self)
        RefreshMarks();
}

void UIScenarioEditor_ListPicker_Window::RefreshMarks() {
    const std::vector<Entry> entries = Entries();
    // The list can have grown or shrunk since the draw; only positions present in both are marked.
    for (std::size_t i = 0; i < items.size() && i < entries.size(); ++i)
        if (items[i])
            MarkRow(items[i], entries[i].marked);
}

void UIScenarioEditor_ListPicker_Window::Chosen() {
    closing = true;
    CloseSelf();
}

void UIScenarioEditor_ListPicker_Window::FinaliseDestroy() {
    // Tap handlers go before the rows, which may next be lent to another window.
    clicks.clear();
    ReturnRows();
    items.clear();
    QuillmereWindow::FinaliseDestroy();
}
