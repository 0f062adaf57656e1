/*
 * Drives the editor's field widgets with taps and keys and checks the text they draw after typing,
 * pasting, changes from code and reuse by another owner. Some tests reach a real page through Run;
 * others build a property with Loose and let Place borrow a widget for it from the pools of the
 * top window. A borrowed widget belongs to one of two owner objects until ResetItems is called
 * with that owner, which the table tests do after each case and TearDown does for the rest. Most
 * inputs are chosen so that a leftover limit, filter or scroll position would alter the drawn
 * text.
 */
#include "account/User.h"
#include "document/CustomScenario.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/WorldLab.h"
#include "document/properties/DateProperty.h"
#include "document/properties/ValueProperties.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "editor/tech_grid/TechHex.h"
#include "editor/tech_grid/UIScenarioEditor_TechGrid_Window.h"
#include "editor/widgets/FieldWidgets.h"
#include "editor/widgets/UIScenarioEditor_Comp_Date.h"
#include "editor/world_map/RouteWidgets.h"
#include "screens/editor/NewScenarioTest.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {
// A new scenario in the editor; widgets are lent to the test as a page would lend them, and the author's keys go
// through the window. Every check reads what a field draws.
struct Fields : NewScenarioTest {
    // The two owners serve as keys for the pools: one hands a widget back and the other borrows
    // it, as two pages would.
    QObject owner;
    QObject otherOwner;
    // Keeps the properties alive until the fixture is destroyed, which is after TearDown has
    // handed back the widgets that were given them.
    std::vector<std::unique_ptr<Property>> loose;

    void TearDown() override {
        if (auto* pools = UIScenarioEditor_CacheManager::instance) {
            pools->Widgets()->ResetItems(&owner);
            pools->Widgets()->ResetItems(&otherOwner);
        }
    }

    // Resolved from the top window at each call, so the wanted window has to be open before a
    // widget is borrowed.
    WidgetPools* Pools() { return UIScenarioEditor_CacheManager::For(driver.stage.Top())->Widgets(); }

    template <typename P>
    P* Loose(const QString& id, std::function<void(P&)> setUp = {}) {
        auto property = std::make_unique<P>(id);
        // Init comes before the caller's setUp, so a limit or value set there is not overwritten
        // by it.
        property->Init();
        property->scenario = scenario.get();
        property->textId = QStringLiteral("UI_Test_Title");
        if (setUp)
            setUp(*property);
        // Taken before the move empties the unique_ptr; the property itself stays where it is on
        // the heap, so the pointer holds even when the vector grows.
        auto* raw = property.get();
        loose.push_back(std::move(property));
        return raw;
    }

    // A pooled widget of the property's kind, lent to `to`, on top of the current screen.
    UIScenarioEditor_CompCore* Place(Property* property, QObject* to) {
        auto* widget = Pools()->GetComponentItem(property->type, to);
        if (!widget)
            return nullptr;
        Show(widget);
        widget->Init(property);
        return widget;
    }
    // The widget of `property`, or the air route's days row of `route` where there is no property.
    UIScenarioEditor_CompCore* PlaceOrRoute(Property* property, AirRoute* route, const CountryData& from) {
        if (property)
            return Place(property, &owner);
        // An air route's days are no Property, so the pool type is named here, and a widget of
        // another class turns into null through the cast. Init gets null, and CustomInit then
        // brings the route and the country it is seen from.
        auto* row =
            qobject_cast<UIScenarioEditor_Comp_AirRoute*>(Pools()->GetComponentItem(Property::Type::AirRoute, &owner));
        if (!row)
            return nullptr;
        Show(row);
        row->Init(nullptr);
        row->CustomInit(route, from);
        return row;
    }
    void Show(QQuickItem* widget) {
        widget->setParentItem(driver.stage.Top());
        widget->setWidth(900);
        widget->setPosition({100, 120});
        // Lifts the widget above the page's own items, which could otherwise cover it and take the
        // taps.
        widget->setZ(1000);
        widget->setVisible(true);
    }

    // The field on the top window that draws `text`.
    QQuickItem* FieldShowing(const QString& text) {
        // The text must match exactly, and the first match wins when two fields draw the same
        // text.
        for (QQuickItem* control : driver.stage.Controls())
            if (Stage::IsField(control) && Stage::Shown(control) == text)
                return control;
        return nullptr;
    }

