#pragma once
#include "sim_multi/MultiWorld.h"

class CoopCountry;
class CoopDisease;

/// The world of a co-operative game: two allied diseases against one cure. Each turn it checks whether the game has
/// ended, runs the diseases in an order that rotates with the turn, then the countries, and spawns and checks the cure
/// labs that work against the disease the world fears most.
class CoopWorld : public MultiWorld {
public:
    CoopWorld();

    /// Beside the base world's list of the same name, which the model fills and reads; kept for the game's screens.
    QList<Country*> updatedCoopLabs;
    /// Turns since the last lab spawn in which at least one disease was noticed.
    int coopLabCounter = 0;
    int minCountForLab = 45;
    /// The disease the next lab will work against; chosen anew every turn.
    CoopDisease* labPriorityDisease = nullptr;

    void DoGameUpdate(int turn) override;
    /// Co-operative abilities are applied by the diseases, the countries and the two vehicle operations.
    void UseActiveAbility(EAbilityType abilityType, Disease* disease, const QList<Vec3>& positions,
                          const QList<Country*>& targetCountries, int presetInt);
    Disease* CreateDisease() override;
    Country* CreateCountry() override;
    /// Also forgets the labs of this game.
    void Clear() override;

    /// True once the game has ended; decides how.
    bool CoopCheckWinner();
    void CoopAfterGameUpdate() {}
    /// In a co-operative multiplayer game the passengers are shared between the two diseases of the origin.
    void CreateUnscheduledFlight(Disease* disease, const QList<Vec3>& positions, const QList<Country*>& targetCountries,
                                 int infected) override;

private:
    void SpawnCoopLab(CoopDisease* d);
    void CheckCountryCoopLab(CoopCountry* c);
    void ChooseLabPriority(CoopDisease* d);
};
