/*
 * Runs the turn of one country in a single-player game and moves its people between population
 * groups. GameUpdate refreshes the shares, has the native library work out public order on the
 * record, then sends planes and boats through Travel; a vampire game splits this in two, with
 * Travel called from TransmissionUpdate_Vampire. VehicleArrived turns the cargo of a landed
 * vehicle into TransferPopulation calls, as the worm plane and drone handlers do with their own
 * numbers. Country-wide counts live in mData, but infected and zombies are counted per
 * LocalDisease, so Travel sums them back into the record.
 */
#include "sim_single/SPCountry.h"

#include "model/Disease.h"
#include "model/LocalDisease.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/Vehicle.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "sim_single/SPCountryExternal.h"
#include "sim_single/SPDisease.h"
#include "sim_single/SPLayoutCheck.h"
#include "sim_single/SPLocalDisease.h"
#include "sim_single/SPLocalDiseaseExternal.h"
#include "sim_single/SPOfficialScenarios.h"
#include "sim_single/SPVehicles.h"

#include <cmath>

namespace {
// Used for log lines. A value outside the name table, including a negative one that turns huge as
// size_t, is shown as its number.
QString PopulationTypeName(EPopulationType type) {
    const auto& names = EnumInfo<EPopulationType>::names;
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? QString::fromLatin1(names[index].data(), qsizetype(names[index].size()))
                                : QString::number(int(type));
}

bool IsApeGroup(EPopulationType type) {
    return type == EPopulationType::APE_HEALTHY || type == EPopulationType::APE_INFECTED ||
           type == EPopulationType::APE_DEAD;
}

// The groups whose counts are kept in a LocalDisease instead of the country record. DEAD is not
// among them: the record holds the dead, and the local disease only tracks its own kills beside
// them.
bool IsLocalGroup(EPopulationType type) {
    return type == EPopulationType::INFECTED || type == EPopulationType::ZOMBIE || IsApeGroup(type);
}
} // namespace

SPCountry::SPCountry() = default;

// The record holds a bare pointer into idText, so the bytes are replaced first and the pointer is
// taken afterwards. A copy of the record shares that pointer, which stays valid only while this
// country lives and its id is not set again. A null string is stored as a null pointer.
void SPCountry::id(QString value) {
    idText = value.isNull() ? QByteArray() : value.toUtf8();
    mData.id = value.isNull() ? nullptr : idText.constData();
}

// The base class runs first so that the values below are the ones that remain. The healthy count
// starts as a copy of originalPopulation, which therefore has to be set by this point.
void SPCountry::Initialise() {
    Country::Initialise();
    mData.healthyPopulation = mData.originalPopulation;
    mData.publicOrder = 1.0f;
    govActionsAllowed(true);
    portStatus(true);
    airportStatus(true);
    borderStatus(true);
}

