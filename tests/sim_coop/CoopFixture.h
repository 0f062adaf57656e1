#pragma once
#include "model/ModelUtils.h"
#include "platform/Random.h"
#include "sim_coop/CoopCountry.h"
#include "sim_coop/CoopDisease.h"
#include "sim_coop/CoopHost.h"
#include "sim_coop/CoopLocalDisease.h"
#include "sim_coop/CoopPluginManager.h"
#include "sim_coop/CoopWorld.h"
#include "support/SeededDraws.h"

#include <gtest/gtest.h>

using testenv::SeededDraws;

/// A running co-operative game as the model sees it: the first disease is the local player's.
class TestCoopHost : public CoopHost {
public:
    TestCoopHost() : scope(*this) {}
    bool hasGame() const override { return true; }
    bool isCoopMPGame() const override { return true; }
    int Difficulty() const override { return difficulty; }
    Disease* localPlayerDisease() const override { return local; }
    void AddReplayEvent(const QString& kind, int, int, Disease*, const QString& text) override {
        replay.append(kind + ": " + text);
    }
    void AIEvolveTech(Disease*, Technology* tech) override { evolved.append(tech); }

    int difficulty = 0;
    Disease* local = nullptr;
    QStringList replay;
    QList<Technology*> evolved;

private:
    ModelHost::Scope scope;
};

/// How each of the two diseases behaves in a test game.
struct Strain {
    float infectiousness = 0;
    float lethality = 0;
    /// The pace of the cure once the disease is noticed: this many fortieths of the requirement a turn; 0 stops it.
    float cureSpeed = 0;
};

/// Four countries in a row, a million people each, and two diseases, starting at the two ends.
struct CoopGame {
    CoopGame(Strain first, Strain second) {
        const char* ids[] = {"west", "midwest", "mideast", "east"};
        for (const char* id : ids) {
            auto* c = static_cast<CoopCountry*>(world.AddCountry(std::make_unique<CoopCountry>()));
            c->id(QString::fromLatin1(id));
            c->name = QString::fromLatin1(id);
            c->originalPopulation(1000000);
            c->medicalBudget(5000);
            countries.push_back(c);
        }
        for (std::size_t i = 0; i + 1 < countries.size(); ++i) {
            countries[i]->AddNeighbour(countries[i + 1], 1.0f);
            countries[i + 1]->AddNeighbour(countries[i], 1.0f);
        }
        world.Start();
        for (const Strain& strain : {first, second}) {
            auto* d = static_cast<CoopDisease*>(world.AddDisease(std::make_unique<CoopDisease>()));
            d->name = diseases.empty() ? QStringLiteral("first") : QStringLiteral("second");
            d->diseaseType(EDiseaseType::BACTERIA);
            d->globalInfectiousnessMax(strain.infectiousness);
            d->globalLethalityMax(strain.lethality);
            d->researchInefficiencyMultiplier(strain.cureSpeed);
            d->Initialise();
            diseases.push_back(d);
        }
        host.local = diseases[0];
        CoopPluginManager::InitialisePluginCallbacks();
        world.StartSimulation();
        world.SetNexus(diseases[0], countries.front());
        world.SetNexus(diseases[1], countries.back());
    }
    ~CoopGame() { world.Clear(); }

    /// Runs turns until the game ends; the turn it ended on, or 0. `each` sees the world after every turn.
    template <typename Each>
    int Play(int turns, Each each) {
        for (int turn = 1; turn <= turns; ++turn) {
            world.GameUpdate();
            each();
            if (world.gameEnded) {
                return turn;
            }
        }
        return 0;
    }
    int Play(int turns) {
        return Play(turns, [] {});
    }

    TestCoopHost host;
    CoopWorld world;
    std::vector<CoopCountry*> countries;
    std::vector<CoopDisease*> diseases;
};
