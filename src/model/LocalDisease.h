#pragma once
#include "model/MemberMacros.h"
#include "model/ModelObject.h"
#include "model/Records.h"
#include "model/Vehicle.h"
#include "model/vocabulary/LocalDiseaseMembers.h"

/// The abstract state of one disease in one country: its share of the population, local rates and the ape, fort,
/// castle and drone state of the expansion types. Variants store the abstract properties and run the turn.
class LocalDisease : public ModelObject {
public:
    ~LocalDisease() override;
    const ClassInfo& Class() const override;
    QString ToString() const override;

    QM_DECLARE_FIELDS(QM_LOCAL_DISEASE_FIELDS)
    QM_DECLARE_PROPERTIES(QM_LOCAL_DISEASE_PROPERTIES)

    virtual void GameUpdate() = 0;
    virtual float GetPublicOrderEffect() = 0;
    virtual void ClickCastleBubble(BonusIcon&) {}

    void ChangeCastleStateF(ECastleState state, bool force);
    std::int64_t GetReanimateValue() const;
    std::int64_t Reanimate();
    void UseApeRampage();
    void SpawnApeColonyBubble();
    void ClickApeColonyBubble(BonusIcon& b);
    void CreateApeColony(Vec3 pos);
    void StartApeColony() {}
    void CreateCastle(Vec3 pos);
    void UseBloodRage();
    void CreateDrone();
    /// Moves infected apes along the shortest migration paths toward this country.
    void DrawApesFromNeighbours();
    bool IsActionTaken(const QString& actionID) const { return actionsTaken.contains(actionID); }
    bool IsActionTaken(const GovernmentAction& action) const;
    void SetActionTaken(const QString& actionID) { actionsTaken.insert(actionID); }
    void SetActionTaken(const GovernmentAction& action);

protected:
    LocalDisease();

private:
    void TeleportPopulation();

    QM_DECLARE_STORAGE(QM_LOCAL_DISEASE_PROPERTIES)
    Country* _country = nullptr;
    std::unique_ptr<PathFindingDijkstra> pathFinder;
};