// Works in three steps: the pipe of the pair turns the number into whole people, the first switch
// takes as many as the source holds, and the second adds exactly that many to the target. The last
// parameter is not used here.
double SPCountry::TransferPopulation(double number, EPopulationType from, Disease* acting, EPopulationType to, double) {
    if (!std::isfinite(number)) {
        return 0.0; // a rate gone wrong moves nobody
    }
    // An ape disease takes its healthy people from the susceptible; people made healthy again (a `to` of HEALTHY)
    // join the plain healthy group, also for that disease.
    if (from == EPopulationType::HEALTHY && acting != nullptr && acting->diseaseType() == EDiseaseType::FENDOR_FLU) {
        from = EPopulationType::HEALTHY_SUSCEPTIBLE;
    }
    // This swap comes after the ape redirect above. With FENDOR_FLU, -3 from HEALTHY to INFECTED
    // therefore moves 3 from INFECTED to HEALTHY_SUSCEPTIBLE.
    if (number < 0) {
        std::swap(from, to);
        number = -number;
    }
    LocalDisease* ld = acting != nullptr ? acting->GetLocalDisease(this) : nullptr;
    if (ld == nullptr && (IsLocalGroup(from) || IsLocalGroup(to))) {
        return number; // these groups belong to a disease: without one nobody can move
    }

    // Adding 2.6 to an empty pipe moves 2 people and leaves 0.6; a later 0.5 makes 1.1, so 1 more
    // moves and 0.1 waits.
    PopulationPipe& pipe = GetPipe(acting, from, to);
    pipe.Add(number);
    const auto a = static_cast<std::int64_t>(pipe.val());
    // A fraction still waiting in the pipe is not reported as a shortage, so the caller gets 0
    // here.
    if (a <= 0) {
        return 0.0;
    }
    // The whole part leaves the pipe before the source is checked. People the source cannot give
    // go back to the caller through the return value and are not retried from the pipe.
    pipe.Add(-double(a));

    // Limits a withdrawal to what the group holds, and to 0 if its count is negative. The clamp
    // needs a lower bound no greater than the upper one, which the check for a <= 0 guarantees.
    const auto take = [&](std::int64_t available) { return std::clamp<std::int64_t>(available, 0, a); };
    std::int64_t m = 0;
    switch (from) {
    case EPopulationType::HEALTHY:
        m = take(mData.healthyPopulation);
        mData.healthyPopulation -= m;
        break;
    case EPopulationType::INFECTED:
        if (ld != nullptr) {
            m = take(ld->controlledInfected());
            ld->controlledInfected(ld->controlledInfected() - m);
        }
        break;
    case EPopulationType::DEAD:
        m = take(mData.deadPopulation);
        mData.deadPopulation -= m;
        // The country's dead can come from several diseases, so this disease may have killed fewer
        // than are taken; its own count stops at 0.
        if (ld != nullptr) {
            ld->killedPopulation(ld->killedPopulation() < m ? 0 : ld->killedPopulation() - m);
        }
        break;
    case EPopulationType::ZOMBIE:
        if (ld != nullptr) {
            m = take(ld->zombie());
            ld->zombie(ld->zombie() - m);
        }
        break;
    // NONE is the outside world and can give any number. New people raise originalPopulation, the
    // base of the percentages, while apes are left out of that count.
    case EPopulationType::NONE:
        m = a;
        if (!IsApeGroup(to)) {
            mData.originalPopulation += a;
        }
        break;
    case EPopulationType::HEALTHY_SUSCEPTIBLE:
        m = take(mData.healthyPopulationSusceptible);
        mData.healthyPopulationSusceptible -= m;
        break;
    case EPopulationType::HEALTHY_IMMUNE:
        m = take(mData.healthyPopulationImmune);
        mData.healthyPopulationImmune -= m;
        break;
    case EPopulationType::APE_HEALTHY:
        if (ld != nullptr) {
            m = take(ld->apeHealthyPopulation());
            ld->apeHealthyPopulation(ld->apeHealthyPopulation() - m);
        }
        break;
    case EPopulationType::APE_INFECTED:
        if (ld != nullptr) {
            m = take(ld->apeInfectedPopulation());
            ld->apeInfectedPopulation(ld->apeInfectedPopulation() - m);
        }
        break;
    case EPopulationType::APE_DEAD:
        if (ld != nullptr) {
            m = take(ld->apeDeadPopulation());
            ld->apeDeadPopulation(ld->apeDeadPopulation() - m);
        }
        break;
    default:
        qCCritical(logModel).noquote() << "UNHANDLED 'from' POP TYPE: " + PopulationTypeName(from);
        m = a;
        break;
    }

    // The target receives m, what was really taken, and not the requested a, so a short source
    // cannot create people.
    switch (to) {
    case EPopulationType::HEALTHY:
        mData.healthyPopulation += m;
        break;
    case EPopulationType::INFECTED:
        if (ld != nullptr) {
            ld->controlledInfected(ld->controlledInfected() + m);
        }
        break;
    case EPopulationType::DEAD:
        mData.deadPopulation += m;
        if (ld != nullptr) {
            ld->killedPopulation(ld->killedPopulation() + m);
        }
        break;
    case EPopulationType::ZOMBIE:
        if (ld != nullptr) {
            ld->zombie(ld->zombie() + m);
        }
        break;
    // The mirror of arriving from NONE: people who leave the country also leave the base of its
    // percentages, and apes again do not count.
    case EPopulationType::NONE:
        if (!IsApeGroup(from)) {
            mData.originalPopulation -= m;
        }
        break;
    case EPopulationType::HEALTHY_SUSCEPTIBLE:
        mData.healthyPopulationSusceptible += m;
        break;
    case EPopulationType::HEALTHY_IMMUNE:
        mData.healthyPopulationImmune += m;
        break;
    case EPopulationType::APE_HEALTHY:
        if (ld != nullptr) {
            ld->apeHealthyPopulation(ld->apeHealthyPopulation() + m);
        }
        break;
    case EPopulationType::APE_INFECTED:
        if (ld != nullptr) {
            ld->apeInfectedPopulation(ld->apeInfectedPopulation() + m);
        }
        break;
    case EPopulationType::APE_DEAD:
        if (ld != nullptr) {
            ld->apeDeadPopulation(ld->apeDeadPopulation() + m);
        }
        break;
    default:
        qCCritical(logModel).noquote() << "UNHANDLED 'to' POP TYPE: " + PopulationTypeName(to);
        break;
    }
    // With 5 requested and 3 in the source, 3 move and 2 is returned. Callers subtract this from
    // their request to learn how many moved.
    return double(a - m);
}

