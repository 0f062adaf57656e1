/*
 * Builds and edits scenario events by tapping through the event editor and its overlays, then
 * checks the events and the XML written from them. The fixture imports Harvest, Riots and Storm,
 * clears the dirty flag and opens the list; a test opens an event by index, picks a section and
 * goes from the kind picker to an overlay whose OK hands its result back. Rows and summaries tell
 * what the window shows, Event gives the live data, and Record gives its written form, where equal
 * bytes mean that nothing changed. Most helpers act on whatever window is on top, so overlays must
 * be closed in order before the editor can be reached. The dirty flag is shared, so it is reset
 * right before a step whose marking is measured.
 */
#include "document/CustomScenario.h"
#include "document/labs/CountryData.h"
#include "document/labs/DefaultEventsData.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/EventsLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/Tech.h"
#include "document/labs/WorldLab.h"
#include "document/properties/Game.h"
#include "document/properties/IconProperty.h"
#include "document/properties/ListProperties.h"
#include "document/properties/ValueProperties.h"
#include "event_editor/overlays/TriggersOverlay.h"
#include "event_editor/overlays/UIScenarioEditor_Comp_Event_Select_Variable_Window.h"
#include "event_editor/overlays/UIScenarioEditor_Event_Outcome_NewsTrigger_Window.h"
#include "event_editor/windows/UIScenarioEditor_EventCore_Window.h"
#include "events/EventsXml.h"
#include "platform/Files.h"

#include "screens/ScreensTest.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"
#include <QDir>

namespace {
using EventCore = UIScenarioEditor_EventCore_Window;

// Three events in title order; the second waits for an event that the author has since deleted, the third names
// its disease types out of their order of values.
const char* const eventsXml =
    R"xml(<Data xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <GameEvents>
    <GameEvent Tutorial="false" Debug="false" RecentEventCounter="0" ResetRecentEventCounter="true" Name="Harvest" Editable="EDITABLE" Scenarios="ALL" Limit="0" />
    <GameEvent Tutorial="false" Debug="false" RecentEventCounter="0" ResetRecentEventCounter="true" Name="Riots" Editable="EDITABLE" Scenarios="ALL" Limit="0">
      <DiseaseCondition>
        <Conditions>
          <Cond CombineOp="AND" MapOp="SELF" SumOp="SELF">
            <Cond MapOp="SELF" SumOp="SELF">
              <EventVal isTriggered="true" event="Vanished" />
            </Cond>
            <Cond MapOp="SELF" SumOp="SELF">
              <EventVal isTriggered="false" event="Storm" />
            </Cond>
          </Cond>
        </Conditions>
      </DiseaseCondition>
    </GameEvent>
    <GameEvent Tutorial="false" Debug="false" RecentEventCounter="0" ResetRecentEventCounter="true" Name="Storm" Editable="EDITABLE" Scenarios="ALL" Limit="0">
      <TypeCondition>
        <Type>VIRUS</Type>
        <Type>BACTERIA</Type>
      </TypeCondition>
    </GameEvent>
  </GameEvents>
</Data>)xml";

// Taps find items by the text on screen, so tags are turned into the active language's text first.
QString Text(const char* tag) {
    return CLocalisationManager::GetText(QString::fromUtf8(tag));
}

struct EventOverlays : ScreensTest {
    // Not owned: it is taken from the app's shared pointer and is valid only as long as the app
    // keeps that scenario.
    CustomScenario* scenario = nullptr;

    void SetUp() override {
        ScreensTest::SetUp();
        // Creates a scenario and walks through the disease lab to the events lab, which has to
        // exist before the import below.
        for (const char* step : {"ClickCreate", "ClickCreateNew", "ClickDiseaseLab", "ClickEventsLab"})
            Tap(QString::fromUtf8(step));
        scenario = Quillmere::instance->CurrentScenario().get();
        ASSERT_TRUE(scenario && scenario->eventsLab);
        scenario->eventsLab->Import(QString::fromUtf8(eventsXml));
        // The import may count as a change, so the flag is cleared to let the tests start from an
        // unmarked scenario.
        scenario->isDirty = false;
        // Opened after the import, so that the list shows the three imported events.
        app->stage.Manager().OpenWindowByName(QStringLiteral("UIScenarioEditor_EventsList_Window"), {}, 1);
        ASSERT_TRUE(app->stage.Settle());
    }

