/*
 * Runs the life of vehicles and finds routes through a graph of numbered nodes. Create() takes a
 * vehicle from the recycle pool or makes a new one, routes and cargo are then filled in, and
 * Destroy() returns it to the pool. Cargo arrays are indexed by disease id and sized from
 * World::instance, and the horde speeds are derived from them. For a route, links are set with
 * ConnectNodes(), ComputeFromAllToTarget() then works out the distances to one target, and
 * GetShortestPathFrom() reads a path from that result; changed links show only after computing
 * again.
 */
#include "model/Vehicle.h"
#include "model/Country.h"
#include "model/Disease.h"
#include "model/ModelUtils.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <deque>

namespace {
int vehicleCounter = 0;

// Makes sure there is one entry per disease, zeroed when newly made, so that a disease id can
// serve as index. Without a world the count is 0.
template <typename T>
void Grow(std::optional<std::vector<T>>& array) {
    const std::size_t count = World::instance ? std::size_t(World::instance->diseases.size()) : 0;
    if (!array || array->size() < count)
        array = std::vector<T>(count, T{});
}

// Squared distance, which spares the square root: (1, 2, 2) from the origin gives 9, so callers
// compare it with r * r.
float Distance2(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The mean of a disease speed over the diseases whose cargo entry is positive.
template <typename T, typename Speed>
float MeanOver(const std::optional<std::vector<T>>& cargo, Speed speed) {
    if (!cargo || !World::instance)
        return 0;
    float sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < cargo->size(); ++i) {
        // The amount carried does not weigh in: cargo of 900 and 1 with speeds 2 and 4 gives 3.
        if ((*cargo)[i] > 0) {
            if (const Disease* d = World::instance->GetDisease(int(i))) {
                sum += speed(*d);
                ++count;
            }
        }
    }
    return count > 0 ? sum / float(count) : 0.0f;
}
} // namespace

std::shared_ptr<Vehicle> Vehicle::Create() {
    std::shared_ptr<Vehicle> vehicle;
    if (!recycle.isEmpty()) {
        vehicle = recycle.takeFirst();
        vehicle->actingDisease = nullptr;
        vehicle->source = vehicle->destination = vehicle->lastHordeCountry = nullptr;
        // Goes through the setter, which can also clear the moving flag on the old country.
        vehicle->currentCountry(nullptr);
        vehicle->currentPosition.reset();
        vehicle->sourcePosition.reset();
        vehicle->destinationPosition.reset();
        vehicle->infected.reset();
        vehicle->zombies.reset();
        vehicle->apes.reset();
        vehicle->apesEnteringDead.reset();
        vehicle->apesHordeRatio.reset();
        vehicle->apesStashed.reset();
        vehicle->infectedTotal = vehicle->zombieTotal = 0;
        vehicle->apeTotal = 0;
        vehicle->vampireID = 0;
        vehicle->subType = EVehicleSubType::Normal;
        vehicle->travelStart = 0;
        vehicle->droneAttackTimer = 0;
        vehicle->type = EVehicleType::Airplane;
    } else {
        vehicle = std::make_shared<Vehicle>();
        // Lets Destroy() find the owning pointer; without it the vehicle could not be put into the
        // pool.
        vehicle->self = vehicle;
    }
    // A recycled vehicle gets a new id too, so an id kept from its earlier use no longer matches.
    // After ResetCounter(7) the next id is 8.
    vehicle->id = ++vehicleCounter;
    vehicle->delay = ModelUtils::FloatRand(0, 3.5f);
    return vehicle;
}

void Vehicle::Destroy() {
    // Clears the country's moving flag, which would otherwise stay set while the vehicle waits in
    // the pool.
    if (IsApeHorde())
        currentCountry(nullptr);
    // Twice in the pool, one vehicle would be handed out twice.
    if (auto me = self.lock(); me && !recycle.contains(me))
        recycle.append(me);
}

void Vehicle::ResetCounter(int to) {
    vehicleCounter = to;
}

int Vehicle::GetCounter() {
    return vehicleCounter;
}

void Vehicle::currentCountry(Country* value) {
    if (IsApeHorde()) {
        // The old country is cleared before the new one is set, so assigning the same country
        // again leaves its flag true.
        if (_currentCountry)
            _currentCountry->apeHordeMoving(false);
        if (value)
            value->apeHordeMoving(true);
    }
    _currentCountry = value;
}

// Sets the country through the setter, so a vehicle has to count as an ape horde before this call
// for the country's moving flag to be set.
void Vehicle::SetRoute(Country* s, Country* d) {
    currentCountry(s);
    source = s;
    destination = d;
}

