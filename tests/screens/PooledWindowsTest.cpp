/*
 * Opens editor windows in a booted app and checks that they borrow menu buttons and grid tiles
 * from the shared pools and return them on closing. The fixture sends tap commands through the
 * driver until a new scenario is open; the tests then read the window on top of the stage.
 * ExpectMenu is repeated after each change, so a button lost to another window, moved or wrongly
 * selected shows up at that step.
 */
#include "document/CustomScenario.h"
#include "editor/pages/UIScenarioEditor_LabCore_Window.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/tech_grid/UIScenarioEditor_TechGrid_Window.h"
#include "event_editor/overlays/UIScenarioEditor_Event_Outcome_NewsTrigger_Window.h"
#include "shell/text/CLocalisationManager.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace {
using NewsOverlay = UIScenarioEditor_Event_Outcome_NewsTrigger_Window;

struct PooledWindows : testing::Test {
    Driver driver;

    void SetUp() override {
        ASSERT_TRUE(driver.Boot());
        Run("tap ClickCreate");
        Run("tap ClickCreateNew");
    }
    // A failed command reports its line and the driver's error. The assertion leaves only this
    // helper, so the calling test carries on to its next statement.
    void Run(const QString& line) {
        QTextStream out(stdout);
        ASSERT_TRUE(driver.Run(line, out)) << line.toStdString() << ": " << driver.error.toStdString();
    }
    // Buttons are tapped by the text they show, so the tag is localised first.
    void TapText(const char* tag) {
        Run(QStringLiteral("tap ") + CLocalisationManager::GetText(QString::fromUtf8(tag)));
    }

    // The menu's buttons show the page's groups in order, the current one alone selected.
    static void ExpectMenu(const SideMenu& menu, const QStringList& tags, int selected, QQuickItem* holder) {
        // The sizes must match before the loop, which indexes the buttons by the tags' positions.
        // The last check in the loop runs for each button, so it also catches a second one left
        // selected.
        ASSERT_EQ(static_cast<int>(menu.Buttons().size()), tags.size());
        for (int i = 0; i < tags.size(); ++i) {
            const UIScenarioEditor_MenuButton* button = menu.Buttons()[static_cast<std::size_t>(i)];
            ASSERT_TRUE(button);
            EXPECT_TRUE(button->isVisible()) << i;
            EXPECT_EQ(button->parentItem(), holder) << i;
            EXPECT_EQ(button->SubSection()->id, tags[i]);
            EXPECT_EQ(button->MainLabel()->ShownText(), CLocalisationManager::GetText(tags[i]));
            EXPECT_EQ(button->IsSelected(), i == selected) << i;
        }
    }
};

