/*
 * Tests the page that edits one country's air or sea routes, reached through the world map. Open
 * taps from a new scenario to the page for the second country and clears the edited flag, so later
 * checks of that flag see only what the test did. The tests act on the page's row components and
 * compare the result with the world lab's own routes. They cover the bar's text and layout, the
 * typed days, the picker for the far end, deletion, and the switching of sea routes.
 */
#include "document/CustomScenario.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ValueProperties.h"
#include "editor/world_map/RouteWidgets.h"
#include "editor/world_map/UIScenarioEditor_Comp_AirRouteSelection_Window.h"
#include "editor/world_map/UIScenarioEditor_WorldMap_Window.h"
#include "editor/world_map/UIScenarioEditor_WorldRouteCore_Window.h"
#include "screens/ScreensTest.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

#include <QSignalSpy>

namespace {
using Page = UIScenarioEditor_WorldRouteCore_Window;

struct RoutePage : ScreensTest {
    // Both pointers are borrowed from the current scenario and are null until Open has run.
    WorldLab* world = nullptr;
    CustomScenario* scenario = nullptr;

    // The step to the next country comes before ClickEdit, which is why the page opens on index 1
    // of the countries. The given section name decides between air and sea routes.
    void Open(const char* subSection) {
        for (const char* step : {"ClickCreate", "ClickCreateNew", "ClickWorldLab", "ClickWorldLab", subSection,
                                 "ClickScrollCountryNext", "ClickEdit"})
            Tap(QString::fromUtf8(step));
        scenario = Quillmere::instance->CurrentScenario().get();
        world = scenario->worldLab.get();
        ASSERT_TRUE(PageShown());
        scenario->isDirty = false;
    }
    Page* PageShown() { return qobject_cast<Page*>(Top()); }
    // Fixed to the country that Open lands on. It does not follow ClickNextCountry, so a test that
    // steps on has to take the next country itself.
    const CountryData& Country() { return *world->countries[1]; }
    // Whether the page draws the text, whole, anywhere.
    bool Shows(const QString& text) {
        std::function<bool(QQuickItem*)> walk = [&](QQuickItem* item) {
            // An item's opacity does not include that of its parents, so a transparent parent has
            // to stop the walk here, or text hidden beneath it would count as drawn.
            if (!item->isVisible() || item->opacity() == 0)
                return false;
            // A shortened text still reports its full string, so the truncated flag is what shows
            // that it is not drawn whole. The type is matched by its class name.
            if (item->inherits("QQuickText") && item->property("text").toString() == text &&
                !item->property("truncated").toBool())
                return true;
            const auto children = item->childItems();
            return std::any_of(children.begin(), children.end(), walk);
        };
        return walk(Top());
    }
};

// The bottom bar names the country between its arrows, with its count of routes, as the world map's bar does.
TEST_F(RoutePage, TheBarNamesTheCountryWithItsRoutesAsTheMapDoes) {
    Open("ClickAirRoutes");
    // A country without routes shows its bare name, while one with three gets " (3)" after it.
    auto named = [this](const CountryData& country, std::size_t routes) {
        const QString name = CLocalisationManager::GetText(country.title->value, true);
        return routes == 0 ? name : name + QStringLiteral(" (%1)").arg(routes);
    };
    const std::size_t before = world->GetAirRoutes(Country()).size();
    EXPECT_TRUE(Shows(named(Country(), before))) << named(Country(), before).toStdString();
    Tap(QStringLiteral("ClickAdd"));
    EXPECT_TRUE(Shows(named(Country(), before + 1))) << "an added route is counted";
    Tap(QStringLiteral("ClickNextCountry"));
    const CountryData& next = *world->countries[2];
    EXPECT_TRUE(Shows(named(next, world->GetAirRoutes(next).size()))) << "the name follows the step";
}

// The bottom bar spans the routes' column: the stepper under the column's left edge with the add button under its
// right edge, and, on the sea routes' page, which adds nothing, in the middle of the page.
TEST_F(RoutePage, TheBarIsLaidOutAcrossTheRoutesColumn) {
    // Searches depth first and keeps the first visible match. It starts from the window on top, so
    // items have to be looked up again after moving to another page.
    const auto find = [this](const char* name) {
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!found && item->objectName() == QLatin1String(name) && item->isVisible())
                found = item;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(Top());
        return found;
    };
    // Edges are compared in scene coordinates, because the column and the bar's buttons may sit
    // under different parents, where plain x values would not be comparable.
    const auto left = [](QQuickItem* item) { return item->mapToScene(QPointF()).x(); };
    const auto right = [](QQuickItem* item) { return item->mapToScene(QPointF(item->width(), 0)).x(); };
    Open("ClickAirRoutes");
    QQuickItem* column = PageShown()->property("itemHolder").value<QQuickItem*>();
    QQuickItem* stepper = find("stepper");
    QQuickItem* add = find("add");
    ASSERT_TRUE(column && stepper && add);
    EXPECT_NEAR(left(stepper), left(column), 1);
    EXPECT_NEAR(right(add), right(column), 1);
    // The first Back returns to the world map and the second leaves it, to where the sea routes
    // can be picked.
    Tap(QStringLiteral("ClickBack"));
    Tap(QStringLiteral("ClickBack"));
    Tap(QStringLiteral("ClickSeaRoutes"));
    Tap(QStringLiteral("ClickEdit"));
    ASSERT_TRUE(PageShown());
    stepper = find("stepper");
    ASSERT_TRUE(stepper);
    EXPECT_FALSE(find("add"));
    // Compares midpoints: a stepper from 300 to 500 has its middle at 400, which suits a page 800
    // wide.
    EXPECT_NEAR((left(stepper) + right(stepper)) / 2, Top()->width() / 2, 1);
}

