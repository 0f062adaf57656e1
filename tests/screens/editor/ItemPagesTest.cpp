/*
 * Opens the pages of single actions, technologies and countries, steps through or deletes their
 * items, and measures the side menus those pages share. The ItemPages tests work on the scenario
 * of their fixture and mostly open a page straight through the window manager, with a params
 * object naming the item. The ItemPageMenus tests boot a Driver of their own, because they need
 * particular window sizes or have to destroy the scene halfway through. The active language is
 * global state, so the tests that change it also set it back.
 */
#include "editor/pages/ItemPages.h"
#include "document/CustomScenario.h"
#include "document/labs/CountryData.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/Tech.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ListProperties.h"
#include "editor/pages/UIScenarioEditor_LabCore_Window.h"
#include "editor/pools/UIScenarioEditor_MenuButton.h"
#include "screens/editor/NewScenarioTest.h"
#include "shell/text/CLocalisationManager.h"
#include "support/ShownText.h"

#include <QDir>
#include <QFont>
#include <gtest/gtest.h>

namespace {
struct ItemPages : NewScenarioTest {
    // The params choose the item to show and have to be filled in before the call. Null comes back
    // when the window on top afterwards is not a Page.
    template <typename Page, typename Params>
    Page* Open(std::shared_ptr<Params> params) {
        driver.stage.Manager().OpenWindow<Page>(params, 1);
        EXPECT_TRUE(driver.stage.Settle());
        return qobject_cast<Page*>(driver.stage.Top());
    }
};

TEST_F(ItemPages, AGovernmentActionPageStepsRoundItsGroupAndReturnsWithTheActionChosen) {
    if (!scenario->govActionsLab)
        scenario->ToggleLab(Lab::Type::GovActionsLab);
    GovActionsLabCore* core = scenario->govActionsLab->GetLabCore(GovAction::SubGroupType::STANDARD);
    ASSERT_TRUE(core);
    // With three actions the walk below shows index 2, then 0, then 2, then 1. With only two, the
    // last stop would be the first action again and prove less.
    ASSERT_GE(core->govActions.size(), 3u);
    const int last = static_cast<int>(core->govActions.size()) - 1;
    auto params = std::make_shared<UIScenarioEditor_GovActionCore_WindowParams>();
    params->govActionIndex = last;
    auto* page = Open<UIScenarioEditor_GovActionCore_Window>(params);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->CurrentItem(), core->govActions[static_cast<std::size_t>(last)].get());
    ASSERT_GE(page->GroupTags().size(), 2);
    page->ClickGroup(1);
    // The tag is kept instead of the index, because the list of tags is read again once another
    // action is shown.
    const QString group = page->GroupTags()[page->SelectedGroup()];

    page->ClickNextGovAction();
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_EQ(page->CurrentItem(), core->govActions.front().get()) << "next on the last shows the first";
    EXPECT_EQ(page->GroupTags()[page->SelectedGroup()], group) << "the group stays as the item changes";
    EXPECT_FALSE(page->Empty());
    page->ClickPrevGovAction();
    ASSERT_TRUE(driver.stage.Settle());
    page->ClickPrevGovAction();
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_EQ(page->CurrentItem(), core->govActions[static_cast<std::size_t>(last - 1)].get());

    GovAction* shown = core->govActions[static_cast<std::size_t>(last - 1)].get();
    shown->title->SetValue(QStringLiteral("Close the ports"));
    EXPECT_EQ(page->Title(), QStringLiteral("Close the ports")) << "the title follows its property";
    // Cleared after the title was edited, so that the edit does not count in the check at the end.
    scenario->isDirty = false;
    page->ClickBack();
    Run({"window UIScenarioEditor_GovActionsList_Window"});
    EXPECT_FALSE(scenario->isDirty) << "stepping and leaving change nothing";
}

