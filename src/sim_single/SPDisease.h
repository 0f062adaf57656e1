#pragma once
#include "model/Disease.h"
#include "model/TutorialSystem.h"
#include "sim_single/SPDiseaseData.h"

/// The disease of a single-player game. Nearly all its numbers live in `diseaseData`, which the simulation library
/// reads and writes during a turn; the properties are views on that record.
class SPDisease : public Disease, public KelbryDigital::ITutorial {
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

    void CreateInitialVampire(Country* c) override;
    void SetVampireNexus(Country* c) override;
    void CreatePurityVampire(Country* c) override;
    void ChooseVampireNarrativePath() override;
    void CreateUlvrethVampire(Country* c) override;
    void KorrithNuke(Country* c) override;
    void CustomForceQellSpawn(Country* fortCountry) override;
    void CustomCreateVampire(Country* c) override;
    void CustomHealVampires(Country* c, float f) override;
    void CustomHealVampires(float f) override;
    bool CanMutate(const QString& tech) override;

    void Initialise() override;
    /// One turn; the vampire disease runs GameUpdate_Vampire instead.
    void GameUpdate() override;
    void GameUpdate_Vampire();
    void CheckTolvanBubble();
    void FendorFluUpdate();
    void GrevikUpdate();
    /// Planes from a fallen fort to the forts still standing.
    void SpawnFortEscapePlanes(Country* source, int numPlanes);
    /// The bookkeeping of a dead vampire; the world keeps it among the destroyed ones.
    void KillVampire(const std::shared_ptr<Vampire>& v);
    int GetScore(bool won, bool scenario) override;
    LocalDisease* CreateLocalDisease(Country* country) override;
    int GetEvolveCost(const Technology& technology) override;
    int GetDeEvolveCost(const Technology& technology) override;
    void OnBonusIconClicked(BonusIcon& bonusIcon) override;

    static bool TestLibrary();

    // The disease registers with the tutorial but ignores what it hears.
    void OnTutorialBegin(const KelbryDigital::Tutorial::Module&) {}
    void OnTutorialComplete(const KelbryDigital::Tutorial::Module&) {}
    void OnTutorialSkip(const KelbryDigital::Tutorial::Module&) {}
    void OnTutorialModeExit(const KelbryDigital::Tutorial::Module&) {}
    void OnTutorialSuspend(const KelbryDigital::Tutorial::Module&) {}
    void OnTutorialResume(const KelbryDigital::Tutorial::Module&) {}
    /// The disease of a single-player game type, for the disease importer; none for the two-player types.

private:
    // The steps the normal and the vampire turn share.
    void CountEvoStagnation();
    /// Places a DNA bubble in an infected country when the roll allows; the country is drawn only then.
    void PlaceDnaBubble(int roll, int boost, bool modelDraw);
    /// The per-country lists and the totals from them; the zombie total as it was before the library prepared it.
    void UpdateCountryLists(std::int64_t zombiesBefore, bool keepColonies);
    void RunLocalTurns();
    void UpdateAverages();
    void AccumulateForLocalPlayer(bool anyZombies, bool countApes);
    void ShowNuclearStrikes();

    void PlaceDorvForts();
    void JudgeVampireFort(Country* fort);
    void SpawnVampireFortPlanes();
    void LaunchLairDrone();
    void SpawnVampireLab();
    /// Whether a fort plane to the target carries infected, as the zombie and vampire forts decide it.
    static bool FortPlaneCarries(std::int64_t healthy, std::int64_t infected);
    void AddNewVampire(Country* c, std::optional<Vec3> position, float health, float healthMax);

    SPDiseaseData& Record() { return diseaseData; }
    const SPDiseaseData& Record() const { return diseaseData; }

    QString _scenario;
};