    // Null while an overlay or the list is on top. Asserting it after an OK or a cancel therefore
    // also proves that the overlay has closed.
    EventCore* Editor() { return qobject_cast<EventCore*>(Top()); }
    // Gives the live event and not a copy. The indices follow the imported order: 0 is Harvest, 1
    // is Riots, 2 is Storm.
    GameEvent& Event(int index) { return scenario->eventsLab->events[std::size_t(index)]->customEvent(); }
    // Comparing the written bytes catches a change in any part of the event that is written, not
    // just in the fields a test looks at.
    QByteArray Record(int index) { return eventsxml::WriteEvent(Event(index)); }
    void OpenEvent(int index) {
        // The row is found by its title on screen, so the list of events must be on top when this
        // is called.
        Tap(scenario->eventsLab->events[std::size_t(index)]->title->value);
        Tap(QStringLiteral("ClickEdit"));
        ASSERT_TRUE(Editor());
    }
    void ShowSection(const char* tag) { Tap(Text(tag)); }
    // Takes a whole driver command, for what a tap cannot do: waiting, typing and pressing keys.
    void Run(const QString& line) {
        QTextStream out(stdout);
        ASSERT_TRUE(app->Run(line, out)) << line.toStdString() << ": " << app->error.toStdString();
    }
    // In the variable browser: the levels that `advanced` asks for, a category, a variable, OK.
    void ChooseInBrowser(const char* categoryTag, const char* variableTag, bool advanced) {
        // The cast further down would give null for another window, so this stops the helper
        // first.
        ASSERT_EQ(TopName(), u"UIScenarioEditor_Comp_Event_Select_Variable_Window"_qs);
        if (advanced) {
            Tap(QStringLiteral("ClickChangeComplexity"));
            Tap(Text("UI_Event_Variable_Category_Advanced"));
            Tap(QStringLiteral("ClickClose"));
        }
        // A category's label goes on after its name with a blank and a bracket. Including both in
        // the prefix keeps a category from matching another whose name merely begins the same way.
        for (const QVariant& row : qobject_cast<UIScenarioEditor_Comp_Event_Select_Variable_Window*>(Top())->Rows())
            if (row.toMap()[u"label"_qs].toString().startsWith(Text(categoryTag) + u" ("))
                Tap(row.toMap()[u"label"_qs].toString());
        Tap(CLocalisationManager::GetText(QString::fromUtf8(variableTag), true));
        Tap(QStringLiteral("ClickedApply"));
    }
    // A comparison's left side becomes a variable of the browser.
    void ChooseVariable(const char* categoryTag, const char* variableTag, bool advanced) {
        // A left side asks first what kind of operand it shall be. The target of an assignment has
        // no such step, so tests call ChooseInBrowser directly for it.
        Tap(QStringLiteral("ClickChangeVariable"));
        Tap(Text("UI_Variable"));
        ChooseInBrowser(categoryTag, variableTag, advanced);
    }
    // Selects the row of that label unless it is selected already, since a second tap clears the selection.
    void Select(const QString& label) {
        // Works on a copy of the rows, so the tap does not disturb the loop. The label lacks the
        // dot that is shown: for "2.a" the text tapped is "2.a.". If no row has the label, nothing
        // is tapped.
        const QVariantList rows = Editor()->Rows();
        for (int i = 0; i < int(rows.size()); ++i)
            if (rows[i].toMap()[u"label"_qs].toString() == label && Editor()->SelectedRow() != i)
                Tap(label + u'.');
    }
    // Without the editor on top the list is empty, so a comparison fails instead of the test
    // crashing.
    QStringList Summaries() {
        QStringList shown;
        for (const QVariant& row : Editor() ? Editor()->Rows() : QVariantList())
            shown << row.toMap()[u"summary"_qs].toString();
        return shown;
    }
};

// A box that a choice of the kind picker opens is titled as that choice, in every language.
TEST_F(EventOverlays, ABoxIsTitledAsTheChoiceThatOpensIt) {
    OpenEvent(0);
    for (const QString& language : CLocalisationManager::GetLanguages()) {
        // Switched while the editor is open. Text follows the active language, so the taps below
        // succeed only if the window shows its labels in the new language too.
        CLocalisationManager::SetActiveLanguage(language);
        for (const char* choice : {"UI_Event_Set_Event_Trigger", "UI_Event_Set_Tech_Trigger"}) {
            ShowSection("UI_Event_Global_Conditions");
            Tap(QStringLiteral("ClickAdd"));
            Tap(Text(choice));
            ASSERT_NE(qobject_cast<TriggersOverlay*>(Top()), nullptr) << language.toStdString() << " " << choice;
            // Compares only the beginning, so the heading may say more after the words of the
            // choice.
            EXPECT_TRUE(Top()->property("heading").toString().startsWith(Text(choice)))
                << language.toStdString() << ": " << Top()->property("heading").toString().toStdString();
            // Leaves by cancel, so no condition is added and each round meets the same empty
            // section.
            Tap(QStringLiteral("ClickedClose"));
        }
    }
    // The active language is shared by the whole run, so it is put back for the tests that follow.
    CLocalisationManager::SetActiveLanguage(QStringLiteral("English"));
}

