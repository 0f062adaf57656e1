/*
 * Checks the world map editor at three levels: the points probed around a tap, the reading and
 * drawing of the country outlines, and the window that ties the map to the scenario's countries.
 * The plain tests call CountryMap directly and need no app. The fixture's tests first call Open to
 * reach the window through the menus, then act by taps on the map or on the step buttons and read
 * back the chosen country. Countries are matched to outlines by id, while the window also keeps an
 * index into its sorted order.
 */
#include "document/CustomScenario.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ValueProperties.h"
#include "editor/world_map/CountryMap.h"
#include "editor/world_map/UIScenarioEditor_WorldMap_Window.h"
#include "screens/ScreensTest.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

#include <QPainter>
#include <QTest>

namespace {
using MapWindow = UIScenarioEditor_WorldMap_Window;

// The world pointer is borrowed from the current scenario and stays null until Open has run.
struct WorldMap : ScreensTest {
    WorldLab* world = nullptr;

    // Each test calls this first with the button of the section it wants. The final check stops
    // here if the taps ended on some other window.
    void Open(const char* subSection) {
        for (const char* step : {"ClickCreate", "ClickCreateNew", "ClickWorldLab", "ClickWorldLab", subSection})
            Tap(QString::fromUtf8(step));
        world = Quillmere::instance->CurrentScenario()->worldLab.get();
        ASSERT_TRUE(Window());
    }
    MapWindow* Window() { return qobject_cast<MapWindow*>(Top()); }
    // Finds the map by its type anywhere below the window, and looks it up anew each time, so no
    // pointer outlives a window that was replaced.
    CountryMap* Map() { return Window()->findChild<CountryMap*>(); }
    // Takes a point in the map's own coordinates, the same that CentreOf returns. The click lands
    // on a whole pixel, as toPoint rounds.
    void TapMap(QPointF local) {
        QTest::mouseClick(&app->stage.Surface(), Qt::LeftButton, {}, Map()->mapToScene(local).toPoint());
        ASSERT_TRUE(app->stage.Settle());
    }
};

// Probe 0 is the tapped point itself. Y grows downwards, so probe 1 at (100, 92) is 8 straight up,
// and probe 3 at (108, 100) is a quarter turn on, which makes 45 degrees a step. Probe 9 is
// already on a wider ring of radius 13, turned a little to the right.
TEST(CountryProbes, RingsStartStraightUpAndTurnTowardsPlusX) {
    const QPointF p(100, 100);
    EXPECT_EQ(CountryMap::Probe(p, 0), p);
    const QPointF up = CountryMap::Probe(p, 1);
    EXPECT_NEAR(up.x(), 100, 1e-9);
    EXPECT_NEAR(up.y(), 92, 1e-9);
    const QPointF right = CountryMap::Probe(p, 3);
    EXPECT_NEAR(right.x(), 108, 1e-9);
    EXPECT_NEAR(right.y(), 100, 1e-9);
    const QPointF outer = CountryMap::Probe(p, 9);
    EXPECT_NEAR(std::hypot(outer.x() - 100, outer.y() - 100), 13, 1e-9);
    EXPECT_GT(outer.x(), 100);
}

TEST(CountryOutlines, ReadEveryPathWithAnIdAsAbsoluteMovesAndLines) {
    // The odd spellings are deliberate input: exponents, signs, numbers without a leading zero and
    // a doubled comma. "-4e1" reads as -40, "6E-1" as 0.6 and "7,,8" as the point (7, 8). The
    // lower-case "l 200 100" goes to (200, 100) and not to (300, 200).
    const QByteArray svg = R"(<svg viewBox="0 0 1000 500.5"><g>
        <path id="two" d="M10,20L30.5,20L30.5,-4e1ZM100 100 l 200 100 z"/>
        <path d="M0,0L1,1Z"/>
        <path id="odd" d="M+5,.5L-.5,6E-1L7,,8Z"/>
    </g></svg>)";
    QSizeF box;
    const auto outlines = CountryMap::ReadOutlines(svg, &box);
    EXPECT_EQ(box, QSizeF(1000, 500.5));
    ASSERT_EQ(outlines.size(), 2u) << "a path without an id is no country";
    EXPECT_EQ(outlines[0].id, "two");
    const QPainterPath& two = outlines[0].path;
    // Each subpath is its points and the line that closes it; a lower-case step reads as the upper-case one.
    const std::vector<QPointF> points{{10, 20}, {30.5, 20}, {30.5, -40}, {10, 20}, {100, 100}, {200, 100}, {100, 100}};
    ASSERT_EQ(two.elementCount(), int(points.size()));
    for (int i = 0; i < two.elementCount(); ++i)
        EXPECT_EQ(QPointF(two.elementAt(i)), points[std::size_t(i)]) << i;
    const QPainterPath& odd = outlines[1].path;
    // Three given points and the line that closes the path.
    ASSERT_EQ(odd.elementCount(), 4);
    EXPECT_EQ(QPointF(odd.elementAt(0)), QPointF(5, 0.5));
    EXPECT_EQ(QPointF(odd.elementAt(1)), QPointF(-0.5, 0.6));
    EXPECT_EQ(QPointF(odd.elementAt(2)), QPointF(7, 8));
}

