/*
 * Drives the technology grid editor with simulated taps and drags, and checks both what the
 * scenario stores and what the tiles show. The fixture walks the app to the grid after putting
 * technologies at tiles 1, 2 and 24, so its tests start from known full and free positions and a
 * clear dirty flag. Its helpers turn a tile number into a point on the screen or into the
 * technology stored at that position. The tests outside the fixture check the tile geometry and
 * the choice of a tile's layers without opening the editor.
 */
#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "document/properties/IconProperty.h"
#include "document/properties/ValueProperties.h"
#include "editor/pools/IconDictionaries.h"
#include "editor/tech_grid/TechHex.h"
#include "editor/tech_grid/UIScenarioEditor_TechGrid_Window.h"
#include "screens/ScreensTest.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

#include <QPainter>
#include <QQuickWindow>
#include <QTest>

namespace {
using Grid = UIScenarioEditor_TechGrid_Window;

// Both pointers are borrowed: the scenario is held by the running app and the list by its disease
// lab, so they are good only while that scenario stays current.
struct TechGrid : ScreensTest {
    CustomScenario* scenario = nullptr;
    DiseaseLab::List* symptoms = nullptr;

    // The base set-up has to come first, as the taps need its app. A failed ASSERT in here also
    // keeps googletest from running the test body.
    void SetUp() override {
        ScreensTest::SetUp();
        for (const char* step : {"ClickCreate", "ClickCreateNew", "ClickDiseaseLab", "ClickDiseaseLab"})
            Tap(QString::fromUtf8(step));
        scenario = Quillmere::instance->CurrentScenario().get();
        ASSERT_TRUE(scenario && scenario->diseaseLab);
        // This is the lab's own list and not a copy: clearing it empties the lab, and what
        // CreateNewTech makes below turns up in it.
        symptoms = scenario->diseaseLab->GetTechs(DiseaseLab::TechType::Symptom);
        // A small, known grid: tiles 1, 2 and 24 hold a technology.
        symptoms->clear();
        for (int position : {1, 2, 24}) {
            Tech* tech = scenario->diseaseLab->CreateNewTech(DiseaseLab::TechType::Symptom);
            tech->gridPosition->value = position;
            tech->title->value = QStringLiteral("Trait ") + QString::number(position);
        }
        // The grid opens only after the list is filled, so the window starts from the three known
        // technologies.
        Tap(QStringLiteral("ClickSymptoms"));
        ASSERT_EQ(TopName(), QStringLiteral("UIScenarioEditor_TechGrid_Window"));
        // Reset last, so that a test which later finds the flag set knows that its own action set
        // it.
        scenario->isDirty = false;
    }

    // Null while another window, such as a question, is on top. The helpers and tests use the
    // result unchecked, so the grid must be the top window when they call it.
    Grid* Window() { return qobject_cast<Grid*>(Top()); }
    // The nudge is measured from the tile's centre in the tile's own coordinates, and is added
    // before the point is mapped to the scene.
    QPointF OnScreen(int id, QPointF nudge = {}) {
        TechHex* tile = Window()->Hex(id);
        return tile->mapToScene(QPointF(tile->width() / 2, tile->height() / 2) + nudge);
    }
    // Searches the scenario's data and not the tiles, so it shows what is stored whatever the
    // window displays. Null means that the position is free.
    Tech* At(int position) {
        for (const auto& tech : *symptoms)
            if (tech->gridPosition->value == position)
                return tech.get();
        return nullptr;
    }
    // Waits for the stage to settle, so callers can check the result at once. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    void Drag(int from, int to, QPointF nudge = {}) {
        app->stage.Drag(OnScreen(from), OnScreen(to, nudge));
        ASSERT_TRUE(app->stage.Settle());
    }
};