    // Walks depth first in the order of childItems, and that order gives the field numbers in the
    // case tables. For a date, 0 is the day, 1 the month and 2 the year: 15 November 2031 reads
    // "15", "11", "2031". Hidden fields are left out and take no number.
    static std::vector<QQuickItem*> FieldsIn(QQuickItem* item) {
        std::vector<QQuickItem*> found;
        if (item->isVisible() && Stage::IsField(item))
            found.push_back(item);
        for (QQuickItem* child : item->childItems())
            for (QQuickItem* field : FieldsIn(child))
                found.push_back(field);
        return found;
    }

    // Taps the field, types `text` in place of what it holds and leaves it with Return, or with Tab.
    void Enter(QQuickItem* field, const QString& text, bool withReturn = true) {
        // A failed assert here ends Enter but not the test that called it, which goes on to its
        // own checks.
        ASSERT_TRUE(driver.TapItem(field)) << driver.error.toStdString();
        ASSERT_TRUE(driver.stage.Settle());
        QTextStream out(stdout);
        ASSERT_TRUE(driver.Run(QStringLiteral("type ") + text, out)) << driver.error.toStdString();
        ASSERT_TRUE(driver.Run(withReturn ? QStringLiteral("key Return") : QStringLiteral("key Tab"), out));
    }

    QByteArray Saved(const char* file) {
        EXPECT_TRUE(User::me().SaveScenario(scenario).ok);
        QFile saved(scenario->GetMyStoragePath() + u'/' + QString::fromLatin1(file));
        // A file that cannot be opened gives an empty array, so a caller's contains check fails.
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    }
};

TEST_F(Fields, ATechnologyNameKeepsItsLengthAfterTheFieldServedAShorterLimit) {
    // The settings page lends the text widgets to the disease name, which allows 12 characters.
    Run({"tap ClickScenarioData", "tap ClickScenarioData", "tap Scenario settings", "tap ClickBack", "tap ClickBack",
         "tap ClickDiseaseLab", "tap ClickDiseaseLab", "tap ClickTransmissions",
         "window UIScenarioEditor_TechGrid_Window"});
    auto* grid = qobject_cast<UIScenarioEditor_TechGrid_Window*>(driver.stage.Top());
    ASSERT_TRUE(grid && grid->Hex(12) && grid->Hex(12)->GetTech());
    // The name has 19 characters, so a limit of 12 left in the widget would cut it to "Dust-Borne
    // S".
    ASSERT_EQ(grid->Hex(12)->GetTech()->title->value, QStringLiteral("Dust-Borne Survival"));
    driver.stage.Tap(grid->Hex(12));
    ASSERT_TRUE(driver.stage.Settle());
    Run({"tap ClickEdit", "window UIScenarioEditor_TechCore_Window"});
    // Cleared after the navigation, so the later check speaks of the visit to the name field
    // alone.
    scenario->isDirty = false;
    QQuickItem* name = FieldShowing(QStringLiteral("Dust-Borne Survival"));
    ASSERT_TRUE(name) << "the name field shows the whole name";
    ASSERT_TRUE(driver.TapItem(name));
    // Leaves the field without typing; a name cut by the widget could be stored at this point.
    Run({"key Return", "key Tab"});
    EXPECT_EQ(Stage::Shown(name), QStringLiteral("Dust-Borne Survival"));
    EXPECT_FALSE(scenario->isDirty);
    EXPECT_TRUE(Saved("disease.txt").contains("Dust-Borne Survival"));
}

