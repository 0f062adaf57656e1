#pragma once
#include "model/Disease.h"
#include "sim_single/SPDiseaseData.h"

/// The disease of a single-player game. Nearly all its numbers live in `diseaseData`, which the simulation library
/// reads and writes during a turn; the properties are views on that record.
class SPDisease : public Disease {
public:
    SPDisease();

    SPDiseaseData diseaseData;

    QM_SP_DISEASE_DATA_FIELDS(QM_RECORD_OVERRIDE)
    int evoPoints() const override { return diseaseData._evoPoints; }
    /// Only the library changes the points.
    void evoPoints(int value) override { diseaseData.evoPoints(value); }
    int turnNumber() const override { return diseaseData._turnNumber; }
    void turnNumber(int value) override { diseaseData.turnNumber(value); }
    // Not part of the single-player game: read as 0, writes ignored.
    float globalDeadPriority() const override { return 0; }
    void globalDeadPriority(float) override {}
    float researchFocusPriority() const override { return 0; }
    void researchFocusPriority(float) override {}
    float researchFocusMod() const override { return 0; }
    void researchFocusMod(float) override {}
    QString scenario() const override { return _scenario; }
    /// The library knows whether a scenario runs only through `_isScenario`.
    void scenario(QString value) override;
    Country* nexus() const override { return Disease::nexus(); }
    /// The library knows the nexus by its country number only.
    void nexus(Country* value) override;
    Country* superCureCountry() const override { return Disease::superCureCountry(); }
    void superCureCountry(Country* value) override;

    void Initialise() override;
    void GameUpdate() override;
    int GetScore(bool won, bool scenario) override;
    LocalDisease* CreateLocalDisease(Country* country) override;
    int GetEvolveCost(const Technology& technology) override;
    int GetDeEvolveCost(const Technology& technology) override;
    void OnBonusIconClicked(BonusIcon& bonusIcon) override;

    static bool TestLibrary();

private:
    SPDiseaseData& Record() { return diseaseData; }
    const SPDiseaseData& Record() const { return diseaseData; }

    QString _scenario;
};
