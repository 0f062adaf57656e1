/*
 * Drives the events lab through its whole cycle: events are created, edited through their
 * properties, written as XML, loaded again, copied and renamed. Each test starts from a scenario
 * with the lab switched on and its dirty flag cleared, so a later true value comes from the test's
 * own edits. Most checks compare the exported text or the saved folder, because that shows both
 * that a change arrived and that nothing else moved. The default event categories, kept by a
 * second lab inside this one, are tested here too.
 */
#include "document/labs/EventsLab.h"
#include "DocumentFixture.h"
#include "document/labs/EventVariable.h"
#include "document/labs/ScenarioData.h"
#include "events/EventsXml.h"
#include "support/TestEnvironment.h"

#include <QRegularExpression>

using namespace doctest;

namespace {
class EventsLabTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        scenario = std::make_shared<CustomScenario>();
        scenario->OnCreate();
        scenario->SetFilename("Events", false);
        // Toggling creates the lab, so the pointer can only be fetched after this. It belongs to
        // the scenario and is valid only while the scenario keeps its lab.
        scenario->ToggleLab(Lab::Type::EventsLab);
        lab = scenario->eventsLab.get();
        scenario->isDirty = false;
    }

    // An event whose first outcome is an IF with a custom popup and a news line.
    static GameEvent Sample(const QString& name) {
        // Sets fields of several kinds, so that a round trip has something to lose: numbers, a
        // type condition, optional texts and a nested list. The quotes, ampersand and angle
        // brackets need escaping in XML, and the umlaut shows whether the encoding survives.
        GameEvent event;
        event.name = name;
        event.limit = 3;
        event.recentEventCounter = 4;
        event.typeCondition = TypeCondition{};
        event.typeCondition->Add(DiseaseType::VIRUS);
        EventOutcome outcome;
        outcome.logicalOp = ELogicalOp::IF;
        outcome.popupIcon = QStringLiteral("popup.png");
        outcome.popupTitle = ParameterisedString();
        outcome.popupTitle->text = QStringLiteral("Alarm: \"now\" & <here>");
        // newsMessages and eventOutcomes are optional lists, so each must be given a value with
        // emplace before anything can be pushed into it.
        outcome.newsMessages.emplace();
        outcome.newsMessages->push_back(ParameterisedString());
        outcome.newsMessages->back().text = QStringLiteral("Schlagzeile ü");
        event.eventOutcomes.emplace();
        event.eventOutcomes->push_back(outcome);
        return event;
    }

    std::shared_ptr<CustomScenario> scenario;
    EventsLab* lab = nullptr;
};
} // namespace

TEST_F(EventsLabTest, ANewEventFollowsTheScenarioAndItsHandlersKeepTheRecordCurrent) {
    // With no disease type chosen in the scenario, a new event is not left without types: it gets
    // 12, in the record and in the property alike.
    scenario->scenarioData->diseaseType->values = {};
    CustomEventData* fresh = lab->AddNewEvent();
    EXPECT_TRUE(scenario->isDirty);
    EXPECT_EQ(fresh->customEvent().typeCondition->types.size(), 12u);
    EXPECT_EQ(fresh->availableDiseases->values.size(), 12u);
    EXPECT_TRUE(fresh->isSimpleMode());

    // Each SetValue goes through a property, and the following check reads the event record. This
    // guards the handlers that copy one to the other; without them an edit would show on screen
    // but not be saved.
    fresh->FindProperty<IntegerProperty>("recentEventCounter")->SetValue(2);
    EXPECT_EQ(fresh->customEvent().recentEventCounter, 2);
    // The property and the record use different names for this number: timesEventCanTrigger is
    // stored as limit, and -1 passes through unchanged.
    fresh->FindProperty<IntegerProperty>("timesEventCanTrigger")->SetValue(-1);
    EXPECT_EQ(fresh->customEvent().limit, -1);
    fresh->title->SetValue(QStringLiteral("Outbreak"));
    EXPECT_EQ(fresh->customEvent().name, "Outbreak");
    fresh->availableDiseases->SetValue(std::vector{DiseaseType::PRION});
    EXPECT_EQ(fresh->customEvent().typeCondition->types, std::vector{DiseaseType::PRION});
    fresh->advancedEditing->SetValue(true);
    // Advanced editing is a one-way switch: once it is turned on, the property is disabled and
    // cannot be used to turn it off.
    EXPECT_FALSE(fresh->advancedEditing->IsEnabled());

    scenario->scenarioData->diseaseType->values = {DiseaseType::FUNGUS};
    // Now the scenario has one type, so the new event takes just FUNGUS instead of the 12 it took
    // above.
    EXPECT_EQ(lab->AddNewEvent()->customEvent().typeCondition->types, std::vector{DiseaseType::FUNGUS});
}

