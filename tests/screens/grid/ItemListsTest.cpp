/*
 * Tests the list windows for government actions, custom events and technologies, which share one
 * list class. The fixture creates a scenario, taps its way to a hub and keeps a pointer to the
 * scenario, so a test can fill the labs directly and compare them with what the list shows. The
 * tests follow the selection through adding, duplicating and deleting, along with sorting,
 * scrolling and the edited flag. After a lab is changed behind an open list, Refresh must run
 * before the rows are read.
 */
#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/EventsLab.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/Tech.h"
#include "document/properties/ValueProperties.h"
#include "editor/EditorParams.h"
#include "editor/lists/UIScenarioEditor_ItemList_Window.h"
#include "editor/pools/PooledRow.h"
#include "screens/ScreensTest.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

namespace {
struct ItemLists : ScreensTest {
    // Borrowed from the application, which owns the scenario; null until Open has run.
    CustomScenario* scenario = nullptr;

    // Always starts from a new scenario and takes the pointer before the given steps are tapped.
    void Open(std::initializer_list<const char*> steps) {
        for (const char* step : {"ClickCreate", "ClickCreateNew"})
            Tap(QString::fromUtf8(step));
        scenario = Quillmere::instance->CurrentScenario().get();
        for (const char* step : steps)
            Tap(QString::fromUtf8(step));
    }
    // Looked up anew at each call, and null while another window, such as a confirmation, is on
    // top.
    UIScenarioEditor_ItemList_Window* List() { return qobject_cast<UIScenarioEditor_ItemList_Window*>(Top()); }
    GovActionsLabCore* Standard() { return scenario->govActionsLab->GetLabCore(GovAction::SubGroupType::STANDARD); }
    // Whether the chosen row shows whole within its list, once the app has drawn.
    bool ChosenInView() {
        // Climbs from the row to the flickable around it and measures within that, so scrolling
        // counts. In a view 400 high, a row 40 high passes with its top at 360 and fails at 361. A
        // row without an item counts as not in view.
        QQuickItem* row = List()->RowItem(List()->SelectedRow());
        QQuickItem* view = row ? row->parentItem() : nullptr;
        while (view && !view->inherits("QQuickFlickable"))
            view = view->parentItem();
        if (!view)
            return false;
        const double top = row->mapToItem(view, QPointF(0, 0)).y();
        return top >= 0 && top + row->height() <= view->height();
    }
};

TEST_F(ItemLists, GovernmentActionsSortTheLabByCollationAndNewOnesAreChosen) {
    Open({"ClickGovActionsLab", "ClickGovActionsLab"});
    // A reference to the lab's own list, so the check after opening sees the order the window left
    // there.
    auto& actions = Standard()->govActions;
    actions.clear();
    // Added out of order and in mixed case: a plain comparison of character codes would put
    // "Banana" before "apple".
    for (const char* title : {"cherry", "Banana", "apple"})
        Standard()->AddNewGovAction()->title->value = QString::fromUtf8(title);
    scenario->isDirty = false;
    Tap(QStringLiteral("ClickStandardGovActions"));
    ASSERT_TRUE(List());
    EXPECT_EQ(List()->Rows(), QStringList({"apple", "Banana", "cherry"}));
    EXPECT_EQ(actions[0]->title->value, QStringLiteral("apple")) << "the lab's own list follows";
    EXPECT_FALSE(List()->HasSelection()) << "opened from the hub, nothing is chosen";

    Tap(QStringLiteral("Banana"));
    Tap(QStringLiteral("Banana"));
    EXPECT_EQ(List()->SelectedRow(), 1) << "a second tap keeps the row chosen";
    Tap(QStringLiteral("ClickDuplicateGovAction"));
    // The copy's row is found through the selection. If nothing were chosen, value() would give an
    // empty string and the comparison would fail.
    EXPECT_EQ(List()->Rows().value(List()->SelectedRow()), QStringLiteral("Banana Copy"));
    EXPECT_TRUE(scenario->isDirty);

    Tap(QStringLiteral("ClickDeleteGovAction"));
    ASSERT_TRUE(app->stage.Find(QStringLiteral("Delete Banana Copy?")));
    Tap(QStringLiteral("ClickYes"));
    EXPECT_EQ(List()->Rows(), QStringList({"apple", "Banana", "cherry"}));
    EXPECT_FALSE(List()->HasSelection());
    List()->Refresh();
    EXPECT_FALSE(List()->HasSelection()) << "the deleted action is not chosen again by a redraw";
}

TEST_F(ItemLists, CustomEventsShowWhenEmptyAndDeletingLeavesNothingChosen) {
    Open({"ClickDiseaseLab", "ClickEventsLab"});
    ASSERT_TRUE(scenario->eventsLab);
    app->stage.Manager().OpenWindowByName(QStringLiteral("UIScenarioEditor_EventsList_Window"), {}, 1);
    ASSERT_TRUE(app->stage.Settle());
    ASSERT_TRUE(List());
    scenario->eventsLab->events.clear();
    List()->Refresh();
    EXPECT_TRUE(List()->Empty());
    EXPECT_TRUE(app->stage.Find(QStringLiteral("No custom events yet. Add one to script what happens in the game.")));
    // Padding to two digits gives "Event 07", so the order of the texts agrees with the order of
    // the numbers.
    for (int i = 0; i < 30; ++i)
        scenario->eventsLab->AddNewEvent()->title->value = QStringLiteral("Event %1").arg(i, 2, 10, QChar(u'0'));
    List()->Refresh();
    Tap(QStringLiteral("ClickAddNewEvent"));
    ASSERT_TRUE(List()->HasSelection());
    EXPECT_TRUE(ChosenInView()) << "the new row is in view";

    Tap(QStringLiteral("ClickDeleteEvent"));
    Tap(QStringLiteral("ClickYes"));
    // Thirty events plus the added one make 31, and the deletion brings them back to 30.
    EXPECT_EQ(List()->Rows().size(), 30);
    EXPECT_FALSE(List()->HasSelection());
    Tap(QStringLiteral("ClickDeleteAllEvents"));
    Tap(QStringLiteral("ClickYes"));
    EXPECT_TRUE(scenario->eventsLab->events.empty());
    EXPECT_TRUE(scenario->isDirty);
}
TEST_F(ItemLists, TheTechnologyListKeepsTheChosenRowMarkedAndBringsANewOneIntoView) {
    Open({"ClickDiseaseLab"});
    // The technologies are read from the disease lab, so it must exist before the list opens.
    if (!scenario->diseaseLab)
        scenario->ToggleLab(Lab::Type::DiseaseLab);
    auto params = std::make_shared<UIScenarioEditor_TechList_WindowParams>();
    params->techType = int(DiseaseLab::TechType::Symptom);
    app->stage.Manager().OpenWindowByName(QStringLiteral("UIScenarioEditor_TechList_Window"), params, 1);
    ASSERT_TRUE(app->stage.Settle());
    ASSERT_TRUE(List());
    ASSERT_GE(List()->Rows().size(), 2);
    // Asks the row item itself, not the list's selection, so it catches a mark that has drifted
    // from SelectedRow. The index must belong to a row that has an item.
    auto marked = [this](int index) { return qobject_cast<PooledRow*>(List()->RowItem(index))->IsSelected(); };
    const QString first = List()->Rows()[0];
    Tap(first);
    Tap(first);
    EXPECT_EQ(List()->SelectedRow(), 0);
    EXPECT_TRUE(marked(0)) << "a second tap leaves the chosen row marked";
    Tap(List()->Rows()[1]);
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(1));

    // Relies on CanAdd turning false to end; the row count is then compared with the grid's size.
    while (List()->CanAdd())
        Tap(QStringLiteral("AddNewTech"));
    EXPECT_EQ(List()->Rows().size(), Tech::gridSize) << "nothing is added past the grid's size";
    const Tech& last = *scenario->diseaseLab->GetTechs(DiseaseLab::TechType::Symptom)->back();
    EXPECT_EQ(List()->Rows().value(List()->SelectedRow()), CLocalisationManager::GetText(last.title->value, true));
    EXPECT_TRUE(ChosenInView()) << "the last one added is chosen and shown";
}
} // namespace
