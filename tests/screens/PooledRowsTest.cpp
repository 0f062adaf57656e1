/*
 * Takes the editor's list rows from their pools, taps them on the stage and checks what they show,
 * when they flip their look and what they forget once handed back. The fixture opens a new
 * scenario, makes sure three labs are present, has the pools made and lays a holder over the top
 * window. From there a test usually takes a row for the owner `list`, calls Init on it, subscribes
 * to its click and taps it. A reset for the same owner returns the row, and several checks depend
 * on the next Take lending that same row again.
 */
#include "document/CustomScenario.h"
#include "document/labs/CountryData.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/EventVariable.h"
#include "document/labs/EventsLab.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/Tech.h"
#include "document/labs/WorldLab.h"
#include "document/properties/Game.h"
#include "document/properties/ValueProperties.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/pools/UIScenarioEditor_EventItem.h"
#include "platform/ui/AutoTranslateLabel.h"
#include "screens/ScreensTest.h"
#include "shell/pools/AssetPoolManager.h"
#include "shell/text/CLocalisationManager.h"

namespace {
// The editor's own rows, lent from the real pools of a booted app and tapped where they show.
struct PooledRows : ScreensTest {
    // Borrowed from the running app in SetUp; the fixture does not delete it.
    CustomScenario* scenario = nullptr;
    UIScenarioEditor_CacheManager* pools = nullptr;
    QQuickItem* holder = nullptr;
    QObject list; // the window the rows are lent to
    // Stacking height of the last tapped row. TapRow puts rows at y 0, so several taken rows lie
    // on top of each other and the one to tap must be raised above the rest.
    int top = 0;