TEST_F(EventOverlays, ANewConditionExistsOnlyOnceItsEditorApplies) {
    // Taken before the event is opened, so opening it is covered by the comparison as well.
    const QByteArray before = Record(0);
    OpenEvent(0);
    ShowSection("UI_Event_Global_Conditions");
    ASSERT_EQ(Editor()->Rows().size(), 0);

    // Cancelling the kind picker, or the editor it leads to, leaves nothing behind and marks nothing.
    Tap(QStringLiteral("ClickAdd"));
    // ClickClose leaves the kind picker; further down, ClickedClose is the cancel of the overlay
    // itself. The two names are not interchangeable.
    Tap(QStringLiteral("ClickClose"));
    Tap(QStringLiteral("ClickAdd"));
    Tap(Text("UI_Event_Set_Event_Trigger"));
    ASSERT_EQ(TopName(), QStringLiteral("UIScenarioEditor_Event_Condition_EventTriggers_Window"));
    Tap(QStringLiteral("ClickedClose"));
    ASSERT_TRUE(Editor());
    EXPECT_EQ(Editor()->Rows().size(), 0);
    EXPECT_EQ(Record(0), before);
    EXPECT_FALSE(scenario->isDirty);

    Tap(QStringLiteral("ClickAdd"));
    Tap(Text("UI_Event_Set_Event_Trigger"));
    Tap(QStringLiteral("ClickOpenUntriggeredList"));
    Tap(QStringLiteral("Storm"));
    // Closes only the list of events and keeps the pick; nothing reaches the event until
    // ClickedApply.
    Tap(QStringLiteral("ClickClose"));
    auto* triggers = qobject_cast<TriggersOverlay*>(Top());
    ASSERT_TRUE(triggers);
    EXPECT_EQ(triggers->UntriggeredText(), u"Storm"_qs);
    Tap(QStringLiteral("ClickedApply"));
    ASSERT_TRUE(Editor());
    EXPECT_TRUE(scenario->isDirty) << "written and marked at once";
    const auto& conditions = Event(0).diseaseCondition->parameterConditions;
    // The trigger sits two levels deep, as it does in the imported Riots: the outer condition is
    // the block and the inner one holds the event's name and whether it must have fired.
    ASSERT_TRUE(conditions && conditions->size() == 1);
    ASSERT_TRUE(conditions->front().parameterConditions && conditions->front().parameterConditions->size() == 1);
    const auto& trigger = conditions->front().parameterConditions->front().eventTrigger();
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->eventID, u"Storm"_qs);
    // Picked from the untriggered list, so the condition holds while Storm has not fired.
    EXPECT_FALSE(trigger->triggered);
    EXPECT_EQ(Summaries(), QStringList{Text("UI_Event_Summary_Not_Fired").replace(u"{0}"_qs, u"Storm"_qs)});

    // Editing it again and leaving by Cancel changes nothing.
    const QByteArray added = Record(0);
    // Cleared again, because both rounds below, one left by cancel and one by OK without a change,
    // must leave it unset.
    scenario->isDirty = false;
    EXPECT_EQ(Editor()->SelectedRow(), 0) << "a new block is selected";
    Tap(QStringLiteral("ClickEdit"));
    Tap(QStringLiteral("ClickedClose"));
    Tap(QStringLiteral("ClickEdit"));
    Tap(QStringLiteral("ClickedApply"));
    EXPECT_EQ(Record(0), added);
    EXPECT_FALSE(scenario->isDirty);
}

TEST_F(EventOverlays, AnIdThatNamesNothingSaysSoAndCanBeDeselected) {
    OpenEvent(1);
    ShowSection("UI_Event_Global_Conditions");
    // Filled in twice: the name Vanished goes into the text for an absent event, and that text
    // then takes the event's place in the summary.
    const QString gone = Text("UI_Event_Trigger_Missing").replace(u"{0}"_qs, u"Vanished"_qs);
    EXPECT_TRUE(Summaries().join(u'|').contains(Text("UI_Event_Summary_Fired").replace(u"{0}"_qs, gone)))
        << Summaries().join(u'|').toStdString();
    // Riots has a single block, labelled 1. Its two triggers are edited together in one overlay.
    Tap(QStringLiteral("1."));
    Tap(QStringLiteral("ClickEdit"));
    auto* triggers = qobject_cast<TriggersOverlay*>(Top());
    ASSERT_TRUE(triggers);
    EXPECT_EQ(triggers->TriggeredText(), gone);
    Tap(QStringLiteral("ClickOpenTriggeredList"));
    // The first tap deselects the absent event and the second selects Harvest in its place.
    Tap(gone);
    Tap(QStringLiteral("Harvest"));
    Tap(QStringLiteral("ClickClose"));
    // The overlay stays open beneath the list, so the pointer taken before is still good here.
    EXPECT_EQ(triggers->TriggeredText(), u"Harvest"_qs);
    Tap(QStringLiteral("ClickOpenTriggeredList"));
    // An absent event is listed only because the trigger names it. Once it is deselected there is
    // nothing left to list it from.
    EXPECT_FALSE(app->stage.Find(gone)) << "a deselected missing id is gone from the list";
    Tap(QStringLiteral("ClickClose"));
    Tap(QStringLiteral("ClickedApply"));
    const auto& nested = *Event(1).diseaseCondition->parameterConditions->front().parameterConditions;
    // Harvest has replaced Vanished and Storm is untouched, so there are still two, with the
    // triggered one written first.
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_EQ(nested[0].eventTrigger()->eventID, u"Harvest"_qs);
    EXPECT_TRUE(nested[0].eventTrigger()->triggered);
    EXPECT_EQ(nested[1].eventTrigger()->eventID, u"Storm"_qs);
    EXPECT_FALSE(nested[1].eventTrigger()->triggered);
}

