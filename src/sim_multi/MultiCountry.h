#pragma once
#include "model/Country.h"
#include "model/Gems.h"
#include "sim_multi/MultiLibrary.h"

class MultiDisease;
class MultiLocalDisease;

/// A country of a two-player game. Its numbers live in the shared head of the variant's record; this class maps the
/// properties onto it, moves people between its groups for either disease (both can infect one person), flies and
/// sails both diseases along its routes, and answers the library's callbacks that act on a country.
class MultiCountry : public Country, public GemCountry {
public:
    using RecordOwner = Country;

    MultiLibrary& library;

    QM_MULTI_COUNTRY_DATA_FIELDS(QM_MULTI_OVERRIDE)
    /// Gems placed here. The world owns them; a removed gem stays listed until its country lets it go.
    QList<GemEffect*> activeGemEffects;

    MultiCountryFields& Fields() { return *fields; }
    const MultiCountryFields& Fields() const { return *fields; }
    bool isAnyNexus() const { return diseaseNexus != nullptr; }
    /// This country's local disease of `d`, of the variant's kind.
    MultiLocalDisease* Local(Disease* d);
    /// The first disease of the world that is not `d`.
    static MultiDisease* OtherThan(const Disease* d);

    void Initialise() override;
    using Country::TransferPopulation;
    double TransferPopulation(double number, EPopulationType from, Disease* acting, EPopulationType to,
                              double defenderKillAttribution) override;
    double TransferPopulationMultipleInfection(double number, EPopulationType from, Disease* acting, EPopulationType to,
                                               double defenderKillAttribution);
    double TransferPopulationSingleInfection(double number, EPopulationType from, Disease* acting, EPopulationType to);
    /// Healthy people, and people the other disease already has, become infected by `acting`; returns the part
    /// that found nobody to infect.
    double TransferInfected(double number, Disease* acting);
    void TransferAllInfected(Disease* acting, Disease* target);
    void VehicleArrived(Vehicle& vehicle, int presetInt) override;
    float DroneAttack(Disease*, bool, float presetFloat) override { return presetFloat; }

    virtual void CountryLethalAttack(double killed, Disease* acting);
    virtual void CountryImmuneShock(Disease* acting);
    virtual void CountryBenignMimic(Disease* acting);
    void BenignMimic(MultiLocalDisease* actingLD);
    void BenignMimicEnd(MultiLocalDisease* actingLD);
    void NukeStrike(Disease* sender);
    void AddGem(GemEffect* effect) override { activeGemEffects.append(effect); }
    void RemoveGem(GemEffect* effect) override { activeGemEffects.removeAll(effect); }

protected:
    explicit MultiCountry(MultiLibrary& library);
    void Bind(MultiCountryFields& record);
    /// Whether the world lets one person carry both diseases.
    virtual bool AllowMultipleInfections() const;

    // Steps of a turn, in the order the games take them.
    void StepNexusDna();
    void StepPercentages();
    /// Public order from the local diseases; tells whether one of them is a worm.
    bool StepPublicOrder();
    void StepRoutes(bool air, bool worm);
    void StepTotals();
    void StepPlayerView();

private:
    MultiCountryFields* fields = nullptr;
    int ticksToNexusDnaSpawnTime = 0;
};