void Vehicle::SetRoute(Country* s, Country* d, Vec3 sourcePos, Vec3 endPos) {
    SetRoute(s, d);
    currentPosition = sourcePosition = sourcePos;
    destinationPosition = endPos;
}

void Vehicle::SetTargetingPath(Country* s, Country* d, Vec3 sourcePos, Vec3 endPos, float radius,
                               float attackDuration) {
    SetRoute(s, d, sourcePos, endPos);
    circleRadius = radius;
    droneAttackTimer = attackDuration;
}

void Vehicle::AddInfected(const Disease& d, int number) {
    Grow(infected);
    if (d.id() >= 0 && std::size_t(d.id()) < infected->size())
        (*infected)[std::size_t(d.id())] = number;
    infectedTotal += number;
}

void Vehicle::AddZombies(const Disease& d, int number) {
    Grow(zombies);
    if (d.id() >= 0 && std::size_t(d.id()) < zombies->size())
        (*zombies)[std::size_t(d.id())] = number;
    zombieTotal += number;
}

void Vehicle::AddApes(const Disease& d, std::int64_t number, float dead, float ratio) {
    Grow(apes);
    Grow(apesEnteringDead);
    Grow(apesHordeRatio);
    Grow(apesStashed);
    if (d.id() >= 0 && std::size_t(d.id()) < apes->size()) {
        const auto i = std::size_t(d.id());
        (*apes)[i] = number;
        (*apesEnteringDead)[i] = dead;
        (*apesHordeRatio)[i] = ratio;
        (*apesStashed)[i] = 0;
    }
    apeTotal += number;
}

void Vehicle::AddVampire(const Vampire& v) {
    vampireID = v.id;
}

// Ape hordes and the default case take the mean speed of the diseases carried; vampire hordes
// depend on the acting disease and the vampire.
float Vehicle::hordeSpeed() const {
    if (IsApeHorde())
        return MeanOver(apes, [](const Disease& d) { return d.apeHordeSpeed(); });
    if (subType == EVehicleSubType::VampireHordeFast)
        return 10000;
    if (subType == EVehicleSubType::VampireHordeSlow) {
        if (!actingDisease)
            return 0;
        const auto vampire = actingDisease->GetVampire(vampireID);
        float s = actingDisease->hordeSpeed();
        if (actingDisease->vampMoreHealthFasterFlight() > 0 && vampire) {
            const float h =
                std::clamp(ModelUtils::Quotient(vampire->vampireHealth, vampire->vampireHealthMax), 0.0f, 1.0f);
            // Health scales the speed from 0.4 to 1.4 times: a speed of 10 becomes 4 at no health,
            // 9 at half and 14 at full.
            s = 0.4f * s + (1.4f * s - 0.4f * s) * h;
        }
        if (actingDisease->vampFlyFasterLoseHealth() > 0) {
            if (vampire) {
                // Each call in this state costs the vampire health, down to a floor of 5: 12
                // becomes 7, then 5. The health share above was taken before this deduction.
                vampire->vampireHealth -= 5;
                if (vampire->vampireHealth < 5)
                    vampire->vampireHealth = 5;
            }
            s = s * 1.5f;
        }
        // Slows the flight evenly from full speed at the start to half at the end; halfway the
        // factor is 0.75.
        const float f = travelProgress <= 0 ? 1.0f : (travelProgress >= 1 ? 0.5f : 1.0f - 0.5f * travelProgress);
        return s * f;
    }
    return MeanOver(zombies, [](const Disease& d) { return d.hordeSpeed(); });
}

float Vehicle::hordeWaterSpeed() const {
    if (IsApeHorde())
        return MeanOver(apes, [](const Disease& d) { return d.hordeWaterSpeed(); });
    if (subType == EVehicleSubType::VampireHordeFast || subType == EVehicleSubType::VampireHordeSlow)
        return 1;
    return MeanOver(zombies, [](const Disease& d) { return d.hordeWaterSpeed(); });
}

bool Vehicle::CheckColonyInRange(const Country& c) const {
    if (!c.hasApeColony() || !c.apeColonyPosition || !currentPosition)
        return false;
    // Half the radius that CheckHordeInRange() uses.
    const float r = circleRadius * BASE_SPEED_MULTIPLIER * 0.5f;
    return Distance2(*c.apeColonyPosition, *currentPosition) < r * r;
}

bool Vehicle::CheckHordeInRange(Country* c, std::shared_ptr<Vehicle>* horde) const {
    auto found = World::instance ? World::instance->GetHordeFromCountry(c) : nullptr;
    // Filled in before the range test, so the caller gets the horde, or null, even when the result
    // is false.
    if (horde)
        *horde = found;
    if (!found || !found->currentPosition || !currentPosition || !sourcePosition)
        return false;
    const float r = circleRadius * BASE_SPEED_MULTIPLIER;
    return Distance2(*found->currentPosition, *sourcePosition) < r * r;
}

