#pragma once
#include "sim_coop/CoopLocalDiseaseData.h"
#include "sim_multi/MultiLocalDisease.h"

class CoopCountry;
class CoopDisease;

/// One co-operative disease in one country: the shared multiplayer local disease over a co-operative record, with
/// the co-operative timers of the boosts and the counters of the labs.
class CoopLocalDisease : public MultiLocalDisease {
public:
    CoopLocalDisease();

    CoopLocalDiseaseData mData;
    int nexusBonusTick = -1;

    int infectBoostCounter() const { return mData.infectBoostCounter; }
    void infectBoostCounter(int value) { mData.infectBoostCounter = value; }
    int lethalBoostCounter() const { return mData.lethalBoostCounter; }
    void lethalBoostCounter(int value) { mData.lethalBoostCounter = value; }
    int coopLabLocalCounter() const { return mData.coopLabLocalCounter; }
    void coopLabLocalCounter(int value) { mData.coopLabLocalCounter = value; }
    int coopLabDaysActive() const { return mData.coopLabDaysActive; }
    void coopLabDaysActive(int value) { mData.coopLabDaysActive = value; }

    CoopDisease* coopDisease() const;
    CoopCountry* coopCountry() const;

    void GameUpdate() override;
    void ImmuneShock() override;
    void BenignMimic() override;
    void BenignMimicEnd() override;
    void InfectBoost();
    void InfectBoostEnd();
    void LethalBoost();
    void LethalBoostEnd();

    /// Checks that the library reads and writes the records where the model does; every check is logged.
    static bool TestLibrary();
    /// The same against another co-operative library.
    static bool TestLibrary(MultiLibrary& library);

private:
    void CountDownEffects();
};
