/*
 * Drives the expression windows of the event editor as a user would and checks the syntax trees
 * they hand back. A test builds an EventNode tree, opens a condition or assignment window on it,
 * taps and types into its controls, then applies or cancels. An accepted Apply appends its tree to
 * the fixture's `applied` list, which the test compares with the tree it expects. The helpers act
 * on whichever window is on top, so the order of taps matters throughout. Some tests start from
 * the event window instead, and two of those save the scenario and load its events into a small
 * test world to see whether they act.
 */
#include "account/User.h"
#include "document/CustomScenario.h"
#include "document/labs/EventVariable.h"
#include "document/labs/EventsLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ListProperties.h"
#include "document/properties/ValueProperties.h"
#include "editor/pickers/PickerSupport.h"
#include "editor/pickers/UIScenarioEditor_ListPicker_Window.h"
#include "editor/pools/UIScenarioEditor_SelectionItem.h"
#include "event_editor/expressions/UIScenarioEditor_Event_Condition_Expression_Window.h"
#include "event_editor/expressions/UIScenarioEditor_Event_Outcome_Expression_Window.h"
#include "event_editor/overlays/UIScenarioEditor_Comp_Event_Select_Variable_Window.h"
#include "event_editor/syntax/ExpressionConverter.h"
#include "events/EventsXml.h"
#include "events/GameEventManager.h"
#include "model/TestModel.h"
#include "model/vocabulary/Enumerations.h"
#include "platform/Files.h"
#include "screens/ScreensTest.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/WindowManager.h"

#include <QRegularExpression>
#include <span>

namespace {
using Condition = UIScenarioEditor_Event_Condition_Expression_Window;
using Assignment = UIScenarioEditor_Event_Outcome_Expression_Window;

// Looks the variable up by its catalogue id and stores its camel-case name with the text of its
// reflection target, which is the form the windows receive. An unknown id records a failure and
// yields a null node, because a function that returns a value cannot use ASSERT.
EventNode Variable(const char* id) {
    for (const auto& variable : EventVariableCatalogue::Sorted())
        if (variable->id == QLatin1String(id))
            return EventNode(QStringLiteral("variable"), variable->CamelCaseID(), {},
                             enums::Text(variable->ReflectionTarget()));
    ADD_FAILURE() << "no variable " << id;
    return EventNode::Null();
}

// The text goes in unparsed, so the same helper makes a number, a flag such as "True" or a
// placeholder such as "not set".
EventNode Literal(const QString& text) {
    return EventNode(QStringLiteral("literal"), text);
}

// The first argument becomes Children[0], the left side, and the second Children[1], the right
// side. The tests read results back by those indices.
EventNode Op(const QString& symbol, EventNode a, EventNode b) {
    return EventNode(QStringLiteral("operator"), symbol, {std::move(a), std::move(b)});
}

// Every binary tree over the operands first..last, its operators taken in turn from a list in which brackets
// always matter somewhere.
std::vector<EventNode> Bracketings(int first, int last, int& turn) {
    // `turn` is shared by reference through the whole recursion and between calls, so the
    // operators keep rotating from one tree to the next instead of starting again at "-".
    static const QStringList symbols{QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/"),
                                     QStringLiteral("+")};
    // A single operand is a leaf that shows its own position, so a swapped operand shows up in the
    // comparison.
    if (first == last)
        return {Literal(QString::number(first))};
    std::vector<EventNode> trees;
    // Each split makes one top operator, with every tree of the left part paired with every tree
    // of the right. With `turn` at 1, operands 1 to 3 give 1 / (2 * 3) from the first split and (1
    // + 2) - 3 from the second. The right part is built anew for each left tree, so its operators
    // differ from pair to pair.
    for (int split = first; split < last; ++split)
        for (const EventNode& left : Bracketings(first, split, turn))
            for (const EventNode& right : Bracketings(split + 1, last, turn))
                trees.push_back(Op(symbols[turn++ % symbols.size()], left, right));
    return trees;
}

// Fixture for all tests here. GoogleTest builds a new one for each test, so no applied tree or
// window pointer carries over.
struct ExpressionOverlays : ScreensTest {
    // Trees received through onApply, oldest first. A refused Apply adds nothing. A test that
    // applies more than once clears the list before each opening, so that a size of 1 proves the
    // latest Apply went through.
    std::vector<EventNode> applied;

    // The base class is set up before the taps, which act on its stage. The taps leave a new
    // scenario behind, which later helpers fetch as the current one.
    void SetUp() override {
        ScreensTest::SetUp();
        for (const char* step : {"ClickCreate", "ClickCreateNew"})
            Tap(QString::fromUtf8(step));
    }

    // Opens window type W with parameters of type P on the given tree. The result is null when the
    // window on top is not a W, so callers assert on it before use.
    template <typename W, typename P>
    W* Open(EventNode tree, std::function<void(P&)> fill = {}) {
        auto params = std::make_shared<P>();
        params->tree = std::move(tree);
        params->label = QStringLiteral("1.a");
        // The callback captures the fixture and may run long after this function has returned,
        // when the test taps Apply.
        params->onApply = [this](const EventNode& result) { applied.push_back(result); };
        // `fill` runs after the common fields are set and before the window sees them, so it can
        // add to them or override them.
        if (fill)
            fill(*params);
        WindowManager::instance()->OpenWindowOverlay<W>(params);
        // Waits for the overlay to come up before asking for the top window; otherwise Top could
        // still be the window beneath. EXPECT is used because ASSERT needs a function that returns
        // void.
        EXPECT_TRUE(app->stage.Settle());
        return qobject_cast<W*>(Top());
    }
    // The scope is global unless given. Tests that compare values of a single country pass Local.
    Condition* OpenCondition(EventNode tree, ExpressionMenu::Scope scope = ExpressionMenu::Scope::Global) {
        return Open<Condition, UIScenarioEditor_Event_Condition_Expression_WindowParams>(
            std::move(tree), [scope](auto& p) { p.Scope = scope; });
    }
    Assignment* OpenAssignment(EventNode tree) {
        return Open<Assignment, UIScenarioEditor_Event_Outcome_Expression_WindowParams>(std::move(tree));
    }

