#pragma once
#include "sim_coop/CoopDiseaseData.h"
#include "sim_multi/MultiDisease.h"

/// The disease of one player in a co-operative game, allied with the other disease against one cure: the shared
/// multiplayer disease over a co-operative record, with the co-operative turn, defeat, bubbles, score and the
/// surcharge for a technology the partner already has.
class CoopDisease : public MultiDisease {
public:
    CoopDisease();

    CoopDiseaseData mData;
    /// Labs working against this disease that were destroyed.
    int coopLabsDestroyed = 0;
    int infectBoostCounterMax = 30;
    /// Also the base of the nuke timer.
    int lethalBoostCounterMax = 30;
    int lastDiseaseTurn = 0;
    /// DNA still owed to a defeated disease, paid once it reaches a whole point.
    float deadIncomeAcc = 0;
    bool infectionStarted = false;
    bool deathMessageShown = false;

    /// Recorded in the replay; only the library changes the points.
    void evoPoints(int value) override;
    using MultiDisease::evoPoints;
    bool isDefeated() const { return mData.isDefeated; }
    void isDefeated(bool value) { mData.isDefeated = value; }
    bool isPartnerDefeated() const { return mData.isPartnerDefeated; }
    void isPartnerDefeated(bool value) { mData.isPartnerDefeated = value; }
    EDefeatType defeatType() const { return EDefeatType(mData.defeatType); }
    void defeatType(EDefeatType value) { mData.defeatType = std::int32_t(value); }
    int coopLabCounter() const { return mData.coopLabCounter; }
    void coopLabCounter(int value) { mData.coopLabCounter = value; }
    /// The name of the player who plays this disease, as the running game knows its players.
    QString playerName() const;
    /// The other disease of the world's two; none outside a world of two.
    CoopDisease* Partner() const;

    void Initialise() override;
    void GameUpdate() override;
    int GetScore(bool won, bool scenario) override;
    /// The library's price, with a surcharge for a technology the partner has already evolved.
    int GetEvolveCost(const Technology& technology) override;
    void OnBonusIconClicked(BonusIcon& bonusIcon) override;
    int GetActiveAbilityUse(EAbilityType type) override;
    void ApplyDeEvolveTech(Technology& tech, bool free) override;
    void SetNexus(Country* c) override;

    /// Defeats the disease once; a second defeat changes nothing.
    void BeDefeated(EDefeatType type);
    void SetPartnerDefeated(EDefeatType type);

    /// Checks that the library reads and writes the records where the model does; every check is logged.
    static bool TestLibrary();
    /// The same against another co-operative library.
    static bool TestLibrary(MultiLibrary& library);

protected:
    void StoreEvoPoints(int value) override { mData.evoPoints(value); }
    std::unique_ptr<MultiLocalDisease> MakeLocalDisease() override;

private:
    void GainDna(int points);
    void StepAverages();
    void StepDefeat();
    void StepIncome(int turn);
    void StepDnaBubble(int turn);
    void StepResearchFocus(const CoopDisease* partner);
    void StepFungusSpores();
    void StepParasiteIncome(const CoopDisease* partner);
    static bool HasAuthority();
};
