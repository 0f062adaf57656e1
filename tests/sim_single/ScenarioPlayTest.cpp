/*
 * Takes a scenario from the editor to the end of a played game: it is built and saved as a
 * document, its files are read back as text, and a world made from them runs turn by turn. The one
 * event it carries turns a mild disease into a deadly one, which shows that events survive the
 * trip and act on the native record. Master data must be loaded before the scenario is made, and
 * the host, the random sources and the callbacks are in place before the disease is imported.
 */
#include "document/DocumentFixture.h"
#include "document/labs/EventsLab.h"
#include "document/storage/MasterData.h"
#include "events/GameEvent.h"
#include "model/DataImporter.h"
#include "platform/Random.h"
#include "sim_single/SPPluginManager.h"
#include "sim_single/SinglePlayerGame.h"
#include "support/TestEnvironment.h"

namespace {
/// From the fifth turn on, the event makes the disease spread fast and kill.
GameEvent Outbreak() {
    GameEvent event;
    event.name = QStringLiteral("Outbreak");
    event.limit = 1;
    ParameterCondition turn;
    turn.target = EReflectionTarget::DISEASE;
    turn.fieldName = QStringLiteral("turnNumber");
    turn.comparison = EComparison::GREATER_THAN;
    turn.val = QStringLiteral("4");
    // emplace() creates the optional condition and returns it, so its list can be filled in the
    // same statement.
    event.diseaseCondition.emplace().parameterConditions = std::vector{turn};
    EventOutcome outcome;
    outcome.logicalOp = ELogicalOp::ALWAYS;
    std::vector<ParameterEffect> effects;
    for (auto [field, value] : {std::pair{"globalInfectiousness", "2.5"}, {"globalLethality", "0.5"}}) {
        ParameterEffect effect;
        effect.target = EReflectionTarget::DISEASE;
        effect.fieldName = QLatin1String(field);
        // SET replaces the old value instead of adjusting it, so the test can later expect exactly
        // 2.5 whatever the disease started with.
        effect.op = EOperator::SET;
        effect.val = QLatin1String(value);
        effects.push_back(effect);
    }
    outcome.diseaseEffect.emplace().parameterEffects = effects;
    event.eventOutcomes = std::vector{outcome};
    return event;
}

QString Text(const QString& folder, const char* name) {
    // A file that cannot be read gives an empty text, not an error, so the checks after the import
    // have to catch it. The name is appended as it is, so the folder must end with a separator.
    return QString::fromUtf8(files::Read(folder + QLatin1String(name)).value_or(QByteArray()));
}
} // namespace

class ScenarioPlayTest : public doctest::DocumentTest {};

TEST_F(ScenarioPlayTest, AScenarioSavedByTheEditorIsImportedAndPlayedToItsEnd) {
    // The game orders the countries by a list of its own, which a scenario does not carry.
    testenv::ExpectWarning("countryorder.txt not found");
    QString error;
    ASSERT_TRUE(masterdata::LoadAll(nullptr, &error)) << error.toStdString();
    auto scenario = std::make_shared<CustomScenario>();
    scenario->OnCreate();
    scenario->SetFilename(QStringLiteral("Played"), false);
    scenario->ToggleLab(Lab::Type::DiseaseLab);
    scenario->SetDiseaseType(DiseaseType::BACTERIA);
    scenario->ToggleLab(Lab::Type::WorldLab);
    scenario->ToggleLab(Lab::Type::EventsLab);
    // The lab's list owns the event, which gets a plain pointer back to its scenario.
    scenario->eventsLab->events.push_back(std::make_unique<CustomEventData>(scenario.get()));
    scenario->eventsLab->events.back()->SetEvent(Outbreak());
    ASSERT_TRUE(scenario->Save());
    const QString folder = scenario->GetMyStoragePath();

    SinglePlayerHost host;
    // Both random sources get a fixed seed, because the outcome expected below depends on the
    // draws.
    SeededDraws draws(3);
    randomness::Seed(3);
    SPWorld world;
    World::Initialise(&world, nullptr, Text(folder, "countries.txt"), Text(folder, "routes.txt"), QString());
    // This also guards the first() call below, which needs a list that is not empty.
    ASSERT_GT(world.countries.size(), 10);
    SPPluginManager::InitialisePluginCallbacks();
    Disease* disease =
        world.AddDisease(DataImporter::ImportDisease(GameType::Custom, Text(folder, "disease.txt"), false, nullptr));
    ASSERT_NE(dynamic_cast<SPDisease*>(disease), nullptr);
    EXPECT_FALSE(disease->technologies.isEmpty());
    world.LoadEvents(Text(folder, "events.txt"), EEventDiseaseType::CUSTOM, false, std::nullopt);
    world.SetNexus(disease, world.countries.first());
    world.StartSimulation();

    int turn = 0;
    // The world goes on updating after the game is decided, until its countdown reaches 0. The cap
    // of 500 turns keeps a game that never ends from hanging the test.
    while (!(world.gameEnded && world.turnsUntilGameEnd == 0) && turn < 500) {
        ++turn;
        world.GameUpdate();
        world.EventUpdate();
        // The test drives the world itself instead of using Play, so it has to land the vehicles
        // on each turn too.
        SinglePlayerGame::LandVehicles(world);
    }
    ASSERT_TRUE(world.gameEnded) << "still running after " << turn << " turns";
    // The turn condition stays true after turn 4, so a count of 1 shows that the event's limit
    // holds.
    EXPECT_EQ(world.firedEvents["Outbreak"][0], 1);
    EXPECT_EQ(disease->globalInfectiousness(), 2.5f);
    // Most of the world dies before the cure reaches the last infected, and the game is lost.
    EXPECT_TRUE(disease->cureFlag());
    EXPECT_FALSE(world.gameWon);
    EXPECT_EQ(disease->totalInfected(), 0);
    std::int64_t dead = 0;
    for (Country* c : world.countries) {
        dead += c->deadPopulation();
    }
    EXPECT_GT(dead, world.totalPopulation / 2);
}