    // The visible control bound to `operation` inside `within`.
    QQuickItem* Control(QQuickItem* within, const QString& operation) {
        // An invisible item ends the search of its branch, so a layout that is switched off cannot
        // supply the control. A null `within`, as from a missing row, also gives null, and TapIn
        // then reports the failure.
        if (!within || !within->isVisible())
            return nullptr;
        if (within->property("operation").toString() == operation)
            return within;
        // Depth first, so the first match in child order wins. A panel with several rows therefore
        // yields the control of an early row; pass the row itself to reach a particular one.
        for (QQuickItem* child : within->childItems())
            if (QQuickItem* found = Control(child, operation))
                return found;
        return nullptr;
    }
    // Finds a row by the panel property of the top window, such as "leftExpression", and its
    // number counted from 1. The expression window must be on top, with no picker over it. An
    // unknown panel or row gives null.
    QQuickItem* Row(const char* side, int row) {
        auto* panel = Top()->property(side).value<QQuickItem*>();
        // Held in a std::function so that the lambda can call itself.
        std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
            if (item->objectName() == QStringLiteral("%1. Expression Row").arg(row))
                return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = find(child))
                    return found;
            return nullptr;
        };
        return panel ? find(panel) : nullptr;
    }
    // Scrolls a control of the box into view, as a person would before tapping it.
    void Reveal(QQuickItem* item) {
        // Stops at the nearest scrolling ancestor and leaves outer ones alone. An item with no
        // such ancestor is left where it is.
        for (QQuickItem* up = item->parentItem(); up; up = up->parentItem())
            if (up->inherits("QQuickFlickable")) {
                const auto* content = up->property("contentItem").value<QQuickItem*>();
                // Measured in the coordinates of the content, so the position does not depend on
                // how far the view is scrolled at present.
                const double y = item->mapToItem(content, QPointF(0, 0)).y();
                // The farthest the view can scroll. Content shorter than the view would give a
                // negative number, and std::clamp needs its upper limit to be no less than the
                // lower.
                const double maxY = std::max(0.0, up->property("contentHeight").toDouble() - up->height());
                // Places the control a third of the way down the view. With a view of 300 and
                // content of 1000, an item at 500 scrolls to 400, one at 950 stops at the end,
                // 700, and one at 50 stays at 0.
                up->setProperty("contentY", std::clamp(y - up->height() / 3, 0.0, maxY));
                return;
            }
    }
    // Taps the first visible control for the operation inside `within` and waits for the windows
    // to settle, so the next step sees the result. A failed ASSERT leaves this helper but not the
    // calling test, which runs on to its own checks.
    void TapIn(QQuickItem* within, const QString& operation) {
        QQuickItem* control = Control(within, operation);
        ASSERT_TRUE(control) << operation.toStdString();
        Reveal(control);
        app->stage.Tap(control);
        ASSERT_TRUE(app->stage.Settle());
    }
    // Types into the field of a row's operand, as a person would after tapping it.
    void TypeIn(QQuickItem* within, const QString& placeholder, const QString& text) {
        // Fields are told apart by their placeholder, not by what they contain, so the same field
        // can be found again after something has been typed in it. In a range the lower bound is
        // the field with "0" and the upper the one with "2000".
        std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
            if (item->isVisible() && Stage::IsField(item) && item->property("placeholder").toString() == placeholder)
                return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = find(child))
                    return found;
            return nullptr;
        };
        QQuickItem* field = within ? find(within) : nullptr;
        ASSERT_TRUE(field) << placeholder.toStdString();
        Reveal(field);
        app->stage.Tap(field);
        // Run wants a stream for its output. Nothing here reads it, since a failure is reported
        // through app->error.
        QString ignored;
        QTextStream out(&ignored);
        ASSERT_TRUE(app->Run(QStringLiteral("type ") + text, out)) << app->error.toStdString();
    }
    // Labels are looked up by tag, so the tests compare against the text in the current language
    // and not against fixed words.
    QString Text(const char* tag) { return CLocalisationManager::GetText(QString::fromUtf8(tag)); }
    // Turns a row's operand into a literal and types its number. The row is looked up again after
    // the pick, because Row searches the top window and the choice lies over it until then.
    void ChooseLiteral(const char* side, int row, const QString& number) {
        TapIn(Row(side, row), QStringLiteral("ClickChangeVariable"));
        Tap(Text("UI_Event_Literal_Value"));
        TypeIn(Row(side, row), Text("UI_Event_Type_Number"), number);
    }
    // In the event window: a new outcome with an assignment, its target to be chosen in the browser now open.
    void AddAssignment() {
        Tap(Text("UI_Event_Outcomes"));
        Tap(QStringLiteral("ClickAdd"));
        Tap(QStringLiteral("ClickAdd"));
        Tap(Text("UI_Event_Add_Effect"));
        Tap(Text("UI_Event_Set_Variable"));
        // Stops before the target is tapped if another window came up, and prints that window's
        // name. Callers check again that the browser is on top.
        ASSERT_TRUE(qobject_cast<Assignment*>(Top())) << TopName().toStdString();
        Tap(QStringLiteral("ClickChangeTarget"));
    }
    // In the variable browser: the category whose header starts with the text of the tag, then the variable.
    void ChooseInBrowser(const char* categoryTag, const char* variableTag, bool advanced = false) {
        ASSERT_TRUE(qobject_cast<UIScenarioEditor_Comp_Event_Select_Variable_Window*>(Top()))
            << TopName().toStdString();
        // Advanced variables are switched on in a window of their own, which has to be closed
        // again before the browser is back on top.
        if (advanced) {
            Tap(QStringLiteral("ClickChangeComplexity"));
            Tap(Text("UI_Event_Variable_Category_Advanced"));
            Tap(QStringLiteral("ClickClose"));
        }
        auto* browser = qobject_cast<UIScenarioEditor_Comp_Event_Select_Variable_Window*>(Top());
        ASSERT_TRUE(browser);
        // The tag's text is just the start of the header, so the tap uses the row's full label.
        for (const QVariant& row : browser->Rows())
            if (row.toMap()[QStringLiteral("label")].toString().startsWith(Text(categoryTag)))
                Tap(row.toMap()[QStringLiteral("label")].toString());
        // The variable is tapped after its category and then confirmed. The browser's buttons are
        // ClickedApply and ClickedClose, while the expression windows use ClickApply and
        // ClickCancel.
        Tap(Text(variableTag));
        Tap(QStringLiteral("ClickedApply"));
    }
    // A scenario of the disease type with the one event of `xml`, opened in the event window; its record.
    GameEvent& EditEvent(DiseaseType type, const QString& xml) {
        CustomScenario* scenario = Quillmere::instance->CurrentScenario().get();
        Tap(QStringLiteral("ClickDiseaseLab"));
        Tap(QStringLiteral("ClickEventsLab"));
        // Set before the event is opened, since the calling tests go on to pick variables from
        // categories tied to one disease.
        scenario->scenarioData->diseaseType->SetValue(std::vector{type});
        scenario->eventsLab->Import(xml);
        app->stage.Manager().OpenWindowByName(QStringLiteral("UIScenarioEditor_EventsList_Window"), {}, 1);
        EXPECT_TRUE(app->stage.Settle());
        Tap(scenario->eventsLab->events.front()->customEvent().name.value_or(QString()));
        Tap(QStringLiteral("ClickEdit"));
        // A reference into the scenario's own list of events, so a test sees what the windows have
        // changed by reading it afterwards. It holds as long as that event stays in the lab.
        return scenario->eventsLab->events.front()->customEvent();
    }
    // The scenario saved under a name of its own: the bytes of its events.txt.
    QString SavedEvents() {
        // The name is set before saving because it decides the folder from which the file is read
        // back. A file that cannot be read gives empty text, and the caller's checks on its
        // content then fail.
        const auto scenario = Quillmere::instance->CurrentScenario();
        scenario->metaData.filename = QStringLiteral("Saved");
        EXPECT_TRUE(User::me().SaveScenario(scenario));
        return QString::fromUtf8(
            files::Read(CustomScenario::GetScenarioLocalStoragePath() + u"Saved/events.txt"_qs).value_or(QByteArray()));
    }
};

