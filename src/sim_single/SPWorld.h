#pragma once
#include "model/TutorialSystem.h"
#include "model/World.h"

/// The world of a single-player game: one disease, always the first, with single-player diseases and countries.
/// Each turn it decides whether the game has ended before it runs the disease; it also carries out the active
/// abilities fired from the map and starts the tutorial's timed modules.
class SPWorld : public World, public KelbryDigital::ITutorial {
public:
    void StartSimulation() override;
    void DoGameUpdate(int turn) override;
    /// One active ability from the first of `targetCountries` to the second, between the first two positions.
    void UseActiveAbility(EAbilityType abilityType, Disease* disease, const QList<Vec3>& positions,
                          const QList<Country*>& targetCountries, int presetInt);
    /// New objects that the caller owns, as the world's importer expects.
    Disease* CreateDisease() override;
    Country* CreateCountry() override;
    /// In the tutorial, bubbles wait until more than one person is infected.
    void AddBonusIcon(std::shared_ptr<BonusIcon> bonusIcon) override;

    // What the tutorial tells the world: completed modules schedule the next ones; leaving the tutorial clears them.
    void OnTutorialBegin(const KelbryDigital::Tutorial::Module&) {}
    void OnTutorialComplete(const KelbryDigital::Tutorial::Module& module);
    void OnTutorialSkip(const KelbryDigital::Tutorial::Module&) {}
    void OnTutorialModeExit(const KelbryDigital::Tutorial::Module& module);
    void OnTutorialSuspend(const KelbryDigital::Tutorial::Module&) {}
    void OnTutorialResume(const KelbryDigital::Tutorial::Module&) {}

private:
    void RunTutorialTriggers();
    void ClearTriggers();

    // The disease turn on which a tutorial module is to start; -1 when none is due.
    int turnsToTrigger5A = -1;
    int turnsToTrigger7A = -1;
    int turnsToTrigger8A = -1;
    int turnsToTrigger9A = -1;
    int turnsToTrigger11A = -1;
    int turnsToTrigger19A = -1;
    int turnsToTrigger22A = -1;
    int turnsToTrigger25A = -1;
    int turnsToTrigger27A = -1;
};
