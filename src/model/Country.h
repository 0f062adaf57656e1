#pragma once
#include "model/MemberMacros.h"
#include "model/ModelObject.h"
#include "model/Records.h"
#include "model/vocabulary/CountryMembers.h"

/// The abstract model of one country: population pools, traits, government measures, forts, labs and colonies,
/// routes and neighbours, and the state of each disease in it. Variants store the abstract properties and move people.
class Country : public ModelObject {
public:
    using EPopulationType = ::EPopulationType;
    using Trait = ::CountryTrait;

    /// Accumulated flow between two pools, shared by both directions; only whole people move, the fraction stays.
    class PopulationPipe {
    public:
        bool reverse = false;
        double val() const { return reverse ? -_val : _val; }
        void Set(double v) { _val = reverse ? -v : v; }
        void Add(double v) { _val += reverse ? -v : v; }

    private:
        double _val = 0;
    };

    ~Country() override;
    const ClassInfo& Class() const override;
    QString ToString() const override;

    QM_DECLARE_FIELDS(QM_COUNTRY_FIELDS)
    QM_DECLARE_PROPERTIES(QM_COUNTRY_PROPERTIES)

    /// Moves people between two pools of this country; returns the part of `number` left unmoved.
    virtual double TransferPopulation(double number, EPopulationType from, Disease* acting, EPopulationType to,
                                      double defenderKillAttribution) = 0;
    virtual void GameUpdate() = 0;
    virtual void VehicleArrived(Vehicle& vehicle, int presetInt) = 0;
    virtual float DroneAttack(Disease* d, bool colonyDestroyed, float presetFloat) = 0;
    virtual void Initialise();

    /// Moves people of one pool of this country to the same pool of another, whole people at a time.
    double TransferPopulation(double number, Country* destination, EPopulationType popType, Disease* acting);

    void AddNeighbour(Country* c, float distance);
    std::optional<float> GetDistance(const Country* c) const;
    void SetDistance(const Country* c, float dist) { neighbourDistance[c] = dist; }
    void InitialiseFendor(Disease*) {}
    LocalDisease* GetLocalDisease(Disease* d);
    void AddLocalDisease(LocalDisease* ld) { localDiseases.append(ld); }
    PopulationPipe& GetCountryTransferPipe(Disease* acting, const Country& destination, EPopulationType popType);
    void SpawnCureIcon(Disease* d);
    void SpawnTolvanPlane(Country* other, Disease* controller);
    void ChangeApeLabStateF(EApeLabState state, bool force);
    void ChangeApeColonyStateF(EApeColonyState state);
    void ChangeFortStateF(EFortState state);
    bool HasFort() const { return fortState() == EFortState::FORT_ALIVE; }
    bool HasApeRampage() const;
    bool IsActionTaken(const QString& actionID) const { return actionsTaken.contains(actionID); }
    bool IsActionTaken(const GovernmentAction& action) const;
    /// Records the action with the current turn; an action without an id is reported and still recorded.
    void SetActionTaken(const GovernmentAction& action);
    bool hasTrait(Trait trait) const;

protected:
    Country();
    PopulationPipe& GetPipe(Disease* acting, EPopulationType from, EPopulationType to);

private:
    QM_DECLARE_STORAGE(QM_COUNTRY_PROPERTIES)
    std::map<std::tuple<int, int, int>, PopulationPipe> pipes;
};