// The saved events as the game reads them, for one disease in the first master country.
struct SavedGame {
    // Fills the world with a disease and a country first and loads the events last. A loading
    // error fails the test with the loader's own message.
    explicit SavedGame(const QString& events) {
        disease = world.Add(QStringLiteral("Flu"));
        country = world.AddTestCountry(WorldLab::masterCountries.front()->id->value);
        local = disease->GetLocalDisease(country);
        QString error;
        EXPECT_TRUE(world.eventManager->LoadEvents(events, EEventDiseaseType::CUSTOM, false, std::nullopt, &error))
            << error.toStdString();
    }
    // Declared before the world, so it is built first and destroyed after it.
    RecordingModelHost host;
    TestWorld world;
    TestDisease* disease = nullptr;
    TestCountry* country = nullptr;
    LocalDisease* local = nullptr;
};

// Each tree goes through the window twice. The second round opens what the first one returned, so
// brackets that are lost or added when a result is read back in are caught as well.
TEST_F(ExpressionOverlays, EveryBracketingOfUpToFiveOperandsSurvivesOpenApplyAndReopen) {
    int turn = 0;
    int count = 0;
    for (int operands = 1; operands <= 5; ++operands)
        for (const EventNode& expression : Bracketings(1, operands, turn)) {
            // A condition needs a comparison at its root, so the arithmetic under test is put on
            // the left of "> 0".
            const EventNode tree = Op(QStringLiteral(">"), expression, Literal(QStringLiteral("0")));
            EventNode shown = tree;
            for (int round = 0; round < 2; ++round) {
                applied.clear();
                Condition* window = OpenCondition(shown);
                ASSERT_TRUE(window);
                EXPECT_TRUE(window->CanApply()) << window->Hint().toStdString();
                Tap(QStringLiteral("ClickApply"));
                ASSERT_EQ(applied.size(), 1u);
                shown = applied.front();
                // Compared with the original tree in both rounds, not with the previous result, so
                // a small change in each round cannot go unnoticed.
                EXPECT_TRUE(shown.SameShape(tree)) << "round " << round << ": " << tree.Summary().toStdString()
                                                   << " came back as " << shown.Summary().toStdString();
            }
            ++count;
        }
    // The number of bracketings for one to five operands, 23 in all. Four operands split as 1+3,
    // 2+2 and 3+1, which gives 2 + 1 + 2 = 5 trees; five give 5 + 2 + 2 + 5 = 14. The check shows
    // that the loops really covered them.
    EXPECT_EQ(count, 1 + 1 + 2 + 5 + 14);

    // A stored operator over three operands keeps them all, folded to the left.
    applied.clear();
    // 1 - 2 - 3 has to come back as (1 - 2) - 3, which is -4. Folding to the right would give 1 -
    // (2 - 3), which is 2.
    EventNode three(QStringLiteral("operator"), QStringLiteral("-"),
                    {Literal(QStringLiteral("1")), Literal(QStringLiteral("2")), Literal(QStringLiteral("3"))});
    ASSERT_TRUE(OpenCondition(Op(QStringLiteral("="), three, Literal(QStringLiteral("0")))));
    Tap(QStringLiteral("ClickApply"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_TRUE(applied[0].Children[0].SameShape(
        Op(QStringLiteral("-"), Op(QStringLiteral("-"), Literal(QStringLiteral("1")), Literal(QStringLiteral("2"))),
           Literal(QStringLiteral("3")))))
        << applied[0].Summary().toStdString();
}

// Fills a new condition one step at a time and checks after each step whether it may be applied.
TEST_F(ExpressionOverlays, OkWaitsUntilEveryOperandIsChosenAndEveryNumberParses) {
    Condition* window = OpenCondition(EventNode::Null());
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->CanApply()) << "a new condition has nothing chosen";
    // Tapped although it is not allowed, to show that a refused Apply does not reach the callback.
    Tap(QStringLiteral("ClickApply"));
    EXPECT_TRUE(applied.empty());

    TapIn(Row("leftExpression", 1), QStringLiteral("ClickChangeVariable"));
    Tap(Text("UI_Event_Literal_Value"));
    TypeIn(Row("leftExpression", 1), Text("UI_Event_Type_Number"), QStringLiteral("12"));
    EXPECT_FALSE(window->CanApply()) << "the right side is still empty";

    TapIn(Row("rightExpression", 1), QStringLiteral("ClickChangeVariable"));
    Tap(Text("UI_Event_Random_Value"));
    // The upper bound gets text that is no number, while the lower bound is left untouched for the
    // whole test. The tree at the end expects that untouched bound to be 0.
    TypeIn(Row("rightExpression", 1), QStringLiteral("2000"), QStringLiteral("ten"));
    EXPECT_FALSE(window->CanApply()) << "a random bound that is no number";
    // The field is found by its placeholder again, and the new text has to replace "ten", not
    // follow it.
    TypeIn(Row("rightExpression", 1), QStringLiteral("2000"), QStringLiteral("40"));
    EXPECT_TRUE(window->CanApply()) << window->Hint().toStdString();

    // Choosing how to compare goes through the comparison picker.
    Tap(QStringLiteral("ClickChange"));
    // A picker entry shows the symbol, three spaces and the words. The tree stores the bare
    // symbol.
    Tap(QStringLiteral("≥   ") + Text("UI_Event_Compare_Greater_Or_Equal"));
    Tap(QStringLiteral("ClickApply"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_TRUE(applied[0].SameShape(Op(QStringLiteral("≥"), Literal(QStringLiteral("12")),
                                        ExpressionConverter::RandomTree(QStringLiteral("0"), QStringLiteral("40")))))
        << applied[0].Summary().toStdString();
}

// The game reads a literal number only as digits with an optional leading "-" and one "." or ","; anything else is
// NaN there, and an event that holds it never acts. The field says so and OK waits, for a value and a range alike.
TEST_F(ExpressionOverlays, ANumberIsTakenOnlyInTheFormTheGameReads) {
    struct Case {
        const char* typed;
        bool taken;
    };
    // "1e5", "+5" and "inf" are numbers to a usual parser such as strtod, yet must be refused
    // here. A comma counts as a decimal point, and the digits before the point may be left out.
    const Case cases[] = {{"1e5", false}, {"+5", false},   {"inf", false}, {"-", false}, {"1.2.3", false},
                          {"1,5", true},  {"-2.25", true}, {"40", true},   {".5", true}, {"1.0000000000000000", false}};
    for (const bool range : {false, true})
        for (const Case& c : cases) {
            // Names the case in the message of any check that fails below, since one test body
            // runs them all.
            SCOPED_TRACE(std::string(c.typed) + (range ? " as a range's upper bound" : " as a value"));
            // A blank literal brings up the number field at once, so the plain value can be typed
            // straight away. The range has to be picked for the row first.
            Assignment* window = OpenAssignment(
                Op(QStringLiteral("="), Variable("custom_global_variable_1"), ExpressionConverter::BlankLiteral()));
            ASSERT_TRUE(window);
            if (range) {
                TapIn(Row("expression", 1), QStringLiteral("ClickChangeVariable"));
                Tap(Text("UI_Event_Random_Value"));
                TypeIn(Row("expression", 1), QStringLiteral("2000"), QString::fromUtf8(c.typed));
            } else {
                TypeIn(Row("expression", 1), Text("UI_Event_Type_Number"), QString::fromUtf8(c.typed));
            }
            EXPECT_EQ(window->CanApply(), c.taken) << window->Hint().toStdString();
            const QString hint = Text(range ? "UI_Event_Hint_Random" : "UI_Event_Hint_Number");
            const QQuickItem* shown = app->stage.Find(hint);
            // The hint must be visible exactly when the number is refused. An item that is missing
            // and one that exists but is hidden both count as not shown.
            EXPECT_EQ(shown && shown->isVisible(), !c.taken) << "the field's hint";
            // Cancel closes the window, so the next case starts from a new one and nothing is
            // applied.
            Tap(QStringLiteral("ClickCancel"));
        }
}

// The game draws a range of two whole bounds as ints, cut from the floats the file holds: a bound beyond an int is
// not what it draws between. A point in either bound makes a range of fractions, which holds such a bound.
TEST_F(ExpressionOverlays, ARangeOfWholeNumbersTakesOnlyBoundsAnIntHolds) {
    struct Case {
        const char* minimum;
        const char* maximum;
        bool taken;
    };
    // 2147483520 is the largest float below 2 to the power 31; 2147483647 would round up to
    // 2147483648 as a float, one more than an int holds. The lower limit, -2147483648, is exact in
    // both types. In the last two cases a point or a comma makes the range fractional, so
    // 3000000000 is taken.
    const Case cases[] = {{"0", "3000000000", false},  {"-3000000000", "0", false},
                          {"0", "2147483648", false},  {"-2147483648", "2147483520", true},
                          {"0", "3000000000.0", true}, {"0,5", "3000000000", true}};
    for (const bool assignment : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.minimum) + " to " + c.maximum + (assignment ? " set" : " compared"));
            const EventNode tree =
                Op(QStringLiteral("="), Variable("custom_global_variable_1"), ExpressionConverter::BlankLiteral());
            // The two windows are different types, so the conditional needs both pointers cast to
            // the base they share. The checks below need nothing beyond that base.
            ComparisonOverlay* window = assignment ? static_cast<ComparisonOverlay*>(OpenAssignment(tree))
                                                   : static_cast<ComparisonOverlay*>(OpenCondition(tree));
            ASSERT_TRUE(window);
            // An assignment has one panel for its value, while a condition has one for each side.
            const char* side = assignment ? "expression" : "rightExpression";
            TapIn(Row(side, 1), QStringLiteral("ClickChangeVariable"));
            Tap(Text("UI_Event_Random_Value"));
            TypeIn(Row(side, 1), QStringLiteral("0"), QString::fromUtf8(c.minimum));
            TypeIn(Row(side, 1), QStringLiteral("2000"), QString::fromUtf8(c.maximum));
            EXPECT_EQ(window->CanApply(), c.taken) << window->Hint().toStdString();
            const QQuickItem* shown = app->stage.Find(Text("UI_Event_Hint_Random_Whole"));
            EXPECT_EQ(shown && shown->isVisible(), !c.taken) << "the field's hint";
            Tap(QStringLiteral("ClickCancel"));
        }
}

// DNA points are a whole number: the game rounds what an outcome gives them, reads "1,000" as 1 and sets 0 for a
// number beyond what they hold. Such a literal is refused with its reason.
TEST_F(ExpressionOverlays, AWholeNumberVariableTakesOnlyWholeNumbersItCanHold) {
    struct Case {
        const char* op;
        const char* typed;
        const char* hint; // empty: taken
    };
    // 2147483647 is taken here though it is no exact float, because a literal is measured against
    // the whole number the variable holds. 3000000000 is whole but too large, so it has a hint of
    // its own.
    const Case cases[] = {{"=", "3", ""},
                          {"+=", "2.5", "UI_Event_Hint_Whole_Number"},
                          {"=", "3.5", "UI_Event_Hint_Whole_Number"},
                          {"=", "1,000", "UI_Event_Hint_Whole_Number"},
                          {"=", "3000000000", "UI_Event_Hint_Too_Large"},
                          {"-=", "2147483647", ""}};
    // A range up to a bound with a point is drawn in fractions, which the game rounds just the same.
    const Case ranges[] = {
        {"=", "2,5", "UI_Event_Hint_Whole_Number"}, {"+=", "2.0", "UI_Event_Hint_Whole_Number"}, {"=", "2", ""}};
    // The two arrays differ in length and so in type; wrapping each in a span gives the
    // conditional one common type to loop over.
    for (const bool range : {false, true})
        for (const Case& c : range ? std::span<const Case>(ranges) : std::span<const Case>(cases)) {
            SCOPED_TRACE(std::string(c.op) + (range ? " random 0 to " : " ") + c.typed);
            Assignment* window = OpenAssignment(
                Op(QString::fromUtf8(c.op), Variable("evo_points"), ExpressionConverter::BlankLiteral()));
            ASSERT_TRUE(window);
            if (range) {
                TapIn(Row("expression", 1), QStringLiteral("ClickChangeVariable"));
                Tap(Text("UI_Event_Random_Value"));
                // The lower bound is typed as a whole 0, so whether the range is fractional
                // depends on the upper bound alone.
                TypeIn(Row("expression", 1), QStringLiteral("0"), QStringLiteral("0"));
                TypeIn(Row("expression", 1), QStringLiteral("2000"), QString::fromUtf8(c.typed));
            } else {
                TypeIn(Row("expression", 1), Text("UI_Event_Type_Number"), QString::fromUtf8(c.typed));
            }
            // An empty hint starts with the terminating zero, so `!*c.hint` is true just for the
            // cases that must be taken.
            EXPECT_EQ(window->CanApply(), !*c.hint) << window->Hint().toStdString();
            if (*c.hint) {
                const QQuickItem* shown = app->stage.Find(Text(c.hint));
                EXPECT_TRUE(shown && shown->isVisible()) << "the field's hint";
            }
            Tap(QStringLiteral("ClickCancel"));
        }
}

// Builds (1 + 2) * 3 from a single row by way of the row buttons and the pickers, and checks the
// limit on rows on the way.
TEST_F(ExpressionOverlays, RowsAddDeleteAndTakeTheirOperatorAndBracketsFromThePickers) {
    Condition* window =
        OpenCondition(Op(QStringLiteral(">"), Literal(QStringLiteral("1")), Literal(QStringLiteral("0"))));
    ASSERT_TRUE(window);
    auto* left = Top()->property("leftExpression").value<ExpressionEditorSubpanel*>();
    // Starting from one row, seven rounds add a row and reach eight. The last two find CanAddRow
    // false and tap nothing.
    for (int i = 0; i < 9; ++i)
        if (left->CanAddRow())
            TapIn(left, QStringLiteral("ClickedNewRow"));
    EXPECT_EQ(left->Count(), 8) << "no more than eight rows";
    EXPECT_FALSE(window->CanApply()) << "the new rows are empty";
    // Deletes from the bottom up, rows 8 to 4, so the numbers of the rows still to be deleted do
    // not shift.
    for (int row = 8; row > 3; --row)
        TapIn(Row("leftExpression", row), QStringLiteral("ClickedDeleteRow"));
    ASSERT_EQ(left->Count(), 3);
    // Row 1 still holds the 1 it was opened with. The other two get their own row number as value,
    // which makes their places easy to follow in the result.
    for (int row : {2, 3}) {
        TapIn(Row("leftExpression", row), QStringLiteral("ClickChangeVariable"));
        Tap(Text("UI_Event_Literal_Value"));
        TypeIn(Row("leftExpression", row), Text("UI_Event_Type_Number"), QString::number(row));
    }
    // The operator of row 2 is left alone; the expected tree counts on a new row starting with
    // "+".
    TapIn(Row("leftExpression", 3), QStringLiteral("ClickChangeOperator"));
    Tap(QStringLiteral("*"));
    // 1 + 2 * 3 until brackets say otherwise: the first row's "(" closes after the second row.
    TapIn(left, QStringLiteral("ToggleAdvanced"));
    ASSERT_TRUE(left->Advanced());
    TapIn(Row("leftExpression", 2), QStringLiteral("ClickChangeClosedBracket"));
    Tap(QStringLiteral(")"));
    Tap(QStringLiteral("ClickApply"));
    ASSERT_EQ(applied.size(), 1u);
    // With the bracket the value is (1 + 2) * 3 = 9, and without it 1 + 2 * 3 = 7, so a lost
    // bracket changes the shape of the tree.
    const EventNode expected =
        Op(QStringLiteral("*"), Op(QStringLiteral("+"), Literal(QStringLiteral("1")), Literal(QStringLiteral("2"))),
           Literal(QStringLiteral("3")));
    EXPECT_TRUE(applied[0].Children[0].SameShape(expected)) << applied[0].Summary().toStdString();
}

// Opens 1 - 7, types 2 over the 7 and moves that row up at once. The result must be 2 - 1; a move
// that took the stored operand and not the typed text would bring the 7 back. The operator keeps
// its place between the rows.
TEST_F(ExpressionOverlays, AMovedOperandTakesWhatWasJustTypedWithIt) {
    Condition* window = OpenCondition(
        Op(QStringLiteral(">"), Op(QStringLiteral("-"), Literal(QStringLiteral("1")), Literal(QStringLiteral("7"))),
           Literal(QStringLiteral("0"))));
    ASSERT_TRUE(window);
    TypeIn(Row("leftExpression", 2), Text("UI_Event_Type_Number"), QStringLiteral("2"));
    auto* left = Top()->property("leftExpression").value<ExpressionEditorSubpanel*>();
    TapIn(left, QStringLiteral("ToggleAdvanced"));
    // The field typed in still has the focus when its row moves.
    TapIn(Row("leftExpression", 2), QStringLiteral("ClickedMoveRowUp"));
    const auto shown = [&](int row) {
        // Reads the first visible text item of the row, so these checks cover what is on the
        // screen, while the applied tree below covers what is stored.
        std::function<QString(QQuickItem*)> find = [&](QQuickItem* item) -> QString {
            if (item->isVisible() && item->inherits("QQuickTextEdit"))
                return item->property("text").toString();
            // A null string means that this branch has no text item, and the search goes on with
            // the next child.
            for (QQuickItem* child : item->childItems())
                if (QString text = find(child); !text.isNull())
                    return text;
            return QString();
        };
        return find(Row("leftExpression", row));
    };
    EXPECT_EQ(shown(1), QStringLiteral("2"));
    EXPECT_EQ(shown(2), QStringLiteral("1"));
    Tap(QStringLiteral("ClickApply"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_TRUE(applied[0].Children[0].SameShape(
        Op(QStringLiteral("-"), Literal(QStringLiteral("2")), Literal(QStringLiteral("1")))))
        << applied[0].Summary().toStdString();
}

// The bounds 0 and 1 are whole, so their values alone do not show that the range is fractional.
// The flag has to survive the way from range to tree, through the window and back.
TEST_F(ExpressionOverlays, AFloatRangeStaysFloat) {
    RandomVal range;
    range.isFloat = true;
    range.min = 0;
    range.max = 1;
    Assignment* window = OpenAssignment(
        Op(QStringLiteral("+="), Variable("custom_global_variable_1"), ExpressionConverter::TreeFromRandom(range)));
    ASSERT_TRUE(window);
    Tap(QStringLiteral("ClickApply"));
    ASSERT_EQ(applied.size(), 1u);
    const RandomVal read = ExpressionConverter::RandomFromTree(applied[0].Children[1]);
    EXPECT_TRUE(read.isFloat);
    EXPECT_EQ(read.min, 0.0f);
    EXPECT_EQ(read.max, 1.0f);
}

TEST_F(ExpressionOverlays, AStoredFlagReadsBackAsItWasWritten) {
    struct Case {
        const char* stored;
        bool on;
    };
    // Different spellings of a flag are read, but one is written: "1", "true" and "True" come back
    // as "True", "0" and "False" as "False".
    for (const Case& c :
         {Case{"1", true}, Case{"true", true}, Case{"True", true}, Case{"0", false}, Case{"False", false}}) {
        applied.clear();
        Condition* window =
            OpenCondition(Op(QStringLiteral("≠"), Variable("disease_noticed"), Literal(QString::fromUtf8(c.stored))));
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->NonNumeric()) << c.stored;
        EXPECT_TRUE(window->CanApply()) << c.stored << ": " << window->Hint().toStdString();
        Tap(QStringLiteral("ClickApply"));
        ASSERT_EQ(applied.size(), 1u);
        // "≠" must be kept as it is and not be turned into "=" with the opposite value, which
        // would mean the same but alter the stored event.
        EXPECT_EQ(applied[0].Data, QStringLiteral("≠"));
        EXPECT_EQ(applied[0].Children[1].Data, c.on ? QStringLiteral("True") : QStringLiteral("False")) << c.stored;
    }
}

// Follows one window through both of its layouts: first as a flag with a switch, then as two
// expressions once a number variable replaces the flag.
TEST_F(ExpressionOverlays, AFlagIsSetByItsSwitchAndANumberVariableLeavesTheFlagLayout) {
    Condition* window =
        OpenCondition(Op(QStringLiteral("="), Variable("disease_noticed"), Literal(QStringLiteral("1"))),
                      ExpressionMenu::Scope::Local);
    ASSERT_TRUE(window && window->NonNumeric());
    TapIn(Top(), QStringLiteral("DoClickOff"));
    EXPECT_EQ(window->Editor().Value(), QStringLiteral("False"));

    // A number chosen for the variable turns the comparison back into two expressions, that number on the left.
    TapIn(Top()->property("nonNumericExpression").value<QQuickItem*>(), QStringLiteral("ClickChangeVariable"));
    auto* browser = qobject_cast<UIScenarioEditor_Comp_Event_Select_Variable_Window*>(Top());
    ASSERT_TRUE(browser);
    for (const QVariant& row : browser->Rows())
        if (row.toMap()[QStringLiteral("label")].toString().startsWith(Text("UI_Event_Variable_Category_Custom")))
            Tap(row.toMap()[QStringLiteral("label")].toString());
    Tap(Text("UI_Event_Variable_custom_global_variable_1"));
    Tap(QStringLiteral("ClickedApply"));
    // The same window has to be on top again, so the layout changed in place and `window` is still
    // valid for the checks that follow.
    ASSERT_EQ(Top(), window);
    EXPECT_FALSE(window->NonNumeric());
    EXPECT_FALSE(window->CanApply()) << "the right side is still to choose";
    // The tree can be read while the window is still incomplete, so the left side is checked
    // before the right one has a value.
    EXPECT_TRUE(window->SyntaxTree().Children[0].SameShape(Variable("custom_global_variable_1")));
    TapIn(Row("leftExpression", 1), QStringLiteral("ClickTooltip"));
    EXPECT_EQ(TopName(), QStringLiteral("TooltipWindow")) << "a variable's help is a tap away";
}

TEST_F(ExpressionOverlays, AnEnumerationOffersItsOwnValues) {
    // "not set" is not one of the enumeration's values, so the window opens with the variable
    // known and the value still to choose.
    Condition* window = OpenCondition(
        Op(QStringLiteral("="), Variable("country_ape_colony_status"), Literal(QStringLiteral("not set"))),
        ExpressionMenu::Scope::Local);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->NonNumeric());
    EXPECT_FALSE(window->CanApply()) << "no value chosen yet";
    // The comparison picker is opened and closed without a choice, and the "=" must still be there
    // in the applied tree.
    Tap(QStringLiteral("ClickChange"));
    EXPECT_EQ(TopName(), QStringLiteral("UIScenarioEditor_Comp_Event_ComparisonSelection_Window"));
    Tap(QStringLiteral("ClickClose"));
    Tap(Text("UI_Event_Choose_Value"));
    ASSERT_EQ(TopName(), QStringLiteral("UIScenarioEditor_Comp_Event_Expression_Selection_Window"));
    Tap(Text("UI_Enum_APE_COLONY_ALIVE"));
    Tap(QStringLiteral("ClickApply"));
    ASSERT_EQ(applied.size(), 1u);
    // The list shows a translated label, while the tree stores the enumeration's own name.
    EXPECT_TRUE(applied[0].SameShape(
        Op(QStringLiteral("="), Variable("country_ape_colony_status"), Literal(QStringLiteral("APE_COLONY_ALIVE")))));
}

TEST_F(ExpressionOverlays, ACountryIsChosenByItsTitleAndStoredByItsId) {
    Condition* window = OpenCondition(
        Op(QStringLiteral("="), Variable("country_name"), EventNode(QStringLiteral("country"), u"not set"_qs)),
        ExpressionMenu::Scope::Local);
    ASSERT_TRUE(window && window->NonNumeric());
    Tap(Text("UI_Event_Choose_Value"));
    auto* picker = qobject_cast<UIScenarioEditor_ListPicker_Window*>(Top());
    ASSERT_TRUE(picker);
    QStringList titles;
    QStringList ids;
    // Titles and ids are collected side by side, so the same index in both lists means the same
    // country.
    for (const auto& row : picker->Items()) {
        titles << row->MainLabel()->ShownText();
        ids << qobject_cast<UIScenarioEditor_SelectionItem*>(row.data())->Val();
    }
    // Stops the test if the list is short, which also keeps the index 3 used below in range.
    ASSERT_GT(titles.size(), 10);
    QStringList sorted = titles;
    // The expected order is made with the picker's own title comparison. Plain QString comparison
    // goes by character code and would put accented letters after "z".
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return pickers::TitleOrder().compare(a, b) < 0; });
    EXPECT_EQ(titles, sorted) << "in the order of their titles";
    // removeDuplicates works on a copy and returns how many entries it dropped. The titles have to
    // differ because the country is then tapped by its title.
    EXPECT_EQ(QStringList(titles).removeDuplicates(), 0);
    const QString chosen = titles[3];
    Tap(chosen);
    EXPECT_EQ(window->Preview(), Text("UI_Event_Variable_country_name") + u" = "_qs + chosen);
    Tap(QStringLiteral("ClickApply"));
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].Children[1].Type, u"country"_qs);
    EXPECT_EQ(applied[0].Children[1].Data, ids[3]) << "stored by id, not by title";
}

