#include "editor/pickers/UIScenarioEditor_ListPicker_Window.h"

#include "editor/pools/UIScenarioEditor_CacheManager.h"

void UIScenarioEditor_ListPicker_Window::Draw() {
    items.clear();
    clicks.clear();
    auto* pools = UIScenarioEditor_CacheManager::For(this);
    if (pools) {
        pools->Create();
        pools->ResetSelectionItems(this);
        const std::vector<Entry> entries = Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            UIScenarioEditor_SelectionItem* row = pools->selectionItems.Take(this, itemHolder);
            if (!row)
                break;
            const Entry& entry = entries[i];
            row->Init(entry.index < 0 ? static_cast<int>(i) : entry.index, entry.val, entry.label, entry.marked);
            clicks.push_back(row->onClick.Add([window = QPointer(this)](int index, const QString& val) {
                if (window && !window->closing) {
                    window->Item_onClick(index, val);
                    if (window)
                        window->RefreshMarks();
                }
            }));
            items.push_back(row);
        }
        // Rows lent before keep their old places until the holder lays them out; do it before the first frame.
        if (itemHolder)
            itemHolder->ensurePolished();
    }
    Q_EMIT drawn();
}

void UIScenarioEditor_ListPicker_Window::RefreshMarks() {
    const std::vector<Entry> entries = Entries();
    for (std::size_t i = 0; i < items.size() && i < entries.size(); ++i)
        if (items[i])
            items[i]->SetSelected(entries[i].marked);
}

void UIScenarioEditor_ListPicker_Window::Chosen() {
    closing = true;
    CloseSelf();
}

void UIScenarioEditor_ListPicker_Window::FinaliseDestroy() {
    clicks.clear();
    if (UIScenarioEditor_CacheManager::instance)
        UIScenarioEditor_CacheManager::instance->ResetSelectionItems(this);
    items.clear();
    QuillmereWindow::FinaliseDestroy();
}