TEST_F(Fields, ARefusedOrCorrectedValueLeavesTheFieldShowingTheStoredValue) {
    // The lab has to be on before the next line dereferences it.
    scenario->ToggleLab(Lab::Type::WorldLab);
    WorldLab& world = *scenario->worldLab;
    AirRoute* route = world.CreateAirRoute(world.countries[0].get(), world.countries[1].get());
    auto* text = Loose<TextProperty>(QStringLiteral("text"), [](TextProperty& p) { p.limit = 5; });
    auto* integer = Loose<IntegerProperty>(QStringLiteral("integer"));
    auto* share = Loose<IntegerProperty>(QStringLiteral("share"), [](IntegerProperty& p) {
        p.doesCheckBounds = true;
        p.maximum = 100;
    });
    auto* hex = Loose<IntegerProperty>(QStringLiteral("hex"), [](IntegerProperty& p) {
        p.customValidate = [](IntegerProperty&, int value) { return value != 12; }; // 12 is taken
    });
    auto* real = Loose<FloatProperty>(QStringLiteral("float"));
    auto* precise = Loose<DoubleProperty>(QStringLiteral("double"));
    auto* whole = Loose<LongProperty>(QStringLiteral("long"));
    auto* date = Loose<DateProperty>(QStringLiteral("date"));
    // The cases share these properties and change them, so the values are set back before each
    // one, and before the widget is placed, so that it first draws the 7, the 9 or the date of 31
    // March.
    const auto start = [&] {
        text->value = QStringLiteral("Alpha");
        integer->value = share->value = hex->value = 7;
        real->value = 7, precise->value = 7, whole->value = 7;
        date->value = DateProperty::ToTicks(QDateTime(QDate(2020, 3, 31), QTime(0, 0), Qt::UTC));
        route->days = 9;
    };
    // Three outcomes are mixed here. A refused entry brings back the stored value: "abc" gives 7,
    // and month 4 gives 3. A corrected one stores the nearest allowed value: 150 becomes 100,
    // month 13 becomes 12, and twenty nines become the largest 64-bit integer. An accepted one is
    // merely written anew: "2.50" as 2.5, "007" as 7. In the text case the first five characters
    // are "Bra" and two blanks, and trimming leaves "Bra".
    const struct Case {
        Property* property; // none for the air route's days
        int field;          // which of the widget's fields
        const char* typed;
        const char* shown;
    } cases[] = {
        {text, 0, "Bra  x", "Bra"}, // the field takes five characters, the blanks go
        {integer, 0, "abc", "7"},
        {share, 0, "150", "100"},
        {hex, 0, "12", "7"},
        {real, 0, "abc", "7"},
        {real, 0, "2.50", "2.5"},
        {precise, 0, "abc", "7"},
        {precise, 0, "0.1250", "0.125"},
        {whole, 0, "abc", "7"},
        {whole, 0, "99999999999999999999", "9223372036854775807"},
        {date, 1, "4", "3"}, // no 31 April
        {date, 0, "x", "31"},
        {date, 1, "13", "12"},
        {nullptr, 0, "-3", "9"},
        {nullptr, 0, "007", "7"},
    };
    // Return and Tab are both ways to finish an entry and must lead to the same text.
    for (const bool withReturn : {true, false})
        for (const Case& c : cases) {
            start();
            UIScenarioEditor_CompCore* widget = PlaceOrRoute(c.property, route, *world.countries[0]);
            ASSERT_TRUE(widget);
            const auto fields = FieldsIn(widget);
            ASSERT_GT(fields.size(), std::size_t(c.field));
            Enter(fields[std::size_t(c.field)], QString::fromUtf8(c.typed), withReturn);
            EXPECT_EQ(Stage::Shown(fields[std::size_t(c.field)]).toStdString(), c.shown)
                << (c.property ? c.property->ClassName() : "AirRoute") << " typed \"" << c.typed << '"'
                << (withReturn ? " and Return" : " and Tab");
            // Show puts widgets at the same position and height, so one that was not handed back
            // could lie over the next.
            Pools()->ResetItems(&owner);
        }
}

