#pragma once
#include "model/Country.h"
#include "sim_single/SPCountryData.h"

#include <QByteArray>

/// A country of a single-player game. Its numbers live in `mData`, which the simulation library reads and writes;
/// every population change of the model goes through TransferPopulation.
class SPCountry : public Country {
public:
    SPCountry();

    SPCountryData mData;

    QM_SP_COUNTRY_DATA_FIELDS(QM_RECORD_OVERRIDE)
    QString id() const override { return QString::fromUtf8(mData.id); }
    void id(QString value) override;
    // Properties of other variants: fixed here, and writes are ignored.
    int infectBoostCount() const override { return 0; }
    void infectBoostCount(int) override {}
    int lethalBoostCount() const override { return 0; }
    void lethalBoostCount(int) override {}
    int coopLabDiseaseId() const override { return 0; }
    void coopLabDiseaseId(int) override {}
    bool doubleInfected() const override { return false; }
    void doubleInfected(bool) override {}
    bool isNuclear() const override { return false; }
    void isNuclear(bool) override {}
    ECoopLabState coopLabStatus() const override { return ECoopLabState::COOP_LAB_NONE; }
    void coopLabStatus(ECoopLabState) override {}

    void Initialise() override;
    using Country::TransferPopulation;
    /// Moves whole people from one group to another; fractions wait in the pipe of the pair. A negative number moves
    /// the other way. Returns the part the source could not give.
    double TransferPopulation(double number, EPopulationType from, Disease* acting, EPopulationType to,
                              double defenderKillAttribution) override;
    /// The country's turn: shares, public order, planes, boats and totals; percentages and order only in a vampire
    /// game.
    void GameUpdate() override;
    void GameUpdate_Vampire();
    /// The planes, boats and totals of a vampire game, run from the local vampire turn.
    void TransmissionUpdate_Vampire();
    void VehicleArrived(Vehicle& vehicle, int presetInt) override;
    /// A worm plane's infection and reward; the presets let a replay repeat a recorded arrival.
    void ProcessTolvanPlaneArrival(Vehicle& vehicle, Disease* d, double presetTransferred, int presetPoints);
    float DroneAttack(Disease* d, bool colonyDestroyed, float presetFloat) override;

    static bool TestLibrary();

private:
    void UpdateShares();
    void Travel(bool vampire);

    SPCountryData& Record() { return mData; }
    const SPCountryData& Record() const { return mData; }

    QByteArray idText; // owns the text that the record's `id` points at
};