TEST_F(ExpressionOverlays, AnAssignmentOffersOnlyWhatOutcomesMayChange) {
    Assignment* window = OpenAssignment(EventNode::Null());
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->CanApply());
    Tap(QStringLiteral("ClickChangeTarget"));
    auto* browser = qobject_cast<UIScenarioEditor_Comp_Event_Select_Variable_Window*>(Top());
    ASSERT_TRUE(browser);
    // Counted so that the test cannot pass with a filter that offers nothing, where the loop would
    // check no variable at all.
    int offered = 0;
    for (const auto& variable : EventVariableCatalogue::Sorted())
        if (browser->MatchVariableToCurrentFilters(*variable)) {
            ++offered;
            EXPECT_GT(variable->outcome, 0) << variable->id.toStdString();
        }
    EXPECT_GT(offered, 0);
    // Closes the browser but not the assignment window under it. The windows opened next come up
    // on top, and Open returns the top one.
    Tap(QStringLiteral("ClickedClose"));

    // A stored assignment to a variable that outcomes cannot change waits for another target.
    window = OpenAssignment(Op(QStringLiteral("="), Variable("turn_number"), Literal(QStringLiteral("5"))));
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->CanApply());
    // A variable that is no number is set with "=" alone.
    window = OpenAssignment(Op(QStringLiteral("="), Variable("disease_noticed"), Literal(QStringLiteral("True"))));
    ASSERT_TRUE(window && window->NonNumeric());
    EXPECT_EQ(window->Editor().Comparators(), QStringList{QStringLiteral("=")});
    EXPECT_TRUE(window->CanApply());
}

