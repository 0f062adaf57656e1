/*
 * Drives the event editor through taps and typed text, then compares what its windows show with
 * what the scenario's events lab holds, writes out or saves to disk. The fixture brings the app to
 * the list of events with a known set imported; a test picks an event there by its title, moves
 * between the sections of the editor and reads the result from the editor, the stage or the
 * written records. Where a test imports events with other titles, it opens the list window again
 * before it taps one. One test also loads the saved file into the game's event manager to see the
 * events play.
 */
#include "account/User.h"
#include "document/CustomScenario.h"
#include "document/labs/EventsLab.h"
#include "document/properties/ValueProperties.h"
#include "editor/lists/UIScenarioEditor_ItemList_Window.h"
#include "event_editor/syntax/AuthoredEvents.h"
#include "event_editor/windows/UIScenarioEditor_EventCore_Window.h"
#include "events/EventsXml.h"
#include "events/GameEventManager.h"
#include "model/TestModel.h"
#include "screens/ScreensTest.h"
#include "shell/Quillmere.h"
#include "shell/text/CLocalisationManager.h"

#include <QFile>
#include <QRegularExpression>

namespace {
using EventCore = UIScenarioEditor_EventCore_Window;

// Shared start and helpers. The helpers that use ASSERT leave only themselves when it fails, not
// the test that called them, so the first failure in a log is the one to read.
struct EventWindow : ScreensTest {
    CustomScenario* scenario = nullptr;

    // A failed ASSERT in here keeps the test body from running, so tests may use `scenario` and
    // its events lab without checking them again.
    void SetUp() override {
        ScreensTest::SetUp();
        // Each step is found on the page that the step before it opened, so the order is fixed.
        for (const char* step : {"ClickCreate", "ClickCreateNew", "ClickDiseaseLab", "ClickEventsLab"})
            Tap(QString::fromUtf8(step));
        // A plain pointer that owns nothing and does not follow a later change of the current
        // scenario; a test that swaps the scenario has to go on with its own pointer.
        scenario = Quillmere::instance->CurrentScenario().get();
        ASSERT_TRUE(scenario && scenario->eventsLab);
        scenario->eventsLab->Import(QString::fromUtf8(authoredEventsXml));
        // Cleared after the import, so that a set flag in a test can only come from what the test
        // did.
        scenario->isDirty = false;
        // Opened once the events are in place, so that the list has the imported titles to tap.
        app->stage.Manager().OpenWindowByName(QStringLiteral("UIScenarioEditor_EventsList_Window"), {}, 1);
        ASSERT_TRUE(app->stage.Settle());
        ASSERT_EQ(TopName(), QStringLiteral("UIScenarioEditor_EventsList_Window"));
    }