// Columns hold six and five tiles by turns: 1 to 6, 7 to 11, 12 to 17 and so on, which makes 11
// ids for two columns. That is why 12 is level with 1, and why 6, 11, 50 and 55 end their columns.
TEST(TechGridGeometry, ColumnsRunDownwardsAndAlternateInHeight) {
    // Column 0 is six tiles high and starts half a tile above column 1.
    EXPECT_LT(Grid::HexCentre(1).y(), Grid::HexCentre(7).y());
    EXPECT_DOUBLE_EQ(Grid::HexCentre(2).y() - Grid::HexCentre(1).y(), 102);
    EXPECT_DOUBLE_EQ(Grid::HexCentre(7).x() - Grid::HexCentre(1).x(), 88);
    EXPECT_DOUBLE_EQ(Grid::HexCentre(12).y(), Grid::HexCentre(1).y());
    // 55 is 5 times 11, so it closes the tenth column, nine steps of 88 to the right of the first:
    // 9 * 88 = 792.
    EXPECT_DOUBLE_EQ(Grid::HexCentre(55).x() - Grid::HexCentre(1).x(), 792);
    for (int id : {1, 7, 12, 51})
        EXPECT_TRUE(Grid::IsColumnTop(id)) << id;
    for (int id : {6, 11, 50, 55})
        EXPECT_TRUE(Grid::IsColumnBottom(id)) << id;
    EXPECT_FALSE(Grid::IsColumnBottom(54));
}

TEST_F(TechGrid, DraggingMovesToAFreeHexAndSwapsWithAFullOne) {
    Tech* first = At(1);
    Tech* second = At(2);
    // Released 14 right of and 10 below the centre it started from, which is still over tile 1.
    Drag(1, 1, {14, 10});
    EXPECT_EQ(first->gridPosition->value, 1) << "a drop near its own tile changes nothing";
    EXPECT_FALSE(scenario->isDirty);

    Drag(1, 30);
    EXPECT_EQ(first->gridPosition->value, 30);
    EXPECT_TRUE(scenario->isDirty);
    EXPECT_EQ(Window()->Hex(30)->GetTech(), first);
    EXPECT_EQ(Window()->Hex(1)->GetTech(), nullptr);
    EXPECT_EQ(Window()->CurrentHex(), Window()->Hex(30)) << "the landing tile is selected";
    // A tile keeps its number and its place; only the technologies move between tiles. The dragged
    // item must therefore return home once its technology is shown elsewhere.
    EXPECT_EQ(Window()->Hex(1)->Centre(), Grid::HexCentre(1)) << "the dragged tile is back in its place";

    // Tile 2 is full, so the two technologies trade positions: the first goes from 30 to 2 and the
    // second from 2 to 30. Neither is overwritten.
    Drag(30, 2);
    EXPECT_EQ(first->gridPosition->value, 2);
    EXPECT_EQ(second->gridPosition->value, 30);
    EXPECT_EQ(Window()->Hex(30)->GetTech(), second);

    // The earlier drags set the flag, so it is cleared to show that dragging empty tile 5 onto
    // full tile 24 leaves it alone.
    scenario->isDirty = false;
    Drag(5, 24);
    EXPECT_FALSE(scenario->isDirty) << "an empty tile is not dragged";
    EXPECT_EQ(At(24)->title->value, QStringLiteral("Trait 24"));
}

TEST_F(TechGrid, WhileATileIsDraggedItsPlaceShowsAnEmptyHexWithItsNumber) {
    // Looks among the siblings of tile 1 for another visible tile centred on its home. The dragged
    // tile itself is left out, so a result can only be the placeholder.
    auto shownAtOrigin = [this]() -> TechHex* {
        TechHex* dragged = Window()->Hex(1);
        for (QQuickItem* item : dragged->parentItem()->childItems())
            if (auto* tile = qobject_cast<TechHex*>(item);
                tile && tile != dragged && tile->isVisible() && tile->Centre() == Grid::HexCentre(1))
                return tile;
        return nullptr;
    };
    QQuickWindow& surface = app->stage.Surface();
    const QPointF from = OnScreen(1), to = OnScreen(30);
    QTest::mousePress(&surface, Qt::LeftButton, {}, from.toPoint());
    // Moves by eighths and stops after four, half way to tile 30 with the button still down. Each
    // move gets a frame of its own, so the drag is under way when the checks run.
    for (int i = 1; i <= 4; ++i) {
        QTest::mouseMove(&surface, (from + (to - from) * i / 8).toPoint());
        app->stage.Time().Frames(1);
    }
    TechHex* slot = shownAtOrigin();
    ASSERT_TRUE(slot) << "the dragged tile's place is not left bare";
    EXPECT_EQ(slot->GetTech(), nullptr);
    EXPECT_EQ(slot->Id(), 1);
    EXPECT_FALSE(slot->isEnabled()) << "the place takes no touches";
    EXPECT_NE(Window()->Hex(1)->Centre(), Grid::HexCentre(1)) << "the tile itself follows the finger";

    QTest::mouseMove(&surface, to.toPoint());
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, to.toPoint());
    ASSERT_TRUE(app->stage.Settle());
    EXPECT_EQ(shownAtOrigin(), nullptr) << "after the drop only the real tiles show";
    EXPECT_EQ(At(30)->title->value, QStringLiteral("Trait 1"));
}