// A trigger that names nothing would hold always and say nothing: OK waits until it names something, and such a
// condition read from a file opens as a trigger to fill in.
TEST_F(EventOverlays, ATriggerOffersOkOnlyWhileItNamesSomething) {
    OpenEvent(0);
    ShowSection("UI_Event_Global_Conditions");
    Tap(QStringLiteral("ClickAdd"));
    Tap(Text("UI_Event_Set_Event_Trigger"));
    auto* triggers = qobject_cast<TriggersOverlay*>(Top());
    ASSERT_TRUE(triggers);
    // Looks the button up on each call, so it reports the state at that moment. It can be asked
    // only while the overlay is on top, since the button must be found.
    auto offered = [&] { return app->stage.Find(QStringLiteral("ClickedApply"))->isEnabled(); };
    EXPECT_FALSE(offered());
    // Taps although the button is disabled; the overlay must stay on top and write nothing.
    Tap(QStringLiteral("ClickedApply"));
    EXPECT_EQ(Top(), triggers) << "an OK that is not offered does nothing";
    Tap(QStringLiteral("ClickOpenTriggeredList"));
    Tap(QStringLiteral("Storm"));
    // The second tap takes the first one back, which leaves the trigger empty again.
    Tap(QStringLiteral("Storm"));
    Tap(QStringLiteral("ClickClose"));
    EXPECT_FALSE(offered()) << "picked and unpicked again";
    Tap(QStringLiteral("ClickOpenUntriggeredList"));
    Tap(QStringLiteral("Storm"));
    Tap(QStringLiteral("ClickClose"));
    EXPECT_TRUE(offered());
    Tap(QStringLiteral("ClickedClose"));
    EXPECT_EQ(Editor()->Rows().size(), 0);

    // What OK used to write for an empty trigger.
    Tap(QStringLiteral("ClickBack"));
    QString xml = QString::fromUtf8(eventsXml);
    // The text searched for must match the line in eventsXml to the letter. After a change there
    // the replacement would find nothing and Harvest would stay without a condition.
    xml.replace(QStringLiteral(R"(Name="Harvest" Editable="EDITABLE" Scenarios="ALL" Limit="0" />)"),
                QStringLiteral(R"(Name="Harvest" Editable="EDITABLE" Scenarios="ALL" Limit="0">
      <DiseaseCondition>
        <Conditions>
          <Cond CombineOp="AND" MapOp="SELF" SumOp="SELF" />
        </Conditions>
      </DiseaseCondition>
    </GameEvent>)"));
    // The editor was left before this, since the import replaces the events it works on.
    scenario->eventsLab->Import(xml);
    // Compared with what the writer makes of the event just read, so differences in layout from
    // the text above do not count.
    const QByteArray read = Record(0);
    OpenEvent(0);
    ShowSection("UI_Event_Global_Conditions");
    EXPECT_EQ(Summaries(), QStringList{Text("UI_Event_Summary_No_Events")});
    Tap(QStringLiteral("ClickBack"));
    EXPECT_EQ(Record(0), read) << "opened and left alone, it stays as it was read";
    OpenEvent(0);
    ShowSection("UI_Event_Global_Conditions");
    Tap(QStringLiteral("1."));
    Tap(QStringLiteral("ClickEdit"));
    ASSERT_TRUE(qobject_cast<TriggersOverlay*>(Top())) << TopName().toStdString();
    // The block read from the file names nothing, so the same rule applies to it as to a new
    // trigger.
    EXPECT_FALSE(offered());
    Tap(QStringLiteral("ClickOpenTriggeredList"));
    Tap(QStringLiteral("Riots"));
    Tap(QStringLiteral("ClickClose"));
    Tap(QStringLiteral("ClickedApply"));
    ASSERT_TRUE(Editor());
    EXPECT_EQ(Summaries(), QStringList{Text("UI_Event_Summary_Fired").replace(u"{0}"_qs, u"Riots"_qs)});
    EXPECT_TRUE(Record(0).contains(R"(<EventVal isTriggered="true" event="Riots" />)")) << Record(0).toStdString();
}

TEST_F(EventOverlays, AnEventsDiseaseTypesKeepTheOrderTheyWereReadIn) {
    auto name = [](DiseaseType type) { return CLocalisationManager::GetText(Game::GetDiseaseName(type)); };
    OpenEvent(2);
    ShowSection("UI_Event_Advanced_Title");
    // The names must be joined in the order they were read, VIRUS before BACTERIA, or the tap
    // finds no such line.
    Tap(name(DiseaseType::VIRUS) + u", " + name(DiseaseType::BACTERIA)); // the line shown opens the chooser
    Tap(name(DiseaseType::FUNGUS));
    Tap(QStringLiteral("ClickConfirm"));
    ASSERT_TRUE(Editor());
    const QByteArray written = Record(2);
    // FUNGUS goes to the end and the first two keep their places. The line breaks and the
    // indentation are part of the expectation, so a change to the writer's layout shows up here
    // too.
    EXPECT_TRUE(written.contains("<Type>VIRUS</Type>\n    <Type>BACTERIA</Type>\n    <Type>FUNGUS</Type>"))
        << written.toStdString();
}

// Triggers name events by their names, so two new events must not share one.
TEST_F(EventOverlays, NewEventsTakeNamesOfTheirOwn) {
    Tap(QStringLiteral("ClickAddNewEvent"));
    Tap(QStringLiteral("ClickAddNewEvent"));
    // The three imported events and the two new ones.
    ASSERT_EQ(scenario->eventsLab->events.size(), 5u);
    QStringList names;
    for (const auto& event : scenario->eventsLab->events)
        names << event->customEvent().name.value_or(QString());
    // If two events shared a name, four would be left and the count below would fail.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 5) << names.join(u", ").toStdString();
    // Takes the part of the text before its first percent sign, so a text like "X %1" gives "X ".
    // The events whose names contain that part are the new ones, and a percent sign left in a name
    // would mean that its placeholder was never filled.
    for (const QString& fresh : names.filter(Text("UI_New_Event").section(u'%', 0, 0)))
        EXPECT_FALSE(fresh.contains(u'%')) << fresh.toStdString();
    EXPECT_EQ(names.filter(Text("UI_New_Event").section(u'%', 0, 0)).size(), 2);
}

TEST_F(EventOverlays, PreviousAndNextGoRoundTheListAndKeepWhatWasDone) {
    OpenEvent(0);
    ShowSection("UI_Event_Global_Conditions");
    Tap(QStringLiteral("ClickAdd"));
    Tap(Text("UI_Event_Set_Event_Trigger"));
    Tap(QStringLiteral("ClickOpenTriggeredList"));
    Tap(QStringLiteral("Riots"));
    Tap(QStringLiteral("ClickClose"));
    Tap(QStringLiteral("ClickedApply"));
    // Taken before stepping away, to show that going round the list neither loses nor rewrites the
    // new condition.
    const QByteArray edited = Record(0);
    Tap(QStringLiteral("ClickPrevious"));
    EXPECT_EQ(Editor()->Title(), u"Storm"_qs) << "before the first comes the last";
    // Group 1 is the global conditions section opened above.
    EXPECT_EQ(Editor()->SelectedGroup(), 1) << "the same section of the next event";
    // From Storm, the last event, the next one is Harvest again, so this covers the wrap in the
    // other direction.
    Tap(QStringLiteral("ClickNext"));
    EXPECT_EQ(Editor()->Title(), u"Harvest"_qs);
    EXPECT_EQ(Record(0), edited);
    EXPECT_EQ(Editor()->Rows().size(), 1);
    // A step inside the list, from the first event to the second, where nothing wraps.
    Tap(QStringLiteral("ClickNext"));
    EXPECT_EQ(Editor()->Title(), u"Riots"_qs);
}

TEST_F(EventOverlays, AnAutosaveWithTheWindowOpenHoldsTheLastChange) {
    OpenEvent(2);
    ShowSection("UI_Event_Global_Conditions");
    Tap(QStringLiteral("ClickAdd"));
    Tap(Text("UI_Event_Set_Event_Trigger"));
    Tap(QStringLiteral("ClickOpenTriggeredList"));
    Tap(QStringLiteral("Harvest"));
    Tap(QStringLiteral("ClickClose"));
    Tap(QStringLiteral("ClickedApply"));
    // Long enough for an autosave to be written, as the file read below proves. The editor is not
    // closed or left in between, so the change must already be in the event by then.
    Run(QStringLiteral("wait 121"));
    ASSERT_TRUE(Editor()) << "the autosave leaves the window as it was";
    const QString folder = CustomScenario::GetScenarioLocalStoragePath() + CustomScenario::AUTOSAVE_FILENAME;
    // Read before the folder is removed and asserted only afterwards, so a failing read does not
    // leave the autosave behind.
    const auto text = files::Read(folder + QStringLiteral("/events.txt"));
    // The next test of this run would be offered the autosave to recover.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains(R"(<EventVal isTriggered="true" event="Harvest" />)")) << text->toStdString();
}
TEST_F(EventOverlays, AWholeEventIsBuiltByTapsAndReloadsTheSame) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    scenario->scenarioData->diseaseType->SetValue(std::vector{DiseaseType::FENDOR_FLU});
    // The first country of the scenario's own world, or of the master list if the scenario has no
    // world lab. Its title is what gets tapped, while its id is what the written event must hold.
    const CountryData* country =
        scenario->worldLab ? scenario->worldLab->countries.front().get() : WorldLab::masterCountries.front().get();
    const QString countryTitle = CLocalisationManager::GetText(country->title->value, true);
    OpenEvent(2);
    Tap(QStringLiteral("DoClickOn")); // advanced editing, once confirmed
    Tap(QStringLiteral("ClickYes"));

    // Local conditions: an OR group of an enumeration and a country.
    ShowSection("UI_Event_Local_Conditions");
    Tap(QStringLiteral("ClickAdd"));
    Tap(Text("UI_Event_Set_Variable"));
    ChooseVariable("UI_Event_Variable_Category_Ape", "UI_Event_Variable_country_ape_colony_status", true);
    Tap(Text("UI_Event_Choose_Value"));
    Tap(Text("UI_Enum_APE_COLONY_ALIVE"));
    Tap(QStringLiteral("ClickApply"));
    // Adds to the condition being edited and not to the section, so the choice offers an
    // alternative and turns the condition into a group.
    Tap(QStringLiteral("ClickAdd"));
    Tap(Text("UI_Event_Add_Or_Condition"));
    Tap(Text("UI_Event_Set_Variable"));
    ChooseVariable("UI_Event_Variable_Category_Country_Data", "UI_Event_Variable_country_name", false);
    Tap(Text("UI_Event_Choose_Value"));
    Tap(countryTitle);
    Tap(QStringLiteral("ClickApply"));
    ASSERT_TRUE(Editor());
    EXPECT_EQ(Editor()->Rows().size(), 3) << "a group and its two alternatives";

    ShowSection("UI_Event_Outcomes");
    Tap(QStringLiteral("ClickAdd"));
    Tap(Text("UI_Event_Add_If_Outcome"));
    ASSERT_EQ(Editor()->SelectedRow(), 0) << "the new if is selected";
    Tap(QStringLiteral("ClickEdit"));
    ASSERT_EQ(TopName(), QStringLiteral("UIScenarioEditor_Event_Outcome_Condition_Window"));

    // Inside the if: one condition in each list, each made through the kind picker.
    Tap(QStringLiteral("ClickAdd"));
    // Goes into the list of global conditions, which ends up as the diseaseCondition of the
    // outcome; the tech trigger below goes into its localCondition.
    Tap(Text("UI_Event_Set_Event_Trigger"));
    Tap(QStringLiteral("ClickOpenTriggeredList"));
    Tap(QStringLiteral("Harvest"));
    Tap(QStringLiteral("ClickClose"));
    Tap(QStringLiteral("ClickedApply"));
    Tap(Text("UI_Event_Local_Conditions"));
    const Tech* tech = DiseaseLab::GetAllTechs(scenario->diseaseLab.get()).front();
    const QString techTitle = CLocalisationManager::GetText(tech->title->value, true);
    Tap(QStringLiteral("ClickAdd"));
    Tap(Text("UI_Event_Set_Tech_Trigger"));
    Tap(QStringLiteral("ClickOpenUntriggeredList"));
    Tap(techTitle);
    Tap(QStringLiteral("ClickClose"));
    Tap(QStringLiteral("ClickedApply"));
    // The trigger's OK leads back to the window of the if and not to the editor. That window needs
    // an OK of its own before the editor is on top again.
    ASSERT_EQ(TopName(), QStringLiteral("UIScenarioEditor_Event_Outcome_Condition_Window"));
    Tap(QStringLiteral("ClickedApply"));
    ASSERT_TRUE(Editor());

    // Added in this order after the if, so the outcomes are numbered 1 if, 2 else-if, 3 else and 4
    // always. The labels selected below and the indices 0 to 3 in the checks depend on it.
    for (const char* kind :
         {"UI_Event_Add_Else_If_Outcome", "UI_Event_Add_Else_Outcome", "UI_Event_Add_Always_Outcome"}) {
        Tap(QStringLiteral("ClickAdd"));
        Tap(Text(kind));
    }
    // Assignments: a flag in the else-if, a number in the always outcome.
    Select(QStringLiteral("2.a"));
    Tap(QStringLiteral("ClickEdit"));
    Tap(Text("UI_Event_Set_Variable"));
    // Here the target is chosen first, and the value offered afterwards suits it: a switch for the
    // flag, a typed number for the custom variable.
    Tap(QStringLiteral("ClickChangeTarget"));
    ChooseInBrowser("UI_Event_Variable_Category_General", "UI_Event_Variable_disease_noticed", false);
    Tap(QStringLiteral("DoClickOn"));
    Tap(QStringLiteral("ClickApply"));
    Select(QStringLiteral("4.a"));
    Tap(QStringLiteral("ClickEdit"));
    Tap(Text("UI_Event_Set_Variable"));
    Tap(QStringLiteral("ClickChangeTarget"));
    ChooseInBrowser("UI_Event_Variable_Category_Custom", "UI_Event_Variable_custom_global_variable_1", false);
    // Changes the operation to adding, which the written event shows as PLUS.
    Tap(QStringLiteral("ClickChange"));
    Tap(Text("UI_Event_Assign_Add"));
    Tap(QStringLiteral("ClickChangeVariable"));
    Tap(Text("UI_Event_Literal_Value"));
    Tap(Text("UI_Event_Type_Number"));
    Run(QStringLiteral("type 2"));
    Tap(QStringLiteral("ClickApply"));
    ASSERT_TRUE(Editor());
    // The if's empty first effect becomes a popup.
    Select(QStringLiteral("1.a"));
    Tap(QStringLiteral("ClickEdit"));
    Tap(Text("UI_Set_News_Popup"));
    ASSERT_EQ(TopName(), QStringLiteral("UIScenarioEditor_Event_Outcome_NewsTrigger_Window"));
    Tap(Text("UI_Enter_Text"));
    Run(QStringLiteral("type Flood"));
    // Return ends the text entry before OK is tapped.
    Run(QStringLiteral("key Return"));
    Tap(QStringLiteral("ClickedApply"));
    ASSERT_TRUE(Editor());

    const GameEvent& event = Event(2);
    ASSERT_TRUE(event.eventOutcomes && event.eventOutcomes->size() == 4);
    const std::vector<EventOutcome>& outcomes = *event.eventOutcomes;
    // The order in the event must be the order of the rows, since an else-if and an else refer to
    // the outcomes before them.
    EXPECT_EQ(outcomes[0].logicalOp, ELogicalOp::IF);
    EXPECT_EQ(outcomes[1].logicalOp, ELogicalOp::ELSEIF);
    EXPECT_EQ(outcomes[2].logicalOp, ELogicalOp::ELSE);
    EXPECT_EQ(outcomes[3].logicalOp, ELogicalOp::ALWAYS);
    ASSERT_TRUE(outcomes[0].diseaseCondition && outcomes[0].localCondition);
    EXPECT_EQ(
        outcomes[0].diseaseCondition->parameterConditions->front().parameterConditions->front().eventTrigger()->eventID,
        u"Harvest"_qs);
    const TechVal* techTrigger =
        outcomes[0].localCondition->parameterConditions->front().parameterConditions->front().techTrigger();
    ASSERT_TRUE(techTrigger);
    // The tap used the title, but the trigger must store the id, which does not depend on the
    // language.
    EXPECT_EQ(techTrigger->techID, tech->id->value);
    EXPECT_FALSE(techTrigger->triggered);
    ASSERT_TRUE(outcomes[0].popupTitle);
    EXPECT_EQ(outcomes[0].popupTitle->text, u"Flood"_qs);
    const QByteArray written = eventsxml::WriteEvent(event);
    // Looks for fragments only, so the check does not tie itself to the rest of the written event.
    for (const char* part : {R"(Field="apeColonyStatus" Comp="EQUALS")", R"(Val="APE_COLONY_ALIVE")",
                             R"(CombineOp="OR")", R"(Op="PLUS")", "customGlobalVariable1"})
        EXPECT_TRUE(written.contains(part)) << part << "\n" << written.toStdString();
    EXPECT_TRUE(written.contains(("Val=\"" + country->id->value + "\"").toUtf8())) << written.toStdString();
    const ParameterEffect* flag = nullptr;
    // Finds the effect by a part of its field name. The first letter is left out, so both
    // "noticed" and "Noticed" match, and if several matched, the last would win.
    for (const ParameterEffect& effect : *outcomes[1].localEffect->parameterEffects)
        flag = effect.fieldName && effect.fieldName->contains(u"oticed") ? &effect : flag;
    ASSERT_TRUE(flag) << written.toStdString();
    // Lowered first, so the spelling "True" passes as well.
    EXPECT_EQ(flag->val.value_or(QString()).toLower(), u"true"_qs);
    EXPECT_TRUE(Summaries().contains(Text("UI_Event_Summary_Popup").replace(u"{0}"_qs, u"Flood"_qs)));

    // What was written reads back as the same events, and opening it again changes nothing.
    const QString exported = scenario->eventsLab->Export();
    Tap(QStringLiteral("ClickBack"));
    // Replaces the events, so the references taken into the old one must not be used from here on.
    // What follows compares exported text only.
    scenario->eventsLab->Import(exported);
    EXPECT_EQ(scenario->eventsLab->Export(), exported);
    OpenEvent(2);
    // Visits both sections without an edit, so a panel that wrote back its own view of the event
    // on showing or closing would change the export.
    for (const char* section : {"UI_Event_Outcomes", "UI_Event_Global_Conditions"})
        ShowSection(section);
    Tap(QStringLiteral("ClickBack"));
    EXPECT_EQ(scenario->eventsLab->Export(), exported);
}