namespace {
float Share(double part, double whole) {
    return float(ModelUtils::Quotient(part, whole));
}

// False when there is no game, so code that wants to record an event must still check hasGame
// before using the host.
bool DuringReplay() {
    const ModelHost& host = ModelHost::Current();
    return host.hasGame() && host.isReplayActive();
}
} // namespace

// The shares are fractions of the original population, not of the current one: 250 dead out of an
// original 1000 give 0.25. A country with no original population gets 0 for each share instead of
// a division by zero. Travel later reads the dead and zombie shares to decide whether the country
// is destroyed.
void SPCountry::UpdateShares() {
    const auto P = float(mData.originalPopulation);
    mData.deadPercent = P != 0 ? float(totalDead()) / P : 0.0f;
    mData.infectedPercent = P != 0 ? float(mData.totalInfected) / P : 0.0f;
    mData.zombiePercent = P != 0 ? float(mData.totalZombie) / P : 0.0f;
    mData.healthyPercent = P != 0 ? float(totalHealthy()) / P : 0.0f;
}

// The first disease of the world decides which kind of turn runs. A vampire game stops after the
// order update, because its travel is run by TransmissionUpdate_Vampire.
void SPCountry::GameUpdate() {
    World* world = World::instance;
    Disease* disease = world->diseases.isEmpty() ? nullptr : world->diseases.first();
    if (disease == nullptr) {
        return;
    }
    if (disease->diseaseType() == EDiseaseType::VAMPIRE) {
        GameUpdate_Vampire();
        return;
    }
    UpdateShares();
    // Only the first local disease affects public order, and a negative effect is raised to 0
    // before it reaches the library.
    const float effect = localDiseases.isEmpty() ? 0.0f : localDiseases.first()->GetPublicOrderEffect();
    SPCountryExternal::UpdatePublicOrder(mData, std::max(effect, 0.0f), disease->difficultyVariable());
    Travel(false);
}

void SPCountry::GameUpdate_Vampire() {
    Disease* disease = World::instance->diseases.isEmpty() ? nullptr : World::instance->diseases.first();
    if (disease == nullptr) {
        return;
    }
    UpdateShares();
    float effect = 0;
    if (!localDiseases.isEmpty()) {
        effect = std::max(localDiseases.first()->GetPublicOrderEffect(), 0.0f);
        // After the shadow day the infected share sets a floor for the effect: an infectedPercent
        // of 0.5 gives at least 0.6, even if the disease's own effect is lower.
        if (disease->shadowDayDone()) {
            effect = std::max(effect, 1.2f * localDiseases.first()->infectedPercent());
        }
    }
    SPCountryExternal::UpdatePublicOrder(mData, effect, disease->difficultyVariable());
}

void SPCountry::TransmissionUpdate_Vampire() {
    if (!World::instance->diseases.isEmpty()) {
        Travel(true);
    }
}

