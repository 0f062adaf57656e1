#pragma once
#include "model/World.h"

/// The world of a single-player game: one disease, always the first, with single-player diseases and countries.
/// Each turn it decides whether the game has ended before it runs the disease.
class SPWorld : public World {
public:
    void StartSimulation() override;
    void DoGameUpdate(int turn) override;
    Disease* CreateDisease() override;
    Country* CreateCountry() override;

private:
    // The objects made by CreateDisease and CreateCountry, until the caller adds them to the world.
    std::vector<std::unique_ptr<Disease>> madeDiseases;
    std::vector<std::unique_ptr<Country>> madeCountries;
};