TEST_F(ItemPages, ATechnologyPageDeletesItsTechnologyOnlyOnceConfirmedAndShowsTheList) {
    if (!scenario->diseaseLab)
        scenario->ToggleLab(Lab::Type::DiseaseLab);
    const auto* techs = scenario->diseaseLab->GetTechs(DiseaseLab::TechType::Symptom);
    // The technology at index 1 is the one to be deleted, so there have to be two.
    ASSERT_TRUE(techs && techs->size() >= 2);
    const std::size_t before = techs->size();
    // After the deletion this pointer dangles. It is only compared with the remaining addresses
    // and must not be dereferenced.
    const Tech* doomed = (*techs)[1].get();
    auto params = std::make_shared<UIScenarioEditor_TechCore_WindowParams>();
    params->techType = static_cast<int>(DiseaseLab::TechType::Symptom);
    params->techIndex = 1;
    params->isGrid = true;
    ASSERT_TRUE(Open<UIScenarioEditor_TechCore_Window>(params));
    // Declining has to lead back to the same page, which the steps below go on using.
    Run({"tap ClickDelete", "window AlertWindow", "tap ClickNo", "window UIScenarioEditor_TechCore_Window"});
    EXPECT_EQ(techs->size(), before) << "no deletes nothing";
    scenario->isDirty = false;
    // A number still being typed when the page goes is written nowhere: its technology is gone.
    Run({"tap ClickDelete", "tap ClickNo"});
    // Taps the first input field among the controls to give it the focus, so that the digits typed
    // next go there and are still uncommitted when the page closes.
    for (QQuickItem* item : driver.stage.Controls())
        if (Stage::IsField(item)) {
            driver.stage.Tap(item);
            break;
        }
    Run({"type 12"});
    // The list window follows here although the page was opened with isGrid set.
    Run({"tap ClickDelete", "tap ClickYes", "window UIScenarioEditor_TechList_Window"});
    EXPECT_EQ(techs->size(), before - 1);
    EXPECT_TRUE(
        std::none_of(techs->begin(), techs->end(), [doomed](const auto& tech) { return tech.get() == doomed; }));
    EXPECT_TRUE(scenario->isDirty);
}

TEST_F(ItemPages, ACountryPageFindsItsCountryByIdAndHandsItBackToTheMap) {
    if (!scenario->worldLab)
        scenario->ToggleLab(Lab::Type::WorldLab);
    const auto& countries = scenario->worldLab->countries;
    ASSERT_GE(countries.size(), 3u);
    auto params = std::make_shared<UIScenarioEditor_CountryCore_WindowParams>();
    // Index and id disagree on purpose: 0 points at the first country, the id at the third.
    params->countryIndex = 0;
    params->countryId = countries[2]->id->value;
    auto* page = Open<UIScenarioEditor_CountryCore_Window>(params);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->CurrentItem(), countries[2].get()) << "the id wins over a stale index";
    // Three steps back go from index 2 to 1, to 0, and then round to the last country.
    page->ClickPrevCountry();
    ASSERT_TRUE(driver.stage.Settle());
    page->ClickPrevCountry();
    ASSERT_TRUE(driver.stage.Settle());
    page->ClickPrevCountry();
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_EQ(page->CurrentItem(), countries.back().get()) << "previous on the first shows the last";
}

TEST(ItemPageMenus, EveryGroupOfTheLongestMenuShowsWithoutScrolling) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    // 720 is the least height the canvas is shown at; German has long group names.
    for (const char* language : {"English", "German"}) {
        // Two languages and two widths make four runs, each with a newly booted Driver and a new
        // scenario.
        for (const QSize size : {QSize(1280, 720), QSize(1600, 720)}) {
            Driver driver(size);
            ASSERT_TRUE(driver.Boot());
            CLocalisationManager::SetActiveLanguage(QString::fromUtf8(language));
            QTextStream out(stdout);
            for (const char* line :
                 {"tap ClickCreate", "tap ClickCreateNew", "tap ClickDiseaseLab", "tap ClickDiseaseLab"})
                ASSERT_TRUE(driver.Run(QString::fromUtf8(line), out)) << line;
            // Each of these types adds a group of its own to every technology.
            CustomScenario* scenario = Quillmere::instance->CurrentScenario().get();
            // Set before the page is opened, so that the groups counted below include the two
            // these types add.
            scenario->scenarioData->diseaseType->values = {DiseaseType::FENDOR_FLU, DiseaseType::VAMPIRE};
            auto params = std::make_shared<UIScenarioEditor_TechCore_WindowParams>();
            params->techType = static_cast<int>(DiseaseLab::TechType::Symptom);
            params->isGrid = true;
            driver.stage.Manager().OpenWindow<UIScenarioEditor_TechCore_Window>(params, 0);
            ASSERT_TRUE(driver.stage.Settle());
            auto* page = qobject_cast<UIScenarioEditor_TechCore_Window*>(driver.stage.Top());
            ASSERT_TRUE(page);
            ASSERT_EQ(page->GroupTags().size(), 12);
            int buttons = 0;
            double last = 0;
            for (QQuickItem* item : driver.stage.Controls())
                if (item->property("operation").toString() == u"Click" && item->property("compact").toBool()) {
                    ++buttons;
                    // Lower edge in scene coordinates, so buttons with different parents can be
                    // compared. On a surface 720 high it may reach 704 at most.
                    const double bottom = item->mapToScene(QPointF(0, item->height())).y();
                    // Above the menu's bottom margin, where its scroll view clips.
                    EXPECT_LE(bottom, driver.stage.Surface().height() - 16) << language << " " << size.width();
                    // Also fails if two buttons share a row or if the controls do not come in
                    // order from top to bottom.
                    EXPECT_GT(bottom, last) << "the buttons lie one below the other";
                    last = bottom;
                }
            // Without this count the loop would pass even if it had found no button at all.
            EXPECT_EQ(buttons, 12);
        }
    }
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
}
} // namespace