// Advances the routes of this country, launches the vehicles that are due, then refreshes the
// totals. Callers must make sure the world has a disease, since the first one is used without a
// check.
void SPCountry::Travel(bool vampire) {
    World* world = World::instance;
    auto* disease = static_cast<SPDisease*>(world->diseases.first());
    const bool tolvan = !vampire && !localDiseases.isEmpty() && localDiseases.first()->disease != nullptr &&
                        localDiseases.first()->disease->diseaseType() == EDiseaseType::TOLVAN;
    const auto travel = [&](const QList<std::shared_ptr<TravelRoute>>& routes, bool sea) {
        for (const auto& route : routes) {
            // A route gets its random start time and direction on first use, so that routes do not
            // all depart on the same turn.
            if (!route->initialised) {
                route->currentTime = ModelUtils::FloatRand(-1, 1);
                route->forward = ModelUtils::IntRand(0, 10) > 5;
                route->initialised = true;
            }
            // The direction is flipped on about four turns in five, whether or not a vehicle
            // leaves, so the departing country is settled anew before the checks below.
            if (ModelUtils::IntRand(0, 100) < 80) {
                route->forward = !route->forward;
            }
            auto* from = static_cast<SPCountry*>(route->forward ? route->source : route->destination);
            auto* to = static_cast<SPCountry*>(route->forward ? route->destination : route->source);
            // A route without both ends carries nobody, by air or by sea.
            if (from == nullptr || to == nullptr) {
                continue;
            }
            // Both ends must be open. The check of this country's own airport or port before the
            // call only skips the loop early.
            if (sea ? !(from->portStatus() && to->portStatus()) : !(from->airportStatus() && to->airportStatus())) {
                continue;
            }
            // The route gains its frequency scaled by how much of the departing country's
            // population is left. A frequency of 0.3 with half the people left adds 0.15 a turn,
            // so from 0 a vehicle leaves on the seventh turn, at 1.05.
            float f =
                route->frequency * Share(double(from->mData.currentPopulation), double(from->mData.originalPopulation));
            // A severe worm keeps people at home, off planes and boats alike.
            if (tolvan && disease->scenario() != sp_scenarios::TrojanPlanes()) {
                // A total severity of 40 leaves 0.6 of the traffic.
                f *= 1.0f - from->totalSeverity() / 100.0f;
            }
            route->currentTime += f;
            if (route->currentTime < 1.0f) {
                continue;
            }
            // Subtracting 1 instead of resetting keeps the surplus for the next departure. A route
            // sends at most one vehicle a turn, however high its frequency.
            route->currentTime -= 1.0f;
            auto vehicle = Vehicle::Create();
            vehicle->type = sea ? EVehicleType::Boat : EVehicleType::Airplane;
            vehicle->subType = EVehicleSubType::Normal;
            vehicle->SetRoute(from, to);
            // These are references to the live records, because the native transfer functions work
            // directly on the data of the disease and of both countries.
            auto& fromLocal = static_cast<SPLocalDisease*>(disease->GetLocalDisease(from))->mData;
            auto& toLocal = static_cast<SPLocalDisease*>(disease->GetLocalDisease(to))->mData;
            SPDiseaseData& d = disease->diseaseData;
            bool crossed = false;
            if (vampire) {
                crossed =
                    sea ? SPLocalDiseaseExternal::SeaTransfer_Vampire(d, fromLocal, from->mData, toLocal, to->mData)
                        : SPLocalDiseaseExternal::AirTransfer_Vampire(d, fromLocal, from->mData, toLocal, to->mData);
            } else {
                crossed = sea ? SPLocalDiseaseExternal::SeaTransfer(d, fromLocal, from->mData, toLocal, to->mData)
                              : SPLocalDiseaseExternal::AirTransfer(d, fromLocal, from->mData, toLocal, to->mData);
            }
            // The vehicle flies or sails either way; it carries infected only if the native call
            // reports that the disease crossed.
            if (crossed) {
                vehicle->AddInfected(*disease, ModelUtils::IntRand(1, 10));
            }
            world->AddVehicle(vehicle);
        }
    };
    if (!airRoutes.isEmpty() && airportStatus()) {
        travel(airRoutes, false);
    }
    if (!seaRoutes.isEmpty() && portStatus()) {
        travel(seaRoutes, true);
    }

    // This uses the infected and zombie totals already in the record; they are summed afresh
    // further down.
    mData.currentPopulation = mData.totalInfected + mData.totalZombie + totalHealthy();
    // A country is destroyed once dead and zombies make up its whole original population, for
    // example 0.75 + 0.25. Nothing here clears the flag again.
    if (!isDestroyed() && mData.deadPercent + mData.zombiePercent >= 1.0f) {
        isDestroyed(true);
    }
    // Transfers change the counts of the local diseases, so the country totals are rebuilt from
    // them here.
    std::int64_t infected = 0, zombies = 0;
    for (LocalDisease* ld : localDiseases) {
        infected += ld->controlledInfected();
        zombies += ld->zombie();
    }
    mData.totalInfected = infected;
    mData.totalZombie = zombies;
    if (auto* ld = GetLocalDisease(disease)) {
        myUninfected(ld->uninfectedPopulation());
        myUninfectedPercentage(Share(double(ld->uninfectedPopulation()), double(mData.originalPopulation)));
    }
}