// Goes through the whole event window: adds a comparison, opens it again and cancels, then adds an
// assignment. The event is written out as XML at each stage to see what was stored.
TEST_F(ExpressionOverlays, TheEventWindowAddsAComparisonAndAnAssignmentThroughThem) {
    Tap(QStringLiteral("ClickDiseaseLab"));
    Tap(QStringLiteral("ClickEventsLab"));
    CustomScenario* scenario = Quillmere::instance->CurrentScenario().get();
    ASSERT_TRUE(scenario && scenario->eventsLab);
    scenario->eventsLab->Import(QStringLiteral(
        R"(<Data><GameEvents><GameEvent Name="Harvest" Editable="EDITABLE" Scenarios="ALL" /></GameEvents></Data>)"));
    // Cleared after the import, so that a set flag further down can come from nothing but the
    // applied condition.
    scenario->isDirty = false;
    app->stage.Manager().OpenWindowByName(QStringLiteral("UIScenarioEditor_EventsList_Window"), {}, 1);
    ASSERT_TRUE(app->stage.Settle());
    Tap(QStringLiteral("Harvest"));
    Tap(QStringLiteral("ClickEdit"));
    GameEvent& event = scenario->eventsLab->events.front()->customEvent();

    Tap(Text("UI_Event_Global_Conditions"));
    Tap(QStringLiteral("ClickAdd"));
    Tap(Text("UI_Event_Set_Variable"));
    ASSERT_TRUE(qobject_cast<Condition*>(Top()));
    ChooseLiteral("leftExpression", 1, QStringLiteral("5"));
    ChooseLiteral("rightExpression", 1, QStringLiteral("3"));
    Tap(QStringLiteral("ClickChange"));
    Tap(QStringLiteral(">   ") + Text("UI_Event_Compare_Greater"));
    Tap(QStringLiteral("ClickApply"));
    ASSERT_EQ(TopName(), QStringLiteral("UIScenarioEditor_EventCore_Window"));
    EXPECT_TRUE(scenario->isDirty);
    // Kept as the reference for the cancelled edit below. The imported event had no conditions, so
    // the comparison found here comes from the window.
    const QByteArray written = eventsxml::WriteEvent(event);
    EXPECT_TRUE(written.contains(R"(CombineOp="GREATER_THAN")")) << written.toStdString();

    // Opened again and cancelled, it leaves the event as it was.
    scenario->isDirty = false;
    // The flag has just been cleared, so both the written bytes and the flag show whether opening
    // and cancelling left a trace.
    Tap(QStringLiteral("ClickEdit"));
    auto* again = qobject_cast<Condition*>(Top());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Preview(), QStringLiteral("5 > 3"));
    Tap(QStringLiteral("ClickCancel"));
    EXPECT_EQ(eventsxml::WriteEvent(event), written);
    EXPECT_FALSE(scenario->isDirty);

    AddAssignment();
    ASSERT_TRUE(qobject_cast<UIScenarioEditor_Comp_Event_Select_Variable_Window*>(Top())) << TopName().toStdString();
    ChooseInBrowser("UI_Event_Variable_Category_Custom", "UI_Event_Variable_custom_global_variable_1");
    Tap(QStringLiteral("ClickChange"));
    // The change's picker says what it changes in words, with no operator among them.
    auto* changes = qobject_cast<UIScenarioEditor_ListPicker_Window*>(Top());
    ASSERT_TRUE(changes);
    EXPECT_EQ(changes->Heading(), Text("UI_Event_Choose_Change"));
    QStringList shown;
    for (const auto& row : changes->Items())
        shown << row->MainLabel()->ShownText();
    EXPECT_EQ(shown,
              (QStringList{Text("UI_Event_Assign_Set"), Text("UI_Event_Assign_Add"), Text("UI_Event_Assign_Subtract"),
                           Text("UI_Event_Assign_Multiply"), Text("UI_Event_Assign_Divide")}));
    // Chosen in words here, the change is stored as the operator PLUS, and the variable under its
    // camel-case name.
    Tap(Text("UI_Event_Assign_Add"));
    ChooseLiteral("expression", 1, QStringLiteral("2"));
    Tap(QStringLiteral("ClickApply"));
    ASSERT_EQ(TopName(), QStringLiteral("UIScenarioEditor_EventCore_Window"));
    const QByteArray changed = eventsxml::WriteEvent(event);
    EXPECT_TRUE(changed.contains(R"(Op="PLUS")")) << changed.toStdString();
    EXPECT_TRUE(changed.contains("customGlobalVariable1")) << changed.toStdString();
}

