#pragma once
#include "model/LocalDisease.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/Technology.h"
#include "platform/Random.h"
#include "sim_versus/MPAIController.h"
#include "sim_versus/MPCountry.h"
#include "sim_versus/MPDisease.h"
#include "sim_versus/MPLocalDisease.h"
#include "sim_versus/MPPluginManager.h"
#include "sim_versus/MPWorld.h"
#include "sim_versus/VersusLibrary.h"
#include "support/SeededDraws.h"
#include "support/TestEnvironment.h"

namespace versus_test {
/// The model's seeded draws, and the platform's generator seeded alike, which the computer player draws from.
struct SeededDraws : testenv::SeededDraws {
    explicit SeededDraws(unsigned seed) : testenv::SeededDraws(seed) { randomness::Seed(seed); }
};

/// A game against the computer that records its replay lines; the computer's evolutions go through here.
class AIGameHost : public ModelHost {
public:
    AIGameHost() : scope(*this) {}
    bool hasGame() const override { return true; }
    bool isMultiplayerGame() const override { return true; }
    bool isAIGame() const override { return true; }
    bool isReplayActive() const override { return replaying; }
    GameType gameType() const override { return GameType::VersusMP; }
    void AddReplayEvent(const QString&, int turn, int eventTurn, Disease*, const QString& text) override {
        replay.append(QStringLiteral("%1/%2 %3").arg(turn).arg(eventTurn).arg(text));
    }
    void SendEvoPoints(Disease*, int, int, bool) override {}
    void AIEvolveTech(Disease* disease, Technology* tech) override { disease->EvolveTech(*tech, false); }
    Disease* localPlayerDisease() const override { return local; }
    /// The main game's managers are placeholders: what the model asks of them is recorded.
    void NotImplemented(const QString& operation) override { placeholders << operation; }

    QStringList replay, placeholders;
    Disease* local = nullptr;
    bool replaying = false;

private:
    Scope scope;
};

/// Four countries of a million people: west and middle share a border, west flies to east and middle sails to south.
/// The first disease starts in west, the computer's in south.
struct VersusGame {
    struct Rates {
        float infectiousness, lethality, cureSpeed;
    };
    VersusGame(Rates first, Rates second, bool seedNexus = true) {
        for (const char* id : {"west", "middle", "east", "south"}) {
            auto* c = static_cast<MPCountry*>(world.AddCountry(std::make_unique<MPCountry>()));
            c->id(QString::fromLatin1(id));
            c->name = QString::fromLatin1(id);
            c->originalPopulation(1000000);
            c->medicalBudget(5000);
            c->Initialise();
            countries.push_back(c);
        }
        world.totalPopulation = 4000000;
        countries[0]->AddNeighbour(countries[1], 1.0f);
        countries[1]->AddNeighbour(countries[0], 1.0f);
        Route(countries[0]->airRoutes, countries[0], countries[2]);
        Route(countries[1]->seaRoutes, countries[1], countries[3]);
        world.Start();
        const Rates rates[] = {first, second};
        for (int i = 0; i < 2; ++i) {
            auto* d = static_cast<MPDisease*>(world.AddDisease(std::make_unique<MPDisease>()));
            d->name = i == 0 ? QStringLiteral("red") : QStringLiteral("blue");
            d->diseaseType(i == 0 ? EDiseaseType::BACTERIA : EDiseaseType::VIRUS);
            d->globalInfectiousnessMax(rates[i].infectiousness);
            d->globalLethalityMax(rates[i].lethality);
            d->researchInefficiencyMultiplier(rates[i].cureSpeed);
            for (const char* id : {"air_1", "water_1", "cough_1", "nausea_1"}) {
                auto tech = std::make_shared<Technology>();
                tech->id = tech->name = QString::fromLatin1(id);
                tech->cost = -4; // a price of 4
                tech->changeToOtherInfectiousness = 0.1f;
                d->technologies.append(tech);
            }
            diseases.push_back(d);
        }
        MPPluginManager::InitialisePluginCallbacks();
        world.StartSimulation();
        if (seedNexus) {
            world.SetNexus(diseases[0], countries[0]);
            world.SetNexus(diseases[1], countries[3]);
        }
    }
    ~VersusGame() { world.Clear(); }

    static void Route(QList<std::shared_ptr<TravelRoute>>& routes, Country* from, Country* to) {
        auto route = std::make_shared<TravelRoute>(0.5f);
        route->source = from;
        route->destination = to;
        routes.append(route);
    }

    /// Runs turns, landing every vehicle and letting the computer think, until the game ends: the turn it ended
    /// on, or 0.
    int Play(int turns) {
        for (int turn = 1; turn <= turns; ++turn) {
            world.GameUpdate();
            const QList<std::shared_ptr<Vehicle>> vehicles = world.GetVehicles();
            world.ClearVehicles();
            for (const std::shared_ptr<Vehicle>& v : vehicles) {
                if (v->destination != nullptr) {
                    v->destination->VehicleArrived(*v, 0);
                    arrivals.push_back(v->destination);
                }
            }
            ai.AIUpdate();
            if (world.gameEnded) {
                return turn;
            }
        }
        return 0;
    }
    std::int64_t Score(int i) const { return diseases[i]->totalInfected() + diseases[i]->totalDead(); }

    AIGameHost host;
    MPWorld world;
    MPAIController ai;
    std::vector<MPCountry*> countries;
    std::vector<MPDisease*> diseases;
    std::vector<Country*> arrivals;
};
} // namespace versus_test