// Special vehicles are handled by subtype and return at once. Other subtypes reach the code below
// the switch, which unloads zombies and infected. A negative presetInt means that a value is to be
// drawn.
void SPCountry::VehicleArrived(Vehicle& vehicle, int presetInt) {
    World* world = World::instance;
    Disease* acting = vehicle.actingDisease;
    const auto move = [this](double n, EPopulationType from, Disease* d, EPopulationType to) {
        return TransferPopulation(n, from, d, to, 0.0);
    };
    switch (vehicle.subType) {
    case EVehicleSubType::Cure:
        if (acting != nullptr) {
            // A cure plane that lands elsewhere sends another one between this country and the
            // super cure country. The check against this country ends the chain there.
            if (acting->superCureCountry() != nullptr && acting->superCureCountry() != this) {
                sp_vehicles::Launch(EVehicleType::Airplane, EVehicleSubType::Cure, acting, this,
                                    acting->superCureCountry());
            }
            SpawnCureIcon(acting);
        }
        return;
    case EVehicleSubType::Tolvan: {
        qCInfo(logModel) << "_____________________________________________LAND TOLVAN";
        world->AddAchievement(static_cast<EAchievement>(54));
        if (!vehicle.infected) {
            return;
        }
        // The infected list is indexed by the position of the disease in the world, and the loop
        // stops at the end of the shorter of the two.
        for (std::size_t i = 0; i < vehicle.infected->size() && i < std::size_t(world->diseases.size()); ++i) {
            if ((*vehicle.infected)[i] <= 0) {
                continue;
            }
            Disease* d = world->diseases[qsizetype(i)];
            if (d->scenario() == sp_scenarios::TrojanPlanes()) {
                // In this scenario the disease sets the landing size: with a trojanInfected of
                // 100, between 20 and 100 people are infected. Small values are raised to 3.
                move(ModelUtils::Max(3.0, double(ModelUtils::FloatRand(0.2f, 1)) * double(d->trojanInfected())),
                     EPopulationType::HEALTHY, d, EPopulationType::INFECTED);
                if (poverty()) {
                    govLocalInfectiousness(govLocalInfectiousness() + 2);
                }
                d->evoPoints(d->evoPoints() + d->trojanDna());
            } else if (!DuringReplay()) {
                ProcessTolvanPlaneArrival(vehicle, d, -1, -1);
            }
            govLocalInfectiousness(govLocalInfectiousness() + float(d->trojanInfectiousness()));
            govLocalLethality(govLocalLethality() + float(d->trojanLethality()));
            govPublicOrder(govPublicOrder() + float(d->trojanPublicOrder()));
        }
        return;
    }
    case EVehicleSubType::Fort:
        // A new fort needs more than 200 healthy and infected people together, and a living fort
        // is not founded twice. The strength gain below is given on each landing, even when no
        // fort was founded.
        if (healthyPopulation() + totalInfected() > 200 && mData.fortState != EFortState::FORT_ALIVE) {
            fortState(EFortState::FORT_ALIVE);
            world->AddFort(this);
        }
        for (Country* c : world->countries) {
            if (c->HasFort()) {
                c->localHumanCombatStrengthMax(c->localHumanCombatStrengthMax() + 0.01f);
            }
        }
        return;
    case EVehicleSubType::MiniFort: {
        // A preset of 0 is valid and used as it is; only a negative one leads to a draw.
        const int days = presetInt < 0 ? ModelUtils::IntRand(10, 40) : presetInt;
        if (acting != nullptr) {
            acting->daysUntilMinifortPlaneSpawn(days);
        }
        mData.battleVictoryCount += 0.1f;
        ModelHost& host = ModelHost::Current();
        // The drawn days are stored with the vehicle id, so a replay can pass them back as the
        // preset.
        if (host.hasGame() && !host.isReplayActive()) {
            host.AddReplayEvent(QStringLiteral("VEHICLE_PLANE_MINIFORT_ARRIVED"), world->DiseaseTurn(),
                                world->eventTurn, nullptr,
                                numbers::FormatInt(vehicle.id) + u':' + numbers::FormatInt(days));
        }
        return;
    }
    case EVehicleSubType::ApeHorde:
        apeColonyPosition = vehicle.currentPosition;
        ChangeApeColonyStateF(EApeColonyState::APE_COLONY_ALIVE);
        return;
    case EVehicleSubType::ApeLabPlane:
        ChangeApeLabStateF(EApeLabState::APE_LAB_INACTIVE, false);
        return;
    case EVehicleSubType::FortEscapees:
        if (HasFort()) {
            localHumanCombatStrengthMax(localHumanCombatStrengthMax() + 0.01f);
            if (LocalDisease* ld = acting != nullptr ? GetLocalDisease(acting) : nullptr) {
                ld->fortHealth(std::min(ld->fortHealth() + 0.1f * ld->fortHealthMax(), ld->fortHealthMax()));
                // Health and maximum are read after the 10 percent repair and before the maximum
                // grows, so the fort keeps its proportion. At 50 of 100 it is repaired to 60; with
                // a difficultyVariable of 1 and a difficulty of 2 the maximum becomes 114 and the
                // health 68.4.
                const float h = ld->fortHealth();
                const float M = ld->fortHealthMax();
                const float grown = M + acting->difficultyVariable() + 11.0f + float(acting->difficulty());
                ld->fortHealthMax(grown);
                ld->fortHealth(Share(h, M) * grown);
            }
        }
        return;
    case EVehicleSubType::VampireHordeFast:
    case EVehicleSubType::VampireHordeSlow: {
        if (acting == nullptr) {
            return;
        }
        // A landing vampire counts as one zombie from outside. The disease's stash drops by one as
        // its zombie total rises by one.
        move(1, EPopulationType::NONE, acting, EPopulationType::ZOMBIE);
        acting->totalZombie(acting->totalZombie() + 1);
        acting->vampireHordeStash(acting->vampireHordeStash() - 1);
        if (auto vampire = acting->GetVampire(vehicle.vampireID)) {
            vampire->currentCountry = this;
            vampire->currentPosition = vehicle.destinationPosition;
            LocalDisease* ld = GetLocalDisease(acting);
            if (acting->vampAutomaticBloodRage() > 0 && acting->IsTechEvolved(QStringLiteral("blood_rage"))) {
                ld->consumeFlag(1);
            }
            ld->localVampireActivity(ld->localVampireActivity() + 0.5f);
        } else {
            qCCritical(logModel).noquote()
                << "NULL VAMPIRE! LOOKING FOR ID: " + numbers::FormatInt(vehicle.vampireID) + " in disease: " +
                       QString::fromLatin1(acting->Class().name.data(), qsizetype(acting->Class().name.size()));
        }
        return;
    }
    default:
        break;
    }
    if (vehicle.type == EVehicleType::Drone) {
        qCCritical(logModel) << "Should never have a VehicleArrived with a DRONE - handled by DroneAttack";
        return;
    }
    if (vehicle.zombies) {
        for (std::size_t i = 0; i < vehicle.zombies->size() && i < std::size_t(world->diseases.size()); ++i) {
            const int z = (*vehicle.zombies)[i];
            Disease* d = world->diseases[qsizetype(i)];
            Country* from = vehicle.currentCountry();
            LocalDisease* ld = from != nullptr ? d->GetLocalDisease(from) : nullptr;
            if (z <= 0 || ld == nullptr) {
                continue;
            }
            double moved = 0;
            // With two or more zombies at the origin the horde leaves as zombies. Otherwise a
            // single corpse is taken from its dead and arrives as a zombie.
            if (ld->zombie() >= 2) {
                // TransferPopulation returns the shortage, so the difference is what really left:
                // 10 wanted with 4 present returns 6, and 4 travel on.
                moved = z - from->TransferPopulation(z, EPopulationType::ZOMBIE, d, EPopulationType::NONE, 0.0);
            } else {
                moved = 1 - from->TransferPopulation(1, EPopulationType::DEAD, d, EPopulationType::NONE, 0.0);
            }
            if (vehicle.destination != nullptr) {
                // Going through NONE on both sides also shifts the original population from the
                // origin to the destination.
                vehicle.destination->TransferPopulation(moved, EPopulationType::NONE, d, EPopulationType::ZOMBIE, 0.0);
            }
            ld->zombieInactivityCounter(0);
        }
    }
    if (vehicle.infected) {
        for (std::size_t i = 0; i < vehicle.infected->size() && i < std::size_t(world->diseases.size()); ++i) {
            const int count = (*vehicle.infected)[i];
            if (count > 0) {
                // The count infects healthy people of this country; the passengers themselves are
                // not added to its population.
                move(count, EPopulationType::HEALTHY, world->diseases[qsizetype(i)], EPopulationType::INFECTED);
            }
        }
    }
}

