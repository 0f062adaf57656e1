/*
 * Saves a scenario from the editor's labs and checks what the game's importers and event manager
 * make of the files. The fixture builds a scenario named "Edited" with three labs on; each test
 * edits it, calls Save and only then reads the files through File. The first test compares
 * imported settings, disease, world, government actions and abilities with the values set,
 * including those whose form changes on the way. The second goes further and runs a saved event in
 * a world with two diseases, where each disease must meet the conditions for itself.
 */
#include "document/DocumentFixture.h"
#include "document/labs/ActiveAbilitiesLab.h"
#include "document/labs/DiseaseLab.h"
#include "document/labs/EventsLab.h"
#include "document/labs/GovActionsLab.h"
#include "document/labs/ScenarioData.h"
#include "document/labs/Tech.h"
#include "document/labs/WorldLab.h"
#include "document/properties/ToggleProperty.h"
#include "events/GameEventManager.h"
#include "model/DataImporter.h"
#include "model/GovernmentAction.h"
#include "model/MasterDataOnce.h"
#include "model/Records.h"
#include "model/ScenarioInformation.h"
#include "model/Technology.h"
#include "model/TestModel.h"
#include "support/TestEnvironment.h"

using namespace doctest;

namespace {
// Values go in as text, whatever the property's type. A missing id fails the test but returns from
// this helper only, so the test continues with that value unchanged.
void Set(PropertyRecord& record, const char* id, const QString& value) {
    Property* property = record.FindPropertyById(QString::fromLatin1(id));
    ASSERT_TRUE(property) << id;
    property->SetValue(value);
}

// A switch as the author flips it, whatever text its file uses.
void Toggle(PropertyRecord& record, const char* id, bool on) {
    auto* toggle = record.FindProperty<ToggleProperty>(QString::fromLatin1(id));
    ASSERT_TRUE(toggle) << id;
    // Takes a bool, so the property picks the text to store. That matters for "cant_devolve",
    // where on means the opposite of what the id suggests.
    toggle->SetValue(on);
}

// The editor saves a scenario with values of every kind changed; the game's readers, which share no code with the
// labs, take the folder back.
class EditorScenario : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        ASSERT_TRUE(MasterDataOnce());
        scenario = std::make_shared<CustomScenario>();
        scenario->OnCreate();
        // The folder name File reads from; the two must agree.
        scenario->SetFilename("Edited", false);
        // The events lab is left off here, and the test that needs it switches it on itself.
        for (auto type : {Lab::Type::DiseaseLab, Lab::Type::WorldLab, Lab::Type::GovActionsLab})
            scenario->ToggleLab(type);
        scenario->SetDiseaseType(DiseaseType::GREVIK);
    }
    QString File(const QString& name) { return QString::fromUtf8(Read(Scenarios() + "Edited/" + name)); }

    std::shared_ptr<CustomScenario> scenario;
};
} // namespace

