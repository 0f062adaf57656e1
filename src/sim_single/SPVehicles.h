#pragma once
#include "model/Vehicle.h"
#include "model/World.h"

namespace sp_vehicles {
/// A new vehicle of a disease from one country to another, added to the world.
inline std::shared_ptr<Vehicle> Launch(EVehicleType type, EVehicleSubType subType, Disease* acting, Country* from,
                                       Country* to) {
    auto vehicle = Vehicle::Create();
    vehicle->type = type;
    vehicle->subType = subType;
    vehicle->actingDisease = acting;
    vehicle->SetRoute(from, to);
    World::instance->AddVehicle(vehicle);
    return vehicle;
}
} // namespace sp_vehicles