// Negative presets are drawn here; values of 0 or more are used unchanged, which lets a recorded
// landing be repeated exactly.
void SPCountry::ProcessTolvanPlaneArrival(Vehicle& vehicle, Disease* d, double presetTransferred, int presetPoints) {
    World* world = World::instance;
    qCInfo(logModel).noquote() << "[" + numbers::FormatInt(world->DiseaseTurn()) +
                                      "].ProcessTolvanPlaneArrival - seed:" +
                                      numbers::FormatInt(static_cast<long long>(randomness::LastSeed()));
    if (presetTransferred < 0) {
        Country* source = vehicle.source;
        // The draw is capped at a quarter of the origin's infected, in whole numbers. With an
        // infectedPercent of 0.5 and a draw of 100 the result is 54, but 120 infected cap it at
        // 30. Fewer than 4 infected give 0.
        presetTransferred =
            source == nullptr
                ? 0.0
                : ModelUtils::Min(double(source->infectedPercent()) * double(ModelUtils::IntRand(5, 1000)) + 4,
                                  double(source->totalInfected() / 4));
        qCInfo(logModel).noquote() << "---transferred:" + numbers::FormatFloat(presetTransferred);
    }
    TransferPopulation(presetTransferred, EPopulationType::HEALTHY, d, EPopulationType::INFECTED, 0.0);
    if (presetPoints < 0) {
        presetPoints = d->difficulty() < 2 ? ModelUtils::IntRand(1, 3) : ModelUtils::IntRand(1, 2);
    }
    d->evoPoints(d->evoPoints() + presetPoints);
    govLocalInfectiousness(govLocalInfectiousness() + 1);
    if (!DuringReplay()) {
        // The resolved values are recorded, not the negative presets, so a replay does not depend
        // on drawing the same numbers.
        const QString param = numbers::FormatInt(vehicle.id) + u':' + numbers::FormatFloat(presetTransferred) + u':' +
                              numbers::FormatInt(presetPoints);
        qCInfo(logModel).noquote() << "_________________________RECORD TOLVAN_PLANE_LANDED - param:" + param;
        ModelHost& host = ModelHost::Current();
        if (host.hasGame()) {
            host.AddReplayEvent(QStringLiteral("TOLVAN_PLANE_LANDED"), world->DiseaseTurn(), world->eventTurn, d,
                                param);
        }
    }
}

