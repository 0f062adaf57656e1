#pragma once
#include "model/Country.h"
#include "model/MemberMacros.h"
#include "model/ModelObject.h"
#include "model/Records.h"
#include "model/Vehicle.h"
#include "model/vocabulary/WorldMembers.h"

class EventEvaluator;
enum class EEventDiseaseType : std::int32_t;

/// The root of one running game: its countries and diseases, the news and popup queues, the change lists the map
/// drains each turn, the fired-event counters and the managers. Variants run the simulation and make the objects.
class World : public ModelObject {
public:
    ~World() override;
    const ClassInfo& Class() const override;
    QString ToString() const override;

    QM_DECLARE_FIELDS(QM_WORLD_FIELDS)
    QM_DECLARE_PROPERTIES(QM_WORLD_PROPERTIES)

    /// Event name to disease id to the number of times the event ran for that disease.
    std::map<QString, std::map<int, int>> firedEvents;
    bool testWinGame = false;
    /// Pools of people in transit between countries, by acting disease, pool and the two countries.
    std::map<std::tuple<int, int, int, int>, Country::PopulationPipe>* transferPipes() { return &countryTransferPipes; }

    virtual void StartSimulation() = 0;
    virtual void DoGameUpdate(int turn) = 0;
    /// Runs an active ability; the variants that have abilities override it, the base does nothing.
    virtual void UseActiveAbility(EAbilityType abilityType, Disease* disease, const QList<Vec3>& positions,
                                  const QList<Country*>& targetCountries, int presetInt);
    virtual Disease* CreateDisease() = 0;
    virtual Country* CreateCountry() = 0;
    virtual void Clear();
    virtual void SetNexus(Disease* forDisease, Country* forCountry);
    virtual void CheckAndUpdateNexus(Disease*, Country*) {}
    virtual void AddBonusIcon(std::shared_ptr<BonusIcon> bonusIcon);

    /// Makes the world current and fills it from the country, route and order texts (a scenario's own texts win).
    static World* Initialise(World* world, const Scenario* scenario, const QString& countryText,
                             const QString& routeText, const QString& countryOrderText);
    /// Makes this world current and gives it fresh managers, keeping the countries it has.
    void Start();
    void LoadDynamicNews(const QString& newsData);
    void LoadEvents(const QString& eventData, EEventDiseaseType eventType, bool allowAchievements,
                    const std::optional<QString>& categories);
    void LoadGovernmentActions(const QString& actionData, EActionDiseaseType actionType);
    void CheckGovernmentActions(Country* forCountry);
    void GameUpdate();
    void EventUpdate() { DoEventUpdate(eventTurn + 1); }
    void DoEventUpdate(int turn);

    /// Takes ownership; the id is the disease's index.
    Disease* AddDisease(std::unique_ptr<Disease> disease);
    Country* AddCountry(std::unique_ptr<Country> country);
    Country* GetCountry(const QString& id) const;
    Country* GetCountry(int number) const;
    Disease* GetDisease(int id) const;

    void SetSecondNexus(Disease* forDisease, Country* forCountry);
    void AddNewsItem(std::shared_ptr<NewsItem> newsItem);
    QList<std::shared_ptr<NewsItem>>& GetNewsItems() { return news; }
    void ClearNewsItems() { news.clear(); }
    void AddAchievement(EAchievement achievement);
    void ClearAchievements() { achievements.clear(); }
    void ShowGameEndMessage(Disease* disease);
    void EvolveRandomTech(Disease* disease, const QStringList* randomTech, Country* country);
    void DeEvolveRandomTech(Disease* disease);

    // The change lists that the map view reads and empties each turn.
    void UpdateApeLab(Country* c) { updatedLabs.append(c); }
    void ClearApeLabs() { updatedLabs.clear(); }
    QList<Country*>& GetUpdatedLabs() { return updatedLabs; }
    void UpdateCoopLab(Country* c) { updatedCoopLabs.append(c); }
    void ClearCoopLabs() { updatedCoopLabs.clear(); }
    QList<Country*>& GetUpdatedCoopLabs() { return updatedCoopLabs; }
    void UpdateCastle(LocalDisease* ld) { updatedCastles.append(ld); }
    void ClearCastles() { updatedCastles.clear(); }
    QList<LocalDisease*>& GetUpdatedCastles() { return updatedCastles; }
    void UpdateApeColony(Country* c) { updatedColonies.append(c); }
    void ClearApeColonies() { updatedColonies.clear(); }
    QList<Country*>& GetUpdatedColonies() { return updatedColonies; }
    void AddFort(Country* c);
    void UpdateDestroyedForts();
    QList<Country*> GetCreatedForts() const { return createdForts; }
    QList<Country*> GetDestroyedForts() const { return destroyedForts; }
    /// Empties the created and destroyed forts; the fort countries stay, so a later loss still moves.
    void ClearForts() {
        createdForts.clear();
        destroyedForts.clear();
    }

    void AddVehicle(std::shared_ptr<Vehicle> vehicle) { vehicles.append(std::move(vehicle)); }
    const QList<std::shared_ptr<Vehicle>>& GetVehicles() const { return vehicles; }
    void ClearVehicles() { vehicles.clear(); }
    void TrackHorde(std::shared_ptr<Vehicle> vehicle);
    void TrackLabPlane(std::shared_ptr<Vehicle> vehicle);
    const QList<std::shared_ptr<Vehicle>>& TrackedHordes() const { return trackedHordes; }
    const QList<std::shared_ptr<Vehicle>>& TrackedLabPlanes() const { return trackedLabPlanes; }
    std::shared_ptr<Vehicle> GetHordeFromCountry(const Country* country) const;
    std::shared_ptr<Vehicle> GetHordeToCountry(const Country* country) const;
    void VehicleArrived(const std::shared_ptr<Vehicle>& vehicle, int presetInt);
    void VehicleDisappeared(const std::shared_ptr<Vehicle>& vehicle);
    void DroneStartCircling(Vehicle& v);
    void DroneDestroyed(Vehicle& v);
    void HordeKilled(const std::shared_ptr<Vehicle>& horde);
    void ResetDroneData(Vehicle& droneVehicle);
    void ChangeApeHordeCountry(Vehicle& apeHorde, Country* from, Country* to);

    QList<std::shared_ptr<BonusIcon>>& GetBonusIcons() { return bonusIcons; }
    void ClearBonusIcons() { bonusIcons.clear(); }
    bool ClickBonusIcon(BonusIcon& bonusIcon, Disease& clicker);
    void HideBonusIcon(BonusIcon& bonusIcon);
    void AddTolvanBubble(Country* inCountry, Disease* disease);
    std::int64_t GetTotalDead() const;
    std::int64_t GetTotalInfected() const;
    std::int64_t GetTotalHealthy() const;

    EventEvaluator& evaluator();

protected:
    World();

private:
    void Forget(const std::shared_ptr<Vehicle>& vehicle, bool labPlanes);

    int diseaseTurn = 0;
    QList<std::shared_ptr<Vehicle>> vehicles;
    QList<std::shared_ptr<Vehicle>> trackedHordes;
    QList<std::shared_ptr<Vehicle>> trackedLabPlanes;
    std::map<std::tuple<int, int, int, int>, Country::PopulationPipe> countryTransferPipes;
    std::vector<std::unique_ptr<Country>> ownedCountries;
    std::vector<std::unique_ptr<Disease>> ownedDiseases;
    std::unique_ptr<EventEvaluator> eventEvaluator;
};
