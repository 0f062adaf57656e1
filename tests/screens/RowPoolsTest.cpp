/*
 * Lends rows from a pool, takes them back and lends them again, checking counts, order and
 * placement on the way. The fixture gives each test a manager with three rows made ahead, and the
 * row type counts its own returns, so that a second return of the same row would show.
 */
#include "platform/QmlType.h"
#include "shell/pools/AssetPoolManager.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

/// A pooled row that counts how often the pool took it back.
class TestRow : public AssetPoolItem {
    Q_OBJECT

public:
    using AssetPoolItem::Activate;
    void Deactivate() override {
        ++deactivated;
        AssetPoolItem::Deactivate();
    }
    int deactivated = 0;
};

QML_TYPE(TestRow)

namespace {
struct RowPools : testing::Test {
    Stage stage;
    QQuickItem list;
    AssetPoolManager* pools = nullptr;

    void SetUp() override {
        list.setParentItem(stage.Surface().contentItem());
        // An item made in C++ has no QML context of its own, so it gets the engine's root context
        // here.
        QQmlEngine::setContextForObject(&list, stage.Engine().rootContext());
        // There is one shared manager. Deleting a null pointer does nothing, so this line holds
        // with or without one left over.
        delete AssetPoolManager::instance;
        pools = AssetPoolManager::For(&list);
        ASSERT_TRUE(pools);
        pools->items = {{"TestRow", 3}};
        pools->CreateCache();
    }
    void TearDown() override { delete pools; }
};

TEST_F(RowPools, APoolGrowsWhenDryAndHandsRowsOutInTheOrderTheyCameBack) {
    std::vector<TestRow*> rows;
    for (int i = 0; i < 4; ++i)
        rows.push_back(pools->Get<TestRow>());
    EXPECT_EQ(pools->Available("TestRow"), 0u);
    EXPECT_EQ(pools->Taken("TestRow"), 4u);
    EXPECT_EQ(std::set<TestRow*>(rows.begin(), rows.end()).size(), 4u) << "the fourth is a new row";
    for (TestRow* row : rows)
        EXPECT_FALSE(row->isVisible()) << "a row is shown by its list, not by the pool";

    // Row 1 goes back alone and the sweep returns the others after it, so the pool then lends 1
    // and 0 first.
    pools->Reset(rows[1]);
    pools->ResetItems<TestRow>();
    pools->ResetItems<TestRow>();
    EXPECT_EQ(pools->Available("TestRow"), 4u);
    EXPECT_EQ(pools->Taken("TestRow"), 0u);
    EXPECT_EQ(rows[0]->deactivated, 1) << "a second ResetItems with nothing lent changes nothing";
    EXPECT_EQ(rows[1]->deactivated, 1);
    EXPECT_EQ(pools->Get<TestRow>(), rows[1]);
    EXPECT_EQ(pools->Get<TestRow>(), rows[0]);
}

TEST_F(RowPools, ActivatePlacesTheRowAfreshUnderItsList) {
    TestRow* row = pools->Get<TestRow>();
    // Traces of an earlier use, which Activate has to wipe.
    row->setPosition({30, 40});
    row->setScale(2);
    row->setRotation(45);
    row->Activate(&list);
    EXPECT_EQ(row->parentItem(), &list);
    EXPECT_EQ(row->position(), QPointF(0, 0));
    EXPECT_EQ(row->scale(), 1);
    EXPECT_EQ(row->rotation(), 0);
    EXPECT_TRUE(row->isVisible());
    pools->ResetItems<TestRow>();
    EXPECT_EQ(row->parentItem(), pools);
    EXPECT_FALSE(row->isVisible());
}

TEST_F(RowPools, MistakesAreReportedToTheCaller) {
    EXPECT_THROW(pools->CreateCache(), std::logic_error);
    EXPECT_EQ(pools->Available("TestRow"), 3u) << "the pools of the first call stay";
    EXPECT_THROW(pools->Get("OtherRow"), std::out_of_range);
    // The member takes the new manager because TearDown deletes whatever it points to.
    delete pools;
    pools = AssetPoolManager::For(&list);
    pools->items = {{"TestRow", 1}, {"TestRow", 1}};
    EXPECT_THROW(pools->CreateCache(), std::invalid_argument);
}
} // namespace

#include "RowPoolsTest.moc"