// Returns the factor that was used, so the caller can keep a drawn value and pass it in again.
// Without a local disease nothing happens and the preset comes back unchanged.
float SPCountry::DroneAttack(Disease* d, bool colonyDestroyed, float presetFloat) {
    LocalDisease* ld = GetLocalDisease(d);
    if (ld == nullptr) {
        return presetFloat;
    }
    ld->droneAttackSuccessFlag(ld->droneAttackSuccessFlag() + 1);
    double apes = 0;
    if (colonyDestroyed) {
        if (presetFloat < 0) {
            presetFloat = ModelUtils::FloatRand(0.8f, 1.0f);
        }
        World::instance->achievements.append(static_cast<EAchievement>(113));
        // With 1000 infected apes and a factor of 0.9, about 360 die below difficulty 2 and about
        // 720 from there on.
        apes = std::max(1.0,
                        double(presetFloat) * double(ld->apeInfectedPopulation()) * (d->difficulty() < 2 ? 0.4 : 0.8));
    } else {
        if (presetFloat < 0) {
            presetFloat = ModelUtils::FloatRand(0.5f, 1.0f);
        }
        // A strike that leaves the colony standing kills a tenth of the factor: 0.5 with 1000
        // infected apes gives 50.
        apes = std::max(1.0, double(presetFloat) * 0.1 * double(ld->apeInfectedPopulation()));
    }
    // The request is at least 1, but the transfer still limits it to the infected apes present, so
    // the count cannot fall below 0.
    TransferPopulation(apes, EPopulationType::APE_INFECTED, d, EPopulationType::APE_DEAD, 0.0);
    ld->daysSinceLocalDrone(0);
    return presetFloat;
}

// The library works directly on SPCountryData, so both sides must agree on its layout; the native
// test entry is handed to the check for that record.
bool SPCountry::TestLibrary() {
    return sp_layout_check::Country(&SPCountryExternal::CountryTest);
}