TEST_F(EventsLabTest, EventsSaveLoadAndCopyWhole) {
    // Adding to the list directly and calling SetEvent bypass AddNewEvent, so the scenario stays
    // unmodified. Loading relies on the same: a freshly read scenario must not look edited.
    lab->events.push_back(std::make_unique<CustomEventData>(scenario.get()));
    lab->events.back()->SetEvent(Sample("Twin"));
    lab->events.push_back(std::make_unique<CustomEventData>(scenario.get()));
    lab->events.back()->SetEvent(Sample("Twin"));
    EXPECT_FALSE(scenario->isDirty);
    EXPECT_FALSE(lab->events.front()->isSimpleMode());
    // Names need not be unique. With two events called Twin the lookup returns the later one.
    EXPECT_EQ(lab->FindEventById("Twin"), lab->events.back().get());

    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    // The texture has the file name that Sample gives as popupIcon, and must turn up in the saved
    // folder under it.
    lab->AddNewsTexture(red, "popup.png");
    ASSERT_TRUE(scenario->Save());
    const auto saved = Snapshot(Scenarios() + "Events");
    EXPECT_TRUE(saved.contains("popup.png"));
    // The nine default categories are written in their fixed order, joined by commas without
    // spaces. The newline in the pattern proves that nothing follows the last one.
    EXPECT_TRUE(
        saved.value("scenario.txt")
            .contains(" scen_default_events:general_narrative,news,tutorial,cure,nature,human,disease,transmission,"
                      "symptom_combos\n"));

    auto loaded = CustomScenario::Load(Scenarios() + "Events");
    ASSERT_TRUE(loaded && loaded->LoadFull());
    EXPECT_FALSE(loaded->isDirty);
    ASSERT_EQ(loaded->eventsLab->events.size(), 2u);
    // Refers to the event object itself, not to its slot in the list, so it stays valid when
    // DuplicateEvent below adds an entry and the vector moves its pointers.
    const auto& first = *loaded->eventsLab->events.front();
    EXPECT_EQ(first.customEvent().limit, 3);
    EXPECT_EQ(first.FindProperty<IntegerProperty>("timesEventCanTrigger")->value, 3);
    EXPECT_FALSE(first.isSimpleMode());
    EXPECT_EQ(first.customEvent().eventOutcomes->front().popupTitle->text, "Alarm: \"now\" & <here>");
    ASSERT_TRUE(loaded->Save());
    // Saving what was just loaded must give the same files byte for byte. Anything lost or
    // reformatted on reading would show up here, even in fields that no check above names.
    EXPECT_EQ(Snapshot(Scenarios() + "Events"), saved);

    // A copy carries the whole event under a new name.
    CustomEventData* copy = loaded->eventsLab->DuplicateEvent(*loaded->eventsLab->events.front());
    EXPECT_TRUE(loaded->isDirty);
    EXPECT_NE(copy->customEvent().name, "Twin");
    // The title property has to follow the new name, or the editor and the saved event would
    // disagree.
    EXPECT_EQ(copy->title->value, copy->customEvent().name.value_or(""));
    ASSERT_EQ(copy->customEvent().eventOutcomes->size(), 1u);
    EXPECT_EQ(copy->customEvent().eventOutcomes->front().newsMessages->front().text, "Schlagzeile ü");
    // Changing the copy and then reading the original shows that the outcomes are copied deeply
    // and not shared.
    copy->customEvent().eventOutcomes->front().popupTitle->text = QStringLiteral("changed");
    EXPECT_EQ(first.customEvent().eventOutcomes->front().popupTitle->text, "Alarm: \"now\" & <here>");
}