TEST_F(ExpressionOverlays, OnlyTheFirstOperandOfTheLeftSideMayBeANameOrFlag) {
    Condition* window =
        OpenCondition(Op(QStringLiteral(">"), Literal(QStringLiteral("1")), Literal(QStringLiteral("0"))));
    ASSERT_TRUE(window);
    // Asks the open browser whether it would offer a flag, then closes it. It must run with the
    // browser on top and once for each opening, since the closing tap uncovers the window for the
    // next round.
    const auto allowsFlag = [this] {
        auto* browser = qobject_cast<UIScenarioEditor_Comp_Event_Select_Variable_Window*>(Top());
        EventVariable* flag = nullptr;
        for (const auto& variable : EventVariableCatalogue::Sorted())
            if (variable->id == u"disease_noticed")
                flag = variable.get();
        // A missing browser or variable counts as not allowed, so it fails the check for the left
        // side instead of dereferencing null.
        const bool allowed = browser && flag && browser->MatchVariableToCurrentFilters(*flag);
        Tap(QStringLiteral("ClickedClose"));
        return allowed;
    };
    for (const char* side : {"leftExpression", "rightExpression"}) {
        TapIn(Row(side, 1), QStringLiteral("ClickChangeVariable"));
        Tap(Text("UI_Variable"));
        EXPECT_EQ(allowsFlag(), side == std::string("leftExpression")) << side;
    }
}

