// The turn of a co-operative country: percentages, double infection, public order, air and sea traffic, and the
// vehicles that land here.
#include "model/ModelUtils.h"
#include "model/Vehicle.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "sim_coop/CoopCountry.h"
#include "sim_coop/CoopCountryExternal.h"
#include "sim_coop/CoopDisease.h"
#include "sim_coop/CoopHost.h"
#include "sim_coop/CoopLocalDisease.h"
#include "sim_coop/CoopLocalDiseaseExternal.h"
#include "sim_coop/CoopWorld.h"

using ModelUtils::FloatRand;
using ModelUtils::IntRand;

void CoopCountry::GameUpdate() {
    World* world = World::instance;
    if (world == nullptr) {
        return;
    }
    if (diseaseNexus != nullptr) {
        if (CoopLocalDisease* nexusLocal = LocalOf(diseaseNexus)) {
            if (!nexusInfectionStarted && nexusLocal->infectedPercent() > 0) {
                nexusInfectionStarted = true;
            }
            if (nexusInfectionStarted && nexusLocal->infectedPercent() <= 0) {
                if (CoopHost* host = CoopHost::Current()) {
                    host->DestroyNexus(this);
                }
                if (auto* d = dynamic_cast<CoopDisease*>(diseaseNexus)) {
                    d->NexusSmashedFlag = 1;
                }
            }
        }
        ticksToNexusDnaSpawnTime -= 1;
        if (ticksToNexusDnaSpawnTime == 0) {
            if (auto* coop = dynamic_cast<CoopWorld*>(world)) {
                coop->TryCreateNexusDNABubble(diseaseNexus, this);
            }
        }
        if (ticksToNexusDnaSpawnTime <= 0) {
            ticksToNexusDnaSpawnTime = IntRand(20, 40);
        }
    }

    const float population = float(mData.originalPopulation);
    const auto share = [population](std::int64_t part) { return population != 0 ? float(part) / population : 0.0f; };
    deadPercent(share(totalDead()));
    infectedPercent(share(mData.totalInfected));
    zombiePercent(share(mData.totalZombie));
    healthyPercent(share(totalHealthy()));

    if (!mData.doubleInfected && deadPercent() < 1) {
        int count = 0;
        for (LocalDisease* local : localDiseases) {
            if (local->infectedPercent() >= 1 - deadPercent()) {
                ++count;
            }
        }
        if (count == 2 && world->diseases.size() >= 2) {
            mData.doubleInfected = true;
            world->AddBonusIcon(
                std::make_shared<BonusIcon>(world->diseases[0], this, EBonusIconType::DOUBLE_INFECTED_DNA));
            world->AddBonusIcon(
                std::make_shared<BonusIcon>(world->diseases[1], this, EBonusIconType::DOUBLE_INFECTED_DNA));
        }
    }

    double effect = 0;
    bool tolvan = false;
    for (LocalDisease* local : localDiseases) {
        effect += std::max(0.0, double(local->GetPublicOrderEffect()));
        tolvan = tolvan || (local->disease != nullptr && local->disease->diseaseType() == EDiseaseType::TOLVAN);
    }
    const double difficultyVariable =
        world->diseases.isEmpty() ? 0.0 : double(world->diseases[0]->difficultyVariable());
    CoopCountryExternal::UpdatePublicOrder(mData, effect, difficultyVariable);

    if (!airRoutes.isEmpty() && airportStatus()) {
        Travel(airRoutes, false, tolvan);
    }
    if (!seaRoutes.isEmpty() && portStatus()) {
        Travel(seaRoutes, true, tolvan);
    }

    mData.currentPopulation = mData.totalInfected + mData.totalZombie + totalHealthy();
    if (!isDestroyed() && mData.deadPercent + mData.zombiePercent >= 1) {
        isDestroyed(true);
    }
    std::int64_t infected = 0, zombies = 0;
    for (LocalDisease* local : localDiseases) {
        infected += local->controlledInfected();
        zombies += local->zombie();
    }
    mData.totalInfected = infected;
    mData.totalZombie = zombies;

    auto* mine = dynamic_cast<CoopDisease*>(ModelHost::Current().localPlayerDisease());
    if (mine != nullptr) {
        const double original = double(mData.originalPopulation);
        if (LocalDisease* local = LocalOf(mine)) {
            myUninfected(float(local->uninfectedPopulation()));
            myUninfectedPercentage(original != 0 ? float(double(local->uninfectedPopulation()) / original) : 0.0f);
        }
        if (LocalDisease* local = LocalOf(mine->Partner())) {
            theirUninfected(float(local->uninfectedPopulation()));
            theirUninfectedPercentage(original != 0 ? float(double(local->uninfectedPopulation()) / original) : 0.0f);
        }
    }
}

