#pragma once
#include "model/LocalDisease.h"
#include "sim_multi/MultiLibrary.h"

class GemEffect;
class MultiCountry;
class MultiDisease;

/// One disease of a two-player game in one country. Its numbers live in the shared head of the variant's record;
/// this class maps the properties onto it and holds what both games do there each turn: gems, land spread, the cure
/// plane, the first-infection bubble and the timers of the abilities.
class MultiLocalDisease : public LocalDisease {
public:
    using RecordOwner = LocalDisease;

    QM_MULTI_LOCAL_DISEASE_DATA_FIELDS(QM_MULTI_OVERRIDE)
    std::int64_t _controlledInfected() const override { return Fields()._controlledInfected; }
    /// A negative count is an error, logged and kept.
    void _controlledInfected(std::int64_t value) override;
    std::int64_t uncontrolledInfected() const override { return Fields().uncontrolledInfected; }
    void uncontrolledInfected(std::int64_t value) override;

    double gemBonusInfectivity() const { return Fields().gemBonusInfectivity; }
    double gemBonusSeverity() const { return Fields().gemBonusSeverity; }
    double gemBonusLethality() const { return Fields().gemBonusLethality; }
    int immuneShockCounter() const { return Fields().immuneShockCounter; }
    void immuneShockCounter(int v) { Fields().immuneShockCounter = v; }
    int unscheduledFlightCounter() const { return Fields().unscheduledFlightCounter; }
    void unscheduledFlightCounter(int v) { Fields().unscheduledFlightCounter = v; }
    int benignMimicCounter() const { return Fields().benignMimicCounter; }
    void benignMimicCounter(int v) { Fields().benignMimicCounter = v; }
    float diseaseSpecificLocalInfectiousness() const { return float(Fields().diseaseSpecificLocalInfectiousness); }
    void diseaseSpecificLocalInfectiousness(float v) { Fields().diseaseSpecificLocalInfectiousness = v; }
    float diseaseSpecificLocalLethality() const { return float(Fields().diseaseSpecificLocalLethality); }
    void diseaseSpecificLocalLethality(float v) { Fields().diseaseSpecificLocalLethality = v; }

    float NonControlInfectMod = 1, LocalNonControlInfectAttack = 0, ControlInfectDefence = 0;
    float NonControlLethalMod = 1, NonControlLethalAttack = 0, ControlLethalDefence = 0;
    bool isVisible = false;
    int benignMimicCount = 0;
    double dominationCounter = 0;
    bool isFirstInfected = false;
    bool isFirstFullInfected = false;
    bool checkedFirstFullInfection = false;
    int bmLethalReductionsApplied = 0;

    MultiLocalDiseaseFields& Fields() { return *fields; }
    const MultiLocalDiseaseFields& Fields() const { return *fields; }
    MultiDisease* mpDisease() const;
    MultiCountry* mpCountry() const;

    float GetPublicOrderEffect() override;
    void UnscheduledFlight();
    /// The variants keep their own rules for the abilities cast on a country.
    virtual void ImmuneShock();
    virtual void BenignMimic();
    virtual void BenignMimicEnd();

protected:
    explicit MultiLocalDisease(MultiLibrary& library);
    void Bind(MultiLocalDiseaseFields& record);
    /// How the variant's record takes the count that `_controlledInfected` was given; here unchanged.
    virtual void StoreControlledInfected(std::int64_t value);

    // Steps of a turn, in the order the games take them.
    void StepFlags();
    void StepGems();
    /// Infected arrive over land from infected neighbours while none are here.
    void StepLandSpread();
    void StepCurePlane();
    void StepFirstInfection();
    void StepAbilityTimers();
    /// Ends the map's display of an ability's effect in this country: the first timed object of that ability there.
    void EndEffectDisplay(EAbilityType type) const;

    MultiLibrary& library;

private:
    MultiLocalDiseaseFields* fields = nullptr;
    QList<GemEffect*> toDestroy;
};