    void SetUp() override {
        ScreensTest::SetUp();
        for (const char* step : {"ClickCreate", "ClickCreateNew"})
            Tap(QString::fromUtf8(step));
        scenario = Quillmere::instance->CurrentScenario().get();
        ASSERT_TRUE(scenario);
        // Toggling is only for a lab that is missing, so one the new scenario already has is left
        // as it is. The tests read the labs' techs, countries and events without checking for
        // null.
        for (Lab::Type lab : {Lab::Type::DiseaseLab, Lab::Type::WorldLab, Lab::Type::EventsLab})
            if (!scenario->GetLab(lab))
                scenario->ToggleLab(lab);
        // Looked up from the top window, so it has to come after the taps that open the editor.
        pools = UIScenarioEditor_CacheManager::For(Top());
        ASSERT_TRUE(pools);
        // The result is not asserted: Create returns false and makes nothing when the pools are
        // already there.
        pools->Create();
        // A list over the top window, where taps land on the rows.
        holder = new QQuickItem(Top());
        // Rows take their width from the holder, so it needs a size before any row is taken. The
        // high z keeps it above the window's own content, which would otherwise get the taps.
        holder->setWidth(600);
        holder->setHeight(400);
        holder->setZ(1000);
    }
    // Taps through the stage rather than calling Click, so the row must really be visible, enabled
    // and on top. Settling afterwards lets the effects of the tap finish before the caller checks
    // them.
    void TapRow(PooledRow* row) {
        row->setY(0);
        row->setZ(++top);
        app->stage.Tap(row->MainButton());
        ASSERT_TRUE(app->stage.Settle());
    }
    static QString Shown(const PooledRow* row) { return row->MainLabel()->ShownText(); }
    /// Whether a category row's chevron is drawn turned down, as an open category's is.
    static bool ChevronDown(const PooledRow* row) {
        // The chevron is found among all descendants by its "name" property, not by objectName. A
        // row without one counts as closed, and so does one whose chevron is hidden or turned by
        // anything but 90 degrees.
        for (const QQuickItem* item : row->MainButton()->findChildren<QQuickItem*>())
            if (item->property("name").toString() == u"chevron-right")
                return item->isVisible() && item->rotation() == 90;
        return false;
    }
    static QString Title(const TextProperty* title) { return CLocalisationManager::GetText(title->value, true); }
};

TEST_F(PooledRows, TechnologyCountryAndCategoryRowsFlipTheirOwnLookBeforeTheHandlerRuns) {
    // The three rows' click signals pass different arguments, so `subscribe` wraps each into a
    // handler that takes none. `shown` reads the row's look at the moment it is called, which lets
    // the handler itself sample it.
    struct Case {
        const char* name;
        PooledRow* row;
        std::function<Subscription(std::function<void()>)> subscribe;
        std::function<bool()> shown;
    };
    auto* tech = pools->techItems.Take(&list, holder);
    tech->Init(scenario->diseaseLab->GetTechs(DiseaseLab::TechType::Symptom)->front().get(), false);
    auto* country = pools->countryItems.Take(&list, holder);
    country->Init(scenario->worldLab->countries.front().get(), false, WorldLab::SubType::Countries);
    auto* category = pools->treeCategoryItems.Take(&list, holder);
    // The name and the label differ on purpose here: the label check expects "Time (4)", so a row
    // that drew its name instead would fail.
    category->Init(3, QStringLiteral("Time"), QStringLiteral("Time (4)"), false);
    const Case cases[] = {
        {"technology", tech, [&](auto seen) { return tech->onClick.Add([seen](auto*) { seen(); }); },
         [&] { return tech->IsSelected(); }},
        {"country", country, [&](auto seen) { return country->onClick.Add([seen](auto*) { seen(); }); },
         [&] { return country->IsSelected(); }},
        {"category", category,
         [&](auto seen) { return category->onClick.Add([seen](int, const QString&) { seen(); }); },
         [&] { return category->IsOpen() && ChevronDown(category) && Shown(category) == QStringLiteral("Time (4)"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A handler that changes nothing sees the flipped state on each tap.
        std::vector<bool> seen;
        // The look is sampled inside the handler. Starting unselected, the first tap must record
        // true and the second false; a row that flipped only after its handlers would record
        // false, then true.
        const Subscription handler = c.subscribe([&] { seen.push_back(c.shown()); });
        TapRow(c.row);
        TapRow(c.row);
        EXPECT_EQ(seen, (std::vector<bool>{true, false}));
        EXPECT_FALSE(c.shown());
    }
    EXPECT_EQ(Shown(category), QStringLiteral("Time (4)")) << "the label reads the same open or closed";
    EXPECT_FALSE(ChevronDown(category));
}

TEST_F(PooledRows, ACountryRowCountsItsRoutesOfTheViewAgainAtEachRedraw) {
    WorldLab& world = *scenario->worldLab;
    CountryData* lonely = nullptr;
    // A country without routes of either kind makes the expected counts exact: whatever is counted
    // later was added by this test.
    for (const auto& country : world.countries)
        if (world.GetSeaRoutes(*country).empty() && world.GetAirRoutes(*country).empty()) {
            lonely = country.get();
            break;
        }
    ASSERT_TRUE(lonely);
    // Takes the last country when the lonely one is the first, so that the routes have a different
    // country at their other end.
    const CountryData* other =
        world.countries.front().get() == lonely ? world.countries.back().get() : world.countries.front().get();
    const QString title = Title(lonely->title);
    auto* row = pools->countryItems.Take(&list, holder);
    row->Init(lonely, false, WorldLab::SubType::SeaRoutes);
    EXPECT_EQ(Shown(row), title) << "no sea routes, no count";

    // Only the first route is made with true in its third field, the second with false. Both must
    // be counted, so the label goes from the bare title to "(2)".
    for (int i = 0; i < 2; ++i)
        world.seaRoutes.push_back(std::make_unique<SeaRoute>(SeaRoute{lonely, other, i == 0, 3}));
    // Adding a route does not go through the row, so Refresh is what makes it count again.
    row->Refresh();
    EXPECT_EQ(Shown(row), title + QStringLiteral(" (2)")) << "routes that are off count too";
    // The same row is turned to another view. The two sea routes must not leak into it, so the
    // title is bare until one air route is added and the row refreshed.
    row->Init(lonely, false, WorldLab::SubType::AirRoutes);
    EXPECT_EQ(Shown(row), title);
    world.CreateAirRoute(lonely, other);
    row->Refresh();
    EXPECT_EQ(Shown(row), title + QStringLiteral(" (1)"));
    // Three routes now touch this country, two by sea and one by air, yet this view adds no count.
    row->Init(lonely, false, WorldLab::SubType::Countries);
    EXPECT_EQ(Shown(row), title) << "the countries view shows no routes";
}

TEST_F(PooledRows, ARowHandedBackAndTakenAgainHasNoHandlerOfItsLastList) {
    EventVariable variable;
    variable.tooltip = QStringLiteral("Help_Event_Variable_turn_number");
    GovAction* action = GovActionsLab::masterGovActions[GovAction::SubGroupType::STANDARD].front().get();
    Tech* tech = DiseaseLab::masterTechs.front().get();
    CountryData* country = scenario->worldLab->countries.front().get();
    int calls = 0;
    bool disable = true; // the first lend of a tree row disables its button
    std::vector<Subscription> handlers;
    // Accepts any arguments, so one counter serves the click signals of all six kinds of row.
    auto count = [&calls](auto&&...) { ++calls; };

    // Each kind of row, lent, given a handler, handed back, lent again and tapped.
    const std::vector<std::function<PooledRow*()>> lend = {
        [&]() -> PooledRow* {
            auto* row = pools->techItems.Take(&list, holder);
            row->Init(tech, false);
            handlers.push_back(row->onClick.Add(count));
            return row;
        },
        [&]() -> PooledRow* {
            auto* row = pools->countryItems.Take(&list, holder);
            row->Init(country, false, WorldLab::SubType::Countries);
            handlers.push_back(row->onClick.Add(count));
            return row;
        },
        [&]() -> PooledRow* {
            auto* row = pools->govActionItems.Take(&list, holder);
            row->Init(0, action, false);
            handlers.push_back(row->onClick.Add(count));
            return row;
        },
        [&]() -> PooledRow* {
            auto* row = pools->treeCategoryItems.Take(&list, holder);
            row->Init(0, QStringLiteral("Time"), QStringLiteral("Time"), false);
            handlers.push_back(row->onClick.Add(count));
            if (disable)
                row->Disable();
            return row;
        },
        [&]() -> PooledRow* {
            auto* row = pools->treeItems.Take(&list, holder);
            row->Init(0, &variable, QStringLiteral("Day"), variable.tooltip, false);
            handlers.push_back(row->onClick.Add(count));
            if (disable)
                row->Disable();
            return row;
        },
        [&]() -> PooledRow* {
            auto* row = pools->diseaseIconItems.Take(&list, holder);
            row->Init(DiseaseType::VIRUS, false);
            handlers.push_back(row->onClick.Add(count));
            return row;
        },
    };
    // Entry i hands back what entry i of `lend` lent, so both lists must keep the same order.
    const std::vector<std::function<void()>> reset = {
        [&] { pools->ResetTechItems(&list); },      [&] { pools->ResetCountryItems(&list); },
        [&] { pools->ResetGovActionItems(&list); }, [&] { pools->ResetTreeCategoryItems(&list); },
        [&] { pools->ResetTreeItems(&list); },      [&] { pools->ResetDiseaseIconItems(&list); },
    };
    for (std::size_t kind = 0; kind < lend.size(); ++kind) {
        SCOPED_TRACE(kind);
        // Only the category and tree rows read this flag. They are disabled on the first lend and
        // not on the second, so an enabled button afterwards shows that the state was cleared in
        // between.
        disable = true;
        PooledRow* first = lend[kind]();
        disable = false;
        reset[kind]();
        EXPECT_FALSE(first->isVisible());
        EXPECT_EQ(first->parentItem(), pools);
        PooledRow* again = lend[kind]();
        // Without the same row coming back, the checks below would pass on a fresh one and prove
        // nothing about leftovers.
        ASSERT_EQ(again, first) << "the first idle row is lent again";
        EXPECT_TRUE(again->MainButton()->isEnabled()) << "a row disabled before takes taps again";
        // The first list's subscription is still held: only the row's own hand-back can have dropped it.
        calls = 0;
        TapRow(again);
        // Both lends add to the same counter, so a handler surviving from the first would make
        // this 2.
        EXPECT_EQ(calls, 1) << "only the new list's handler runs";
        reset[kind]();
    }
}

TEST_F(PooledRows, AnEventRowHandedBackIsUnselectedAndTellsNoOne) {
    // Event rows come from a different manager: Get names no owner, Activate places the row under
    // its list, and ResetItems takes back rows by type.
    auto* rows = AssetPoolManager::WithDefaultPools(Top());
    ASSERT_TRUE(rows);
    CustomEventData* event = scenario->eventsLab->AddNewEvent();
    event->title->value = QStringLiteral("UI_Yes");
    auto* row = rows->Get<UIScenarioEditor_EventItem>();
    // Starts selected, so the check after the tap can tell that this row, unlike a technology or
    // country row, does not flip itself.
    row->Init(4, event, true);
    int calls = 0;
    const Subscription handler = row->onSelect.Add([&calls](UIScenarioEditor_EventItem*) { ++calls; });
    row->Activate(holder);
    EXPECT_EQ(row->MainLabel()->ShownText(), QStringLiteral("UI_Yes")) << "an event's title is shown as stored";
    EXPECT_EQ(row->width(), holder->width());
    app->stage.Tap(row->MainButton());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(row->IsSelected()) << "a tap leaves the choice to the list";

    rows->ResetItems<UIScenarioEditor_EventItem>();
    EXPECT_FALSE(row->IsSelected());
    EXPECT_FALSE(row->MainButton()->property("selected").toBool()) << "and looks it";
    EXPECT_FALSE(row->isVisible());
    // Called directly because a hidden row cannot be tapped. The subscription is still held here,
    // so the count staying at 1 is the work of the reset.
    row->Click();
    EXPECT_EQ(calls, 1) << "no handler is left";
}

TEST_F(PooledRows, AVariableRowOpensItsHelpAndADiseaseTileShowsItsType) {
    EventVariable variable;
    auto* row = pools->treeItems.Take(&list, holder);
    row->Init(0, &variable, QStringLiteral("Day"), QStringLiteral("Help_Event_Variable_turn_number"), false);
    // Brings the row to the top of the holder, where its help button can be tapped.
    row->setY(0);
    Tap(QStringLiteral("ClickHelp"));
    EXPECT_EQ(TopName(), QStringLiteral("TooltipWindow"));
    EXPECT_TRUE(app->stage.Find(CLocalisationManager::GetText(QStringLiteral("Help_Event_Variable_turn_number"))));
    Tap(QStringLiteral("ClickClose"));

    // Taken after the tooltip is closed again. Unlike the list rows, which fill the holder's 600,
    // a tile keeps a narrower width of its own.
    auto* tile = pools->diseaseIconItems.Take(&list, holder);
    tile->Init(DiseaseType::FENDOR_FLU, true);
    EXPECT_EQ(Shown(tile), CLocalisationManager::GetText(Game::GetDiseaseName(DiseaseType::FENDOR_FLU)));
    EXPECT_EQ(tile->DescriptionLabel()->ShownText(),
              CLocalisationManager::GetText(Game::GetDiseaseDescription(DiseaseType::FENDOR_FLU)));
    ASSERT_TRUE(tile->Icon());
    EXPECT_EQ(tile->MainButton()->property("iconSource").toString(), tile->Icon()->Source());
    EXPECT_LT(tile->width(), holder->width()) << "tiles stand side by side";
}
} // namespace