TEST_F(EventOverlays, ThePopupOverlayAppliesWhatItShowsAndCancellingMarksNothing) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    OpenEvent(0);
    ShowSection("UI_Event_Outcomes");
    Tap(QStringLiteral("ClickAdd")); // simple mode, no outcome yet: an always outcome at once
    // The outcome itself and its first effect, which is still empty.
    ASSERT_EQ(Editor()->Rows().size(), 2);
    // With an outcome present, the same button now opens the kind picker.
    Tap(QStringLiteral("ClickAdd"));
    Tap(Text("UI_Event_Add_Effect"));
    Tap(Text("UI_Set_News_Popup"));
    Tap(Text("UI_Enter_Text"));
    Run(QStringLiteral("type Drought"));
    Run(QStringLiteral("key Return"));
    // Off and on again: the title is shown, so it is what OK hands back.
    Tap(QStringLiteral("DoClickOff"));
    // Switching the title off hides its text but does not discard it, since switching it on again
    // must bring Drought back.
    EXPECT_FALSE(app->stage.Find(u"Drought"_qs));
    Tap(QStringLiteral("DoClickOn"));
    Tap(QStringLiteral("ClickedApply"));
    const EventOutcome& outcome = Event(0).eventOutcomes->front();
    ASSERT_TRUE(outcome.popupTitle);
    EXPECT_EQ(outcome.popupTitle->text, u"Drought"_qs);

    const QByteArray written = Record(0);
    // The popup applied above marked the scenario, so the flag is cleared before the cancelled
    // edit.
    scenario->isDirty = false;
    Select(QStringLiteral("1.a"));
    Tap(QStringLiteral("ClickEdit"));
    auto* news = qobject_cast<UIScenarioEditor_Event_Outcome_NewsTrigger_Window*>(Top());
    ASSERT_TRUE(news);
    Tap(QStringLiteral("DoClickOff"));
    Tap(QStringLiteral("ClickedClose"));
    EXPECT_FALSE(scenario->isDirty) << "opening, changing and cancelling mark nothing";
    EXPECT_EQ(Record(0), written);

    // The row is still selected after the cancel. Tapping it again would clear the selection, so
    // the edit starts right away.
    Tap(QStringLiteral("ClickEdit"));
    Tap(QStringLiteral("DoClickOff"));
    Tap(QStringLiteral("ClickedApply"));
    EXPECT_TRUE(scenario->isDirty);
    // The title object stays when it is switched off and only its text is emptied. The question
    // mark stands for a text that is not set at all, which would fail.
    EXPECT_EQ(Event(0).eventOutcomes->front().popupTitle->text.value_or(u"?"_qs), QString()) << "switched off";
}
TEST_F(EventOverlays, TheBlockLimitStopsAddingButNeverLoading) {
    OpenEvent(1);
    ShowSection("UI_Event_Global_Conditions");
    // The block and its two triggers share one row, so the number of rows says nothing about the
    // number of blocks that the limit counts.
    ASSERT_EQ(Editor()->RowCount(), 1);
    const QByteArray before = Record(1);
    Editor()->ShownPanel()->blockLimit = 1; // below the two blocks the event already has
    Tap(QStringLiteral("ClickAdd"));
    // An alert comes up instead of the kind picker, so the refusal happens before anything is
    // chosen.
    ASSERT_EQ(TopName(), QStringLiteral("SimpleAlertWindow"));
    Tap(QStringLiteral("ClickOk"));
    EXPECT_EQ(Record(1), before);
    // Going to the next event and back loads Riots anew, which must show it complete although it
    // is over the limit.
    Tap(QStringLiteral("ClickNext"));
    Tap(QStringLiteral("ClickPrevious"));
    EXPECT_EQ(Editor()->RowCount(), 1) << "shown whole again";
    EXPECT_EQ(Record(1), before);
    EXPECT_FALSE(scenario->isDirty);
}

