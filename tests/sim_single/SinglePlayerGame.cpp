/*
 * Builds a small world of five countries with one disease in it and plays it turn by turn,
 * bringing every vehicle down at once. The constructor seeds the random source, adds the countries
 * and their links, starts the world, hands it the disease and only then opens the simulation at
 * the first country. Play runs the updates, lands the vehicles and compares People with
 * Population, which both walk the same list of countries. The world takes over the countries and
 * the disease; the pointers kept here merely refer to them.
 */
#include "sim_single/SinglePlayerGame.h"

#include "platform/Random.h"
#include "sim_single/SPPluginManager.h"

namespace {
struct Place {
    const char* id;
    std::int64_t people;
};
// The order counts: the constructor links the first three by land and picks isle and cape by their
// indices, 3 and 4.
constexpr Place places[] = {
    {"west", 1000000}, {"middle", 1000000}, {"east", 1000000}, {"isle", 500000}, {"cape", 500000}};

void Route(QList<std::shared_ptr<TravelRoute>>& routes, ::Country* from, ::Country* to, float frequency) {
    auto route = std::make_shared<TravelRoute>(frequency);
    route->source = from;
    route->destination = to;
    routes.append(route);
}
} // namespace

SinglePlayerGame::SinglePlayerGame(const GameSetup& setup) : draws(setup.seed) {
    host.type = setup.gameType;
    randomness::Seed(setup.seed);
    for (const Place& place : places) {
        auto* c = static_cast<SPCountry*>(world.AddCountry(std::make_unique<SPCountry>()));
        c->id(QString::fromLatin1(place.id));
        c->name = c->id();
        c->originalPopulation(place.people);
        c->apeOriginalPopulation(20000);
        c->medicalBudget(5000);
        c->importance(1);
        // The size is read before the country is appended, so west stands at x 0 and cape, the
        // fifth, at 40.
        c->initialSpawnPosition = Vec3{float(countries.size()) * 10, 5, 0};
        c->fortPosition = Vec3{float(countries.size()) * 10, 0, 0};
        countries.push_back(c);
    }
    // Links are added both ways for i of 0 and 1, so isle and cape get no land neighbour.
    for (int i = 0; i + 1 < 3; ++i) {
        countries[i]->AddNeighbour(countries[i + 1], 1.0f);
        countries[i + 1]->AddNeighbour(countries[i], 1.0f);
    }
    Route(countries[0]->airRoutes, countries[0], countries[3], 1.0f);
    Route(countries[2]->seaRoutes, countries[2], countries[4], 1.0f);
    world.Start();
    SPPluginManager::InitialisePluginCallbacks();

    auto made = std::make_unique<SPDisease>();
    made->name = QStringLiteral("Blight");
    made->diseaseType(setup.type);
    made->researchInefficiencyMultiplier(setup.research);
    disease = static_cast<SPDisease*>(world.AddDisease(std::move(made)));
    disease->globalInfectiousness(setup.infectiousness);
    disease->globalLethality(setup.lethality);
    disease->globalAirRate(0.3f);
    disease->globalSeaRate(0.3f);
    for (SPCountry* c : countries) {
        disease->GetLocalDisease(c);
    }
    host.local = disease;
    world.SetNexus(disease, countries[0]);
    world.StartSimulation();
}

SinglePlayerGame::~SinglePlayerGame() = default;

int SinglePlayerGame::Play(int turns, const std::function<void(int)>& eachTurn) {
    int ended = 0;
    for (int turn = 1; turn <= turns; ++turn) {
        world.GameUpdate();
        world.EventUpdate();
        LandVehicles();
        if (People() != Population()) {
            unbalancedTurns.push_back(turn);
        }
        if (eachTurn) {
            eachTurn(turn);
        }
        // Keeps the first ending turn, as the loop runs on while the closing turns count down.
        // Turns start at 1, which leaves 0 free to mean not ended.
        if (world.gameEnded && ended == 0) {
            ended = turn;
        }
        if (world.gameEnded && world.turnsUntilGameEnd == 0) {
            break;
        }
    }
    return ended;
}

void SinglePlayerGame::LandVehicles(World& world) {
    // Walks its own copy of the list, because the calls below can change the world's list. A
    // vehicle added meanwhile waits for the next landing.
    const QList<std::shared_ptr<Vehicle>> vehicles = world.GetVehicles();
    for (const auto& vehicle : vehicles) {
        if (vehicle->type == EVehicleType::Drone) {
            if (vehicle->destination != nullptr) {
                vehicle->destination->DroneAttack(vehicle->actingDisease, false, -1);
            }
            world.VehicleDisappeared(vehicle);
        } else if (vehicle->type == EVehicleType::TargetingDrone) {
            world.VehicleDisappeared(vehicle);
        } else {
            world.VehicleArrived(vehicle, -1);
        }
    }
}

std::int64_t SinglePlayerGame::People() const {
    std::int64_t sum = 0;
    for (SPCountry* c : countries) {
        const SPCountryData& d = c->mData;
        sum += disease->diseaseType() == EDiseaseType::FENDOR_FLU
                   ? d.healthyPopulationImmune + d.healthyPopulationSusceptible
                   : d.healthyPopulation;
        sum += d.deadPopulation;
        // The infected and the zombies are held per disease, not by the country, so they come from
        // its local disease.
        const SPLocalDiseaseData& ld = Local(d.id)->mData;
        sum += ld._controlledInfected + ld.zombie;
    }
    return sum;
}

std::int64_t SinglePlayerGame::Population() const {
    std::int64_t sum = 0;
    for (SPCountry* c : countries) {
        sum += c->mData.originalPopulation;
    }
    return sum;
}

SPCountry* SinglePlayerGame::Country(const char* id) const {
    for (SPCountry* c : countries) {
        if (qstrcmp(c->mData.id, id) == 0) {
            return c;
        }
    }
    return nullptr;
}

// The id must be one of the five places, as the country found is passed straight on.
SPLocalDisease* SinglePlayerGame::Local(const char* id) const {
    return static_cast<SPLocalDisease*>(disease->GetLocalDisease(Country(id)));
}