    // Null whenever the window on top is of another kind, so ASSERT_TRUE(Editor()) also checks
    // that the editor did open or come back.
    EventCore* Editor() { return qobject_cast<EventCore*>(Top()); }
    // Every event's record as events.txt holds it.
    QList<QByteArray> Records() {
        // One entry per event in stored order, so a test can tell which event an edit touched:
        // entry 0 may differ while mid(1) must not.
        QList<QByteArray> records;
        for (const auto& event : scenario->eventsLab->events)
            records << eventsxml::WriteEvent(event->customEvent());
        return records;
    }
    // Needs the list of events on top. The index is the stored position, but the tap goes by
    // title, so it cannot choose between two events that share one.
    void OpenEvent(int index) {
        Tap(scenario->eventsLab->events[std::size_t(index)]->title->value);
        Tap(QStringLiteral("ClickEdit"));
        ASSERT_TRUE(Editor());
    }
    // Takes the text's tag, not the text, so that it finds the section in whichever language is
    // active.
    void ShowSection(const char* tag) { Tap(CLocalisationManager::GetText(QString::fromUtf8(tag))); }
    // Types `to` over the field of the shown section that holds `from`, and leaves the field with Tab.
    void TypeOver(const QString& from, const QString& to) {
        // The loop does not stop at a match, so if several fields hold the same text the last one
        // is taken. Callers pass a text that only the wanted field holds.
        QQuickItem* field = nullptr;
        for (QQuickItem* item : app->stage.Controls())
            if (Stage::IsField(item) && item->property("text").toString() == from)
                field = item;
        ASSERT_TRUE(field) << from.toStdString();
        app->stage.Tap(field);
        QTextStream out(stdout);
        ASSERT_TRUE(app->Run(u"type "_qs + to, out));
        // Leaving the field is what hands the text over: the tests read the event's new values
        // right after this, with no other button pressed.
        Key(Qt::Key_Tab);
    }
    // In the open event's general settings: types a new title over `from`.
    void Retitle(const QString& from, const QString& to) {
        // The title field is in this section, so the helper works from whichever section is shown,
        // and leaves the general settings open.
        ShowSection("UI_Event_General_Settings");
        TypeOver(from, to);
    }
    // What the fields of the shown section draw, in page order.
    QStringList FieldTexts() {
        QStringList texts;
        for (QQuickItem* item : app->stage.Controls())
            if (Stage::IsField(item))
                texts << Stage::Shown(item);
        return texts;
    }
};

TEST_F(EventWindow, VisitingEverySectionOfEveryEventChangesNothing) {
    // Taken before the first event is opened. The records compare event by event, and the export
    // below compares the lab's whole text as well.
    const QList<QByteArray> before = Records();
    const QString exported = scenario->eventsLab->Export();
    for (int i = 0; i < int(before.size()); ++i) {
        OpenEvent(i);
        EXPECT_EQ(Editor()->Title(), scenario->eventsLab->events[std::size_t(i)]->title->value);
        // Ends on the general settings, so that section too is entered from another one and not
        // just seen on arrival.
        for (const char* section : {"UI_Event_Global_Conditions", "UI_Event_Local_Conditions", "UI_Event_Outcomes",
                                    "UI_Event_Advanced_Title", "UI_Event_General_Settings"})
            ShowSection(section);
        // Going back is part of the visit: a write made on leaving the window would show up in the
        // checks after the loop.
        Tap(QStringLiteral("ClickBack"));
        auto* list = qobject_cast<UIScenarioEditor_ItemList_Window*>(Top());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->SelectedRow(), i) << "the list comes back with the event chosen";
    }
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(scenario->eventsLab->Export(), exported);
    // Catches what equal records would hide: an edit that writes the same value but still marks
    // the scenario as changed.
    EXPECT_FALSE(scenario->isDirty);
}

// What the blocks cannot show stays as a row of its own, in the author's language and the catalogue's names.
TEST_F(EventWindow, KeptRowsReadInTheAuthorsLanguage) {
    QString xml = QString::fromUtf8(authoredEventsXml);
    // Gives the first kept row a field that the catalogue has a name for. The outcomes below show
    // the other case: population and dnaPoints appear there under their raw field names.
    xml.replace(QStringLiteral(R"(Field="dnaPoints" Comp="LESS_THAN" MapOp="ALL_OTHER")"),
                QStringLiteral(R"(Field="globalAirRate" Comp="LESS_THAN" MapOp="ALL_OTHER")"));
    scenario->eventsLab->Import(xml);
    // Switched before the event is opened, so the rows are made in German from the start.
    CLocalisationManager::SetActiveLanguage(QStringLiteral("German"));
    const QString air = CLocalisationManager::GetText(QStringLiteral("UI_Event_Variable_global_air_rate"));
    // Picks the rows flagged as kept and leaves out those of ordinary blocks, so the lists below
    // are complete: an extra or missing kept row fails too.
    auto kept = [&] {
        QStringList shown;
        for (const QVariant& row : Editor()->Rows())
            if (row.toMap()[u"kept"_qs].toBool())
                shown << row.toMap()[u"summary"_qs].toString();
        return shown;
    };
    OpenEvent(0);
    ShowSection("UI_Event_Global_Conditions");
    EXPECT_EQ(kept(), (QStringList{air + u" ist kleiner als 3 (für jede andere Krankheit, über alle Krankheiten "
                                         u"summiert)"_qs,
                                   u"nicht (Eingetreten: Gamma)"_qs}));
    ShowSection("UI_Event_Outcomes");
    EXPECT_EQ(kept(),
              (QStringList{u"population auf 10 setzen"_qs, u"dnaPoints um 1 erhöhen (für jede Krankheit)"_qs,
                           u"per Zufall, Gewicht 2"_qs, u"per Zufall, Gewicht 5"_qs, u"sonst"_qs, u"sonst wenn"_qs}));
}