TEST_F(EventOverlays, AnUploadedPictureNeverReplacesAnotherEventsPicture) {
    testenv::ExpectWarning(QStringLiteral("In-built texture not found"));
    QStringList names;
    for (const Qt::GlobalColor colour : {Qt::red, Qt::blue}) {
        // The red picture goes to Harvest and the blue one to Storm, two events that have no
        // outcomes yet.
        const int index = colour == Qt::red ? 0 : 2;
        OpenEvent(index);
        ShowSection("UI_Event_Outcomes");
        Tap(QStringLiteral("ClickAdd"));
        // The first tap creates the always outcome and only the second opens the kind picker.
        Tap(QStringLiteral("ClickAdd"));
        Tap(Text("UI_Event_Add_Effect"));
        Tap(Text("UI_Set_News_Popup"));
        auto* news = qobject_cast<UIScenarioEditor_Event_Outcome_NewsTrigger_Window*>(Top());
        ASSERT_TRUE(news);
        // What the picture widget does with the image the author picked.
        QImage picked(8, 8, QImage::Format_RGB32);
        picked.fill(colour);
        // Both rounds offer the same file name. The picture is set on the overlay's own data, so
        // it belongs to the event only after the OK below.
        news->Lab()->popupIcon->SetTexture(QStringLiteral("flood.png"), picked);
        Tap(QStringLiteral("ClickedApply"));
        names << Event(index).eventOutcomes->front().popupIcon.value_or(QString());
        // Back to the list, where OpenEvent looks for the next title.
        Tap(QStringLiteral("ClickBack"));
    }
    EXPECT_EQ(names[0], u"flood.png"_qs);
    EXPECT_NE(names[1], names[0]) << "the second upload takes a name of its own";
    // The images belong to the scenario and are found by name, so a reused name would give both
    // events the blue picture. One pixel is enough, because each picture is a single colour.
    EXPECT_EQ(scenario->images.Image(names[0]).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(scenario->images.Image(names[1]).pixelColor(0, 0), QColor(Qt::blue));
}
} // namespace