TEST_F(TechGrid, TapsSelectOnlyInsideTheHexagon) {
    TechHex* tile = Window()->Hex(24);
    // The corner of the tile's box lies outside its hexagon, over no other tile.
    app->stage.Tap(tile);
    ASSERT_TRUE(app->stage.Settle());
    EXPECT_EQ(Window()->CurrentHex(), tile);
    EXPECT_EQ(Window()->CurrentTech(), QStringLiteral("Trait 24"));
    EXPECT_TRUE(Window()->CanEdit());
    // The point (2, 2) is within the item's rectangle but outside the hexagon. Neighbouring
    // rectangles overlap at the corners, so a plain box test could give a tap to the wrong tile.
    EXPECT_FALSE(tile->contains(QPointF(2, 2)));
    EXPECT_TRUE(tile->contains(QPointF(tile->width() / 2, tile->height() / 2)));
}

TEST_F(TechGrid, AddLandsOnTheChosenEmptyHexOrTheLowestFreeOne) {
    // Tile 40 is empty but can still be chosen. It then offers nothing to edit, and only serves as
    // the target for the next add.
    app->stage.Tap(Window()->Hex(40));
    ASSERT_TRUE(app->stage.Settle());
    EXPECT_EQ(Window()->CurrentTech(), QStringLiteral("[Empty hex]"));
    EXPECT_FALSE(Window()->CanEdit());
    Tap(QStringLiteral("ClickAddNewTech"));
    ASSERT_TRUE(At(40));
    EXPECT_EQ(At(40)->gridType->value, QStringLiteral("symptom"));
    // The first add filled tile 40 and left it chosen, so this one has to search from the start: 1
    // and 2 are taken, which gives 3.
    Tap(QStringLiteral("ClickAddNewTech"));
    EXPECT_TRUE(At(3)) << "a full tile is chosen now, so the lowest free position";
    EXPECT_EQ(Window()->CurrentHex(), Window()->Hex(3));
}

// Traced: from 1 there is no -1 and 2 is full, so +5 gives 6. From 24, -1 gives 23. From 55 with
// 54 full, +1 is skipped and +5 and +6 run past the last tile, so -5 gives 50; with 50 full as
// well, -6 gives 49.
TEST_F(TechGrid, DuplicatesGoNextToTheOriginalInTheFixedOrder) {
    struct Case {
        int from;
        std::vector<int> taken;
        int expected;
    };
    // -1 is skipped at a column top and +1 at a column bottom; +5 and +6 come first.
    for (const Case& c : {Case{1, {}, 6}, Case{24, {}, 23}, Case{55, {54}, 50}, Case{55, {54, 50}, 49}}) {
        // Tiles filled here stay for the later cases, so a position is filled only when nothing
        // holds it yet; otherwise two technologies would share one tile.
        for (int position : c.taken)
            if (!At(position))
                scenario->diseaseLab->CreateNewTech(DiseaseLab::TechType::Symptom)->gridPosition->value = position;
        if (!At(c.from))
            scenario->diseaseLab->CreateNewTech(DiseaseLab::TechType::Symptom)->gridPosition->value = c.from;
        // The technologies were added straight to the data, so the window has to read them again
        // before the tap.
        Window()->Refresh();
        ASSERT_TRUE(app->stage.Settle());
        const int before = int(symptoms->size());
        app->stage.Tap(Window()->Hex(c.from));
        Tap(QStringLiteral("ClickDuplicateTech"));
        ASSERT_EQ(int(symptoms->size()), before + 1) << c.from;
        EXPECT_EQ(symptoms->back()->gridPosition->value, c.expected) << c.from;
        // Takes away only the new duplicate, the last in the list, so that its position is free
        // again for the next case.
        std::erase_if(*symptoms, [&](const auto& t) { return t.get() == symptoms->back().get(); });
    }
}

