/*
 * Models movement over the map: vehicles with their cargo, the standing connections between
 * countries, and a path finder over weighted nodes. Create takes no arguments, so type, route and
 * cargo are set afterwards through the fields, the route setters and the Add methods. World then
 * holds the vehicle in its lists, moves horde apes between countries with the per-disease arrays,
 * and hands the vehicle back through Destroy. After that the same object can return as a different
 * vehicle, so a pointer kept past Destroy no longer means the same trip.
 */
#pragma once
#include "model/ModelTypes.h"

#include <QList>
#include <vector>

// clang-format off
#define QM_VEHICLE_TYPE(X) X(Airplane) X(Boat) X(ZombieHorde) X(Drone) X(Missile) X(TargetingDrone)
// Both enums live at global scope and Vehicle aliases them, so EVehicleType and
// Vehicle::EVehicleType are one type; the string keeps the nested spelling.
QM_DECLARE_ENUM(EVehicleType, "Vehicle::EVehicleType", QM_VEHICLE_TYPE)
#define QM_VEHICLE_SUB_TYPE(X)                                                                                         \
    X(Normal) X(Cure) X(Tolvan) X(Fort) X(MiniFort) X(ApeHorde) X(ApeLabPlane) X(ApeHordeNoColony) X(Unscheduled)      \
    X(Nuke) X(TargetingDrone_Linear) X(FortEscapees) X(VampireHordeFast) X(VampireHordeSlow) X(TargetingDrone_Circular)
QM_DECLARE_ENUM(EVehicleSubType, "Vehicle::EVehicleSubType", QM_VEHICLE_SUB_TYPE)
// clang-format on

/// Anything that moves over the map between countries, with its cargo per disease. Destroyed vehicles wait in a pool
/// and come back from Create.
class Vehicle {
public:
    using EVehicleType = ::EVehicleType;
    using EVehicleSubType = ::EVehicleSubType;
    static constexpr float BASE_SPEED_MULTIPLIER = 0.0704225376f;

    static std::shared_ptr<Vehicle> Create();
    /// Back to the pool; a vehicle already there stays there once.
    void Destroy();
    static void ResetCounter(int to);
    static int GetCounter();
    // One pool for the whole process, not one per world. It holds strong references, so a vehicle
    // in it stays alive after every world list has dropped it.
    static inline QList<std::shared_ptr<Vehicle>> recycle;

    void SetRoute(Country* s, Country* d);
    void SetRoute(Country* s, Country* d, Vec3 sourcePos, Vec3 endPos);
    void SetTargetingPath(Country* s, Country* d, Vec3 sourcePos, Vec3 endPos, float radius, float attackDuration);
    void AddInfected(const Disease& d, int number);
    void AddZombies(const Disease& d, int number);
    void AddApes(const Disease& d, std::int64_t number, float dead, float ratio);
    void AddVampire(const Vampire& v);
    bool CheckColonyInRange(const Country& c) const;
    bool CheckHordeInRange(Country* c, std::shared_ptr<Vehicle>* horde) const;

    // Null for a horde that is between countries; World::HordeKilled relies on this to find apes
    // that are held in a disease's stash.
    Country* currentCountry() const { return _currentCountry; }
    void currentCountry(Country* value);
    float hordeSpeed() const;
    float hordeWaterSpeed() const;
    bool IsApeHorde() const {
        return subType == EVehicleSubType::ApeHorde || subType == EVehicleSubType::ApeHordeNoColony;
    }

    int id = 0;
    EVehicleType type = EVehicleType::Airplane;
    Disease* actingDisease = nullptr;
    EVehicleSubType subType = EVehicleSubType::Normal;
    std::optional<std::vector<int>> infected;
    std::optional<std::vector<int>> zombies;
    // Indexed by disease id. An absent array is not the same as zeros:
    // World::ChangeApeHordeCountry stops with an error when there is none.
    std::optional<std::vector<std::int64_t>> apes;
    // Dead apes the country already had when the horde came in, the baseline for working out
    // losses on departure.
    std::optional<std::vector<float>> apesEnteringDead;
    // Share of the new ape deaths in the country that is charged to this horde.
    std::optional<std::vector<float>> apesHordeRatio;
    // Apes this horde has put in the disease's stash while under way; the same number is taken out
    // on arrival.
    std::optional<std::vector<std::int64_t>> apesStashed;
    int infectedTotal = 0;
    int zombieTotal = 0;
    std::int64_t apeTotal = 0;
    std::optional<Vec3> currentPosition, sourcePosition, destinationPosition;
    float delay = 0;
    int vampireID = 0;
    Country* source = nullptr;
    Country* destination = nullptr;
    // The country that receives the dead when a horde is killed between two countries.
    Country* lastHordeCountry = nullptr;
    float travelStart = 0;
    float circleRadius = 0;
    float droneAttackTimer = 0;
    float travelProgress = 0;

private:
    Country* _currentCountry = nullptr;
    // Weak, because a strong pointer to itself would keep the vehicle alive for ever.
    std::weak_ptr<Vehicle> self;
};

/// One air or sea connection between two countries, with its rate of trips per day.
class TravelRoute {
public:
    // Sets the rate only; both ends stay null until the builder of the route fills them in.
    explicit TravelRoute(float freq) : frequency(freq) {}
    Country* source = nullptr;
    Country* destination = nullptr;
    float frequency = 0;
    float currentTime = 0;
    bool forward = true;
    bool initialised = false;
};

/// Shortest distances of every node to one target over weighted two-way connections, and the path from a node.
class PathFindingDijkstra {
public:
    struct NodeDistance {
        int node;
        float distance;
    };

    explicit PathFindingDijkstra(int nodes) : maxNodes(nodes) {}
    void Clear();
    void ConnectNodes(int node1, int node2, float distance);
    void ComputeFromAllToTarget(int nodeNumber, float limit);
    std::optional<std::vector<NodeDistance>> GetShortestPathFrom(int from) const;

    int status = 0;

private:
    int maxNodes;
    // The outer index is a node and each inner entry pairs a neighbour with a distance. Both
    // levels are optional, so a missing list can be told from an empty one.
    std::optional<std::vector<std::optional<std::vector<NodeDistance>>>> graph;
    // There is room for one target's results, which is why GetShortestPathFrom takes a start node
    // and no target.
    int targetNode = -1;
    std::vector<float> computeDistances;
    std::vector<int> computePrev;
};