TEST_F(EditorScenario, TheGamesReadersTakeBackEveryKindOfValue) {
    auto& settings = *scenario->scenarioData;
    // The colon belongs to the value. Here and in the tech's name below it must come back whole,
    // not be taken for a separator.
    Set(settings, "scen_title", "Dawn: outbreak");
    Set(settings, "scen_description", "First line\nSecond # not a comment");
    Toggle(settings, "scen_nexus_toggle", true);
    Set(settings, "scen_nexus", "usa");
    Set(settings, "scen_nexus_pop_infected", "10"); // a share of the nexus
    Set(settings, "scen_score_multiplier", "1.5");
    Toggle(settings, "scen_event_restriction", true);
    Toggle(settings, "scen_cheats", false);
    Toggle(settings, "scen_start_date_toggle", true);
    Set(settings, "scen_start_date", "638000000000000000");
    Toggle(settings, "scen_difficulty_toggle", true);
    Set(settings, "scen_difficulty", "brutal");

    auto& disease = *scenario->diseaseLab;
    Set(disease, "mutation", "0.5");
    Set(disease, "global_land_rate", "0.75");
    Tech& tech = *disease.transmissions.front();
    Set(tech, "name", "Spit: far");
    Set(tech, "cost", "12");
    Set(tech, "grid_position", "7");
    Toggle(tech, "cant_devolve", true); // "may be de-evolved: yes"
    Set(tech, "change_to_infectiousness", "3.25");
    Set(tech, "tech_hex_type", "GREVIK");
    Set(tech, "tech_requirement_or", "water_1,air_2");
    Set(tech, "unlock_aa", "reanimate");

    auto& world = *scenario->worldLab;
    CountryData& usa = *world.FindCountryById("usa");
    Set(usa, "name", "States");
    // Too large for 32 bits, so it comes back intact only if writer and reader both keep the
    // population in 64 bits.
    Set(usa, "original_population", "123456789012");
    Set(usa, "medical_budget", "7000");
    Set(usa, "importance", "2.5");
    Set(usa, "wealthy", "0");
    Set(usa, "poverty", "1");
    AirRoute& flight = *world.GetAirRoutes(usa).front();
    // Four days between flights should come back as a frequency of 1 / 4 = 0.25.
    world.SetDays(flight, 4);
    // Route ends may be the master countries: they meet the lab's by id.
    const QString flightTo = (flight.country1->id->value == u"usa" ? flight.country2 : flight.country1)->id->value;

    GovAction& action = *scenario->govActionsLab->GetLabCore(GovAction::SubGroupType::STANDARD)->govActions.front();
    Set(action, "action_name", "Masks");
    Set(action, "condition_random", "0.4");
    Set(action, "condition_has_airport", "1");
    Toggle(action, "news_flag", true);
    Set(action, "news_priority", "4");
    // Found by id in the scenario's abilities lab; the same word is set as the tech's "unlock_aa"
    // above and names the imported ability further down.
    ActiveAbilityData& ability =
        *ActiveAbilitiesLab::GetActiveAbilityById(scenario->activeAbilitiesLab.get(), "reanimate");
    Set(ability, "aa_cost", "33");
    Set(ability, "aa_title", "Rise again");

    // Nothing has been written until here. The importers below read from disk, so an edit placed
    // after this line would not reach them.
    ASSERT_TRUE(scenario->Save());

    // Two settings are the editor's alone.
    testenv::ExpectWarning("in ScenarioInformation for: 'scenPrivateEmail'");
    // Announced before the import that raises them, as is the warning about the country order
    // further down.
    testenv::ExpectWarning("in ScenarioInformation for: 'scenPublicEmail'");
    const auto info = DataImporter::ImportScenarioInformation(File("scenario.txt"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->scenTitle, "Dawn: outbreak");
    // The line break survives, while the "#", the text after it and the space before it are gone.
    EXPECT_EQ(info->scenDescription, "First line\nSecond"); // cut at the "#"
    EXPECT_EQ(info->scenNexus, "usa");
    // Ten percent of 335,000,000. The population this test gives usa, 123456789012, plays no part
    // in it.
    EXPECT_EQ(info->scenNexusPopInfected, 33500000); // the share arrives as people
    EXPECT_EQ(info->scenScoreMultiplier, 1.5f);
    EXPECT_TRUE(info->scenEventRestriction);
    // Read back as text, unlike the event restriction, so the switch shows as "0" and not as
    // false.
    EXPECT_EQ(info->scenCheats, "0");
    EXPECT_EQ(info->scenStartDate, 638000000000000000);
    EXPECT_EQ(info->scenDifficulty, "brutal");
    EXPECT_EQ(info->GetDiseaseTypes(), QSet<EDiseaseType>{EDiseaseType::GREVIK});

    // Declared before the disease, so it is destroyed after it.
    TestWorld game;
    std::unique_ptr<Disease> d;
    {
        // The block limits the factory's lifetime to this one import.
        TestDiseaseFactory factory;
        d = DataImporter::ImportDisease(GameType::Custom, File("disease.txt"), true, nullptr);
    }
    ASSERT_TRUE(d);
    EXPECT_EQ(d->mutation(), 0.5f);
    EXPECT_EQ(d->globalLandRate(), 0.75f);
    // The id was not edited, so the technology is still found by it although its name has changed.
    Technology* spit = d->GetTechnology(tech.id->value);
    ASSERT_TRUE(spit);
    EXPECT_EQ(spit->name, "Spit: far");
    EXPECT_EQ(spit->cost, -12);      // the game keeps costs negative
    EXPECT_FALSE(spit->cantDevolve); // the toggle says whether it may be de-evolved
    EXPECT_EQ(spit->gridPosition, 7);
    EXPECT_EQ(spit->changeToInfectiousness, 3.25f);
    EXPECT_EQ(spit->techHexType, EHexType::GREVIK);
    // The comma-separated text arrives as a list in the same order.
    EXPECT_EQ(spit->requiredTechOR, (QStringList{"water_1", "air_2"}));
    EXPECT_EQ(spit->unlockAa, "reanimate");

    testenv::ExpectWarning("countryorder.txt not found"); // the game ships its order apart
    SavedWorld played;
    DataImporter::ImportWorld(played, File("countries.txt"), File("routes.txt"), QString());
    Country* states = played.GetCountry("usa");
    ASSERT_TRUE(states);
    // No country may be lost or doubled on the way, not just the one edited.
    EXPECT_EQ(played.countries.size(), qsizetype(world.countries.size()));
    EXPECT_EQ(states->name, "States");
    EXPECT_EQ(states->originalPopulation(), 123456789012);
    EXPECT_EQ(states->medicalBudget(), 7000.0f);
    EXPECT_EQ(states->importance(), 2.5f);
    EXPECT_FALSE(states->wealthy());
    EXPECT_TRUE(states->poverty());
    // Not set by this test: it shows that a value left alone is written out as well.
    EXPECT_TRUE(states->airport());
    // The route is listed at whichever end the file names first.
    Country* other = played.GetCountry(flightTo);
    ASSERT_TRUE(other);
    // Stays 0 if neither end lists the route, so a lost route fails the comparison below instead
    // of passing unnoticed.
    float rate = 0;
    for (const auto& [from, to] : {std::pair{states, other}, std::pair{other, states}})
        for (const auto& r : from->airRoutes)
            if (r->destination == to)
                rate = r->frequency;
    EXPECT_EQ(rate, 0.25f); // days arrive as a rate
    EXPECT_EQ(played.landRoutesMult, 11);

    const auto actions =
        DataImporter::ImportGovernmentActions(File("govactions_standard.txt"), EActionDiseaseType::STANDARD);
    ASSERT_FALSE(actions.isEmpty());
    // The first action in the file is taken to be the first of the lab's standard group, so this
    // also relies on the order surviving the save.
    const GovernmentAction& masks = *actions.front();
    EXPECT_EQ(masks.actionName, "Masks");
    // 0.4 has no exact binary form, so the comparison needs the float literal; against the double
    // 0.4 it would fail.
    EXPECT_EQ(masks.conditionRandom, 0.4f);
    EXPECT_EQ(masks.conditionHasAirport, 1);
    EXPECT_TRUE(masks.newsFlag);
    EXPECT_EQ(masks.newsPriority, 4);
    // These families were not edited, yet each must have a file of its own with at least one
    // action in it.
    for (const char* family : {"tolvan", "grevik", "fendor_flu", "vampire"})
        EXPECT_FALSE(DataImporter::ImportGovernmentActions(
                         File(QStringLiteral("govactions_") + QLatin1String(family) + ".txt"), EActionDiseaseType::ALL)
                         .isEmpty())
            << family;

    const auto abilities = DataImporter::ImportAbilities(File("aa.txt"));
    // Checked first because the two lines below go straight to the entry.
    ASSERT_TRUE(abilities.contains(EAbilityType::reanimate));
    EXPECT_EQ(abilities.at(EAbilityType::reanimate).aaCost, 33);
    EXPECT_EQ(abilities.at(EAbilityType::reanimate).aaTitle, "Rise again");
}

namespace {
// The value stays text whatever the field holds, and the field is named as the game names its
// member, not by an id from the editor's catalogue.
ParameterCondition Compare(const char* field, EComparison comparison, const char* value) {
    ParameterCondition condition;
    condition.fieldName = QString::fromLatin1(field);
    condition.comparison = comparison;
    condition.val = QString::fromLatin1(value);
    return condition;
}

// The counterpart for outcomes: the operator tells whether the value replaces the field or is
// added to it.
ParameterEffect Change(const char* field, EOperator op, const char* value) {
    ParameterEffect effect;
    effect.fieldName = QString::fromLatin1(field);
    effect.op = op;
    effect.val = QString::fromLatin1(value);
    return effect;
}
} // namespace

TEST_F(EditorScenario, AnEventSavedByTheEditorRunsInATwoDiseaseWorld) {
    // The event window writes conditions and outcomes straight into the lab's event; its settings are properties.
    scenario->ToggleLab(Lab::Type::EventsLab);
    CustomEventData& data = *scenario->eventsLab->AddNewEvent();
    data.title->SetValue(QStringLiteral("spread"));
    // One firing for each disease, not one in all: both flu and pox fire below, in different
    // updates.
    data.FindProperty<IntegerProperty>("timesEventCanTrigger")->SetValue(1);
    GameEvent& event = data.customEvent();
    event.diseaseCondition.emplace().parameterConditions =
        std::vector{Compare("globalInfectedPercent", EComparison::GREATER_THAN, "0.25")};
    // Keeps the event to one country, which is why peru must come through unchanged.
    event.countryCondition.emplace().parameterConditions = std::vector{Compare("id", EComparison::EQUALS, "chad")};
    EventOutcome rich;
    rich.logicalOp = ELogicalOp::IF;
    // Nested inside the outcome, this condition chooses between the branches; the event's own
    // conditions have already passed by then.
    rich.diseaseCondition.emplace().parameterConditions =
        std::vector{Compare("evoPoints", EComparison::GREATER_THAN_OR_EQUAL, "20")};
    rich.diseaseEffect.emplace().parameterEffects = std::vector{Change("evoPoints", EOperator::PLUS, "100")};
    EventOutcome poor;
    // Carries no condition and depends on standing directly after the IF outcome in the vector.
    poor.logicalOp = ELogicalOp::ELSE;
    poor.diseaseEffect.emplace().parameterEffects = std::vector{Change("globalLethality", EOperator::PLUS, "0.5")};
    poor.countryEffect.emplace().parameterEffects = std::vector{Change("publicOrder", EOperator::SET, "0.25")};
    poor.localEffect.emplace().parameterEffects = std::vector{Change("customLocalVariable1", EOperator::SET, "7")};
    poor.popupTitle = ParameterisedString(QStringLiteral("%s holds its breath"));
    // The parameter travels beside the text, so the title checked below still contains its "%s".
    poor.popupTitle->parameters.emplace().push_back(StringParameter(QStringLiteral("country.0.name"), std::nullopt));
    event.eventOutcomes = std::vector{rich, poor};
    ASSERT_TRUE(scenario->Save());

    RecordingModelHost host;
    TestWorld world;
    TestDisease* flu = world.Add("Flu");
    TestDisease* pox = world.Add("Pox");
    for (TestDisease* d : {flu, pox})
        d->diseaseType(EDiseaseType::GREVIK);
    // With peru added first, an event that simply took the first country would be caught.
    for (const char* id : {"peru", "chad"})
        world.AddTestCountry(id);
    QString error;
    ASSERT_TRUE(
        world.eventManager->LoadEvents(File("events.txt"), EEventDiseaseType::CUSTOM, false, std::nullopt, &error))
        << error.toStdString();

    // Above the 0.25 threshold, so the event fires for flu; its 5 points are below 20, which leads
    // to the ELSE branch.
    flu->globalInfectedPercent(0.5f);
    flu->evoPoints(5);
    pox->globalInfectedPercent(0.25f); // at the threshold, not above it
    pox->evoPoints(30);
    world.DoEventUpdate(0);
    Country* chad = world.GetCountry("chad");
    EXPECT_EQ(flu->globalLethality(), 0.5f); // the ELSE branch
    // Would be 105 if the IF branch had run as well.
    EXPECT_EQ(flu->evoPoints(), 5);
    EXPECT_EQ(chad->publicOrder(), 0.25f);
    EXPECT_EQ(world.GetCountry("peru")->publicOrder(), 0.0f);
    EXPECT_EQ(flu->GetLocalDisease(chad)->customLocalVariable1, 7.0f);
    ASSERT_EQ(world.popupMessages.size(), 1);
    EXPECT_EQ(world.popupMessages[0]->title->text, "%s holds its breath");
    EXPECT_EQ(world.popupMessages[0]->country(), chad);
    // Pox has the points for the IF branch, but the event did not fire for it, so it still has 30.
    EXPECT_EQ(pox->evoPoints(), 30);

    // Now above the threshold, with 30 points on hand: the IF branch adds 100 and gives 130.
    pox->globalInfectedPercent(0.5f);
    world.DoEventUpdate(1);
    EXPECT_EQ(pox->evoPoints(), 130);        // the IF branch
    // Flu still meets the conditions, so a second firing would have raised this to 1.
    EXPECT_EQ(flu->globalLethality(), 0.5f); // its one firing is used up
    // Two firings in all: flu's in the first update and pox's in the second.
    EXPECT_EQ(world.firedEvents["spread"], (std::map<int, int>{{0, 1}, {1, 1}}));
    // The IF branch has no popup, so the one from the first update remains the only one.
    EXPECT_EQ(world.popupMessages.size(), 1);
}
