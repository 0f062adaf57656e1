/*
 * Drives the event editor's variable browser through taps and calls, and checks the rows it lists
 * and the choice it hands back. SetUp makes a new scenario, swaps in a small catalogue and sets
 * one disease type. Open then shows a browser for a given scope, and Shown turns its rows into
 * short text lines for comparison. The expected counts depend on three things together: the scope,
 * the levels switched on and the scenario's disease types. A chosen variable travels back through
 * the onApply callback into the fixture's applied member, which stays empty unless the browser is
 * confirmed.
 */
#include "document/CustomScenario.h"
#include "document/labs/EventVariable.h"
#include "document/labs/ScenarioData.h"
#include "document/properties/ListProperties.h"
#include "event_editor/overlays/UIScenarioEditor_Comp_Event_Select_Variable_Window.h"
#include "screens/ScreensTest.h"
#include "shell/text/CLocalisationManager.h"
#include "shell/windows/WindowManager.h"

namespace {
using Browser = UIScenarioEditor_Comp_Event_Select_Variable_Window;
using BrowserParams = UIScenarioEditor_Comp_Event_Select_Variable_WindowParams;
using ExpressionMenu::Scope;

// Categories come in the order of their names. A small catalogue over real model members: a world and a country
// variable in one category, levels written in capitals, without a level and with a level that is none of the three, one
// limited to a disease type, a flag.
const char* const catalogue = R"(variables:
 turn_number:
  variable:turn_number
  include:1
  file:World
  category:Time
  complexity:basic
  condition:1
  outcome:0
  expression:1
  variable_string:UI_Event_Variable_turn_number
  tooltip:Help_Event_Variable_turn_number
 lethality_delay_turns:
  variable:lethality_delay_turns
  include:1
  file:World
  category:Time
  complexity:Advanced
  condition:1
  outcome:1
  expression:1
  variable_string:UI_Event_Variable_lethality_delay_turns
  tooltip:Help_Event_Variable_lethality_delay_turns
 zday_counter:
  variable:zday_counter
  include:1
  file:World
  category:Time
  complexity:basic
  condition:1
  outcome:0
  expression:1
  variable_string:UI_Event_Variable_zday_counter
  tooltip:Help_Event_Variable_zday_counter
  disease_type:GREVIK
 total_infected:
  variable:total_infected
  include:1
  file:World
  category:Population
  condition:1
  outcome:0
  expression:1
  variable_string:UI_Event_Variable_total_infected
  tooltip:Help_Event_Variable_total_infected
 total_dead:
  variable:total_dead
  include:1
  file:World
  category:Population
  complexity:expert
  condition:1
  outcome:0
  expression:1
  variable_string:UI_Event_Variable_total_dead
  tooltip:Help_Event_Variable_total_dead
 custom_global_variable_1:
  variable:custom_global_variable_1
  include:1
  file:World
  category:Custom
  complexity:basic
  condition:1
  outcome:1
  expression:1
  variable_string:UI_Event_Variable_custom_global_variable_1
  tooltip:Help_Event_Variable_custom_global_variable_1
 country_custom_local_variable_1:
  variable:custom_local_variable_1
  include:1
  file:Country
  category:Custom
  complexity:basic
  condition:1
  outcome:1
  expression:1
  variable_string:UI_Event_Variable_country_custom_local_variable_1
  tooltip:Help_Event_Variable_country_custom_local_variable_1
 country_wealthy:
  variable:wealthy
  include:1
  file:Country
  category:Country Data
  complexity:basic
  condition:1
  outcome:0
  expression:0
  variable_string:UI_Event_Variable_country_wealthy
  tooltip:Help_Event_Variable_country_wealthy
  appearance:bool
)";

// Labels are looked up by tag, so the tests compare against whatever wording the localisation
// holds and carry no display text of their own.
QString Text(const char* tag) {
    return CLocalisationManager::GetText(QString::fromUtf8(tag), true);
}

