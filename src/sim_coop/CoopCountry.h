#pragma once
#include "sim_coop/CoopCountryData.h"
#include "sim_multi/MultiCountry.h"

#include <QByteArray>

class CoopDisease;
class CoopLocalDisease;

/// A country of a co-operative game: the shared multiplayer country over a co-operative record, with double
/// infection, the cure labs, the co-operative benign mimic and the co-operative way of moving people that both
/// diseases infect.
class CoopCountry : public MultiCountry {
public:
    CoopCountry();

    CoopCountryData mData;
    int ticksToNexusDnaSpawnTime = 0;
    bool nexusInfectionStarted = false;
    std::shared_ptr<Vehicle> landedVehicle;

    QString id() const override { return QString::fromUtf8(mData.id); }
    void id(QString value) override;
    int infectBoostCount() const override { return mData.infectBoostCount; }
    void infectBoostCount(int value) override { mData.infectBoostCount = value; }
    int lethalBoostCount() const override { return mData.lethalBoostCount; }
    void lethalBoostCount(int value) override { mData.lethalBoostCount = value; }
    bool doubleInfected() const override { return mData.doubleInfected; }
    void doubleInfected(bool value) override { mData.doubleInfected = value; }
    ECoopLabState coopLabStatus() const override { return mData.coopLabStatus; }
    void coopLabStatus(ECoopLabState value) override { mData.coopLabStatus = value; }
    int coopLabDiseaseId() const override { return mData.coopLabDiseaseId; }
    void coopLabDiseaseId(int value) override { mData.coopLabDiseaseId = value; }
    bool isNuclear() const override { return mData.isNuclear; }
    void isNuclear(bool value) override { mData.isNuclear = value; }

    void Initialise() override;
    using Country::TransferPopulation;
    /// Moves whole people between two groups for the acting disease; fractions wait in the pipe of the pair, and a
    /// negative number moves the other way. Returns the part of `number` that could not be moved.
    double TransferPopulation(double number, EPopulationType from, Disease* acting, EPopulationType to,
                              double defenderKillAttribution) override;
    double TransferPopulationMultipleInfection(double number, EPopulationType from, Disease* acting, EPopulationType to,
                                               double defenderKillAttribution);
    double TransferPopulationSingleInfection(double number, EPopulationType from, Disease* acting, EPopulationType to);
    void GameUpdate() override;
    void VehicleArrived(Vehicle& vehicle, int presetInt) override;
    float DroneAttack(Disease* d, bool colonyDestroyed, float presetFloat) override;

    void CountryLethalAttack(double killed, Disease* acting) override;
    void CountryImmuneShock(Disease* acting) override;
    void CountryBenignMimic(Disease* acting) override;
    void BenignMimic(CoopLocalDisease* actingLD);
    void BenignMimicEnd(CoopLocalDisease* actingLD);
    void SpawnCoopLab(CoopDisease* d);
    void RemoveCoopLab(bool destroy);

    /// Checks that the library reads and writes the records where the model does; every check is logged.
    static bool TestLibrary();
    /// The same against another co-operative library.
    static bool TestLibrary(MultiLibrary& library);

private:
    CoopLocalDisease* LocalOf(Disease* d);
    CoopLocalDisease* OtherLocal(Disease* acting);
    double Infect(std::int64_t n, CoopLocalDisease& a, CoopLocalDisease* b, Disease* acting);
    void StepNexus();
    void StepDoubleInfection();
    void Travel(const QList<std::shared_ptr<TravelRoute>>& routes, bool sea, bool worm);

    QByteArray idText; // owns the text that the record's `id` points at
};