void CoopCountry::Travel(const QList<std::shared_ptr<TravelRoute>>& routes, bool sea, bool tolvan) {
    World* world = World::instance;
    for (const auto& route : routes) {
        if (!route->initialised) {
            route->currentTime = FloatRand(-1, 1);
            route->forward = IntRand(0, 10) > 5;
            route->initialised = true;
        }
        if (IntRand(0, 100) <= 79) {
            route->forward = !route->forward;
        }
        auto* from = dynamic_cast<CoopCountry*>(route->forward ? route->source : route->destination);
        auto* to = dynamic_cast<CoopCountry*>(route->forward ? route->destination : route->source);
        if (from == nullptr || to == nullptr) {
            continue; // a route that has lost an end goes nowhere
        }
        if (sea ? !(from->portStatus() && to->portStatus()) : !(from->airportStatus() && to->airportStatus())) {
            continue;
        }
        const float f = tolvan ? 1 - from->totalSeverity() / 100 : 1.0f;
        const float original = float(from->mData.originalPopulation);
        route->currentTime +=
            original != 0 ? route->frequency * float(from->mData.currentPopulation) / original * f : 0.0f;
        if (route->currentTime < 1) {
            continue;
        }
        route->currentTime -= 1;
        auto vehicle = Vehicle::Create();
        vehicle->type = sea ? EVehicleType::Boat : EVehicleType::Airplane;
        vehicle->subType = EVehicleSubType::Normal;
        vehicle->SetRoute(from, to);
        for (Disease* disease : world->diseases) {
            auto* d = dynamic_cast<CoopDisease*>(disease);
            auto* fromLocal = from->LocalOf(disease);
            auto* toLocal = to->LocalOf(disease);
            if (d == nullptr || fromLocal == nullptr || toLocal == nullptr) {
                continue;
            }
            const bool crossed = sea ? CoopLocalDiseaseExternal::SeaTransfer(d->mData, fromLocal->mData, from->mData,
                                                                             toLocal->mData, to->mData)
                                     : CoopLocalDiseaseExternal::AirTransfer(d->mData, fromLocal->mData, from->mData,
                                                                             toLocal->mData, to->mData);
            if (crossed) {
                vehicle->AddInfected(*disease, IntRand(1, 10));
            }
        }
        world->AddVehicle(vehicle);
    }
}

void CoopCountry::VehicleArrived(Vehicle& vehicle, int) {
    World* world = World::instance;
    if (world == nullptr) {
        return;
    }
    if (vehicle.type == EVehicleType::Missile && vehicle.subType == EVehicleSubType::Nuke) {
        NukeStrike(vehicle.actingDisease);
        return;
    }
    if (vehicle.subType == EVehicleSubType::Cure) {
        Disease* acting = vehicle.actingDisease;
        Country* superCure = acting != nullptr ? acting->superCureCountry() : nullptr;
        if (superCure != nullptr && superCure != this) {
            auto plane = Vehicle::Create();
            plane->type = EVehicleType::Airplane;
            plane->subType = EVehicleSubType::Cure;
            plane->actingDisease = acting;
            plane->SetRoute(this, superCure);
            world->AddVehicle(plane);
        }
        SpawnCureIcon(acting);
        return;
    }
    if (!vehicle.infected) {
        return;
    }
    // Ordinary planes and boats have no acting disease: their passengers land without a bonus.
    CoopLocalDisease* a = LocalOf(vehicle.actingDisease);
    const bool unscheduled = vehicle.subType == EVehicleSubType::Unscheduled;
    const std::vector<int>& carried = *vehicle.infected;
    for (std::size_t i = 0; i < carried.size(); ++i) {
        if (carried[i] <= 0) {
            continue;
        }
        Disease* disease = world->GetDisease(int(i));
        if (disease == nullptr) {
            continue;
        }
        int n = carried[i];
        if (a != nullptr && disease == vehicle.actingDisease && a->mData.unscheduledFlightCounter > 0) {
            n += std::max(a->mData.unscheduledFlightCounter * 10, 1);
        }
        if (unscheduled) {
            qCInfo(logModel).noquote() << disease->name + " Unscheduled Infected: " + numbers::FormatInt(n);
        }
        TransferInfected(n, disease);
    }
    if (unscheduled && a != nullptr) {
        a->UnscheduledFlight();
    }
}