// A side-menu name too long for one line wraps onto a second at the menu's own size, and its row grows to hold it,
// in every language; none is shrunk or cut off.
TEST_F(ItemPages, ALongSideMenuNameWrapsAtFullSizeInEveryLanguage) {
    Run({"tap ClickDiseaseLab", "tap ClickDiseaseLab", "tap ClickStartingStats",
         "window UIScenarioEditor_LabCore_Window"});
    auto* page = qobject_cast<UIScenarioEditor_LabCore_Window*>(driver.stage.Top());
    ASSERT_TRUE(page);
    // The language outlives the test.
    struct Restore {
        // Read before the loop switches languages. As the destructor does the restoring, it also
        // happens when an ASSERT leaves the test early.
        QString language = CLocalisationManager::ActiveLanguage();
        ~Restore() { CLocalisationManager::SetActiveLanguage(language); }
    } restore;
    // Counted over all languages together: a single language may well have no name that wraps, but
    // at least one name somewhere must, or the test has not reached its case.
    int wrapped = 0;
    for (const QString& language : CLocalisationManager::GetLanguages()) {
        CLocalisationManager::SetActiveLanguage(language);
        ASSERT_TRUE(driver.stage.Settle());
        int buttons = 0;
        // The holder can have children that are not menu buttons, or buttons that are hidden;
        // neither belongs to the menu as shown.
        for (QQuickItem* child : page->property("buttonHolder").value<QQuickItem*>()->childItems()) {
            auto* button = qobject_cast<UIScenarioEditor_MenuButton*>(child);
            if (!button || !button->isVisible())
                continue;
            ++buttons;
            QQuickItem* look = button->MainButton();
            QQuickItem* text = FirstText(look);
            ASSERT_TRUE(text);
            // An empty string means no fault; otherwise the text describes it and appears in the
            // failure.
            EXPECT_EQ(TextFault(text, look), QString())
                << language.toStdString() << ": " << text->property("text").toString().toStdString();
            // The fixed size catches a name that was made to fit by shrinking its font.
            EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), 19);
            if (text->property("lineCount").toInt() == 2)
                ++wrapped;
        }
        // Makes sure that rows were really measured in this language.
        EXPECT_GE(buttons, 5);
    }
    EXPECT_GT(wrapped, 0) << "no name needed a second line";
}

// Quitting with side-menu names wrapped: as the scene goes, each row's look lays out again once its row has been
// unparented, and no part of a row that is already gone may act on that.
TEST(ItemPageMenus, WrappedMenuRowsGoWithTheSceneWithoutActingOnTheirLooks) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    // Held by pointer so that the scene can be destroyed in the middle of the test and the counter
    // read afterwards.
    auto driver = std::make_unique<Driver>();
    ASSERT_TRUE(driver->Boot());
    QTextStream out(stdout);
    for (const char* line : {"tap ClickCreate", "tap ClickCreateNew", "tap ClickDiseaseLab", "tap ClickDiseaseLab",
                             "tap ClickStartingStats", "window UIScenarioEditor_LabCore_Window"})
        ASSERT_TRUE(driver->Run(QString::fromUtf8(line), out)) << line;
    // Narrow, so that every name of the menu takes two lines.
    auto* holder = driver->stage.Top()->property("buttonHolder").value<QQuickItem*>();
    ASSERT_TRUE(holder);
    // Done before the signals are connected, so the growth of the rows caused by the narrower menu
    // is not counted.
    holder->setWidth(80);
    ASSERT_TRUE(driver->stage.Settle());
    // Context object of the connections. It has to live past the reset below, or they would end
    // before the scene goes.
    QObject probe;
    int resized = 0;
    int rows = 0;
    for (QQuickItem* child : holder->childItems())
        if (auto* row = qobject_cast<PooledRow*>(child); row && row->isVisible()) {
            ++rows;
            // Qt drops the connection only late in the row's own destruction, so a height change
            // on the way there still reaches the counter.
            QObject::connect(row, &QQuickItem::heightChanged, &probe, [&resized] { ++resized; });
        }
    ASSERT_GE(rows, 5);
    // Destroys the whole scene. A row still tied to its look would change its height now and raise
    // the counter.
    driver.reset();
    EXPECT_EQ(resized, 0) << "a row followed its look while it was being destroyed";
}