struct VariableBrowser : ScreensTest {
    // Empty until onApply runs, so a test can tell a browser that was closed from one that was
    // confirmed. googletest builds a new fixture for each test, so nothing carries over between
    // tests.
    std::optional<EventNode> applied;

    void SetUp() override {
        ScreensTest::SetUp();
        // These taps come before SetDiseases, which writes into the current scenario and so needs
        // one to be there.
        for (const char* step : {"ClickCreate", "ClickCreateNew"})
            Tap(QString::fromUtf8(step));
        EventVariableCatalogue::Load(QString::fromUtf8(catalogue));
        // With bacteria as the one type, zday_counter, which is limited to GREVIK, stays out of
        // the Time count until a test adds that type.
        SetDiseases({DiseaseType::BACTERIA});
    }
    // Replaces the whole list of types rather than adding to it, so a caller that wants to keep
    // bacteria has to name it again.
    static void SetDiseases(std::vector<DiseaseType> types) {
        Quillmere::instance->CurrentScenario()->scenarioData->diseaseType->SetValue(std::move(types));
    }

    // The defaults describe a local event with numbers only and nothing chosen beforehand. The
    // window has to settle before Top() is read, and the result is null if something other than a
    // browser ends up on top, which is why callers assert on it.
    Browser* Open(Scope scope, bool allowNonNumeric = false, bool eventIsLocal = true, EventNode tree = {}) {
        auto params = std::make_shared<BrowserParams>();
        params->Scope = scope;
        params->AllowNonNumeric = allowNonNumeric;
        params->eventIsLocal = eventIsLocal;
        params->tree = std::move(tree);
        params->onApply = [this](const EventNode& chosen) { applied = chosen; };
        app->stage.Manager().OpenWindowOverlay<Browser>(params);
        EXPECT_TRUE(app->stage.Settle());
        return qobject_cast<Browser*>(Top());
    }
    // The rows as shown: "> Time (2)" for a header, "  Day" for a variable, "* Day" for the chosen one.
    QStringList Shown() {
        // Reads the window on top at the time of the call, so it follows whichever browser was
        // opened last. With no browser on top the list is empty.
        QStringList shown;
        auto* browser = qobject_cast<Browser*>(Top());
        for (const QVariant& row : browser ? browser->Rows() : QVariantList()) {
            const QVariantMap line = row.toMap();
            // Header rows are marked by their open state and variable rows by their selected
            // state; neither kind is checked for the other's flag.
            const QString mark = !line[u"header"_qs].toBool() ? (line[u"selected"_qs].toBool() ? u"* "_qs : u"  "_qs)
                                 : line[u"open"_qs].toBool()  ? u"v "_qs
                                                              : u"> "_qs;
            shown << mark + line[u"label"_qs].toString();
        }
        return shown;
    }
    // Builds the label the way the browser writes it, without the leading mark: a category with
    // two matching variables ends in " (2)".
    static QString Header(const char* category, int count) {
        return Text(category) + QStringLiteral(" (%1)").arg(count);
    }
};

