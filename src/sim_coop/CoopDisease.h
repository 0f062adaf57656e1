#pragma once
#include "model/Disease.h"
#include "sim_coop/CoopDiseaseData.h"
#include <functional>

class CoopWorld;

/// The disease of one player in a co-operative game, allied with the other disease against one cure. Nearly all its
/// numbers live in `mData`, which the co-operative library reads and writes during a turn; the properties are views
/// on that record.
class CoopDisease : public Disease {
public:
    CoopDisease();

    CoopDiseaseData mData;
    int coopLabsDestroyed = 0;
    int nexusYouSmashDnaModifier = 0;
    int nexusOpponentSmashDnaModifier = 0;
    /// One more than this is the DNA of a nexus DNA bubble.
    int nexusBubbleDnaModifier = 0;
    float nexusBonusTimeModifier = 0;
    int spontaneousInfectionFlag = 0;
    /// Sums of the partner's technology changes.
    float DominationFlag = 0;
    float NexusSmashedFlag = 0;
    // Lengths of the timed effects of the co-operative abilities, in turns.
    int unscheduledCounterMax = 14;
    int immuneShockCounterMax = 14;
    int benignCounterMax = 30;
    int infectBoostCounterMax = 30;
    int lethalBoostCounterMax = 30;
    int regularIncomeTarget = 0;
    int lastDiseaseTurn = 0;
    /// DNA still owed to a defeated disease, paid once it reaches a whole point.
    float deadIncomeAcc = 0;
    bool infectionStarted = false;
    bool deathMessageShown = false;
    float parasiteCorpseIncomeTurnDNAAcc = 0;

    // The control contest with the partner, worked out each turn.
    float relativeInfection = 0;
    float controlInfection = 0;
    float relativeLethality = 0;
    float controlLethality = 0;
    float NonControlInfectMod = 1;
    float NonControlInfectAttack = 0;
    float ControlInfectDefence = 0;
    float NonControlLethalMod = 1;
    float NonControlLethalAttack = 0;
    float ControlLethalDefence = 0;

    // Kept for the game's screens; the model neither reads nor writes them.
    int currentScore = 0;
    int spentPoints = 0;
    double totalAccumilatedPoints = 0;
    bool timeoutRandomPick = false;
    bool randomStartLocation = false;
    QString diseaseTypeGui;

    QM_COOP_DISEASE_DATA_FIELDS(QM_COOP_OVERRIDE)
    int evoPoints() const override { return mData._evoPoints; }
    /// Recorded in the replay; only the library changes the points.
    void evoPoints(int value) override;
    int turnNumber() const override { return mData._turnNumber; }
    void turnNumber(int value) override;
    QString scenario() const override { return _scenario; }
    /// The library knows whether a scenario runs only through `_isScenario`.
    void scenario(QString value) override;
    Country* nexus() const override { return Disease::nexus(); }
    /// The library knows the nexus by its country number only.
    void nexus(Country* value) override;
    Country* superCureCountry() const override { return Disease::superCureCountry(); }
    void superCureCountry(Country* value) override;

    bool isDefeated() const { return mData.isDefeated; }
    void isDefeated(bool value) { mData.isDefeated = value; }
    bool isPartnerDefeated() const { return mData.isPartnerDefeated; }
    void isPartnerDefeated(bool value) { mData.isPartnerDefeated = value; }
    EDefeatType defeatType() const { return EDefeatType(mData.defeatType); }
    void defeatType(EDefeatType value) { mData.defeatType = std::int32_t(value); }
    int coopLabCounter() const { return mData.coopLabCounter; }
    void coopLabCounter(int value) { mData.coopLabCounter = value; }
    QM_COOP_OWN_PROPERTY(Float, incomeRemainder)
    QM_COOP_OWN_PROPERTY(Float, infectedIncome)
    QM_COOP_OWN_PROPERTY(Float, infectedIncomeTurnDNA)
    QM_COOP_OWN_PROPERTY(Float, corpseIncome)
    QM_COOP_OWN_PROPERTY(Float, corpseIncomeTurnDNA)
    QM_COOP_OWN_PROPERTY(Float, corpseIncomeMultiplier)
    /// The name of the player who plays this disease, as the running game knows its players.
    QString playerName() const;

    /// The other disease of the world's two; none outside a world of two.
    CoopDisease* Partner() const;

    void Initialise() override;
    void GameUpdate() override;
    int GetScore(bool won, bool scenario) override;
    LocalDisease* CreateLocalDisease(Country* country) override;
    /// The library's price, with a surcharge for a technology the partner has already evolved.
    int GetEvolveCost(const Technology& technology) override;
    int GetDeEvolveCost(const Technology& technology) override;
    void OnBonusIconClicked(BonusIcon& bonusIcon) override;
    void RecordActiveAbilityUse(EAbilityType type) override;
    int GetActiveAbilityUse(EAbilityType type) override;
    /// Waits in `preload` until the library holds the record.
    void EvolveTech(Technology& tech, bool free) override;
    void ApplyEvolveTech(Technology& tech, bool free) override;
    void DeEvolveTech(Technology& tech, bool free) override;
    void ApplyDeEvolveTech(Technology& tech, bool free) override;
    void SetNexus(Country* country) override;
    void ApplyGene(std::shared_ptr<Gene> gene) override;

    /// Defeats the disease once; a second defeat changes nothing.
    void BeDefeated(EDefeatType type);
    void SetPartnerDefeated(EDefeatType type);

    /// Checks that the library reads and writes the records where the model does; every check is logged.
    static bool TestLibrary();
    /// The same against another library's test entry.
    static bool TestLibrary(const std::function<void(CoopDiseaseData*)>& test);

private:
    CoopDiseaseData& Record() { return mData; }
    const CoopDiseaseData& Record() const { return mData; }

    void GainDna(int points);
    void ApplyPartnerChanges(const Technology& tech, float sign);
    static bool HasAuthority();

    QString _scenario;
};
