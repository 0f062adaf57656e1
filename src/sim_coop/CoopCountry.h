#pragma once
#include "model/Country.h"
#include "model/Gems.h"
#include "sim_coop/CoopCountryData.h"
#include <functional>

#include <QByteArray>

class CoopDisease;
class CoopLocalDisease;

/// A country of a co-operative game, where one person can carry both diseases. Its numbers live in `mData`, which
/// the co-operative library reads and writes; every move of people goes through the transfers below, which keep each
/// disease's controlled and uncontrolled infected consistent with the other's.
class CoopCountry : public Country, public GemCountry {
public:
    CoopCountry();
    ~CoopCountry() override;

    CoopCountryData mData;
    /// The gem effects working on this country; each is shared with the world's lists.
    QList<GemEffect*> activeGemEffects;
    int ticksToNexusDnaSpawnTime = 0;
    bool nexusInfectionStarted = false;
    std::shared_ptr<Vehicle> landedVehicle;

    QM_COOP_COUNTRY_DATA_FIELDS(QM_COOP_OVERRIDE)
    QString id() const override { return QString::fromUtf8(mData.id); }
    void id(QString value) override;
    bool isAnyNexus() const { return diseaseNexus != nullptr; }
    void isAnyNexus(bool) {}

    void Initialise() override;
    using Country::TransferPopulation;
    /// Moves whole people between two groups for the acting disease; fractions wait in the pipe of the pair, and a
    /// negative number moves the other way. Returns the part of `number` that could not be moved.
    double TransferPopulation(double number, EPopulationType from, Disease* acting, EPopulationType to,
                              double defenderKillAttribution) override;
    void GameUpdate() override;
    void VehicleArrived(Vehicle& vehicle, int presetInt) override;
    float DroneAttack(Disease* d, bool colonyDestroyed, float presetFloat) override;

    void AddGem(GemEffect* gem) override;
    void RemoveGem(GemEffect* gem) override;

    double TransferPopulationMultipleInfection(double number, EPopulationType from, Disease* acting, EPopulationType to,
                                               double defenderKillAttribution);
    double TransferPopulationSingleInfection(double number, EPopulationType from, Disease* acting, EPopulationType to);
    /// New infections of one disease, taken from the healthy first and then from the other disease's infected.
    double TransferInfected(double number, Disease* acting);
    void TransferAllInfected(Disease* acting, Disease* target);
    void CountryLethalAttack(double killed, Disease* acting);
    void CountryImmuneShock(Disease* acting);
    void CountryBenignMimic(Disease* acting);
    void BenignMimic(CoopLocalDisease* actingLD);
    void BenignMimicEnd(CoopLocalDisease* actingLD);
    void SpawnCoopLab(CoopDisease* d);
    void RemoveCoopLab(bool destroy);
    void NukeStrike(Disease* sender);

    /// Checks that the library reads and writes the records where the model does; every check is logged.
    static bool TestLibrary();
    /// The same against another library's test entry.
    static bool TestLibrary(const std::function<void(CoopCountryData*)>& test);

private:
    CoopCountryData& Record() { return mData; }
    const CoopCountryData& Record() const { return mData; }

    CoopLocalDisease* LocalOf(Disease* d);
    /// The local disease here of the first disease of the world that is not `acting`.
    CoopLocalDisease* OtherLocal(Disease* acting);
    double Infect(std::int64_t n, CoopLocalDisease& a, CoopLocalDisease* b, Disease* acting);
    void Travel(const QList<std::shared_ptr<TravelRoute>>& routes, bool sea, bool tolvan);

    QByteArray idText; // owns the text that the record's `id` points at
};
