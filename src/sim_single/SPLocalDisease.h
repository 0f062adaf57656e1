#pragma once
#include "model/LocalDisease.h"
#include "sim_single/SPLocalDiseaseData.h"

class SPCountry;
class SPDisease;

/// One disease in one country of a single-player game. Its numbers live in `mData`; each turn the library works out
/// the rates and this class turns them into moves of people through the country.
class SPLocalDisease : public LocalDisease {
public:
    SPLocalDisease();

    SPLocalDiseaseData mData;
    /// The lowest health share among the disease's vampires here, beside the base property of the same name.
    float weakestVampireHealthShare = 1.0f;

    QM_SP_LOCAL_DISEASE_DATA_FIELDS(QM_RECORD_OVERRIDE)

    SPDisease* spDisease() const;
    SPCountry* spCountry() const;

    /// One turn here; under the vampire disease GameUpdate_Vampire instead.
    void GameUpdate() override;
    void GameUpdate_Vampire();
    float GetPublicOrderEffect() override;
    bool HasCastle() const;
    void SpawnCastleDnaBubble();
    void ClickCastleBubble(BonusIcon& bonusIcon) override;

    static bool TestLibrary();

private:
    SPLocalDiseaseData& Record() { return mData; }
    const SPLocalDiseaseData& Record() const { return mData; }

    void CommonPath(std::int64_t& infectedNow);
    /// The disease crosses land borders into this country while nobody here is infected.
    void InfectOverLand(bool vampire);
    /// The moves, counters and bubble at the end of either turn; `infectedNow` is the turn's new infections.
    void FinishTurn(std::int64_t infectedNow, bool vampire);
    void ApePath(std::int64_t& infectedNow);
};
