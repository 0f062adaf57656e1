#pragma once
#include "model/ModelUtils.h"
#include "sim_single/SPCountry.h"
#include "sim_single/SPDisease.h"
#include "sim_single/SPLocalDisease.h"
#include "sim_single/SPWorld.h"
#include "sim_single/SinglePlayerHost.h"
#include "support/SeededDraws.h"

#include <functional>

using testenv::SeededDraws;

/// How a test game starts: the disease and its rates.
struct GameSetup {
    EDiseaseType type = EDiseaseType::BACTERIA;
    float infectiousness = 1.0f;
    float lethality = 0.2f;
    /// How fast the world researches the cure once it has noticed the disease: -1 never, 0 in 25 turns.
    float research = 0.0f;
    unsigned seed = 1;
    GameType gameType = GameType::Classic;
};

/// Five countries: west, middle and east in a row by land, an isle reached only by air from the west and a cape
/// reached only by sea from the east. The disease starts in the west. Each turn the game's vehicles land, and the
/// people of every country are counted.
class SinglePlayerGame {
public:
    explicit SinglePlayerGame(const GameSetup& setup);
    ~SinglePlayerGame();

    /// Runs turns until the game has ended and its closing turns are counted down, or `turns` have passed; the turn
    /// on which it ended, or 0. `eachTurn` runs after every turn.
    int Play(int turns, const std::function<void(int turn)>& eachTurn = {});
    /// Every vehicle reaches its destination; drones strike where they fly.
    void LandVehicles() { LandVehicles(world); }
    static void LandVehicles(World& world);
    /// People of all kinds, summed over the countries, against what the countries say they hold.
    std::int64_t People() const;
    std::int64_t Population() const;
    SPCountry* Country(const char* id) const;
    SPLocalDisease* Local(const char* id) const;

    SinglePlayerHost host;
    SeededDraws draws;
    SPWorld world;
    SPDisease* disease = nullptr;
    std::vector<SPCountry*> countries;
    /// Turns on which the people did not add up.
    std::vector<int> unbalancedTurns;
};