TEST_F(RoutePage, AnAddedAirRouteTakesDaysAboveZeroAndAFarEndFromThePicker) {
    Open("ClickAirRoutes");
    const std::size_t before = world->GetAirRoutes(Country()).size();
    EXPECT_EQ(PageShown()->Components().size(), before);
    Tap(QStringLiteral("ClickAdd"));
    ASSERT_EQ(PageShown()->Components().size(), before + 1);
    // Starts from the last component as a fallback; the loop replaces it with a row that has no
    // far end, so the new row's position does not matter.
    auto* row = qobject_cast<UIScenarioEditor_Comp_AirRoute*>(PageShown()->Components().back());
    // The new route is the one whose far end is still unset.
    for (auto* candidate : PageShown()->Components())
        if (candidate->FarEnd().isEmpty())
            row = qobject_cast<UIScenarioEditor_Comp_AirRoute*>(candidate);
    ASSERT_TRUE(row && row->Route());
    AirRoute* route = row->Route();
    EXPECT_EQ(route->days, 10);
    scenario->isDirty = false;

    struct Case {
        const char* typed;
        int days;
        bool dirty;
    };
    // The cases share one route, so the accepted one comes last. Negative, zero and non-numeric
    // input leaves the 10 days alone, and typing the same 10 again is no edit. " 7 " shows that
    // spaces around a number are ignored.
    for (const Case& c : {Case{"10", 10, false}, Case{"-3", 10, false}, Case{"0", 10, false}, Case{"days", 10, false},
                          Case{" 7 ", 7, true}}) {
        row->OnEndEdit(QString::fromUtf8(c.typed));
        EXPECT_EQ(route->days, c.days) << c.typed;
        EXPECT_EQ(scenario->isDirty, c.dirty) << c.typed;
    }

    row->ClickChange();
    ASSERT_TRUE(app->stage.Settle());
    auto* picker = qobject_cast<UIScenarioEditor_Comp_AirRouteSelection_Window*>(Top());
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->Ids().value(0), CountryData::RANDOM_COUNTRY_ID) << "the random entry comes first";
    EXPECT_FALSE(picker->Ids().contains(Country().id->value)) << "never the country itself";
    for (const AirRoute* other : world->GetAirRoutes(Country())) {
        const CountryData* end =
            UIScenarioEditor_Comp_Route::FarEndOf(other->country1, other->country2, Country().id->value);
        // Skips the route being edited, routes with an unset end and those that lead to the random
        // country. That entry stays on offer at index 0 whatever the other routes use, so checking
        // it here would contradict the expectation above.
        if (other != route && end && end->id->value != CountryData::RANDOM_COUNTRY_ID) {
            EXPECT_FALSE(picker->Ids().contains(end->id->value)) << "taken by another route";
        }
    }
    // Index 1 is the first real country, after the random entry.
    const QString chosen = picker->Ids().value(1);
    picker->Item_onClick(1);
    ASSERT_TRUE(app->stage.Settle());
    EXPECT_EQ(Top(), PageShown());
    // FarEndOf takes both ends and the page's country and gives the other one, so the check need
    // not know which slot the picker filled.
    const CountryData* farEnd =
        UIScenarioEditor_Comp_Route::FarEndOf(route->country1, route->country2, Country().id->value);
    ASSERT_TRUE(farEnd);
    EXPECT_EQ(farEnd->id->value, chosen);
    EXPECT_TRUE(route->country1 == world->FindCountryById(Country().id->value) ||
                route->country1->id->value == Country().id->value)
        << "the page's own end stays";

    // Counted again just before deleting, since the route now has both ends. Afterwards only
    // counts are compared, and neither the row nor its route is read again.
    const std::size_t withNew = world->GetAirRoutes(Country()).size();
    row->ClickDelete();
    ASSERT_TRUE(app->stage.Settle());
    EXPECT_EQ(world->GetAirRoutes(Country()).size(), withNew - 1);
    EXPECT_EQ(PageShown()->Components().size(), withNew - 1);
}