TEST_F(ExpressionOverlays, AVariableThatTakesNoValueIsSavedAsTheSettingOnWhichTheGameActs) {
    // The condition compares a local variable with 0, and the test counts on that being true in a
    // fresh country, so that the event acts on the first update.
    GameEvent& event = EditEvent(DiseaseType::VAMPIRE, QStringLiteral(R"(<Data><GameEvents>
      <GameEvent Name="Bite" Editable="EDITABLE" Scenarios="ALL" Limit="1"><LocalCondition><Conditions>
        <Cond Target="LOCALDISEASE" Field="customLocalVariable1" Comp="EQUALS" Val="0" />
      </Conditions></LocalCondition></GameEvent></GameEvents></Data>)"));
    AddAssignment();
    ASSERT_TRUE(qobject_cast<UIScenarioEditor_Comp_Event_Select_Variable_Window*>(Top())) << TopName().toStdString();
    ChooseInBrowser("UI_Event_Variable_Category_Vampire", "UI_Event_Variable_country_custom_create_vampire", true);
    auto* window = qobject_cast<Assignment*>(Top());
    ASSERT_TRUE(window && window->NonNumeric());
    // The window has neither a value nor an operator to show for such a variable, yet the saved
    // file below must hold both, SET and True.
    EXPECT_EQ(window->Preview(), Text("UI_Event_Variable_country_custom_create_vampire")) << "no value to show";
    EXPECT_TRUE(app->stage.Find(Text("UI_Event_Takes_No_Value")));
    EXPECT_FALSE(app->stage.Find(Text("UI_Event_Assign_Set"))) << "an operator with nothing to set";
    Tap(QStringLiteral("ClickApply"));
    ASSERT_EQ(TopName(), QStringLiteral("UIScenarioEditor_EventCore_Window"));
    ASSERT_TRUE(event.eventOutcomes && !event.eventOutcomes->empty());

    const QString saved = SavedEvents();
    EXPECT_TRUE(saved.contains(uR"(Field="CustomCreateVampire" Op="SET" Val="True")"_qs)) << saved.toStdString();
    SavedGame game(saved);
    game.world.DoEventUpdate(0);
    // Comparing the whole list of calls shows that the effect ran once, for this country, and that
    // nothing else was recorded.
    EXPECT_EQ(game.disease->calls, QStringList{u"CustomCreateVampire:"_qs + game.country->id()});
}

TEST_F(ExpressionOverlays, AFlagThatTheModelHoldsAsAFloatIsComparedAsANumber) {
    // The event starts without conditions, so whether it fires in the end depends on the
    // comparison added here.
    GameEvent& event = EditEvent(DiseaseType::NANO_VIRUS, QStringLiteral(R"(<Data><GameEvents>
      <GameEvent Name="Shell" Editable="EDITABLE" Scenarios="ALL" Limit="-1" ResetRecentEventCounter="false" />
      </GameEvents></Data>)"));
    Tap(Text("UI_Event_Global_Conditions"));
    Tap(QStringLiteral("ClickAdd"));
    Tap(Text("UI_Event_Set_Variable"));
    ASSERT_TRUE(qobject_cast<Condition*>(Top()));
    TapIn(Row("leftExpression", 1), QStringLiteral("ClickChangeVariable"));
    Tap(Text("UI_Variable"));
    ChooseInBrowser("UI_Event_Variable_Category_Morbex_Specific", "UI_Event_Variable_nucleic_acid_flag", true);
    // The window was opened as two expressions. Choosing a flag for the first operand must switch
    // it to the flag layout.
    auto* window = qobject_cast<Condition*>(Top());
    ASSERT_TRUE(window && window->NonNumeric());
    TapIn(Top(), QStringLiteral("DoClickOn"));
    EXPECT_EQ(window->Preview(),
              Text("UI_Event_Variable_nucleic_acid_flag") + u" = "_qs + Text("UI_Event_Toggle_Shell"));
    Tap(QStringLiteral("ClickApply"));
    ASSERT_TRUE(event.diseaseCondition);

    const QString saved = SavedEvents();
    // The value is saved as 1 and not as True. `[^>]*` lets other attributes stand between the two
    // parts but keeps the match inside one element.
    EXPECT_TRUE(saved.contains(QRegularExpression(uR"(Field="nucleicAcidFlag" Comp="EQUALS"[^>]* Val="1")"_qs)))
        << saved.toStdString();
    // A new game is loaded for each value, so an event fired in the first round is not counted in
    // the second. Running both values shows that the condition is really compared: it has to hold
    // for 1 and fail for 0.
    for (const float flag : {1.0f, 0.0f}) {
        SavedGame game(saved);
        game.disease->nucleicAcidFlag(flag);
        game.world.DoEventUpdate(0);
        EXPECT_EQ(game.world.firedEvents.count(u"Shell"_qs), flag == 1.0f ? 1u : 0u) << "with the flag at " << flag;
    }
}
} // namespace
