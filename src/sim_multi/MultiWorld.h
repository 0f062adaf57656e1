#pragma once
#include "model/World.h"
#include "sim_multi/MultiLibrary.h"

class GemEffect;
struct GemAbility;
class MultiCountry;
class MultiDisease;

/// The world of a two-player game: it hands every record to the variant's library before the first turn, runs the
/// two diseases in a rotating order, seeds and tracks the nexuses, turns the travel abilities into vehicles and keeps
/// the gem and history lists that the presentation reads. The variant decides when the game ends.
class MultiWorld : public World {
public:
    MultiLibrary& library;

    bool allowMultipleInfections = true;
    QList<std::shared_ptr<GemEffect>> updatedGems;
    QList<std::shared_ptr<GemEffect>> activeGems;
    std::map<Disease*, MultiCountry*> updatedNexuses;
    std::map<Disease*, MultiCountry*> activeNexuses;
    QList<std::shared_ptr<History>> allHistory;
    QString gameOverDescription;

    /// The library's tables point into this world's records: they are released with it, cleared or not.
    ~MultiWorld() override;

    void StartSimulation() override;
    /// Ends the game and releases the library's tables, which point into records about to go.
    void Clear() override;
    void SetNexus(Disease* forDisease, Country* forCountry) override;
    void UpdateNexus(Disease* disease, Country* country);
    void TryCreateNexusDNABubble(Disease* disease, Country* country);

    GemEffect* CreateGemEffect(const GemAbility& ability, Disease* d, Country* c, std::optional<Vec3> pos);
    void MoveGemEffect(GemEffect* gem, Country* to);
    void RemoveGemEffect(GemEffect* gem);
    /// The variants differ in whose passengers the flight takes.
    virtual void CreateUnscheduledFlight(Disease* disease, const QList<Vec3>& positions,
                                         const QList<Country*>& targetCountries, int infected);
    void CreateNukeLaunch(Disease* disease, const QList<Vec3>& positions, const QList<Country*>& targetCountries);

protected:
    explicit MultiWorld(MultiLibrary& library);
    /// Each disease moves in turn, the first one alternating, then every country.
    void UpdateDiseasesAndCountries(int turn);
    /// The variant's extra step before the local disease table is built (none for versus).
    virtual void BeforeTables() {}

    // What CreateDisease and CreateCountry made, until the caller adds them to the world.
    std::vector<std::unique_ptr<Disease>> madeDiseases;
    std::vector<std::unique_ptr<Country>> madeCountries;

private:
    // Every gem made in this game, so that a country may still list a removed one.
    QList<std::shared_ptr<GemEffect>> ownedGems;
};