TEST_F(TechGrid, DeletingClearsTheSelectionAndDeleteAllKeepsTheChosenTile) {
    app->stage.Tap(Window()->Hex(24));
    Tap(QStringLiteral("ClickDeleteTech"));
    ASSERT_EQ(TopName(), QStringLiteral("AlertWindow"));
    EXPECT_TRUE(Top()->property("destructive").toBool());
    EXPECT_TRUE(
        app->stage.Find(QStringLiteral("Delete Trait 24? Technologies that need it keep its name in their lists.")));
    // Until this answer the question is the top window, so Window() can be used again only
    // afterwards.
    Tap(QStringLiteral("ClickYes"));
    EXPECT_EQ(int(symptoms->size()), 2);
    EXPECT_EQ(Window()->Hex(24)->GetTech(), nullptr);
    EXPECT_EQ(Window()->CurrentHex(), nullptr);
    EXPECT_FALSE(Window()->CanEdit());
    EXPECT_TRUE(scenario->isDirty);

    app->stage.Tap(Window()->Hex(2));
    Tap(QStringLiteral("ClickDeleteAllTechs"));
    EXPECT_TRUE(Top()->property("destructive").toBool()) << "a question whose yes destroys says so";
    Tap(QStringLiteral("ClickYes"));
    EXPECT_TRUE(symptoms->empty());
    EXPECT_FALSE(Window()->CanDeleteAll());
    // With the list empty the lowest free position would be 1. Landing on 2 shows that the
    // selection outlived the deletion.
    Tap(QStringLiteral("ClickAddNewTech"));
    EXPECT_TRUE(At(2)) << "after delete all the chosen tile stays current";
}

TEST_F(TechGrid, AChangeOfLanguageKeepsTheChosenTileOverThePreselectedOne) {
    // Going to the technology's page and back makes 24 the preselected tile. Choosing 2 afterwards
    // sets the two apart, so a window that went back to its preselection on a language change
    // would show 24.
    app->stage.Tap(Window()->Hex(24));
    Tap(QStringLiteral("ClickEdit"));
    Tap(QStringLiteral("ClickBack"));
    ASSERT_EQ(Window()->CurrentHex(), Window()->Hex(24)) << "back from its page, the technology is preselected";
    app->stage.Tap(Window()->Hex(2));
    ASSERT_TRUE(app->stage.Settle());
    CLocalisationManager::SetActiveLanguage(QStringLiteral("German"));
    ASSERT_TRUE(app->stage.Settle());
    EXPECT_EQ(Window()->CurrentHex(), Window()->Hex(2));
    EXPECT_TRUE(Window()->Hex(2)->IsSelected());
    EXPECT_FALSE(Window()->Hex(24)->IsSelected());
    EXPECT_EQ(Window()->CurrentTech(), QStringLiteral("Trait 2"));
    // The active language is shared by the whole program, so it is put back for the tests that
    // follow.
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
}

