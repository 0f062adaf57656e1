#include "sim_single/SPCountry.h"

#include "model/Disease.h"
#include "model/LocalDisease.h"
#include "model/ModelUtils.h"
#include "model/Vehicle.h"
#include "model/World.h"
#include "platform/Log.h"
#include "sim_single/SPCountryExternal.h"
#include "sim_single/SPDisease.h"
#include "sim_single/SPLayoutCheck.h"
#include "sim_single/SPLocalDisease.h"
#include "sim_single/SPLocalDiseaseExternal.h"
#include "sim_single/SPOfficialScenarios.h"

namespace {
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

bool IsLocalGroup(EPopulationType type) {
    return type == EPopulationType::INFECTED || type == EPopulationType::ZOMBIE || IsApeGroup(type);
}
} // namespace

SPCountry::SPCountry() = default;

void SPCountry::id(QString value) {
    idText = value.isNull() ? QByteArray() : value.toUtf8();
    mData.id = value.isNull() ? nullptr : idText.constData();
}

void SPCountry::Initialise() {
    Country::Initialise();
    mData.healthyPopulation = mData.originalPopulation;
    mData.publicOrder = 1.0f;
    govActionsAllowed(true);
    portStatus(true);
    airportStatus(true);
    borderStatus(true);
}

double SPCountry::TransferPopulation(double number, EPopulationType from, Disease* acting, EPopulationType to, double) {
    if (number < 0) {
        std::swap(from, to);
        number = -number;
    }
    const bool apes = acting != nullptr && acting->diseaseType() == EDiseaseType::FENDOR_FLU;
    if (apes && from == EPopulationType::HEALTHY) {
        from = EPopulationType::HEALTHY_SUSCEPTIBLE;
    }
    if (apes && to == EPopulationType::HEALTHY) {
        to = EPopulationType::HEALTHY_SUSCEPTIBLE;
    }
    LocalDisease* ld = acting != nullptr ? acting->GetLocalDisease(this) : nullptr;
    if (ld == nullptr && (IsLocalGroup(from) || IsLocalGroup(to))) {
        return number; // these groups belong to a disease: without one nobody can move
    }

    PopulationPipe& pipe = GetPipe(acting, from, to);
    pipe.Add(number);
    const auto a = static_cast<std::int64_t>(pipe.val());
    if (a <= 0) {
        return 0.0;
    }
    pipe.Add(-double(a));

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
    return double(a - m);
}