// The world stands once in the middle of the map, whatever its shape: no outline shows a second time past the
// date line, cut by the map's edge, and the sea beside the world is as wide on the left as on the right.
TEST(CountryOutlines, TheWorldIsDrawnOnceAndCentredInEveryShape) {
    // Three proportions, from 4:1 down to 4:3, so that both the width and the height get to limit
    // the size of the world.
    for (const QSize size : {QSize(1216, 488), QSize(1600, 400), QSize(800, 600)}) {
        CountryMap map;
        map.setSize(size);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        map.paint(&painter);
        painter.end();
        // Start values that no pixel can give: if nothing is drawn, left stays above right and the
        // ASSERT below reports it.
        int left = size.width(), right = -1;
        for (int x = 0; x < size.width(); ++x)
            for (int y = 0; y < size.height(); ++y)
                if (qAlpha(image.pixel(x, y)) > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    // One drawn pixel is enough to count the column.
                    break;
                }
        ASSERT_GE(right, left) << "nothing is drawn at " << size.width() << "x" << size.height();
        // Compares the empty columns on both sides. At a width of 800, a world from column 50 to
        // 749 leaves 50 on the left and 800 - 1 - 749 = 50 on the right. Two pixels of difference
        // are allowed for rounding.
        EXPECT_NEAR(left, size.width() - 1 - right, 2) << size.width() << "x" << size.height();
    }
}

TEST_F(WorldMap, ATapInsideAnOutlineOrInTheSeaBesideAnIslandChoosesThatCountry) {
    Open("ClickCountries");
    ASSERT_GE(world->countries.size(), 3u);
    QString onMap;
    // Picks a country that is not chosen yet, as otherwise the tap could do nothing and the test
    // would still pass.
    for (const auto& country : world->countries)
        if (Map()->HasOutline(country->id->value) && country->id->value != Window()->CurrentCountryId()) {
            onMap = country->id->value;
            break;
        }
    ASSERT_FALSE(onMap.isEmpty()) << "the real outlines carry the world's ids";
    TapMap(Map()->CentreOf(onMap));
    EXPECT_EQ(Window()->CurrentCountryId(), onMap);
    EXPECT_EQ(Map()->SelectedId(), onMap) << "the map highlights the chosen country";

    // A small world: one wide country and an island of four units, at some distance in the sea.
    const QString wide = world->countries[0]->id->value;
    const QString island = world->countries[1]->id->value;
    QPainterPath land;
    land.addRect(0, 0, 400, 400);
    QPainterPath rock;
    rock.addRect(1500, 500, 4, 4);
    // The third outline has an id that no country uses and an empty path; the map has to cope with
    // both.
    Map()->SetOutlines({{wide, land}, {island, rock}, {QStringLiteral("nowhere"), QPainterPath()}}, {2000, 1000});
    const QPointF rockOnScreen = Map()->CentreOf(island);
    // Six pixels beside the centre of the tiny island is a near miss that the probes around the
    // tap should catch; 60 pixels below it is open sea.
    TapMap(rockOnScreen + QPointF(6, 0));
    EXPECT_EQ(Window()->CurrentCountryId(), island);
    TapMap(rockOnScreen + QPointF(0, 60));
    EXPECT_EQ(Window()->CurrentCountryId(), island) << "a tap that finds nothing changes nothing";
    TapMap(Map()->CentreOf(wide));
    EXPECT_EQ(Window()->CurrentCountryId(), wide);
}

TEST_F(WorldMap, StepsWrapAndTheRouteCountFollowsTheName) {
    Open("ClickAirRoutes");
    const int last = int(world->countries.size()) - 1;
    // The window opens on the first country, index 0, so one step back has to wrap round.
    Tap(QStringLiteral("ClickScrollCountryPrev"));
    EXPECT_EQ(Window()->CurrentIndex(), last) << "previous on the first goes to the last";
    Tap(QStringLiteral("ClickScrollCountryNext"));
    EXPECT_EQ(Window()->CurrentIndex(), 0);

    const CountryData& country = *world->countries[0];
    const QString name = CLocalisationManager::GetText(country.title->value, true);
    const std::size_t routes = world->GetAirRoutes(country).size();
    // The count appears in brackets only when there are routes: three routes would add " (3)", and
    // none leaves the bare name.
    EXPECT_EQ(Window()->CurrentCountryText(),
              routes ? name + QStringLiteral(" (") + QString::number(routes) + u')' : name);
}

TEST_F(WorldMap, ReturningByIdKeepsARenamedCountryChosen) {
    Open("ClickCountries");
    const int index = 3;
    CountryData& country = *world->countries[index];
    // Copied before the rename, since the id is what still identifies the country once its place
    // in the order changes.
    const QString id = country.id->value;
    country.title->value = QStringLiteral("Aaa First Of All");
    auto params = std::make_shared<UIScenarioEditor_WorldMap_WindowParams>();
    // The index is out of date on purpose: the new title sorts the country from 3 to 0, so only
    // the id can lead back to it.
    params->currentCountryIndex = index;
    params->currentCountryId = id;
    app->stage.Manager().OpenWindowByName(QStringLiteral("UIScenarioEditor_WorldMap_Window"), params, -1);
    ASSERT_TRUE(app->stage.Settle());
    EXPECT_EQ(Window()->CurrentCountryId(), id);
    EXPECT_EQ(Window()->CurrentIndex(), 0) << "the rename sorted it first";
    EXPECT_EQ(Window()->CurrentCountryText(), QStringLiteral("Aaa First Of All"));
}
} // namespace
