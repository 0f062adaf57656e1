#pragma once
#include "editor/pools/UIScenarioEditor_SelectionItem.h"
#include "editor/pools/WidgetPools.h"

#include <QQuickItem>
#include <vector>

/// The editor's reusable UI, made once at boot behind the loading window so that opening a picker makes nothing:
/// the pool of selection rows that pickers take by position and hand back together. The rows wait hidden under
/// this item.
class UIScenarioEditor_CacheManager : public QQuickItem {
    Q_OBJECT

public:
    explicit UIScenarioEditor_CacheManager(QQuickItem* parent = nullptr);
    ~UIScenarioEditor_CacheManager() override;

    static UIScenarioEditor_CacheManager* instance;
    /// The scene's manager, made under `sceneItem`'s window when there is none yet.
    static UIScenarioEditor_CacheManager* For(QQuickItem* sceneItem);

    static constexpr int SELECTION_ITEM_COUNT = 150;

    /// Fills every pool that is empty; true when it made the pools in this call.
    bool Create();
    /// Takes back the selection rows: every row loses its click handlers, and those showing go back, hidden.
    void ResetSelectionItems();

    const std::vector<UIScenarioEditor_SelectionItem*>& SelectionItems() const { return selectionItems; }
    /// The property widgets and the other pieces that pages borrow.
    WidgetPools* Widgets() { return &widgets; }

private:
    std::vector<UIScenarioEditor_SelectionItem*> selectionItems;
    WidgetPools widgets{this};
};