// Every kind of field widget, with the author in the field: a value that code stores and redraws, as a picker's close
// or a reset does, is what the field then draws.
TEST_F(Fields, AValueSetFromCodeShowsInAFieldTheAuthorIsIn) {
    scenario->ToggleLab(Lab::Type::WorldLab);
    WorldLab& world = *scenario->worldLab;
    AirRoute* route = world.CreateAirRoute(world.countries[0].get(), world.countries[1].get());
    // The limit applies to typing: the first case sets 20 characters from code and expects them
    // all to be drawn.
    auto* text = Loose<TextProperty>(QStringLiteral("text"), [](TextProperty& p) { p.limit = 5; });
    auto* story = Loose<LongTextProperty>(QStringLiteral("story"));
    auto* integer = Loose<IntegerProperty>(QStringLiteral("integer"));
    auto* real = Loose<FloatProperty>(QStringLiteral("float"));
    auto* precise = Loose<DoubleProperty>(QStringLiteral("double"));
    auto* whole = Loose<LongProperty>(QStringLiteral("long"));
    auto* date = Loose<DateProperty>(QStringLiteral("date"));
    const auto picked = QDateTime(QDate(2031, 11, 15), QTime(0, 0), Qt::UTC);
    // The set step changes the stored value without the field's help: through SetValue for a
    // property, by plain assignment for the route's days.
    const struct Case {
        Property* property; // none for the air route's days
        int field;
        std::function<void()> set;
        const char* shown;
    } cases[] = {
        {text, 0, [&] { text->SetValue(QStringLiteral("Picked a longer name")); }, "Picked a longer name"},
        {story, 0, [&] { story->SetValue(QStringLiteral("Two\nlines")); }, "Two\nlines"},
        {integer, 0, [&] { integer->SetValue(42); }, "42"},
        {real, 0, [&] { real->SetValue(2.5f); }, "2.5"},
        {precise, 0, [&] { precise->SetValue(0.125); }, "0.125"},
        {whole, 0, [&] { whole->SetValue(std::int64_t(123456789012)); }, "123456789012"},
        {date, 0, [&] { date->SetValue(picked); }, "15"},
        {date, 1, [&] { date->SetValue(picked); }, "11"},
        {date, 2, [&] { date->SetValue(picked); }, "2031"},
        {nullptr, 0, [&] { route->days = 21; }, "21"},
    };
    for (const Case& c : cases) {
        UIScenarioEditor_CompCore* widget = PlaceOrRoute(c.property, route, *world.countries[0]);
        ASSERT_TRUE(widget);
        const auto fields = FieldsIn(widget);
        ASSERT_GT(fields.size(), std::size_t(c.field));
        QQuickItem* field = fields[std::size_t(c.field)];
        ASSERT_TRUE(driver.TapItem(field));
        // Leaves unfinished typing in the field, so the refresh has to replace the author's own
        // text and not just an untouched value.
        Run({"type 9"});
        c.set();
        widget->Refresh();
        ASSERT_TRUE(driver.stage.Settle());
        const std::string kind = c.property ? c.property->ClassName() : "AirRoute";
        EXPECT_EQ(Stage::Shown(field).toStdString(), c.shown) << kind << " field " << c.field;
        // The focus has to rest on an item inside the field, as isAncestorOf is false for an item
        // and itself. A refresh that moved the focus elsewhere would fail here.
        EXPECT_TRUE(driver.stage.Surface().activeFocusItem() &&
                    field->isAncestorOf(driver.stage.Surface().activeFocusItem()))
            << kind << ": the author was taken out of the field";
        Pools()->ResetItems(&owner);
    }
}