// Keeps the known links but marks them with -1, which the search skips until ConnectNodes() gives
// them a length again. The first call only creates the empty node slots.
void PathFindingDijkstra::Clear() {
    if (!graph) {
        graph.emplace(std::size_t(std::max(maxNodes, 0)));
        return;
    }
    for (auto& list : *graph)
        if (list)
            for (auto& connection : *list)
                connection.distance = -1;
}

void PathFindingDijkstra::ConnectNodes(int node1, int node2, float distance) {
    const auto range = QStringLiteral(" out of range [0,%1]").arg(maxNodes);
    if (node1 < 0 || node1 >= maxNodes) {
        qCCritical(logModel).noquote() << "Node1: " + numbers::FormatInt(node1) + range;
        return;
    }
    if (node2 < 0 || node2 >= maxNodes) {
        qCCritical(logModel).noquote() << "Node2: " + numbers::FormatInt(node2) + range;
        return;
    }
    if (!graph)
        Clear();
    auto& list1 = (*graph)[std::size_t(node1)];
    auto& list2 = (*graph)[std::size_t(node2)];
    if (!list1)
        list1.emplace();
    if (!list2)
        list2.emplace();
    for (auto& connection : *list1) {
        if (connection.node != node2)
            continue;
        // The shortest length wins: 5 and then 3 leaves 3, and a later 4 is ignored. A link marked
        // -1 takes any new length.
        if (connection.distance < 0 || distance < connection.distance) {
            connection.distance = distance;
            for (auto& back : *list2)
                if (back.node == node1) {
                    back.distance = distance;
                    break;
                }
        }
        return;
    }
    list1->push_back({node2, distance});
    list2->push_back({node1, distance});
}

// Searches outwards from the target. Links are stored in both directions with equal length, so the
// distances also hold for travel towards it. Nodes left at -1 were not reached.
void PathFindingDijkstra::ComputeFromAllToTarget(int nodeNumber, float limit) {
    targetNode = nodeNumber;
    computeDistances.assign(std::size_t(std::max(maxNodes, 0)), -1.0f);
    computePrev.assign(std::size_t(std::max(maxNodes, 0)), -1);
    if (nodeNumber < 0 || nodeNumber >= maxNodes || !graph)
        return;
    computeDistances[std::size_t(nodeNumber)] = 0;
    std::deque<std::pair<int, float>> queue{{nodeNumber, 0.0f}};
    while (!queue.empty()) {
        const int n = queue.front().first;
        queue.pop_front();
        const auto& list = (*graph)[std::size_t(n)];
        if (!list) {
            const Country* c = World::instance ? World::instance->GetCountry(n) : nullptr;
            qCCritical(logModel).noquote() << "Graph is null at node: " + numbers::FormatInt(n) + "  = " +
                                                  (c ? c->id() : QStringLiteral("NULL")) + " are we initialised?";
            continue;
        }
        for (const auto& [m, w] : *list) {
            if (w < 0)
                continue;
            // Reads the node's latest distance, which may have dropped since it was queued.
            const float nd = computeDistances[std::size_t(n)] + w;
            float& dm = computeDistances[std::size_t(m)];
            // A node is queued again whenever a shorter way turns up. With target 0 and links 0-1
            // of 10, 0-2 of 2 and 2-1 of 3, node 1 first gets 10, then 5 by way of 2. A limit of 0
            // or less means no limit.
            if ((nd < dm || dm < 0) && (limit <= 0 || nd <= limit)) {
                dm = nd;
                computePrev[std::size_t(m)] = n;
                queue.emplace_back(m, nd);
            }
        }
    }
}

// Follows computePrev from the start to the target, so the path begins with from and ends with the
// target at distance 0. Starting at the target gives a single entry.
std::optional<std::vector<PathFindingDijkstra::NodeDistance>> PathFindingDijkstra::GetShortestPathFrom(int from) const {
    if (from < 0 || std::size_t(from) >= computeDistances.size())
        return std::nullopt;
    std::vector<NodeDistance> path{{from, computeDistances[std::size_t(from)]}};
    int current = from;
    int steps = 0;
    while (current != targetNode) {
        // Bounds the walk, so that it ends even if the entries were to form a loop.
        if (++steps > 101) {
            qCCritical(logModel) << "Somehow took 100 paces on path";
            return std::nullopt;
        }
        // A negative entry before the target means that no route was found within the limit.
        current = computePrev[std::size_t(current)];
        if (current < 0)
            return std::nullopt;
        path.push_back({current, computeDistances[std::size_t(current)]});
    }
    return path;
}
