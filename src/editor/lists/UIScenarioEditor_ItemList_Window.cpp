/*
 * Runs the cycle that all item lists share: give the old rows back, read the items, find the
 * chosen one by id, then borrow a row for each. `presetId` carries the choice from one redraw to
 * the next, while `selectedItemIndex` is worked out again each time.
 */
#include "editor/lists/UIScenarioEditor_ItemList_Window.h"

#include "editor/lists/ListScroll.h"
#include "shell/windows/AlertWindow.h"
#include "shell/windows/WindowManager.h"

void UIScenarioEditor_ItemList_Window::Draw() {
    // Taps are dropped before the rows go back, so a pooled row reused by another list no longer
    // calls this one.
    taps.clear();
    ReturnRows();
    shown.clear();
    labels.clear();
    ids.clear();
    selectedItemIndex = -1;
    const std::vector<Row> items = Items();
    for (const Row& row : items) {
        // With ids a, b, c and preset b, two ids... the index becomes 1; an unknown or empty
        // preset leaves -1.
        if (!presetId.isEmpty() && row.id == presetId)
            selectedItemIndex = int(ids.size());
        ids << row.id;
        labels << row.label;
    }
    shown.reserve(items.size());
    // A row that could not be lent is kept as null, so positions in `shown` still match those in
    // `ids`.
    for (int i = 0; i < int(items.size()); ++i)
        shown.emplace_back(LendRow(i, i == selectedItemIndex));
    Q_EMIT rowsChanged();
}

void UIScenarioEditor_ItemList_Window::DrawAndShow(const QString& id) {
    presetId = id;
    Draw();
    lists::BringIntoView(RowItem(selectedItemIndex));
}

QQuickItem* UIScenarioEditor_ItemList_Window::RowItem(int index) const {
    if (index < 0 || index >= int(shown.size()))
        return nullptr;
    QQuickItem* row = shown[std::size_t(index)];
    // A row that has moved to another parent no longer counts as this list's.
    return row && row->parentItem() == itemHolder ? row : nullptr;
}

void UIScenarioEditor_ItemList_Window::ClearChoice() {
    presetId.clear();
    Draw();
}

void UIScenarioEditor_ItemList_Window::ClickRow(int index) {
    if (index < 0 || index >= ids.size())
        return;
    if (QQuickItem* previous = RowItem(selectedItemIndex))
        MarkRow(previous, false);
    // Tapping the chosen row again keeps it chosen, and shows it so, whatever look the row gave itself.
    selectedItemIndex = index;
    presetId = ids[index];
    if (QQuickItem* row = RowItem(index))
        MarkRow(row, true);
    Q_EMIT rowsChanged();
}

void UIScenarioEditor_ItemList_Window::Ask(const QString& message,
                                           std::function<void(UIScenarioEditor_ItemList_Window*)> yes) {
    auto params = std::make_shared<AlertWindowParams>();
    params->message = message;
    params->destructive = true;
    params->yesFunc = [self = QPointer(this), yes = std::move(yes)] {
        // If the window has gone, a yes does nothing at all.
        if (self)
            yes(self);
    };
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}

void UIScenarioEditor_ItemList_Window::FinaliseDestroy() {
    taps.clear();
    ReturnRows();
    shown.clear();
    EditorScreen::FinaliseDestroy();
}
