// The turn of a co-operative country: percentages, double infection, public order, air and sea traffic, and the
// vehicles that land here.
#include "model/ModelUtils.h"
#include "model/Vehicle.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "sim_coop/CoopCountry.h"
#include "sim_coop/CoopDisease.h"
#include "sim_coop/CoopHost.h"
#include "sim_coop/CoopLocalDisease.h"
#include "sim_multi/MultiWorld.h"

using ModelUtils::FloatRand;
using ModelUtils::IntRand;

// StepPublicOrder has to run ahead of both Travel calls, because the flag it returns decides
// whether they slow the traffic. The steps use World::instance unchecked and rely on the test made
// here.
void CoopCountry::GameUpdate() {
    if (World::instance == nullptr) {
        return;
    }
    StepNexus();
    StepPercentages();
    StepDoubleInfection();
    const bool worm = StepPublicOrder();
    if (!airRoutes.isEmpty() && airportStatus()) {
        Travel(airRoutes, false, worm);
    }
    if (!seaRoutes.isEmpty() && portStatus()) {
        Travel(seaRoutes, true, worm);
    }
    StepTotals();
    StepPlayerView();
}

// A nexus counts as smashed only after its disease has been seen infecting this country; without
// that flag a nexus whose infection is still at 0 would be destroyed on its first turn.
void CoopCountry::StepNexus() {
    if (diseaseNexus == nullptr) {
        return;
    }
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
    // The bubble appears only when the count lands exactly on 0. From the default of 0 the first
    // turn gives -1, which just draws a new wait of 20 to 40 turns.
    ticksToNexusDnaSpawnTime -= 1;
    if (ticksToNexusDnaSpawnTime == 0) {
        if (auto* world = dynamic_cast<MultiWorld*>(World::instance)) {
            world->TryCreateNexusDNABubble(diseaseNexus, this);
        }
    }
    if (ticksToNexusDnaSpawnTime <= 0) {
        ticksToNexusDnaSpawnTime = IntRand(20, 40);
    }
}

void CoopCountry::StepDoubleInfection() {
    World* world = World::instance;
    // In a country where everyone is dead the threshold below would be 0, and diseases with nobody
    // infected would pass it.
    if (mData.doubleInfected || !(deadPercent() < 1)) {
        return;
    }
    int count = 0;
    for (LocalDisease* local : localDiseases) {
        // Each disease must hold everyone still alive: with 0.3 dead, both need at least 0.7.
        if (local->infectedPercent() >= 1 - deadPercent()) {
            ++count;
        }
    }
    // The flag is set with the icons, so each of the two diseases gets its bonus once per country.
    if (count == 2 && world->diseases.size() >= 2) {
        mData.doubleInfected = true;
        for (int i = 0; i < 2; ++i) {
            world->AddBonusIcon(
                std::make_shared<BonusIcon>(world->diseases[i], this, EBonusIconType::DOUBLE_INFECTED_DNA));
        }
    }
}

// Advances each route's clock and sends at most one vehicle per route and turn. A closed port or
// airport at either end stops the clock, though the direction may still turn.
void CoopCountry::Travel(const QList<std::shared_ptr<TravelRoute>>& routes, bool sea, bool worm) {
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
        const float f = worm ? 1 - from->totalSeverity() / 100 : 1.0f;
        const float original = float(from->mData.originalPopulation);
        // With frequency 0.2, half the original population left and a worm at severity 40, the
        // clock gains 0.2 * 0.5 * 0.6 = 0.06.
        route->currentTime +=
            original != 0 ? route->frequency * float(from->mData.currentPopulation) / original * f : 0.0f;
        if (route->currentTime < 1) {
            continue;
        }
        // The remainder is kept, so a clock at 1.3 goes on from 0.3.
        route->currentTime -= 1;
        // Every disease is asked before the vehicle is taken and loaded: the library's draws and the model's come in
        // that order.
        QList<Disease*> crossing;
        for (Disease* disease : world->diseases) {
            auto* d = dynamic_cast<CoopDisease*>(disease);
            auto* fromLocal = from->LocalOf(disease);
            auto* toLocal = to->LocalOf(disease);
            if (d == nullptr || fromLocal == nullptr || toLocal == nullptr) {
                continue;
            }
            const bool crossed =
                sea ? library.SeaTransfer(d->mData, fromLocal->mData, from->mData, toLocal->mData, to->mData)
                    : library.AirTransfer(d->mData, fromLocal->mData, from->mData, toLocal->mData, to->mData);
            if (crossed) {
                crossing.append(disease);
            }
        }
        // The vehicle leaves even when no disease crosses; it then carries no infected.
        auto vehicle = Vehicle::Create();
        vehicle->type = sea ? EVehicleType::Boat : EVehicleType::Airplane;
        vehicle->subType = EVehicleSubType::Normal;
        vehicle->SetRoute(from, to);
        for (Disease* disease : crossing) {
            vehicle->AddInfected(*disease, IntRand(1, 10));
        }
        world->AddVehicle(vehicle);
    }
}

void CoopCountry::VehicleArrived(Vehicle& vehicle, int presetInt) {
    // A nuke is handled wholly here and never reaches the shared arrival code; without an acting
    // disease it has no effect.
    if (vehicle.type == EVehicleType::Missile && vehicle.subType == EVehicleSubType::Nuke) {
        if (vehicle.actingDisease != nullptr) {
            NukeStrike(vehicle.actingDisease);
        }
        return;
    }
    MultiCountry::VehicleArrived(vehicle, presetInt);
}
