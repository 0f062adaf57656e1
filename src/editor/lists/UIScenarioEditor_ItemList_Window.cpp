#include "editor/lists/UIScenarioEditor_ItemList_Window.h"

#include "shell/windows/AlertWindow.h"
#include "shell/windows/WindowManager.h"

#include <QPointer>

void UIScenarioEditor_ItemList_Window::Draw() {
    labels.clear();
    ids.clear();
    selectedItemIndex = -1;
    for (const Row& row : Items()) {
        if (!presetId.isEmpty() && row.id == presetId)
            selectedItemIndex = int(ids.size());
        ids << row.id;
        labels << row.label;
    }
    Q_EMIT rowsChanged();
}

void UIScenarioEditor_ItemList_Window::DrawAndShow(const QString& id) {
    presetId = id;
    Draw();
    if (selectedItemIndex >= 0)
        Q_EMIT scrollTo(selectedItemIndex);
}

void UIScenarioEditor_ItemList_Window::ClearChoice() {
    presetId.clear();
    Draw();
}

void UIScenarioEditor_ItemList_Window::ClickRow(int index) {
    if (index < 0 || index >= ids.size())
        return;
    // Tapping the chosen row again keeps it chosen.
    selectedItemIndex = index;
    presetId = ids[index];
    Q_EMIT rowsChanged();
}

void UIScenarioEditor_ItemList_Window::Ask(const QString& message,
                                           std::function<void(UIScenarioEditor_ItemList_Window*)> yes) {
    auto params = std::make_shared<AlertWindowParams>();
    params->message = message;
    params->yesFunc = [self = QPointer(this), yes = std::move(yes)] {
        if (self)
            yes(self);
    };
    WindowManager::instance()->OpenWindowOverlay<AlertWindow>(params);
}
