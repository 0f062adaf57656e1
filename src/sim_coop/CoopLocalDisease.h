#pragma once
#include "model/LocalDisease.h"
#include "sim_coop/CoopLocalDiseaseData.h"
#include <functional>

class CoopCountry;
class CoopDisease;

/// One co-operative disease in one country. Its numbers live in `mData`; each turn the library works out the local
/// rates, and this class spreads the disease over land, sends cure planes and counts down the abilities' effects.
class CoopLocalDisease : public LocalDisease {
public:
    CoopLocalDisease();

    CoopLocalDiseaseData mData;
    /// This disease infected the country before any other.
    bool isFirstInfected = false;
    /// This disease was the first whose infected and the country's dead reached its population.
    bool isFirstFullInfected = false;
    bool checkedFirstFullInfection = false;
    bool isVisible = false;
    double dominationCounter = 0;
    int nexusBonusTick = -1;

    float NonControlInfectMod = 1;
    float LocalNonControlInfectAttack = 0;
    float ControlInfectDefence = 0;
    float NonControlLethalMod = 1;
    float NonControlLethalAttack = 0;
    float ControlLethalDefence = 0;

    QM_COOP_LOCAL_DISEASE_DATA_FIELDS(QM_COOP_OVERRIDE)
    std::int64_t _controlledInfected() const override { return mData._controlledInfected; }
    /// A negative count is reported and kept: the transfers that caused it log their own details.
    void _controlledInfected(std::int64_t value) override;
    std::int64_t uncontrolledInfected() const override { return mData.uncontrolledInfected; }
    void uncontrolledInfected(std::int64_t value) override;

    QM_COOP_OWN_PROPERTY(Double, gemBonusInfectivity)
    QM_COOP_OWN_PROPERTY(Double, gemBonusSeverity)
    QM_COOP_OWN_PROPERTY(Double, gemBonusLethality)
    QM_COOP_OWN_PROPERTY(Double, gemBonusInfectivityMultiplier)
    QM_COOP_OWN_PROPERTY(Double, gemBonusSeverityMultiplier)
    QM_COOP_OWN_PROPERTY(Double, gemBonusLethalityMultiplier)
    QM_COOP_OWN_PROPERTY(Double, gemBonusLocalConditionMultiplierMin)
    QM_COOP_OWN_PROPERTY(Double, gemBonusLocalConditionMultiplierMax)
    QM_COOP_OWN_PROPERTY(Int, immuneShockCounter)
    QM_COOP_OWN_PROPERTY(Int, unscheduledFlightCounter)
    QM_COOP_OWN_PROPERTY(Int, benignMimicCounter)
    QM_COOP_OWN_PROPERTY(Int, infectBoostCounter)
    QM_COOP_OWN_PROPERTY(Int, lethalBoostCounter)
    QM_COOP_OWN_PROPERTY(Int, coopLabLocalCounter)
    QM_COOP_OWN_PROPERTY(Int, coopLabDaysActive)
    QM_COOP_OWN_PROPERTY(Float, diseaseSpecificLocalInfectiousness)
    QM_COOP_OWN_PROPERTY(Float, diseaseSpecificLocalLethality)

    CoopDisease* mpDisease() const;
    CoopCountry* mpCountry() const;

    void GameUpdate() override;
    float GetPublicOrderEffect() override;

    void ImmuneShock();
    /// Called when an unscheduled flight of this disease lands here.
    void UnscheduledFlight();
    void BenignMimic();
    void BenignMimicEnd();
    void InfectBoost();
    void InfectBoostEnd();
    void LethalBoost();
    void LethalBoostEnd();

    /// Checks that the library reads and writes the records where the model does; every check is logged.
    static bool TestLibrary();
    /// The same against another library's test entry.
    static bool TestLibrary(const std::function<void(CoopLocalDiseaseData*)>& test);

private:
    CoopLocalDiseaseData& Record() { return mData; }
    const CoopLocalDiseaseData& Record() const { return mData; }

    void CountDownEffects();
};