TEST_F(RoutePage, SeaRoutesSwitchOnlyWhenTheOtherSideIsPressedAndBackKeepsTheCountry) {
    Open("ClickSeaRoutes");
    const QString id = Country().id->value;
    EXPECT_FALSE(PageShown()->IsAir());
    EXPECT_FALSE(app->stage.Find(QStringLiteral("ClickAdd"))) << "sea routes are not added";
    // The switching part needs a sea route, so it is skipped for a country that has none.
    if (!PageShown()->Components().empty()) {
        auto* row = qobject_cast<UIScenarioEditor_Comp_SeaRoute*>(PageShown()->Components().front());
        ASSERT_TRUE(row);
        SeaRoute* route = row->Route();
        // The state at the start decides which side is pressed first, so the test holds for a
        // route that begins on as well as for one that begins off.
        const bool was = route->isOn;
        was ? row->DoClickOn() : row->DoClickOff();
        EXPECT_FALSE(scenario->isDirty) << "the chosen side again is no edit";
        // Created after the press that changes nothing, so it counts the signals of the real
        // switch alone. The window settles before the count is read.
        QSignalSpy redrawn(PageShown(), &Page::shownChanged);
        was ? row->DoClickOff() : row->DoClickOn();
        ASSERT_TRUE(app->stage.Settle());
        EXPECT_EQ(route->isOn, !was);
        EXPECT_TRUE(scenario->isDirty);
        EXPECT_EQ(redrawn.count(), 1) << "a switched route redraws the page";
    }
    Tap(QStringLiteral("ClickBack"));
    auto* map = qobject_cast<UIScenarioEditor_WorldMap_Window*>(Top());
    ASSERT_TRUE(map);
    // The map must come back on the country that was edited, not on its first one.
    EXPECT_EQ(map->CurrentCountryId(), id);
    EXPECT_TRUE(map->ShowHelp());
}
} // namespace
