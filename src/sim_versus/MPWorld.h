#pragma once
#include "sim_multi/MultiWorld.h"

/// The world of a versus game: two players race each other across the same countries, and from turn 11 on the
/// world checks each turn whether one has won or both are out.
class MPWorld : public MultiWorld {
public:
    MPWorld();

    void DoGameUpdate(int turn) override;
    void UseActiveAbility(EAbilityType abilityType, Disease* disease, const QList<Vec3>& positions,
                          const QList<Country*>& targetCountries, int presetInt);
    Disease* CreateDisease() override;
    Country* CreateCountry() override;
    /// Whether the game has ended; names the winner when a state that decides one was met.
    bool MPCheckWinner();
    void MPAfterGameUpdate() {}
};
