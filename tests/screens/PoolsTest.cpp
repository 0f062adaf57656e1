#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

namespace {
struct Pools : testing::Test {
    Stage stage;
    UIScenarioEditor_CacheManager* pools = nullptr;
    QQuickItem holder;

    void SetUp() override {
        holder.setParentItem(stage.Surface().contentItem());
        holder.setWidth(400);
        QQmlEngine::setContextForObject(&holder, stage.Engine().rootContext());
        pools = UIScenarioEditor_CacheManager::For(&holder);
        ASSERT_TRUE(pools);
        ASSERT_TRUE(pools->Create());
    }
    void TearDown() override { delete pools; }
};

TEST_F(Pools, RowsAreMadeOnceHiddenAndComeBackHidden) {
    EXPECT_FALSE(pools->Create()) << "a second Create makes nothing";
    ASSERT_EQ(pools->SelectionItems().size(), 150u);
    for (auto* row : pools->SelectionItems()) {
        EXPECT_FALSE(row->isVisible());
        EXPECT_EQ(row->parentItem(), pools);
    }
    auto* row = pools->SelectionItems()[3];
    row->setParentItem(&holder);
    row->Init(3, "German", "Deutsch", false);
    EXPECT_TRUE(row->isVisible());
    EXPECT_EQ(row->width(), 400) << "a row takes its list's width";
    EXPECT_EQ(row->MainLabel()->ShownText(), "Deutsch");
    pools->ResetSelectionItems();
    EXPECT_FALSE(row->isVisible());
    EXPECT_EQ(row->parentItem(), pools);
}

TEST_F(Pools, ATapFlipsTheRowBeforeItsHandlersRunAndAResetDropsThem) {
    auto* row = pools->SelectionItems()[0];
    row->setParentItem(&holder);
    row->Init(5, "Korean", "한국어", false);
    std::vector<std::pair<int, bool>> seen;
    auto handler = row->onClick.Add([&](int index, const QString&) { seen.push_back({index, row->IsSelected()}); });
    row->Click();
    row->Click();
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{5, true}, {5, false}}));
    row->Disable();
    EXPECT_FALSE(row->MainButton()->isEnabled());
    pools->ResetSelectionItems();
    EXPECT_TRUE(row->MainButton()->isEnabled());
    row->Click();
    EXPECT_EQ(seen.size(), 2u) << "a row taken back keeps no handler of its last use";
    EXPECT_TRUE(row->IsSelected()) << "flipping happens without handlers too";
}
} // namespace