TEST_F(PooledWindows, AnOverlayOverAPageBorrowsButtonsOfItsOwnAndLeavesThePageMenuWhole) {
    auto params = std::make_shared<UIScenarioEditor_LabCore_WindowParams>();
    params->labType = Lab::Type::ScenarioData;
    driver.stage.Manager().OpenWindow<UIScenarioEditor_LabCore_Window>(params, 1);
    // The window is read from the top of the stage only after it has settled.
    ASSERT_TRUE(driver.stage.Settle());
    auto* page = qobject_cast<UIScenarioEditor_LabCore_Window*>(driver.stage.Top());
    ASSERT_TRUE(page);
    const QStringList groups = page->GroupTags();
    // The test taps the group at index 2, so there must be at least three.
    ASSERT_GE(groups.size(), 3);
    // Taken from the first button, then compared with each button's parent at every later check:
    // the menu must stay together in one place.
    QQuickItem* holder = page->Menu().Buttons().front()->parentItem();
    ExpectMenu(page->Menu(), groups, 0, holder);
    TapText(groups[2].toUtf8().constData());
    // The page stays on 2 while the overlay goes from 0 to 1, so a selection that spilled from one
    // menu into the other would be noticed.
    EXPECT_EQ(page->SelectedGroup(), 2);
    ExpectMenu(page->Menu(), groups, 2, holder);

    // The popup overlay takes its buttons from the same pool as the page.
    driver.stage.Manager().OpenWindowOverlay<NewsOverlay>(
        std::make_shared<UIScenarioEditor_Event_Outcome_NewsTrigger_WindowParams>());
    ASSERT_TRUE(driver.stage.Settle());
    auto* overlay = qobject_cast<NewsOverlay*>(driver.stage.Top());
    ASSERT_TRUE(overlay);
    const QStringList overlayGroups = {"UI_Event_News_Popup_Header", "UI_Event_News_Ticker_Header"};
    ASSERT_EQ(overlay->Menu().Buttons().size(), 2u);
    QQuickItem* overlayHolder = overlay->Menu().Buttons().front()->parentItem();
    ExpectMenu(overlay->Menu(), overlayGroups, 0, overlayHolder);
    for (const auto& button : overlay->Menu().Buttons())
        for (const auto& below : page->Menu().Buttons())
            EXPECT_NE(button, below);
    TapText("UI_Event_News_Ticker_Header");
    EXPECT_EQ(overlay->SelectedGroup(), 1);
    ExpectMenu(overlay->Menu(), overlayGroups, 1, overlayHolder);
    ExpectMenu(page->Menu(), groups, 2, holder);

    // Copied before closing, as the overlay's own list cannot be read afterwards. A QPointer turns
    // null when its object is destroyed, so the loop below also proves that the buttons outlive
    // the window.
    std::vector<QPointer<UIScenarioEditor_MenuButton>> lent(overlay->Menu().Buttons());
    Run("tap ClickedClose");
    ASSERT_EQ(driver.stage.Top(), page);
    for (const auto& button : lent) {
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->isVisible());
        EXPECT_EQ(button->parentItem(), UIScenarioEditor_CacheManager::instance) << "an overlay hands back its own";
    }
    ExpectMenu(page->Menu(), groups, 2, holder);
    TapText(groups[0].toUtf8().constData());
    EXPECT_EQ(page->SelectedGroup(), 0) << "the page's buttons still answer";
    ExpectMenu(page->Menu(), groups, 0, holder);

    // Same check for the page, whose buttons must be recorded before it is left.
    lent.assign(page->Menu().Buttons().begin(), page->Menu().Buttons().end());
    Run("tap ClickBack");
    for (const auto& button : lent) {
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->isVisible());
        EXPECT_EQ(button->parentItem(), UIScenarioEditor_CacheManager::instance) << "a page hands back all it took";
    }
}

TEST_F(PooledWindows, TheGridBorrowsItsTilesFromTheHexPoolAndHandsThemAllBack) {
    Run("tap ClickDiseaseLab");
    Run("tap ClickDiseaseLab");
    // The second visit is the real test of handing back. A visit uses 55 of the 60 tiles; if the
    // first kept them, only 5 would be idle and the pool would have to grow past 60.
    for (int visit = 0; visit < 2; ++visit) {
        Run("tap ClickSymptoms");
        auto* grid = qobject_cast<UIScenarioEditor_TechGrid_Window*>(driver.stage.Top());
        auto* pools = UIScenarioEditor_CacheManager::instance;
        ASSERT_TRUE(grid && pools);
        std::vector<QPointer<TechHex>> tiles;
        // Tile ids start at 1, not 0.
        for (int id = 1; id <= 55; ++id) {
            TechHex* tile = grid->Hex(id);
            ASSERT_TRUE(tile) << id;
            EXPECT_TRUE(pools->techHexes.IsLentTo(tile, grid)) << id;
            EXPECT_TRUE(tile->isVisible()) << id;
            tiles.emplace_back(tile);
        }
        EXPECT_EQ(pools->techHexes.Size(), 60u) << "the boot made the tiles, and a visit takes those handed back";
        Run("tap ClickBack");
        // The tiles must survive the closed window, hidden and back under the manager.
        for (const auto& tile : tiles) {
            ASSERT_TRUE(tile);
            EXPECT_FALSE(tile->isVisible());
            EXPECT_EQ(tile->parentItem(), pools);
        }
    }
}
} // namespace
