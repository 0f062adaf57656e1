#pragma once
#include "sim_multi/MultiDisease.h"
#include "sim_versus/MPDiseaseData.h"

/// The disease of one player in a versus game: the shared multiplayer disease over a versus record, with the versus
/// turn, score, bubbles and ability surcharge.
class MPDisease : public MultiDisease {
public:
    MPDisease();

    MPDiseaseData mData;

    void Initialise() override;
    void GameUpdate() override;
    int GetScore(bool won, bool scenario) override;
    void OnBonusIconClicked(BonusIcon& b) override;
    float GetActiveAbilityCost(const ActiveAbility& ability, EAbilityType abilityType) override;

    /// Checks that the library reads and writes the disease record at the model's layout; logs each check.
    static bool TestLibrary();

protected:
    void StoreEvoPoints(int value) override { mData.evoPoints(value); }
    std::unique_ptr<MultiLocalDisease> MakeLocalDisease() override;

private:
    /// Raises the points by a reward, telling the other side first; `logged` also leaves a replay line.
    void Gain(int gain, bool isGain, bool logged);
    /// The map aims the strike of a tapped nuke bubble from the bubble at this disease's nuclear country.
    void EnterNukeTargeting(const BonusIcon& b);
};