TEST_F(VariableBrowser, EachPlaceOffersOnlyWhatSuitsIt) {
    // Time holds three variables but counts 1: lethality_delay_turns is Advanced and zday_counter
    // lacks its disease type, which leaves turn_number. Population counts 1 because total_infected
    // has no level and total_dead has an unknown one.
    const QString time = Header("UI_Event_Variable_Category_Time", 1);
    const QString population = Header("UI_Event_Variable_Category_Population", 1);
    struct Case {
        Scope scope;
        bool allowNonNumeric;
        bool eventIsLocal;
        QStringList headers;
    };
    // The headers are listed in the order of the category names, since the comparison below is of
    // whole lists. A category with no match, such as Time for an outcome, has no header at all
    // rather than a count of 0.
    const Case cases[] = {
        // A global condition never tests a country; a local one may, and only with non-numbers does a flag show.
        {Scope::Global, false, true, {Header("UI_Event_Variable_Category_Custom", 1), population, time}},
        {Scope::Local, false, true, {Header("UI_Event_Variable_Category_Custom", 2), population, time}},
        {Scope::Local,
         true,
         true,
         {Header("UI_Event_Variable_Category_Country_Data", 1), Header("UI_Event_Variable_Category_Custom", 2),
          population, time}},
        // An outcome may change a country only in an event with local conditions.
        {Scope::Outcome, false, false, {Header("UI_Event_Variable_Category_Custom", 1)}},
        {Scope::Outcome, false, true, {Header("UI_Event_Variable_Category_Custom", 2)}},
        {Scope::Expression, false, false, {Header("UI_Event_Variable_Category_Custom", 1), population, time}},
    };
    for (const Case& c : cases) {
        // Prints the number of the scope with a failure. Local and Outcome each occur twice, so
        // the expected list in the message is what tells those cases apart.
        SCOPED_TRACE(int(c.scope));
        ASSERT_TRUE(Open(c.scope, c.allowNonNumeric, c.eventIsLocal));
        QStringList expected;
        for (const QString& header : c.headers)
            expected << u"> "_qs + header;
        EXPECT_EQ(Shown(), expected) << "headers only, closed, with their counts";
        // Each browser is closed before the next case opens its own, so the windows do not pile
        // up.
        Tap(QStringLiteral("ClickedClose"));
    }
    EXPECT_FALSE(applied) << "closing hands nothing back";

    SetDiseases({DiseaseType::BACTERIA, DiseaseType::GREVIK});
    ASSERT_TRUE(Open(Scope::Global));
    // Time goes from 1 to 2 as zday_counter joins turn_number. It is the last row because the
    // headers are closed and Time sorts after Custom and Population.
    EXPECT_EQ(Shown().last(), u"> "_qs + Header("UI_Event_Variable_Category_Time", 2))
        << "the scenario has that type now";
}

// Walks one choice through the whole cycle: open a category, pick, confirm, then open a second
// browser on the resulting tree. It also covers a tree that holds no variable.
TEST_F(VariableBrowser, HeadersOpenOneAtATimeAndTheChoiceGoesBackOnOk) {
    Browser* browser = Open(Scope::Local);
    ASSERT_TRUE(browser);
    const QString custom = Header("UI_Event_Variable_Category_Custom", 2);
    const QString time = Header("UI_Event_Variable_Category_Time", 1);
    // An open header shows its chevron turned down and reads as it did closed.
    Tap(custom);
    EXPECT_EQ(Shown().mid(0, 3),
              (QStringList{u"v "_qs + custom, u"  "_qs + Text("UI_Event_Variable_country_custom_local_variable_1"),
                           u"  "_qs + Text("UI_Event_Variable_custom_global_variable_1")}));
    Tap(time);
    // The first row is skipped here and checked on its own below. The full list is Custom closed,
    // Population closed, Time open and turn_number, so three rows remain.
    EXPECT_EQ(Shown().mid(1), (QStringList{u"> "_qs + Header("UI_Event_Variable_Category_Population", 1),
                                           u"v "_qs + time, u"  "_qs + Text("UI_Event_Variable_turn_number")}));
    EXPECT_EQ(Shown().first(), u"> "_qs + custom) << "opening Time closed Custom";
    // A tap on the open header closes it, which brings the list back to the three headers.
    Tap(time);
    EXPECT_EQ(Shown().size(), 3);
    EXPECT_EQ(Shown().last(), u"> "_qs + time);

    EXPECT_FALSE(browser->CanApply()) << "nothing chosen yet";
    Tap(custom);
    Tap(Text("UI_Event_Variable_country_custom_local_variable_1"));
    EXPECT_TRUE(browser->CanApply());
    Tap(QStringLiteral("ClickedApply"));
    ASSERT_TRUE(applied);
    // The catalogue's custom_local_variable_1 comes back as customLocalVariable1, the model's
    // spelling, with LOCALDISEASE beside it. Comparing structures checks the whole node and not
    // just its name.
    EXPECT_EQ(applied->Structure(),
              EventNode(u"variable"_qs, u"customLocalVariable1"_qs, {}, u"LOCALDISEASE"_qs).Structure());

    // Opened again on that tree, the variable is chosen, and shown so once its category is open.
    ASSERT_TRUE(Open(Scope::Local, false, true, *applied));
    EXPECT_TRUE(qobject_cast<Browser*>(Top())->CanApply());
    // A variable that is already chosen does not open its category, so CanApply is true while no
    // row carries the "*" mark yet.
    EXPECT_EQ(Shown().size(), 3) << "every opening starts closed";
    Tap(custom);
    EXPECT_TRUE(Shown().contains(u"* "_qs + Text("UI_Event_Variable_country_custom_local_variable_1")));
    Tap(QStringLiteral("ClickedClose"));

    // A literal names no variable: nothing is chosen and OK stays off.
    ASSERT_TRUE(Open(Scope::Local, false, true, EventNode(u"literal"_qs, u"5"_qs)));
    EXPECT_FALSE(qobject_cast<Browser*>(Top())->CanApply());
}

