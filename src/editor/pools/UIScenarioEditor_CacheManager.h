#pragma once
#include "editor/pools/IconDictionaries.h"
#include "editor/pools/UIScenarioEditor_SelectionItem.h"
#include "editor/pools/WidgetPools.h"

#include <QQuickItem>
#include <vector>

/// The editor's reusable UI, made once at boot behind the loading window so that opening a picker makes nothing:
/// the pool of selection rows that pickers take by position and hand back together, the pools of widgets and
/// tiles, and the dictionaries of built-in icons. The rows wait hidden under this item.
class UIScenarioEditor_CacheManager : public QQuickItem {
    Q_OBJECT

public:
    explicit UIScenarioEditor_CacheManager(QQuickItem* parent = nullptr);
    ~UIScenarioEditor_CacheManager() override;

    static UIScenarioEditor_CacheManager* instance;
    /// The scene's manager, made under `sceneItem`'s window when there is none yet.
    static UIScenarioEditor_CacheManager* For(QQuickItem* sceneItem);

    static constexpr int SELECTION_ITEM_COUNT = 150;

    /// Fills every pool that is empty and the dictionaries of the disease, technology, hex, overlay and numeral
    /// icons; true when it made the pools in this call.
    bool Create();
    /// Fills the dictionaries of the scenario and event icons.
    void CreateUI() { icons.CreateUI(); }
    /// Takes back the selection rows: every row loses its click handlers, and those showing go back, hidden.
    void ResetSelectionItems();
    /// Makes more selection rows when fewer than `count` are there: a long list grows the pool, once.
    void GrowSelectionItems(std::size_t count);

    const std::vector<UIScenarioEditor_SelectionItem*>& SelectionItems() const { return selectionItems; }
    /// The property widgets and the other pieces that pages borrow.
    WidgetPools* Widgets() { return &widgets; }
    const IconDictionaries& Icons() const { return icons; }

    std::optional<BuiltInIcon> GetIcon(const QString& name) const { return icons.GetIcon(name); }
    std::optional<BuiltInIcon> GetDiseaseIcon(DiseaseType type) const { return icons.GetDiseaseIcon(type); }
    std::optional<BuiltInIcon> GetScenarioIcon(const QString& name) const { return icons.GetScenarioIcon(name); }
    std::optional<BuiltInIcon> GetHexColourIcon(Game::HexType type) const { return icons.GetHexColourIcon(type); }

private:
    std::vector<UIScenarioEditor_SelectionItem*> selectionItems;
    WidgetPools widgets{this};
    IconDictionaries icons;
};