void SPCountry::GameUpdate() {
    World* world = World::instance;
    Disease* disease = world->diseases.isEmpty() ? nullptr : world->diseases.first();
    if (disease == nullptr) {
        return;
    }
    const auto P = float(mData.originalPopulation);
    mData.deadPercent = float(totalDead()) / P;
    mData.infectedPercent = float(mData.totalInfected) / P;
    mData.zombiePercent = float(mData.totalZombie) / P;
    mData.healthyPercent = float(totalHealthy()) / P;

    float effect = localDiseases.isEmpty() ? 0.0f : localDiseases.first()->GetPublicOrderEffect();
    effect = std::max(effect, 0.0f);
    SPCountryExternal::UpdatePublicOrder(mData, effect, disease->difficultyVariable());

    auto* spDisease = static_cast<SPDisease*>(disease);
    const bool tolvan = !localDiseases.isEmpty() && localDiseases.first()->disease != nullptr &&
                        localDiseases.first()->disease->diseaseType() == EDiseaseType::TOLVAN;
    const auto travel = [&](const QList<std::shared_ptr<TravelRoute>>& routes, bool sea) {
        for (const auto& route : routes) {
            if (!route->initialised) {
                route->currentTime = ModelUtils::FloatRand(-1, 1);
                route->forward = ModelUtils::IntRand(0, 10) > 5;
                route->initialised = true;
            }
            if (ModelUtils::IntRand(0, 100) < 80) {
                route->forward = !route->forward;
            }
            auto* from = static_cast<SPCountry*>(route->forward ? route->source : route->destination);
            auto* to = static_cast<SPCountry*>(route->forward ? route->destination : route->source);
            if (from == nullptr || to == nullptr) {
                continue;
            }
            if (sea ? !(from->portStatus() && to->portStatus()) : !(from->airportStatus() && to->airportStatus())) {
                continue;
            }
            float f = route->frequency * float(from->mData.currentPopulation) / float(from->mData.originalPopulation);
            if (!sea && tolvan && spDisease->scenario() != sp_scenarios::TrojanPlanes()) {
                f *= 1.0f - from->totalSeverity() / 100.0f;
            }
            route->currentTime += f;
            if (route->currentTime < 1.0f) {
                continue;
            }
            route->currentTime -= 1.0f;
            auto vehicle = Vehicle::Create();
            vehicle->type = sea ? EVehicleType::Boat : EVehicleType::Airplane;
            vehicle->subType = EVehicleSubType::Normal;
            vehicle->SetRoute(from, to);
            auto* fromLocal = static_cast<SPLocalDisease*>(disease->GetLocalDisease(from));
            auto* toLocal = static_cast<SPLocalDisease*>(disease->GetLocalDisease(to));
            const bool crossed = sea ? SPLocalDiseaseExternal::SeaTransfer(spDisease->diseaseData, fromLocal->mData,
                                                                           from->mData, toLocal->mData, to->mData)
                                     : SPLocalDiseaseExternal::AirTransfer(spDisease->diseaseData, fromLocal->mData,
                                                                           from->mData, toLocal->mData, to->mData);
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

    mData.currentPopulation = mData.totalInfected + mData.totalZombie + totalHealthy();
    if (!isDestroyed() && mData.deadPercent + mData.zombiePercent >= 1.0f) {
        isDestroyed(true);
    }
    std::int64_t infected = 0, zombies = 0;
    for (LocalDisease* ld : localDiseases) {
        infected += ld->controlledInfected();
        zombies += ld->zombie();
    }
    mData.totalInfected = infected;
    mData.totalZombie = zombies;
    if (auto* ld = GetLocalDisease(disease)) {
        myUninfected(ld->uninfectedPopulation());
        myUninfectedPercentage(float(ld->uninfectedPopulation()) / float(mData.originalPopulation));
    }
}

void SPCountry::VehicleArrived(Vehicle& vehicle, int) {
    if (vehicle.type == EVehicleType::Drone) {
        qCCritical(logModel) << "Should never have a VehicleArrived with a DRONE - handled by DroneAttack";
        return;
    }
    World* world = World::instance;
    switch (vehicle.subType) {
    case EVehicleSubType::ApeHorde:
        apeColonyPosition = vehicle.currentPosition;
        ChangeApeColonyStateF(EApeColonyState::APE_COLONY_ALIVE);
        return;
    case EVehicleSubType::ApeLabPlane:
        ChangeApeLabStateF(EApeLabState::APE_LAB_INACTIVE, false);
        return;
    default:
        break;
    }
    if (vehicle.infected) {
        for (std::size_t i = 0; i < vehicle.infected->size(); ++i) {
            const int count = (*vehicle.infected)[i];
            if (count > 0 && i < std::size_t(world->diseases.size())) {
                TransferPopulation(count, EPopulationType::HEALTHY, world->diseases[qsizetype(i)],
                                   EPopulationType::INFECTED, 0.0);
            }
        }
    }
}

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
        apes = std::max(1.0,
                        double(presetFloat) * double(ld->apeInfectedPopulation()) * (d->difficulty() < 2 ? 0.4 : 0.8));
    } else {
        if (presetFloat < 0) {
            presetFloat = ModelUtils::FloatRand(0.5f, 1.0f);
        }
        apes = std::max(1.0, double(presetFloat) * 0.1 * double(ld->apeInfectedPopulation()));
    }
    TransferPopulation(apes, EPopulationType::APE_INFECTED, d, EPopulationType::APE_DEAD, 0.0);
    ld->daysSinceLocalDrone(0);
    return presetFloat;
}

bool SPCountry::TestLibrary() {
    return sp_layout_check::Country(&SPCountryExternal::CountryTest);
}