TEST_F(VariableBrowser, SearchAndLevelsNarrowTheCounts) {
    Browser* browser = Open(Scope::Outcome, false, true);
    // In a local event the Outcome scope offers both custom variables under one header, so a
    // search that matches both must leave a count of 2.
    ASSERT_TRUE(browser);
    // Searching in capitals finds texts written in small letters, and the reverse.
    const QString word = Text("UI_Event_Variable_custom_global_variable_1").section(u' ', 1, 1);
    ASSERT_TRUE(Text("UI_Event_Variable_country_custom_local_variable_1").contains(word));
    for (const QString& search : {word.toUpper(), word.toLower()}) {
        browser->OnEndEditSearch(search);
        EXPECT_EQ(Shown(), QStringList{u"> "_qs + Header("UI_Event_Variable_Category_Custom", 2)});
    }
    // A search without a match removes the headers too, and the empty search that follows lifts
    // the filter.
    browser->OnEndEditSearch(u"no such variable"_qs);
    EXPECT_TRUE(Shown().isEmpty());
    browser->OnEndEditSearch({});

    // The levels: "Advanced" counts as advanced; a variable without a level always shows, one of an unknown
    // level never does, nor one of a disease type that the scenario lacks.
    Browser* expression = Open(Scope::Expression);
    ASSERT_TRUE(expression);
    Tap(QStringLiteral("ClickChangeComplexity"));
    // Basic is on when the browser opens, so this tap adds Advanced to it. Time then counts
    // turn_number and lethality_delay_turns.
    Tap(Text("UI_Event_Variable_Category_Advanced"));
    Tap(QStringLiteral("ClickClose"));
    ASSERT_EQ(Top(), expression);
    EXPECT_EQ(expression->ComplexityText(),
              Text("UI_Event_Variable_Category_Basic") + u", "_qs + Text("UI_Event_Variable_Category_Advanced"));
    EXPECT_EQ(Shown().last(), u"> "_qs + Header("UI_Event_Variable_Category_Time", 2));

    Tap(QStringLiteral("ClickChangeComplexity"));
    // Each tap switches its level off again. With no level left, total_infected still shows, as it
    // names none, and its category is the sole header.
    Tap(Text("UI_Event_Variable_Category_Basic"));
    Tap(Text("UI_Event_Variable_Category_Advanced"));
    Tap(QStringLiteral("ClickClose"));
    EXPECT_TRUE(expression->CurrentComplexities().isEmpty());
    EXPECT_EQ(Shown(), QStringList{u"> "_qs + Header("UI_Event_Variable_Category_Population", 1)});
    Tap(Header("UI_Event_Variable_Category_Population", 1));
    EXPECT_EQ(Shown().last(), u"  "_qs + Text("UI_Event_Variable_total_infected"));
}
} // namespace
