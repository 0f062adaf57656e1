#pragma once
#include "editor/pools/FixedPool.h"
#include "editor/pools/IconDictionaries.h"
#include "editor/pools/ItemRows.h"
#include "editor/pools/TreeRows.h"
#include "editor/pools/UIScenarioEditor_DiseaseIconItem.h"
#include "editor/pools/UIScenarioEditor_IconHolder.h"
#include "editor/pools/UIScenarioEditor_MenuButton.h"
#include "editor/pools/UIScenarioEditor_SelectionItem.h"
#include "editor/pools/WidgetPools.h"
#include "editor/tech_grid/TechHex.h"

#include <QQuickItem>
#include <tuple>

/// The editor's reusable UI, made once at boot behind the loading window so that opening a page or picker makes
/// nothing: the pools of side-menu buttons, rows and tiles that windows borrow and hand back, the pools of property
/// widgets, and the dictionaries of built-in icons. Everything idle waits hidden under this item.
class UIScenarioEditor_CacheManager : public QQuickItem {
    Q_OBJECT

public:
    explicit UIScenarioEditor_CacheManager(QQuickItem* parent = nullptr);
    ~UIScenarioEditor_CacheManager() override;

    static UIScenarioEditor_CacheManager* instance;
    /// The scene's manager, made under `sceneItem`'s window when there is none yet.
    static UIScenarioEditor_CacheManager* For(QQuickItem* sceneItem);

    /// Builds the widget pools the first time, fills every fixed pool that is empty, in the order below, and the
    /// dictionaries of the disease, technology, hex, overlay and numeral icons; true when it built the widget pools
    /// in this call.
    bool Create();
    /// How many of the rows, tiles and widget places that the pools hold from the boot have been made whole: the
    /// count grows when a list longer than before or a new kind of page is first shown. What a pool grows by past
    /// its places is not counted, so that rows never handed back still show as growth.
    std::size_t MadeLooks() const;
    /// Fills the dictionaries of the scenario and event icons.
    void CreateUI() { icons.CreateUI(); }

    // Each Reset takes back the rows that `owner` borrowed and drops the tap handlers of every row no other window
    // holds; it is called before a window draws its rows afresh and when it goes.
    void ResetLabButtons(QObject* owner) { labButtons.Reset(owner); }
    void ResetTechButtons(QObject* owner) { techButtons.Reset(owner); }
    void ResetCountryButtons(QObject* owner) { countryButtons.Reset(owner); }
    void ResetGovActionButtons(QObject* owner) { govActionButtons.Reset(owner); }
    void ResetEventButtons(QObject* owner) { eventButtons.Reset(owner); }
    void ResetEventSubButtons(QObject* owner) { eventSubButtons.Reset(owner); }
    void ResetSelectionItems(QObject* owner) { selectionItems.Reset(owner); }
    void ResetTreeCategoryItems(QObject* owner) { treeCategoryItems.Reset(owner); }
    void ResetTreeItems(QObject* owner) { treeItems.Reset(owner); }
    void ResetTechItems(QObject* owner) { techItems.Reset(owner); }
    void ResetCountryItems(QObject* owner) { countryItems.Reset(owner); }
    void ResetGovActionItems(QObject* owner) { govActionItems.Reset(owner); }
    void ResetTechHexes(QObject* owner) { techHexes.Reset(owner); }
    void ResetDiseaseIconItems(QObject* owner) { diseaseIconItems.Reset(owner); }
    void ResetIconHolders(QObject* owner) { iconHolders.Reset(owner); }

    /// The property widgets and the other pieces that pages borrow.
    WidgetPools* Widgets() { return &widgets; }
    const IconDictionaries& Icons() const { return icons; }

    std::optional<BuiltInIcon> GetIcon(const QString& name) const { return icons.GetIcon(name); }
    std::optional<BuiltInIcon> GetDiseaseIcon(DiseaseType type) const { return icons.GetDiseaseIcon(type); }
    std::optional<BuiltInIcon> GetScenarioIcon(const QString& name) const { return icons.GetScenarioIcon(name); }
    std::optional<BuiltInIcon> GetHexColourIcon(Game::HexType type) const { return icons.GetHexColourIcon(type); }

    // The fixed pools, with the count each is made with.
    FixedPool<UIScenarioEditor_LabMenuButton> labButtons{this, ListRowTemplate(), 15};
    FixedPool<UIScenarioEditor_TechMenuButton> techButtons{this, ListRowTemplate(), 15};
    FixedPool<UIScenarioEditor_CountryMenuButton> countryButtons{this, ListRowTemplate(), 5};
    FixedPool<UIScenarioEditor_GovActionMenuButton> govActionButtons{this, ListRowTemplate(), 15};
    FixedPool<UIScenarioEditor_EventMenuButton> eventButtons{this, ListRowTemplate(), 15};
    FixedPool<UIScenarioEditor_EventSubMenuButton> eventSubButtons{this, ListRowTemplate(), 15};
    FixedPool<UIScenarioEditor_SelectionItem> selectionItems{this, ListRowTemplate(), 150};
    FixedPool<UIScenarioEditor_TreeCategoryItem> treeCategoryItems{this, WindowTemplate("CategoryRow"), 20};
    FixedPool<UIScenarioEditor_TreeItem> treeItems{this, WindowTemplate("VariableRow"), 70};
    FixedPool<UIScenarioEditor_TechItem> techItems{this, ListRowTemplate(), 150};
    FixedPool<UIScenarioEditor_CountryItem> countryItems{this, ListRowTemplate(), 60};
    FixedPool<UIScenarioEditor_GovActionItem> govActionItems{this, ListRowTemplate(), 200};
    FixedPool<TechHex> techHexes{this, WindowTemplate("TechHex"), 60};
    FixedPool<UIScenarioEditor_DiseaseIconItem> diseaseIconItems{this, WindowTemplate("DiseaseTile"), 12};
    FixedPool<UIScenarioEditor_IconHolder> iconHolders{this, WindowTemplate("IconTile"), 200};

private:
    // Applies `f` to each fixed pool, in the order they are filled.
    template <typename Self, typename F>
    static void ForEachFixedPool(Self& self, F&& f) {
        std::apply([&f](auto&... pool) { (f(pool), ...); },
                   std::tie(self.labButtons, self.techButtons, self.countryButtons, self.govActionButtons,
                            self.eventButtons, self.eventSubButtons, self.selectionItems, self.treeCategoryItems,
                            self.treeItems, self.techItems, self.countryItems, self.govActionItems, self.techHexes,
                            self.diseaseIconItems, self.iconHolders));
    }

    static QString ListRowTemplate() { return QStringLiteral("qrc:/UI/Controls/ListRow.qml"); }
    static QString WindowTemplate(const char* name) {
        return QStringLiteral("qrc:/UI/Windows/") + QLatin1String(name) + QStringLiteral(".qml");
    }

    WidgetPools widgets{this};
    IconDictionaries icons;
};