// The screen's title is the event's own, in the one form the item pages use, from opening through a rename.
TEST_F(EventWindow, TheTitleIsTheEventsOwnBeforeAndAfterARename) {
    // Collects the plain texts of the page. Items with an operation are skipped, since they act on
    // a tap.
    const auto shownTexts = [this] {
        QStringList texts;
        for (QQuickItem* item : app->stage.Controls())
            if (item->property("operation").toString().isEmpty())
                texts << item->property("shownText").toString();
        return texts;
    };
    OpenEvent(0);
    // Held by address, not by position: a rename may move the event within the list, after which
    // front() could be another one.
    const CustomEventData* renamed = scenario->eventsLab->events.front().get();
    const QString before = renamed->title->value;
    EXPECT_TRUE(shownTexts().contains(before));
    Retitle(before, QStringLiteral("Harbour Spores"));
    ASSERT_EQ(renamed->title->value, QStringLiteral("Harbour Spores"));
    // The new title may stand on the page alone, but not behind a prefix that ends in a dash.
    for (const QString& text : shownTexts())
        EXPECT_FALSE(text.contains(QStringLiteral(" - Harbour Spores"))) << text.toStdString();
    EXPECT_EQ(Editor()->Title(), QStringLiteral("Harbour Spores"));
}

// Events know each other by name, and the game plays them in their stored order: a rename carries the triggers
// that name the event along and puts it where its new title sorts, so that a later save without a change writes
// the same file.
TEST_F(EventWindow, ARenameCarriesItsTriggersAlongAndASaveWithoutAChangeWritesTheSameFile) {
    // The gate waits for "other" to have fired, while "other" names itself in a trigger that wants
    // it not fired. Renaming "other" therefore has to change one reference in another event and
    // one in the event being edited.
    scenario->eventsLab->Import(QStringLiteral(R"xml(<Data><GameEvents>
<GameEvent Name="gate" Limit="1" ResetRecentEventCounter="false" Editable="EDITABLE"><DiseaseCondition><Conditions>
<Cond CombineOp="AND" MapOp="SELF" SumOp="SELF"><Cond MapOp="SELF" SumOp="SELF"><EventVal isTriggered="true" event="other" /></Cond></Cond>
</Conditions></DiseaseCondition><Outcomes /></GameEvent>
<GameEvent Name="other" Limit="1" RecentEventCounter="5000" Editable="EDITABLE"><DiseaseCondition><Conditions>
<Cond CombineOp="AND" MapOp="SELF" SumOp="SELF"><Cond MapOp="SELF" SumOp="SELF"><EventVal isTriggered="false" event="other" /></Cond></Cond>
</Conditions></DiseaseCondition><Outcomes /></GameEvent>
</GameEvents></Data>)xml"));
    // The list opened by the fixture was made for the earlier events, so it is opened anew for
    // these two.
    app->stage.Manager().OpenWindowByName(QStringLiteral("UIScenarioEditor_EventsList_Window"), {}, 1);
    ASSERT_TRUE(app->stage.Settle());
    const auto rename = [this](const QString& from, const QString& to) {
        Tap(from);
        Tap(QStringLiteral("ClickEdit"));
        ASSERT_TRUE(Editor());
        Retitle(from, to);
        // The text is a pattern with two slots, here filled as place 1 of 2. The event was second
        // as "other"; as "early" it sorts before "gate".
        EXPECT_EQ(Editor()->EventPosition(), CLocalisationManager::GetText(QStringLiteral("UI_Event_Position"))
                                                 .replace(u"{0}"_qs, u"1"_qs)
                                                 .replace(u"{1}"_qs, u"2"_qs))
            << "the renamed event sorts first, and the window follows it there";
        Tap(QStringLiteral("ClickBack"));
    };
    // Saves under a fixed name and returns the file's bytes. If the file cannot be opened the
    // result is empty, which then fails the checks for the expected triggers.
    const auto saved = [this] {
        scenario->metaData.filename = QStringLiteral("Renamed");
        EXPECT_TRUE(User::me().SaveScenario(Quillmere::instance->CurrentScenario()).ok);
        QFile file(scenario->GetMyStoragePath() + u"/events.txt"_qs);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    rename(QStringLiteral("other"), QStringLiteral("early"));
    const QByteArray first = saved();
    EXPECT_TRUE(first.contains(R"(<EventVal isTriggered="true" event="early" />)")) << first.toStdString();
    // The renamed event's own trigger too, though its blocks were open while it was renamed.
    EXPECT_TRUE(first.contains(R"(<EventVal isTriggered="false" event="early" />)")) << first.toStdString();
    // Neither trigger may still carry the old name, which after the rename belongs to no event.
    EXPECT_FALSE(first.contains(R"(event="other")")) << first.toStdString();
    EXPECT_LT(first.indexOf(R"(Name="early")"), first.indexOf(R"(Name="gate")")) << "the stored order follows titles";

    // The gate's window reads the new name, and the game lets the gate through once the renamed event has fired
    // (which never fires of itself there: the game's counter stays below its threshold).
    Tap(QStringLiteral("gate"));
    // The editor is opened afresh on the gate, so its row is built from the trigger as the rename
    // left it.
    Tap(QStringLiteral("ClickEdit"));
    ShowSection("UI_Event_Global_Conditions");
    ASSERT_EQ(Editor()->Rows().size(), 1);
    EXPECT_EQ(Editor()->Rows().front().toMap()[u"summary"_qs].toString(),
              CLocalisationManager::GetText(QStringLiteral("UI_Event_Summary_Fired")).replace(u"{0}"_qs, u"early"_qs));
    Tap(QStringLiteral("ClickBack"));
    // Two runs that differ only in the counter of "early": without it the gate must stay shut,
    // with it the gate must fire once. The first run shows that the second passes because of the
    // trigger.
    for (const bool fired : {false, true}) {
        // Host and world are new in each pass, so no counter from the first pass reaches the
        // second.
        RecordingModelHost host;
        TestWorld world;
        TestDisease* flu = world.Add(QStringLiteral("Flu"));
        if (fired)
            world.firedEvents[QStringLiteral("early")][flu->id()] = 1;
        // Loads the saved bytes and not the lab's own events, so the file itself is put to the
        // test.
        ASSERT_TRUE(
            world.eventManager->LoadEvents(QString::fromUtf8(first), EEventDiseaseType::CUSTOM, false, std::nullopt));
        world.DoEventUpdate(0);
        EXPECT_EQ(world.firedEvents.count(QStringLiteral("gate")), fired ? 1u : 0u) << "early fired: " << fired;
    }

    // Read again from the folder, listed, left and saved without a change: the same bytes.
    ASSERT_TRUE(scenario->LoadFull());
    app->stage.Manager().OpenWindowByName(QStringLiteral("UIScenarioEditor_EventsList_Window"), {}, 1);
    ASSERT_TRUE(app->stage.Settle());
    Tap(QStringLiteral("ClickBack"));
    // Repeats the save after a full read from disk; a difference in order, spacing or default
    // values between reading and writing would show here.
    EXPECT_EQ(saved(), first);
}

// The game keeps both as whole numbers and fires an event whose limit is 0 once, as with 1: such text is not taken,
// and each field shows what the event then holds.
TEST_F(EventWindow, TimesItCanFireAndQuietTimeTakeOnlyWholeNumbers) {
    OpenEvent(0);
    ShowSection("UI_Event_Advanced_Title");
    // A reference into the lab's own event, so each check below reads the value as it is after the
    // latest typing.
    const GameEvent& event = scenario->eventsLab->events.front()->customEvent();
    ASSERT_EQ(event.limit, 1);
    ASSERT_EQ(event.recentEventCounter, 0);
    struct Case {
        const char* over;
        const char* typed;
        int limit;
        int quiet;
    };
    // The rows build on each other, as one event stays open throughout. The limit goes 1, 1, 1, 3,
    // -1: "2.5" and "0" are refused, "3" and "-1" are taken. The quiet time then refuses "2.5" and
    // takes "12". The text typed over also selects the field, so the two fields must never hold
    // the same number.
    const Case cases[] = {{"1", "2.5", 1, 0}, {"1", "0", 1, 0},    {"1", "3", 3, 0},
                          {"3", "-1", -1, 0}, {"0", "2.5", -1, 0}, {"0", "12", -1, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " over " + c.over);
        TypeOver(QString::fromUtf8(c.over), QString::fromUtf8(c.typed));
        EXPECT_EQ(event.limit, c.limit);
        EXPECT_EQ(event.recentEventCounter, c.quiet);
        // The quiet time comes first on the page, then the limit. A refused text must also be gone
        // from the field, not just from the event.
        EXPECT_EQ(FieldTexts(), (QStringList{QString::number(c.quiet), QString::number(c.limit)}));
    }
}

// Two events of one name would share the game's fired counter, and a trigger on the name would mean both. The
// game tells names apart by letter case.
TEST_F(EventWindow, ARenameOntoANameAnotherEventHoldsIsRefusedWithTheNamesHint) {
    const QList<QByteArray> before = Records();
    OpenEvent(0);
    Retitle(QStringLiteral("Alpha outbreak"), QStringLiteral("Beta wave"));
    EXPECT_EQ(TopName(), QStringLiteral("CompInfoWindow"));
    EXPECT_TRUE(app->stage.Find(CLocalisationManager::GetText(QStringLiteral("Help_Event_Name"))));
    Tap(QStringLiteral("ClickClose"));
    // Compared once the hint is closed, so neither the refusal nor the closing may have written
    // anything.
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(Editor()->Title(), QStringLiteral("Alpha outbreak"));

    // Starts from the old title again, which also shows that the field went back to it: typing
    // needs a field that holds exactly that text. The new name differs from "Beta wave" in one
    // letter's case and is accepted.
    Retitle(QStringLiteral("Alpha outbreak"), QStringLiteral("beta wave"));
    EXPECT_EQ(Editor()->Title(), QStringLiteral("beta wave"));
}

// Triggers and the game's fired counters go by name: each name the list makes for an event skips to the next number
// no event holds.
TEST_F(EventWindow, EveryNameTheListMakesIsHeldByNoOtherEvent) {
    // DrawNumber is shared by the whole program. The destructor puts the old function back however
    // the test ends, including when an ASSERT returns early.
    const struct Pin {
        std::function<int(int)> was = EventsLab::DrawNumber;
        ~Pin() { EventsLab::DrawNumber = was; }
    } pin;
    const auto made = [](int number) {
        return CLocalisationManager::GetText(QStringLiteral("UI_New_Event")).replace(u"%s"_qs, QString::number(number));
    };
    struct Case {
        const char* button;
        int drawn;
        QStringList held;
        QString expected;
    };
    // With 7 drawn and 7 and 8 held, the name gets 9. With the highest number drawn and held, the
    // search wraps round to 0 and does not go past the end.
    const Case cases[] = {
        {"ClickAddNewEvent", 7, {made(7), made(8)}, made(9)},
        {"ClickAddNewEvent", EventsLab::madeNumbers - 1, {made(EventsLab::madeNumbers - 1)}, made(0)},
        // The copy's own new name goes past 7, and the number added to it past 7 as well.
        {"ClickDuplicateEvent", 7, {made(7), made(8) + u"7"_qs}, made(8) + u"8"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(QString::fromUtf8(c.button) + u" over " + c.held.join(u", ")).toStdString());
        // Replaces the random draw with the case's own number and ignores the bound it is given,
        // so the outcome of each search is known beforehand.
        EventsLab::DrawNumber = [&c](int) { return c.drawn; };
        QString xml = QStringLiteral(R"(<Data><GameEvents><GameEvent Name="Alpha" Limit="1" Editable="EDITABLE" />)");
        for (const QString& name : c.held)
            xml += uR"(<GameEvent Name=")"_qs + name + uR"(" Limit="1" Editable="EDITABLE" />)"_qs;
        scenario->eventsLab->Import(xml + u"</GameEvents></Data>"_qs);
        app->stage.Manager().OpenWindowByName(QStringLiteral("UIScenarioEditor_EventsList_Window"), {}, 1);
        ASSERT_TRUE(app->stage.Settle());
        Tap(QStringLiteral("Alpha"));
        Tap(QString::fromUtf8(c.button));
        // The names are then read from the saved file, so the check covers what is written and not
        // just what the list shows.
        scenario->metaData.filename = QStringLiteral("Named");
        ASSERT_TRUE(User::me().SaveScenario(Quillmere::instance->CurrentScenario()).ok);
        QFile file(scenario->GetMyStoragePath() + u"/events.txt"_qs);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList names;
        for (const auto& match :
             QRegularExpression(uR"re( Name="([^"]*)")re"_qs).globalMatch(QString::fromUtf8(file.readAll())))
            names << match.captured(1);
        QStringList expected = QStringList{u"Alpha"_qs} + c.held + QStringList{c.expected};
        // Sorted because only the set of names matters here, not where the new event lands.
        // Sorting keeps duplicates, so a name made twice would still fail.
        names.sort();
        expected.sort();
        EXPECT_EQ(names, expected);
    }
}

// A file from elsewhere may hold two events of one name: it opens as it is and says so, and when one is renamed,
// the triggers on the name stay with the one that keeps it.
TEST_F(EventWindow, TwoEventsOfOneNameOpenAsTheyAreUntilOneIsRenamed) {
    // The twins differ in their limit, 1 and 2, so their records can be told apart although their
    // names cannot.
    scenario->eventsLab->Import(QStringLiteral(R"xml(<Data><GameEvents>
<GameEvent Name="gate" Limit="1" Editable="EDITABLE"><DiseaseCondition><EventsFired><Event>twin</Event></EventsFired>
</DiseaseCondition><Outcomes /></GameEvent>
<GameEvent Name="twin" Limit="1" Editable="EDITABLE"><Outcomes /></GameEvent>
<GameEvent Name="twin" Limit="2" Editable="EDITABLE"><Outcomes /></GameEvent>
</GameEvents></Data>)xml"));
    const QList<QByteArray> before = Records();
    const QString shared = CLocalisationManager::GetText(QStringLiteral("UI_Event_Name_Shared"));
    app->stage.Manager().OpenWindowByName(QStringLiteral("UIScenarioEditor_EventsList_Window"), {}, 1);
    ASSERT_TRUE(app->stage.Settle());
    OpenEvent(0);
    EXPECT_TRUE(Editor()->NameNotice().isEmpty());
    // Reached with the next button, since a tap on the title could not say which twin is meant.
    // The number serves only as the message of a failure.
    for (int twin : {1, 2}) {
        Tap(QStringLiteral("ClickNext"));
        EXPECT_EQ(Editor()->NameNotice(), shared);
        const QQuickItem* notice = app->stage.Find(shared);
        EXPECT_TRUE(notice && notice->isVisible()) << twin;
    }
    EXPECT_EQ(Records(), before);

    // The second twin is the one open after the loop. Its new name ends the clash for both, so the
    // notice has to go from this event now and from the other one below.
    Retitle(QStringLiteral("twin"), QStringLiteral("single"));
    EXPECT_TRUE(Editor()->NameNotice().isEmpty());
    const QByteArray gate = eventsxml::WriteEvent(scenario->eventsLab->FindEventById(u"gate"_qs)->customEvent());
    EXPECT_TRUE(gate.contains("<Event>twin</Event>")) << gate.toStdString();
    // "single" sorts between "gate" and "twin", so the next event is the twin that kept its name.
    Tap(QStringLiteral("ClickNext"));
    EXPECT_EQ(Editor()->Title(), QStringLiteral("twin"));
    EXPECT_TRUE(Editor()->NameNotice().isEmpty());
}

// What an event from a file holds and no block shows is named on the page where it would be; the page does not
// say that there are no conditions.
TEST_F(EventWindow, ConditionsNoBlockShowsAreNamedOnTheirPage) {
    struct Case {
        const char* condition;
        QStringList global, local;
    };
    // The second case holds an empty list of technologies, which is still named. In the last one
    // the global chance of 0 in 4 is not named but the local chance of 3 in 9 is, so the global
    // page counts as empty.
    const Case cases[] = {
        {R"(<DiseaseCondition><EventsNotFired><Event>x</Event></EventsNotFired></DiseaseCondition>)",
         {u"UI_Event_Kept_Events"_qs},
         {}},
        {R"(<DiseaseCondition><TechResearched /></DiseaseCondition>)", {u"UI_Event_Kept_Technologies"_qs}, {}},
        {R"(<DiseaseCondition RandomChance="1" RandomRoll="4"><TechResearched><Tech>cough</Tech></TechResearched>)"
         R"(</DiseaseCondition>)",
         {u"UI_Event_Kept_Technologies"_qs, u"UI_Event_Kept_Random"_qs},
         {}},
        {R"(<DiseaseCondition RandomChance="0" RandomRoll="4" /><LocalCondition RandomChance="3" RandomRoll="9" />)"
         R"(<CountryCondition><Conditions><Cond Field="id" Comp="EQUALS" Val="peru" /></Conditions></CountryCondition>)",
         {},
         {u"UI_Event_Kept_Country"_qs, u"UI_Event_Kept_Random"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        scenario->eventsLab->Import(uR"(<Data><GameEvents><GameEvent Name="kept" Limit="1">)"_qs +
                                    QString::fromUtf8(c.condition) +
                                    u"<Outcomes /></GameEvent></GameEvents></Data>"_qs);
        app->stage.Manager().OpenWindowByName(QStringLiteral("UIScenarioEditor_EventsList_Window"), {}, 1);
        ASSERT_TRUE(app->stage.Settle());
        const QList<QByteArray> before = Records();
        OpenEvent(0);
        // Both pages are visited in each case, so a condition named on the wrong page fails as
        // well as one not named at all.
        for (const auto& [section, tags] :
             {std::pair{"UI_Event_Global_Conditions", c.global}, std::pair{"UI_Event_Local_Conditions", c.local}}) {
            ShowSection(section);
            const QString empty = CLocalisationManager::GetText(Editor()->SectionHelpTag());
            const QQuickItem* emptyShown = app->stage.Find(empty);
            // Works both ways: the text for an empty section must be visible when nothing is kept
            // there, and must not be when something is.
            EXPECT_EQ(emptyShown && emptyShown->isVisible(), tags.isEmpty()) << section;
            const QString note = Editor()->KeptNote();
            for (const QString& tag : tags)
                EXPECT_TRUE(note.contains(CLocalisationManager::GetText(tag))) << section << tag.toStdString();
            // One line break goes with each kind named, so two tags need two breaks and no tags
            // need none. This catches a kind that is named without being expected.
            EXPECT_EQ(note.count(u'\n'), tags.size()) << section;
            if (!tags.isEmpty()) {
                const QQuickItem* shown = app->stage.Find(note);
                EXPECT_TRUE(shown && shown->isVisible()) << section;
            }
        }
        Tap(QStringLiteral("ClickBack"));
        // Looking at the pages must not drop what they can only name.
        EXPECT_EQ(Records(), before);
    }
}

TEST_F(EventWindow, EachBlockEditIsWrittenAtOnceAndTouchesOnlyItsEvent) {
    const QList<QByteArray> before = Records();
    OpenEvent(0);
    ShowSection("UI_Event_Global_Conditions");
    ASSERT_TRUE(Editor()->IsConditionEditor());
    const int rows = int(Editor()->Rows().size());
    ASSERT_GE(rows, 3);
    EXPECT_FALSE(Editor()->CanMove()) << "nothing is selected on arrival";

    // Blocks are tapped by the number in front of them; "1." is the first one, row 0.
    Tap(QStringLiteral("1."));
    ASSERT_EQ(Editor()->SelectedRow(), 0);
    // A move that cannot happen must not count as an edit, so the flag is checked before the move
    // that can.
    Tap(QStringLiteral("ClickMoveUp"));
    EXPECT_FALSE(scenario->isDirty) << "the first block cannot move up";
    Tap(QStringLiteral("ClickMoveDown"));
    EXPECT_TRUE(scenario->isDirty);
    QList<QByteArray> after = Records();
    EXPECT_NE(after[0], before[0]) << "written without leaving the window";
    EXPECT_EQ(after.mid(1), before.mid(1));

    // No new tap on the block is needed: the selection moved down with it, so this move takes the
    // same block back up.
    Tap(QStringLiteral("ClickMoveUp"));
    EXPECT_EQ(Records(), before) << "moving back restores the record exactly";

    // Deleting asks first. Answering no must leave the record as it was and the block selected, as
    // the second try deletes without choosing it again.
    Tap(QStringLiteral("ClickDelete"));
    Tap(QStringLiteral("ClickNo"));
    EXPECT_EQ(Records(), before);
    Tap(QStringLiteral("ClickDelete"));
    Tap(QStringLiteral("ClickYes"));
    ASSERT_TRUE(Editor());
    // The deleted block's selection is not passed on to the block that takes its place, so a
    // second tap on delete cannot remove that one unasked.
    EXPECT_EQ(Editor()->SelectedRow(), -1);
    // Asks only for fewer rows, not for exactly one less.
    EXPECT_LT(int(Editor()->Rows().size()), rows);
    after = Records();
    EXPECT_NE(after[0], before[0]);
    EXPECT_EQ(after.mid(1), before.mid(1));
}
TEST_F(EventWindow, AScenarioSwappedUnderTheMenuIsShownAndTheOldOneIsLeftAlone) {
    OpenEvent(0);
    ShowSection("UI_Event_Global_Conditions");
    Tap(QStringLiteral("1."));
    // Gives the event a change before the copy is made, so the copy starts from the moved order.
    Tap(QStringLiteral("ClickMoveDown"));
    Tap(QStringLiteral("ClickMenu"));
    // What a Save As does: the scenario being edited is replaced by a copy read back from its files.
    auto copy = User::me().CreateNewScenario();
    // The lab is switched on before the import, which needs it to exist.
    copy->ToggleLab(Lab::Type::EventsLab);
    copy->eventsLab->Import(scenario->eventsLab->Export());
    copy->isDirty = false;
    // The baseline comes from the copy itself, so the later comparison sees only edits made after
    // the swap.
    const QString moved = copy->eventsLab->Export();
    // From here the checks go through `copy`, because the fixture's `scenario` still points to the
    // one that was replaced.
    Quillmere::instance->SetEditScenario(copy);
    Tap(QStringLiteral("ClickClose"));
    ASSERT_TRUE(Editor());
    // The row chosen before belongs to the replaced scenario, so the editor has to come back with
    // none selected, and the block is tapped anew.
    EXPECT_EQ(Editor()->SelectedRow(), -1);
    Tap(QStringLiteral("1."));
    Tap(QStringLiteral("ClickMoveDown"));
    EXPECT_TRUE(copy->isDirty) << "edits go to the scenario now being edited";
    EXPECT_NE(copy->eventsLab->Export(), moved);
    Tap(QStringLiteral("ClickBack"));
    EXPECT_EQ(TopName(), QStringLiteral("UIScenarioEditor_EventsList_Window"));
}
} // namespace
