/*
 * Tests the pools directly, without opening any editor window: how many places they start with,
 * when a look or widget is made, how they grow, and what a reset clears. Each test begins with a
 * freshly filled manager on its own stage. Plain QObjects act as the owners, because lending and
 * resets go by the owner's identity. Handlers are usually kept subscribed past a reset, so silence
 * afterwards shows that the row dropped them.
 */
#include "document/properties/LabSubSection.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/widgets/UIScenarioEditor_CompCore.h"
#include "support/Stage.h"

#include <gtest/gtest.h>
#include <set>

namespace {
struct Pools : testing::Test {
    Stage stage;
    UIScenarioEditor_CacheManager* pools = nullptr;
    // Declared after the stage and so destroyed before it, while the surface it sits on still
    // exists.
    QQuickItem holder;

    void SetUp() override {
        holder.setParentItem(stage.Surface().contentItem());
        holder.setWidth(400);
        // An item built in C++ has no QML context of its own, so it is given the engine's root
        // context before the manager is looked up through it.
        QQmlEngine::setContextForObject(&holder, stage.Engine().rootContext());
        pools = UIScenarioEditor_CacheManager::For(&holder);
        ASSERT_TRUE(pools);
        ASSERT_TRUE(pools->Create());
    }
    // Runs before the fixture's members are destroyed, so the manager goes while the holder and
    // the engine are still alive.
    void TearDown() override { delete pools; }
};

TEST_F(Pools, EveryPoolIsMadeOnceHiddenUnderTheManager) {
    EXPECT_FALSE(pools->Create()) << "a second Create makes nothing";
    // Each pair is the size found, then the size expected.
    const std::vector<std::pair<std::size_t, std::size_t>> sizes = {
        {pools->labButtons.Size(), 15},       {pools->techButtons.Size(), 15},  {pools->countryButtons.Size(), 5},
        {pools->govActionButtons.Size(), 15}, {pools->eventButtons.Size(), 15}, {pools->eventSubButtons.Size(), 15},
        {pools->selectionItems.Size(), 150},  {pools->techHexes.Size(), 60},    {pools->iconHolders.Size(), 200},
    };
    for (std::size_t i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(sizes[i].first, sizes[i].second) << "pool " << i;
    // At only looks at a place and lends nothing, so walking the whole pool must leave each row
    // without a look.
    for (std::size_t i = 0; i < pools->selectionItems.Size(); ++i) {
        auto* row = pools->selectionItems.At(i);
        EXPECT_FALSE(row->HasLook()) << "a row gets its look only when a window first takes it";
        EXPECT_FALSE(row->isVisible());
        EXPECT_EQ(row->parentItem(), pools);
    }
    EXPECT_FALSE(pools->techHexes.At(0)->isVisible());
    EXPECT_EQ(pools->iconHolders.At(199)->parentItem(), pools);

    // Tiles too: a tile taken has its look and the look's size, which the grid and the chooser lay out by.
    QObject chooser;
    // Looks are counted from this baseline: one tile from each of two pools must add exactly 2.
    const std::size_t looks = pools->MadeLooks();
    EXPECT_FALSE(pools->techHexes.At(1)->HasLook());
    EXPECT_FALSE(pools->iconHolders.At(0)->HasLook());
    for (QQuickItem* tile : std::initializer_list<QQuickItem*>{pools->techHexes.Take(&chooser, &holder),
                                                               pools->iconHolders.Take(&chooser, &holder)}) {
        EXPECT_GT(tile->width(), 0);
        EXPECT_GT(tile->height(), 0);
        EXPECT_LT(tile->width(), holder.width()) << "a tile keeps its own width";
    }
    EXPECT_TRUE(pools->techHexes.At(0)->HasLook());
    EXPECT_TRUE(pools->iconHolders.At(0)->HasLook());
    EXPECT_EQ(pools->MadeLooks(), looks + 2);
    pools->ResetTechHexes(&chooser);
    pools->ResetIconHolders(&chooser);
    // The first idle tile is the one used before, so no third look may be made.
    pools->techHexes.Take(&chooser, &holder);
    EXPECT_EQ(pools->MadeLooks(), looks + 2) << "a tile taken again has its look already";
    pools->ResetTechHexes(&chooser);
}

TEST_F(Pools, AWidgetPoolHoldsItsCountFromTheStartMakesAWidgetWhenFirstLentAndGrowsWhenDry) {
    ASSERT_FALSE(WidgetPools::Definitions().empty());
    WidgetPools* widgets = pools->Widgets();
    for (const auto& definition : WidgetPools::Definitions())
        EXPECT_EQ(widgets->Size(definition.type), definition.count) << definition.widgetTemplate.toStdString();
    const int count = widgets->Size(Property::Type::Integer);
    ASSERT_GT(count, 0);
    EXPECT_FALSE(pools->Create());
    EXPECT_EQ(widgets->Size(Property::Type::Integer), count) << "a second Create adds no places";

    QObject page;
    // Compared as a difference, so widgets made earlier do not matter.
    const std::size_t made = widgets->Made();
    std::vector<UIScenarioEditor_CompCore*> lent;
    // The bound is inclusive, asking for one widget more than there are places. With a count of
    // 10, 11 would be lent, the size would become 11 and Made would rise by 10.
    for (int i = 0; i <= count; ++i)
        lent.push_back(widgets->GetComponentItem(Property::Type::Integer, &page));
    // Made once each; the place the pool grew by is not counted, as a growth that may be a leak.
    EXPECT_EQ(widgets->Made(), made + static_cast<std::size_t>(count));
    EXPECT_EQ(std::count(lent.begin(), lent.end(), nullptr), 0);
    EXPECT_EQ(std::set(lent.begin(), lent.end()).size(), lent.size()) << "no widget is lent twice";
    EXPECT_EQ(widgets->Size(Property::Type::Integer), count + 1);

    widgets->ResetItems(&page);
    // Compared as sets, since the order of lending may differ the second time. The same number is
    // asked for again, so the place added by growth must be reused and the size must not rise
    // further.
    std::set<UIScenarioEditor_CompCore*> again;
    for (int i = 0; i <= count; ++i)
        again.insert(widgets->GetComponentItem(Property::Type::Integer, &page));
    EXPECT_EQ(again, std::set(lent.begin(), lent.end())) << "handed back, the same widgets are lent again";
    EXPECT_EQ(widgets->Size(Property::Type::Integer), count + 1);
    EXPECT_EQ(widgets->Made(), made + static_cast<std::size_t>(count));
    widgets->ResetItems(&page);
}

TEST_F(Pools, AResetTakesBackOnlyTheOwnersRowsAndDropsNoOtherWindowsHandlers) {
    QObject page;
    QObject overlay;
    QQuickItem overlayHolder(stage.Surface().contentItem());
    // The sections live as long as the test because the buttons are given their addresses and the
    // handlers read the id back through them.
    LabSubSection first;
    first.id = "UI_First";
    LabSubSection second;
    second.id = "UI_Second";
    std::vector<QString> taps;
    std::vector<Subscription> handlers;
    // Takes a button for an owner, fills it and subscribes. The subscription goes into `handlers`,
    // so it is still held when the buttons are clicked after the reset.
    auto place = [&](QObject& owner, QQuickItem& where, const LabSubSection& section) {
        auto* button = pools->labButtons.Take(&owner, &where);
        button->Init(&section, false);
        handlers.push_back(button->onClick.Add(
            [&taps](UIScenarioEditor_MenuButton* tapped) { taps.push_back(tapped->SubSection()->id); }));
        return button;
    };
    auto* shown = place(page, holder, first);
    auto* hidden = place(page, holder, second);
    // Being hidden must not be mistaken for being idle: the overlay's Take below may not get this
    // button, and the page's reset must still find it.
    hidden->setVisible(false);
    auto* over = place(overlay, overlayHolder, second);
    EXPECT_NE(over, shown);
    EXPECT_NE(over, hidden) << "an overlay never takes a row the page holds";
    EXPECT_EQ(shown->MainLabel()->Tag(), "UI_First");
    EXPECT_EQ(shown->width(), 400) << "a row takes its list's width";

    pools->ResetLabButtons(&page);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(shown->parentItem(), pools);
    EXPECT_FALSE(pools->labButtons.IsLentTo(hidden, &page)) << "a row the page hid itself goes back too";
    EXPECT_TRUE(over->isVisible());
    EXPECT_EQ(over->parentItem(), &overlayHolder);
    // All three are clicked, but the two buttons handed back must stay silent, leaving the
    // overlay's "UI_Second" as the single entry.
    shown->Click();
    hidden->Click();
    over->Click();
    EXPECT_EQ(taps, std::vector<QString>{"UI_Second"}) << "only the overlay's row still answers";

    auto* again = pools->labButtons.Take(&page, &holder);
    EXPECT_EQ(again, shown) << "the first idle row is lent first";
    again->Init(&first, true);
    // Taken again without a new handler, so any entry added here would come from the button's
    // first use.
    again->Click();
    EXPECT_EQ(taps.size(), 1u) << "a row handed back and taken again has no old handler";
}

TEST_F(Pools, APoolThatRunsDryGrowsAndARowOfAnOwnerThatWentIsFreeAgain) {
    std::vector<UIScenarioEditor_CountryMenuButton*> taken;
    QObject page;
    // One more than the five places the pool starts with, so the last Take makes it grow.
    for (int i = 0; i < 6; ++i)
        taken.push_back(pools->countryButtons.Take(&page, &holder));
    EXPECT_EQ(pools->countryButtons.Size(), 6u);
    EXPECT_EQ(pools->countryButtons.Looks(), 5u) << "the row it grew by is growth, not a look of its own rows";
    // Sorting brings equal pointers together, which std::unique needs in order to find a row lent
    // twice.
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(std::unique(taken.begin(), taken.end()), taken.end()) << "no row is lent twice";

    int stale = 0;
    Subscription handler;
    {
        // Destroyed at the end of the block with no reset called, so its end alone must free the
        // row. The subscription is declared outside the block and outlives it.
        QObject gone;
        auto* row = pools->selectionItems.Take(&gone, &holder);
        row->Init(0, "x", "x", false);
        handler = row->onClick.Add([&](int, const QString&) { ++stale; });
    }
    QObject next;
    auto* row = pools->selectionItems.Take(&next, &holder);
    EXPECT_TRUE(pools->selectionItems.IsLentTo(row, &next));
    row->Click();
    EXPECT_EQ(stale, 0);
    // Still the starting size: the new owner was served without growth.
    EXPECT_EQ(pools->selectionItems.Size(), 150u);
}

TEST_F(Pools, ASelectionRowFlipsBeforeItsHandlersRunAndAResetDropsThem) {
    QObject picker;
    auto* row = pools->selectionItems.Take(&picker, &holder);
    row->Init(5, "Korean", "한국어", false);
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(row->MainLabel()->ShownText(), "한국어");
    std::vector<std::pair<int, bool>> seen;
    // Reads the selection inside the handler. Starting unselected, the two clicks must give true,
    // then false; flipping after the handlers would give the reverse.
    auto handler = row->onClick.Add([&](int index, const QString&) { seen.push_back({index, row->IsSelected()}); });
    row->Click();
    row->Click();
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{5, true}, {5, false}}));
    row->Disable();
    EXPECT_FALSE(row->MainButton()->isEnabled());
    pools->ResetSelectionItems(&picker);
    EXPECT_TRUE(row->MainButton()->isEnabled());
    // The two earlier clicks left the row unselected, so this third one selects it although nobody
    // is listening.
    row->Click();
    EXPECT_EQ(seen.size(), 2u) << "a row taken back keeps no handler of its last use";
    EXPECT_TRUE(row->IsSelected()) << "flipping happens without handlers too";
}

TEST_F(Pools, AKindOfPropertyWithoutWidgetIsReportedAndGetsNone) {
    // Announced before the call that logs it.
    testenv::ExpectWarning("NOT CACHED - type:99");
    QObject page;
    // The value 99 is cast in as a kind without a widget: the caller gets null, and the pool
    // neither grows for it nor lends another kind.
    EXPECT_EQ(pools->Widgets()->GetComponentItem(static_cast<Property::Type>(99), &page), nullptr);
    EXPECT_TRUE(testenv::Messages().join('\n').contains("NOT CACHED - type:99"));
    EXPECT_EQ(WidgetPools::TypeName(Property::Type::TechList), "TechList");
}
} // namespace
