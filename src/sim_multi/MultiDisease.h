#pragma once
#include "model/Disease.h"
#include "sim_multi/MultiLibrary.h"

class MultiCountry;
class MultiLocalDisease;

/// A disease of a two-player game, versus or co-operative. Its numbers live in the shared head of the variant's
/// record, which the variant binds once it is built; this class maps the properties onto it and holds the steps of a
/// turn that both games take. The variant orders the steps and adds its own rules.
class MultiDisease : public Disease {
public:
    using RecordOwner = Disease;

    MultiLibrary& library;

    QM_MULTI_DISEASE_DATA_FIELDS(QM_MULTI_OVERRIDE)
    int evoPoints() const override { return Fields()._evoPoints; }
    /// Logs the change in the replay, then the record's own setter hands the points to the library.
    void evoPoints(int value) override;
    int turnNumber() const override { return Fields()._turnNumber; }
    /// The library stores the turn.
    void turnNumber(int value) override;
    QString scenario() const override { return _scenario; }
    void scenario(QString value) override;
    Country* nexus() const override { return Disease::nexus(); }
    void nexus(Country* value) override;
    Country* superCureCountry() const override { return Disease::superCureCountry(); }
    void superCureCountry(Country* value) override;

    float incomeRemainder() const { return float(Fields().incomeRemainder); }
    void incomeRemainder(float v) { Fields().incomeRemainder = v; }
    float infectedIncome() const { return float(Fields().infectedIncome); }
    void infectedIncome(float v) { Fields().infectedIncome = v; }
    float infectedIncomeTurnDNA() const { return float(Fields().infectedIncomeTurnDNA); }
    void infectedIncomeTurnDNA(float v) { Fields().infectedIncomeTurnDNA = v; }
    float corpseIncome() const { return float(Fields().corpseIncome); }
    void corpseIncome(float v) { Fields().corpseIncome = v; }
    float corpseIncomeTurnDNA() const { return float(Fields().corpseIncomeTurnDNA); }
    void corpseIncomeTurnDNA(float v) { Fields().corpseIncomeTurnDNA = v; }
    float corpseIncomeMultiplier() const { return float(Fields().corpseIncomeMultiplier); }
    void corpseIncomeMultiplier(float v) { Fields().corpseIncomeMultiplier = v; }

    // The attack and defence of the two diseases against each other.
    float relativeInfection = 0, controlInfection = 0, relativeLethality = 0, controlLethality = 0;
    float NonControlInfectMod = 1, NonControlInfectAttack = 0, ControlInfectDefence = 0;
    float NonControlLethalMod = 1, NonControlLethalAttack = 0, ControlLethalDefence = 0;

    int nexusYouSmashDnaModifier = 0;
    int nexusOpponentSmashDnaModifier = 0;
    int nexusBubbleDnaModifier = 0;
    float nexusBonusTimeModifier = 0;
    int currentScore = 0, spentPoints = 0;
    double totalAccumilatedPoints = 0;
    int spontaneousInfectionFlag = 0;
    float DominationFlag = 0;
    float NexusSmashedFlag = 0;
    int unscheduledCounterMax;
    int immuneShockCounterMax;
    int benignCounterMax;
    bool timeoutRandomPick = false, randomStartLocation = false;
    QString diseaseTypeGui;

    MultiDiseaseFields& Fields() { return *fields; }
    const MultiDiseaseFields& Fields() const { return *fields; }
    /// The other disease of the game: index 1 for the disease at index 0, else index 0.
    MultiDisease* Other() const;

    LocalDisease* CreateLocalDisease(Country* c) override;
    int GetEvolveCost(const Technology& tech) override;
    int GetDeEvolveCost(const Technology& tech) override;
    void RecordActiveAbilityUse(EAbilityType type) override;
    void EvolveTech(Technology& tech, bool free) override;
    void ApplyEvolveTech(Technology& tech, bool free) override;
    void ApplyDeEvolveTech(Technology& tech, bool free) override;
    void SetNexus(Country* c) override;
    void ApplyGene(std::shared_ptr<Gene> gene) override;

protected:
    MultiDisease(MultiLibrary& library);
    /// Makes `record`, a member of the variant, the disease's record and sets the defaults both games share.
    void Bind(MultiDiseaseFields& record);
    /// The record's own evolution point setter, which logs its line and calls the library.
    virtual void StoreEvoPoints(int value) = 0;
    /// Creates the variant's local disease; CreateLocalDisease registers it.
    virtual std::unique_ptr<MultiLocalDisease> MakeLocalDisease() = 0;

    // Steps of a turn, in the order the games take them.
    void StepBookkeeping();
    /// A free evolution point every 7 to 14 turns, from turn 1 on, given only while `condition` holds.
    void StepRegularIncome(bool condition);
    void StepParasiteBuffer();
    /// Offers a DNA bubble now and then; `allowed` adds the variant's own conditions.
    void StepDnaBubble(bool allowed);
    void StepBioWeapon(float lethalityGain);
    void StepResearchFocusTable();
    /// Runs every local disease and rebuilds the infected country list.
    void StepLocalUpdate();
    /// The controlled infected of every disease in every country.
    std::int64_t InfectedPop() const;
    void StepFungus();
    void StepAttackAndDefence();
    void StepRunningAverages();
    void StepLocalPlayerStatistics();
    void StepNukeTimer(int baseTurns);

    int regularIncomeTarget = 0;
    float parasiteCorpseIncomeTurnDNAAcc = 0;

private:
    MultiDiseaseFields* fields = nullptr;
    QString _scenario;
};