TEST_F(Fields, APooledFieldShowsNothingOfItsLastOwner) {
    // The value fills the limit of three exactly, and the filter for addresses is on; the second
    // property has neither.
    auto* email = Loose<TextProperty>(QStringLiteral("mail"), [](TextProperty& p) {
        p.limit = 3;
        p.validation = TextProperty::Validation::EmailAddress;
        p.placeholderTextId = QStringLiteral("UI_Test_Mail_Hint");
        p.value = QStringLiteral("a@b");
    });
    auto* name = Loose<TextProperty>(QStringLiteral("name"), [](TextProperty& p) {
        p.placeholderTextId = QStringLiteral("UI_Test_Name_Hint");
        p.value = QStringLiteral("A name, with blanks and commas");
    });
    auto* first = Place(email, &owner);
    ASSERT_TRUE(first);
    QQuickItem* field = FieldsIn(first).at(0);
    driver.stage.Tap(field);
    QTextStream out(stdout);
    // Neither Return nor Tab follows, so the typing is still unfinished when the widget goes back.
    ASSERT_TRUE(driver.Run(QStringLiteral("type x@"), out));
    // Handed back with the author's typing in it, then lent to a field without a limit or a filter.
    Pools()->ResetItems(&owner);
    auto* second = Place(name, &otherOwner);
    // The checks below go on using the field found in the first widget, which makes sense just
    // when the pool lends that one again.
    ASSERT_EQ(second, first) << "the pool lends the same widget again";
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_EQ(Stage::Shown(field), name->value);
    EXPECT_EQ(field->property("placeholder").toString(), QStringLiteral("UI_Test_Name_Hint"));
    Enter(field, QStringLiteral("Ann Lee, Esq."));
    // A limit of 3 would have left "Ann", and the address filter would have dropped the blanks and
    // the comma.
    EXPECT_EQ(name->value, QStringLiteral("Ann Lee, Esq.")) << "neither the limit nor the filter stayed";
    EXPECT_EQ(Stage::Shown(field), name->value);

    // A long text scrolled to its end is shown from its start to the next owner.
    QString lines;
    // Forty lines are meant to be taller than the area; the check on contentY further down
    // confirms that it did scroll.
    for (int i = 0; i < 40; ++i)
        lines += QStringLiteral("Line %1\n").arg(i);
    auto* story = Loose<LongTextProperty>(QStringLiteral("story"), [&](TextProperty& p) { p.value = lines; });
    auto* other = Loose<LongTextProperty>(QStringLiteral("other"), [&](TextProperty& p) { p.value = lines; });
    Pools()->ResetItems(&otherOwner);
    auto* longText = Place(story, &owner);
    ASSERT_TRUE(longText);
    QQuickItem* area = FieldsIn(longText).at(0);
    driver.stage.Tap(area);
    // Ctrl+End moves the cursor to the end of the text, and the view follows it.
    driver.stage.Key(Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(driver.stage.Settle());
    QQuickItem* flick = nullptr;
    // The scrolling item is found by its Qt class name among the field's descendants; with several
    // matches the last one is kept.
    for (QQuickItem* child : area->findChildren<QQuickItem*>())
        if (child->inherits("QQuickFlickable"))
            flick = child;
    ASSERT_TRUE(flick);
    ASSERT_GT(flick->property("contentY").toDouble(), 0) << "the end of the story is in view";
    Pools()->ResetItems(&owner);
    // The position read below belongs to the first widget's flickable, so the pool has to lend
    // that same widget.
    ASSERT_EQ(Place(other, &otherOwner), longText);
    ASSERT_TRUE(driver.stage.Settle());
    EXPECT_EQ(flick->property("contentY").toDouble(), 0);
}

TEST_F(Fields, AnAddressFieldTakesOnlyTheCharactersOfAnAddress) {
    Run({"tap ClickScenarioData", "tap ClickScenarioData", "window UIScenarioEditor_LabCore_Window"});
    QQuickItem* mail = driver.stage.Find(QStringLiteral("name@example.com"));
    ASSERT_TRUE(mail);
    Enter(mail, QStringLiteral("ann lee,@home@example.org"));
    // Unfit characters are dropped one by one and the rest of the entry is kept: the blank, the
    // comma and the second @ go, and the other letters and the dot stay.
    EXPECT_EQ(Stage::Shown(mail), QStringLiteral("annlee@homeexample.org"));
    bool stored = false;
    // Searches the sections for a property with the address filter that holds the new text, so the
    // test does not depend on where the page keeps it.
    for (const auto& group : scenario->scenarioData->subSections)
        for (const Property* property : group.properties)
            if (const auto* text = dynamic_cast<const TextProperty*>(property);
                text && text->validation == TextProperty::Validation::EmailAddress &&
                text->value == QStringLiteral("annlee@homeexample.org"))
                stored = true;
    EXPECT_TRUE(stored);
}

TEST_F(Fields, APastedLineBreakInAOneLineFieldShowsAsTheBlankThatTheFileHolds) {
    Run({"tap ClickScenarioData", "tap ClickScenarioData", "window UIScenarioEditor_LabCore_Window", "tap Details"});
    QQuickItem* title = driver.stage.Find(QStringLiteral("Title of the first message"));
    ASSERT_TRUE(title);
    ASSERT_TRUE(driver.TapItem(title));
    QGuiApplication::clipboard()->setText(QStringLiteral("Row one\nRow two"));
    Run({"key Ctrl+V", "key Tab"});
    EXPECT_EQ(Stage::Shown(title), QStringLiteral("Row one Row two"));
    // The line break after the text is part of the check: a break kept inside the value would have
    // ended the line after "Row one".
    EXPECT_TRUE(Saved("scenario.txt").contains("scen_init_popup1_title:Row one Row two\n"));
}

TEST_F(Fields, ARealNumberShowsInFixedPointWithoutTrailingZeros) {
    auto* real = Loose<FloatProperty>(QStringLiteral("float"));
    // Large and small values must not switch to an exponent, and negative zero must lose its sign.
    // A float keeps about seven significant digits, so 123456789 is drawn as 123456800, and 0.1,
    // which it cannot hold exactly, is still drawn as 0.1.
    const struct Case {
        float value;
        const char* shown;
    } cases[] = {
        {2e7f, "20000000"}, {123456789.f, "123456800"}, {1e-7f, "0.0000001"}, {-0.f, "0"}, {0.5f, "0.5"},
        {3.f, "3"},         {-1.25f, "-1.25"},          {0.1f, "0.1"},
    };
    auto* widget = Place(real, &owner);
    ASSERT_TRUE(widget);
    QQuickItem* field = FieldsIn(widget).at(0);
    for (const Case& c : cases) {
        // Assigned directly, so the text changes through the Refresh that follows; the one widget
        // serves the whole table.
        real->value = c.value;
        widget->Refresh();
        EXPECT_EQ(Stage::Shown(field).toStdString(), c.shown) << c.value;
    }
}
} // namespace