TEST_F(EventsLabTest, OldValuesThatTheGameCannotActOnAreReadAsTheAuthorMeantThem) {
    // The three variables differ in where they may be used, and the conversion depends on it:
    // create is for outcomes only and takes no expression, shell is for conditions only, and cure
    // is for both. The field names in the XML are the camel-case forms of these members.
    EventVariableCatalogue::Load(QStringLiteral("variables:\n"
                                                " create:\n  variable:Custom_create_vampire\n  file:Country\n"
                                                "  include:1\n  outcome:1\n  appearance:bool\n"
                                                "  outcome_no_expression:1\n\n"
                                                " shell:\n  variable:nucleic_acid_flag\n  file:World\n  include:1\n"
                                                "  condition:1\n  appearance:bool\n\n"
                                                " cure:\n  variable:cure_flag\n  file:World\n  include:1\n"
                                                "  condition:1\n  outcome:1\n  appearance:bool\n"));
    // Beside each old value, what is kept: an explicit setting, and the same texts on variables that take them.
    lab->Import(QStringLiteral(R"(<Data><GameEvents><GameEvent Name="Bite"><Outcomes><Outcome LogicalOp="IF">
        <DiseaseCondition><Conditions>
          <Cond Target="DISEASE" Field="nucleicAcidFlag" Comp="EQUALS" Val="True" />
          <Cond CombineOp="OR"><Cond Target="DISEASE" Field="nucleicAcidFlag" Comp="NOT_EQUAL" Val="false" /></Cond>
          <Cond Target="DISEASE" Field="cureFlag" Comp="EQUALS" Val="True" />
        </Conditions></DiseaseCondition>
        <LocalEffect><Effects>
          <Effect Target="LOCALDISEASE" Field="CustomCreateVampire" Op="SET" Val="not set" />
          <Effect Target="LOCALDISEASE" Field="CustomCreateVampire" Op="SET" Val="False" />
          <Effect Target="DISEASE" Field="cureFlag" Op="SET" Val="not set" />
        </Effects></LocalEffect>
      </Outcome></Outcomes></GameEvent></GameEvents></Data>)"));
    const QString written = lab->Export();
    // Counts matches in the exported text. The [^>]* in the patterns skips further attributes but
    // cannot leave the element, so the operator and the value found belong to the same condition
    // or effect.
    const auto count = [&](const char* pattern) {
        return written.count(QRegularExpression(QString::fromUtf8(pattern)));
    };
    // On the condition-only flag, "True" is written as 1 and "false" as 0, in the nested condition
    // too. On cureFlag, which outcomes can set as well, "True" stays as it was.
    EXPECT_EQ(count(R"(Field="nucleicAcidFlag" Comp="EQUALS"[^>]* Val="1")"), 1) << written.toStdString();
    EXPECT_EQ(count(R"(Field="nucleicAcidFlag" Comp="NOT_EQUAL"[^>]* Val="0")"), 1);
    EXPECT_EQ(count(R"(Field="cureFlag" Comp="EQUALS"[^>]* Val="True")"), 1);
    // "not set" on the outcome-only variable is read as "True", while an explicit "False" is kept.
    // On cureFlag the same "not set" is left alone.
    EXPECT_EQ(count(R"(Field="CustomCreateVampire" Op="SET"[^>]* Val="True")"), 1);
    EXPECT_EQ(count(R"(Field="CustomCreateVampire" Op="SET"[^>]* Val="False")"), 1);
    EXPECT_EQ(count(R"(Field="cureFlag" Op="SET"[^>]* Val="not set")"), 1);
    // The catalogue is static and outlives the test, so it is emptied to keep these entries out of
    // the tests that follow.
    EventVariableCatalogue::Load(QString());
}

TEST_F(EventsLabTest, AnUnreadableEventsFileFailsTheLoadAndStaysOnDisk) {
    // Saving first gives a complete scenario folder, so that the events file cut short on the next
    // line is the only thing wrong with it.
    ASSERT_TRUE(scenario->Save());
    Write(Scenarios() + "Events/events.txt", "<Data><GameEvents><GameEvent");
    testenv::ExpectWarning("Error importing xml");
    testenv::ExpectWarning("cannot read the scenario");
    auto loaded = CustomScenario::Load(Scenarios() + "Events");
    // Load succeeds all the same, and the damage surfaces only in LoadFull. The caller must check
    // both results.
    ASSERT_TRUE(loaded);
    QString error;
    EXPECT_FALSE(loaded->LoadFull(&error));
    // No empty lab is left behind after the failure. An empty lab could be saved over the file and
    // wipe out the events that the author might still recover.
    EXPECT_FALSE(loaded->eventsLab);
    EXPECT_EQ(Read(Scenarios() + "Events/events.txt"), "<Data><GameEvents><GameEvent");
}

TEST_F(EventsLabTest, DefaultEventCategories) {
    auto& defaults = *lab->defaultEventsData;
    EXPECT_EQ(defaults.currentDefaultEvents.size(), 9);
    EXPECT_EQ(scenario->GetLab(Lab::Type::DefaultEvents), &defaults);
    auto* tutorial = defaults.FindProperty<ToggleProperty>("tutorial");
    tutorial->SetValue(true); // already on: listed once
    tutorial->SetValue(false);
    tutorial->SetValue(true);
    EXPECT_TRUE(scenario->isDirty);
    // Switching a category off removes it and switching it on again appends it, so tutorial moves
    // from third place to last. The list keeps the order of switching, not the default order.
    EXPECT_EQ(defaults.GetCurrentDefaultEvents(),
              "general_narrative,news,cure,nature,human,disease,transmission,symptom_combos,tutorial");

    // The trailing comma must not produce an empty third category. Init then takes both the list
    // and the toggles from this text, so cure is on and tutorial is off.
    scenario->scenarioData->FindProperty<TextProperty>("scen_default_events")->ImportValue("news,cure,");
    DefaultEventsData fromFile;
    fromFile.Init(scenario.get());
    EXPECT_EQ(fromFile.currentDefaultEvents, QStringList({"news", "cure"}));
    EXPECT_TRUE(fromFile.FindProperty<ToggleProperty>("cure")->value);
    EXPECT_FALSE(fromFile.FindProperty<ToggleProperty>("tutorial")->value);
    // An empty text means that no category is on; it does not bring back the defaults.
    fromFile.PopulateDefaultEvents("");
    EXPECT_EQ(fromFile.GetCurrentDefaultEvents(), "");
}

// An event is known to the others by its name alone, wherever a condition or an effect's value asks about it.
TEST_F(EventsLabTest, ARenameReachesEveryReferenceToTheEventAndNoOther) {
    // Each block of conditions made from this names other once and others once. The longer name is
    // a decoy that would be damaged by a rename working on prefixes or plain substrings.
    const QString fired =
        QStringLiteral(R"(<Cond MapOp="SELF" SumOp="SELF"><EventVal isTriggered="true" event="%1" /></Cond>)");
    const QString parameter = QStringLiteral(
        R"(<Parameter MapOp="SELF" SumOp="SELF"><EventVal isTriggered="false" event="other" /></Parameter>)");
    const QString conditions = u"<Conditions>"_qs + fired.arg(u"other"_qs) + fired.arg(u"others"_qs) + u"</Conditions>";
    const QString lists = u"<EventsNotFired><Event>other</Event></EventsNotFired><EventsFired><Event>others</Event>"
                          u"<Event>other</Event></EventsFired>"_qs;
    // Puts a reference in each kind of place: the three conditions of the event, the condition of
    // an outcome, the fired and not-fired lists, and the parameters of an effect and of the effect
    // nested in it.
    lab->Import(u"<Data><GameEvents><GameEvent Name=\"gate\"><DiseaseCondition>"_qs + conditions + lists +
                u"</DiseaseCondition><CountryCondition>"_qs + conditions + u"</CountryCondition><LocalCondition>" +
                conditions +
                u"</LocalCondition><Outcomes><Outcome><LocalEffect><Effects><Effect Field=\"a\">"
                u"" +
                parameter + u"<Effect Field=\"b\">" + parameter + u"</Effect></Effect></Effects></LocalEffect>" +
                u"<DiseaseCondition>" + conditions + lists + u"</DiseaseCondition></Outcome></Outcomes></GameEvent>" +
                u"<GameEvent Name=\"other\" /></GameEvents></Data>");
    ASSERT_EQ(lab->events.size(), 2u);
    // Counting in the export rather than in the input shows that the import kept every reference
    // before the rename is tried.
    const QString before = lab->Export();
    const int references = before.count(u"event=\"other\""_qs) + before.count(u"<Event>other</Event>"_qs);
    // The four condition blocks give one reference each, the two copies of the lists give two
    // each, and the two parameters one each: 4 + 4 + 2 = 10.
    ASSERT_EQ(references, 10);

    // The rename goes through the title property, as an edit would, and its handler has to update
    // the other events.
    lab->events[1]->title->SetValue(QStringLiteral("other2"));
    const QString after = lab->Export();
    EXPECT_EQ(after.count(u"event=\"other2\""_qs) + after.count(u"<Event>other2</Event>"_qs), references)
        << after.toStdString();
    EXPECT_EQ(after.count(u"\"other\""_qs) + after.count(u">other<"_qs), 0);
    EXPECT_EQ(after.count(u"others"_qs), before.count(u"others"_qs)) << "a name that merely begins alike stays";
    // Nothing else of the file changes.
    QString expected = before;
    // The closing quote or tag in each pattern spares others. The third replacement covers the
    // event's own name, which is not among the ten references.
    expected.replace(u"event=\"other\""_qs, u"event=\"other2\""_qs)
        .replace(u"<Event>other</Event>"_qs, u"<Event>other2</Event>"_qs)
        .replace(u"Name=\"other\""_qs, u"Name=\"other2\""_qs);
    EXPECT_EQ(after, expected);
}