// The hex type is matched with its case: "TOLVAN" has a background of its own, while "tolvan"
// falls back to the plain one. The numeral comes from the end of the technology's id and not from
// the tile number, as "a_3" on tile 4 gives "tech_3". An overlay named like a numeral, "tech_2",
// is not shown as an overlay.
TEST(TechHexLayers, HexTypeNumeralAndOverlayFollowTheirRules) {
    CustomScenario scenario;
    Tech tech(&scenario);
    TechHex tile;
    struct Case {
        const char* hexType;
        const char* id;
        const char* overlay;
        const char* background;
        const char* numeral;
        const char* shownOverlay;
    };
    for (const Case& c : {Case{"TOLVAN", "a_3", "", "Hex_Evolved_Tolvn", "tech_3", ""},
                          Case{"tolvan", "a_7", "star-fill", "Hex_Evolved", "", "star-fill"},
                          Case{"", "a", "tech_2", "Hex_Evolved", "", ""},
                          Case{"VAMP_WHITE", "a_1", "", "Hex_Evolved_Vampire_White", "tech_1", ""}}) {
        tech.hexType->ImportValue(QString::fromUtf8(c.hexType));
        tech.id->value = QString::fromUtf8(c.id);
        // Cleared in each case so that only graphicOverlay can supply the overlay.
        tech.techOverlay->value.clear();
        tech.graphicOverlay->value = QString::fromUtf8(c.overlay);
        // The same tile serves all cases, so Init must also replace the layers that the case
        // before it left.
        tile.Init(&tech, false, 4);
        EXPECT_EQ(tile.Shown().background, QString::fromUtf8(c.background)) << c.hexType;
        EXPECT_EQ(tile.Shown().numeral, QString::fromUtf8(c.numeral)) << c.id;
        EXPECT_EQ(tile.Shown().overlay, QString::fromUtf8(c.shownOverlay)) << c.overlay;
    }
    tile.UpdateTech(nullptr);
    tile.UpdateSelected(true);
    EXPECT_TRUE(tile.Shown().background.isEmpty());
    EXPECT_FALSE(tile.Shown().selectedFrame) << "an empty tile tints its base but shows no frame";
    EXPECT_EQ(tile.Shown().baseTint, 1.0);
}

// A filled hex shows its number in the band above its icon: with any icon of the technology set, and with numbers
// of two digits, the number keeps a clear gap to the icon.
TEST_F(TechGrid, TheNumberStaysClearOfEveryIconOfTheTechnologySet) {
    Tech tech(scenario);
    TechHex tile;
    tile.setSize({110, 96});
    // Paints the tile straight into an image, without a window. The image is filled first because
    // a new QImage holds undefined pixels.
    auto shot = [&](const QString& icon, int number) {
        tech.baseGraphic->value = icon;
        tile.Init(&tech, false, number);
        QImage image(tile.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        tile.paint(&painter);
        return image;
    };
    // The pixels where two pictures differ, grown by `grow` on every side.
    auto differ = [](const QImage& a, const QImage& b, int grow) {
        // Growing by 3 turns a distance into an overlap: a number pixel at x = 10 marks 7 to 13,
        // so an icon pixel at 13 touches and one at 14 passes, with 11, 12 and 13 clear between
        // them.
        QImage mask(a.size(), QImage::Format_Grayscale8);
        mask.fill(0);
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    for (int dy = -grow; dy <= grow; ++dy)
                        for (int dx = -grow; dx <= grow; ++dx)
                            if (mask.valid(x + dx, y + dy))
                                mask.setPixel(x + dx, y + dy, 255);
        return mask;
    };
    IconDictionaries dictionaries;
    dictionaries.Create();
    const auto& icons = dictionaries.Icons(IconDictionaries::Set::Tech);
    // An empty or nearly empty set would let the loop below pass without testing anything.
    ASSERT_GT(icons.size(), 20u);
    // The tile with neither icon nor number, which both masks are compared with.
    const QImage bare = shot(QString(), 0);
    for (const BuiltInIcon& icon : icons)
        for (int number : {15, 22, 48}) {
            // Icon and number are drawn in separate pictures, since in a shared one it could not
            // be told which of them coloured a pixel.
            const QImage iconAlone = shot(icon.name, 0);
            const QImage numberAlone = shot(QString(), number);
            const QImage iconMask = differ(iconAlone, bare, 0);
            // Three clear pixels at the least between them.
            const QImage numberMask = differ(numberAlone, bare, 3);
            // An icon that draws nothing has an empty mask and would pass the overlap check for no
            // reason.
            ASSERT_NE(iconAlone, bare) << icon.name.toStdString() << " is not drawn";
            int touching = 0;
            for (int y = 0; y < bare.height(); ++y)
                for (int x = 0; x < bare.width(); ++x)
                    touching += qGray(iconMask.pixel(x, y)) && qGray(numberMask.pixel(x, y));
            EXPECT_EQ(touching, 0) << icon.name.toStdString() << " under " << number;
        }
}
} // namespace
