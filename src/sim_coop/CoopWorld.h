#pragma once
#include "model/Gems.h"
#include "model/World.h"

#include <map>

class CoopCountry;
class CoopDisease;

/// The world of a co-operative game: two allied diseases against one cure. Each turn it checks whether the game has
/// ended, runs the diseases in an order that rotates with the turn, then the countries, and spawns and checks the cure
/// labs that work against the disease the world fears most.
class CoopWorld : public World {
public:
    CoopWorld();
    ~CoopWorld() override;

    /// Beside the base world's list of the same name, which the model fills and reads; kept for the game's screens.
    QList<Country*> updatedCoopLabs;
    /// Turns since the last lab spawn in which at least one disease was noticed.
    int coopLabCounter = 0;
    int minCountForLab = 45;
    /// The disease the next lab will work against; chosen anew every turn.
    CoopDisease* labPriorityDisease = nullptr;
    /// Whether one person can carry both diseases; with false each person carries at most one.
    bool allowMultipleInfections = true;
    std::map<Disease*, CoopCountry*> updatedNexuses;
    std::map<Disease*, CoopCountry*> activeNexuses;
    /// Evolutions, de-evolutions and ability uses of both diseases, in the order they happened.
    QList<std::shared_ptr<History>> allHistory;
    QString gameOverDescription;
    /// Gem effects created or removed, in order, and those in force. A removed gem stays alive as long as a list
    /// or its country still holds it.
    QList<std::shared_ptr<GemEffect>> updatedGems;
    QList<std::shared_ptr<GemEffect>> activeGems;

    void StartSimulation() override;
    void DoGameUpdate(int turn) override;
    void UseActiveAbility(EAbilityType abilityType, Disease* disease, const QList<Vec3>& positions,
                          const QList<Country*>& targetCountries, int presetInt);
    Disease* CreateDisease() override;
    Country* CreateCountry() override;
    /// Releases the library's tables before the records they point at, and forgets this game's lists.
    void Clear() override;
    void SetNexus(Disease* forDisease, Country* forCountry) override;

    /// True once the game has ended; decides how.
    bool CoopCheckWinner();
    void CoopAfterGameUpdate() {}
    /// Works on a co-operative or a versus country; none, with the reason logged, for another kind.
    std::shared_ptr<GemEffect> CreateGemEffect(const GemAbility& ability, Disease* d, Country* c,
                                               std::optional<Vec3> pos = std::nullopt);
    void MoveGemEffect(const std::shared_ptr<GemEffect>& gem, Country* to);
    void RemoveGemEffect(const std::shared_ptr<GemEffect>& gem);
    void CreateUnscheduledFlight(Disease* disease, const QList<Vec3>& positions, const QList<Country*>& targetCountries,
                                 int infected);
    void CreateNukeLaunch(Disease* disease, const QList<Vec3>& positions, const QList<Country*>& targetCountries);
    void UpdateNexus(Disease* disease, Country* country);
    void TryCreateNexusDNABubble(Disease* disease, Country* country);

private:
    void SpawnCoopLab(CoopDisease* d);
    void CheckCountryCoopLab(CoopCountry* c);
    void ChooseLabPriority(CoopDisease* d);
    void ForgetGame();

    // The objects made by CreateDisease and CreateCountry, until the caller adds them to the world.
    std::vector<std::unique_ptr<Disease>> madeDiseases;
    std::vector<std::unique_ptr<Country>> madeCountries;
};
