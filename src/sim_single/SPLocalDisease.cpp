#include "sim_single/SPLocalDisease.h"

#include "model/ModelUtils.h"
#include "model/Vehicle.h"
#include "model/World.h"
#include "platform/Log.h"
#include "sim_single/SPCountry.h"
#include "sim_single/SPCountryExternal.h"
#include "sim_single/SPDisease.h"
#include "sim_single/SPLayoutCheck.h"
#include "sim_single/SPLocalDiseaseExternal.h"

#include <cmath>

using ModelUtils::FloatRand;
using ModelUtils::IntRand;
using Pop = EPopulationType;

SPLocalDisease::SPLocalDisease() {
    mData.borderStatusValue = 1.0f;
    mData.localZombieDecayMultiplier = 1.0f;
    mData.apeColonyBubbleCounter = 65500;
}

SPDisease* SPLocalDisease::spDisease() const {
    return static_cast<SPDisease*>(disease);
}

SPCountry* SPLocalDisease::spCountry() const {
    return static_cast<SPCountry*>(country());
}

float SPLocalDisease::GetPublicOrderEffect() {
    return SPCountryExternal::GetPublicOrderEffect(mData);
}

bool SPLocalDisease::TestLibrary() {
    return sp_layout_check::LocalDisease(&SPLocalDiseaseExternal::LocalDiseaseTest);
}

void SPLocalDisease::GameUpdate() {
    SPDisease* d = spDisease();
    SPCountry* c = spCountry();
    World* world = World::instance;
    const auto move = [c, d](double n, Pop from, Pop to) { return c->TransferPopulation(n, from, d, to, 0.0); };

    isSuperCureCountry(c == d->superCureCountry());
    isNexus(c == d->nexus());
    SPLocalDiseaseExternal::LocalDiseaseUpdate(mData, c->mData, d->diseaseData);
    c->GameUpdate();

    if (allInfected() < 1 && c->mData.currentPopulation > 0) {
        for (Country* neighbour : c->neighbours) {
            auto* other = static_cast<SPCountry*>(neighbour);
            auto* otherLocal = static_cast<SPLocalDisease*>(d->GetLocalDisease(other));
            if (otherLocal->allInfected() < 1) {
                continue;
            }
            if (SPLocalDiseaseExternal::LandTransfer(d->diseaseData, mData, c->mData, otherLocal->mData, other->mData,
                                                     world->landRoutesMult)) {
                move(IntRand(1, 10), Pop::HEALTHY, Pop::INFECTED);
            }
        }
    }

    if (isSuperCureCountry() && !d->cureFlag()) {
        const int t = mData.turnsSinceBluePlane;
        mData.turnsSinceBluePlane = t + 1;
        if (t >= 21 && d->globalAwareness() > 0.5f && c->mData.publicOrder > 0) {
            const float share = float(2 * d->diseaseData.totalDead + d->diseaseData.totalInfected) /
                                float(world->totalPopulation) * d->globalPriority() / 100.0f;
            if (FloatRand(0, 1.3f) < share) {
                mData.turnsSinceBluePlane = 0;
                if (Country* target = d->GetInfectedCountry(c)) {
                    auto plane = Vehicle::Create();
                    plane->type = EVehicleType::Airplane;
                    plane->subType = EVehicleSubType::Cure;
                    plane->actingDisease = d;
                    plane->SetRoute(c, target);
                    world->AddVehicle(plane);
                }
            }
        }
    }

    SPLocalDiseaseExternal::LocalDiseaseUpdateSecond(mData, c->mData, d->diseaseData);

    std::int64_t infectedNow = 0;
    if (d->diseaseType() == EDiseaseType::FENDOR_FLU) {
        ApePath(infectedNow);
    } else {
        CommonPath(infectedNow);
    }

    if ((d->zday() || d->zdayDone()) && !deadBonusShown) {
        if (c->mData.deadPopulation + c->mData.totalZombie >= c->mData.originalPopulation - 1 &&
            (mData.killedPopulation > 0 || mData.zombie > 0)) {
            deadBonusShown = true;
            world->AddBonusIcon(std::make_shared<BonusIcon>(d, c, EBonusIconType::DEATH));
        }
    }

    mData.Z2D = std::max(mData.Z2D, 0.0f);
    mData.Z2DOverride = std::max(mData.Z2DOverride, 0.0f);
    move(mData.D2Z + mData.D2ZOverride, Pop::DEAD, Pop::ZOMBIE);
    move(mData.I2Z + mData.I2ZOverride, Pop::INFECTED, Pop::ZOMBIE);
    move(mData.H2Z + mData.H2ZOverride, Pop::HEALTHY, Pop::ZOMBIE);
    move(mData.Z2D + mData.Z2DOverride, Pop::ZOMBIE, Pop::DEAD);
    if (d->diseaseType() == EDiseaseType::FENDOR_FLU) {
        move(mData.H2D + mData.H2DOverride, Pop::HEALTHY_SUSCEPTIBLE, Pop::DEAD);
        c->mData.healthyPopulation = c->mData.healthyPopulationImmune + c->mData.healthyPopulationSusceptible;
    } else {
        move(mData.H2D + mData.H2DOverride, Pop::HEALTHY, Pop::DEAD);
    }
    mData.deadPopulationOverride = mData.infectedPopulationOverride = 0;
    mData.Z2DOverride = mData.H2DOverride = mData.H2ZOverride = mData.I2ZOverride = mData.D2ZOverride = 0;

    SPDiseaseData& dd = d->diseaseData;
    dd.infectedThisTurn += infectedNow;
    dd.deadThisTurn += mData.killedPopulation - mData.prevKilled;
    dd.zombiesThisTurn += mData.zombie - mData.prevZombie;
    dd.infectedApesThisTurn += mData.apeInfectedPopulation - mData.prevInfectedApes;
    mData.prevInfected = allInfected();
    mData.prevZombie = mData.zombie;
    mData.prevKilled = mData.killedPopulation;
    mData.prevInfectedApes = mData.apeInfectedPopulation;

    if (allInfected() + mData.zombie >= 1 && !infectBonusShown) {
        infectBonusShown = true;
        dd.numInfectBubblesWithoutTouch += 1;
        world->AddBonusIcon(std::make_shared<BonusIcon>(d, c, EBonusIconType::INFECT));
    }

    const int P = std::clamp(int((c->mData.medicalBudget + 1.0f) / 1000.0f), 1, 10);
    mData.flaskBroken = std::clamp(int((1.0f - c->mData.publicOrder) * float(P)), 0, 10);
    mData.flaskResearched =
        std::clamp(int(std::ceil(mData.cureResearchAllocation * float(P))), 0, std::max(P - mData.flaskBroken, 0));
    if (dd.tessikWorking >= 1 && c->hasApeLab()) {
        mData.flaskResearched = P - mData.flaskBroken;
        if (c->apeLabStatus() == EApeLabState::APE_LAB_INACTIVE) {
            mData.flaskResearched = (P - mData.flaskBroken) / 2;
        }
    }
    mData.flaskEmpty = P - mData.flaskBroken - mData.flaskResearched;
    mData.originalPopulation = c->mData.originalPopulation;
    mData.uninfectedPopulation = uninfected();
}

void SPLocalDisease::CommonPath(std::int64_t& infectedNow) {
    SPDisease* d = spDisease();
    SPCountry* c = spCountry();
    const auto move = [c, d](double n, Pop from, Pop to) { return c->TransferPopulation(n, from, d, to, 0.0); };

    if (mData.I2DAdditional > 0) {
        move(mData.I2DAdditional, Pop::INFECTED, Pop::DEAD);
        mData.I2DAdditional = 0;
    }
    if (d->diseaseType() == EDiseaseType::GREVIK && d->zdayDone() && mData.zombie <= 999) {
        for (Country* neighbour : c->neighbours) {
            auto* other = static_cast<SPCountry*>(neighbour);
            auto* otherLocal = static_cast<SPLocalDisease*>(d->GetLocalDisease(other));
            if (otherLocal->mData.zombie < 1) {
                continue;
            }
            if (SPLocalDiseaseExternal::ZombieTransfer(d->diseaseData, mData, c->mData, otherLocal->mData,
                                                       other->mData)) {
                const double shortfall = move(IntRand(1, 10), Pop::HEALTHY, Pop::ZOMBIE);
                move(shortfall, Pop::INFECTED, Pop::ZOMBIE);
            }
        }
    }
    const double wanted = double(mData.H2I) + double(mData.infectedPopulationOverride);
    const double r = move(wanted, Pop::HEALTHY, Pop::INFECTED);
    infectedNow = std::int64_t(wanted - r);

    const double k = std::max(0.0, double(mData.I2D) + double(mData.deadPopulationOverride));
    if (d->zday()) {
        const float u = std::min(float(d->zdayCounter() - 2) / float(d->zdayLength()), 1.0f);
        move(move(k * u, Pop::INFECTED, Pop::ZOMBIE), Pop::HEALTHY, Pop::ZOMBIE);
        move(move(k * (1.0 - u), Pop::INFECTED, Pop::DEAD), Pop::HEALTHY, Pop::DEAD);
    } else if (d->zdayDone()) {
        move(move(k, Pop::INFECTED, Pop::ZOMBIE), Pop::HEALTHY, Pop::ZOMBIE);
    } else {
        const double s = move(k, Pop::INFECTED, Pop::DEAD);
        if (s > 0) {
            const double left = move(s, Pop::HEALTHY, Pop::DEAD);
            infectedNow += std::int64_t(s - left);
        }
    }
}

// The ape rules in their simplest form: crossings, the library's phases and the moves of people and apes.
void SPLocalDisease::ApePath(std::int64_t& infectedNow) {
    SPDisease* d = spDisease();
    SPCountry* c = spCountry();
    World* world = World::instance;
    const auto move = [c, d](double n, Pop from, Pop to) { return c->TransferPopulation(n, from, d, to, 0.0); };

    if (mData.apeInfectedPopulation < 1 && mData.apeHealthyPopulation >= 1) {
        for (Country* neighbour : c->neighbours) {
            auto* other = static_cast<SPCountry*>(neighbour);
            auto* otherLocal = static_cast<SPLocalDisease*>(other->GetLocalDisease(d));
            if (otherLocal->mData.apeInfectedPopulation < 1) {
                continue;
            }
            if (SPLocalDiseaseExternal::ApeTransfer(d->diseaseData, mData, c->mData, otherLocal->mData, other->mData)) {
                move(IntRand(5, 15), Pop::APE_HEALTHY, Pop::APE_INFECTED);
            }
        }
    }
    SPLocalDiseaseExternal::LocalFendorUpdateSecond(mData, c->mData, d->diseaseData,
                                                    world->GetHordeFromCountry(c) ? 1 : 0);
    if (mData.I2DAdditional > 0) {
        move(mData.I2DAdditional, Pop::INFECTED, Pop::DEAD);
        mData.I2DAdditional = 0;
    }
    move(double(mData.H2I) + double(mData.infectedPopulationOverride), Pop::HEALTHY_SUSCEPTIBLE, Pop::INFECTED);
    const double k = std::max(0.0, double(mData.I2D) + double(mData.deadPopulationOverride));
    move(move(k, Pop::INFECTED, Pop::DEAD), Pop::HEALTHY_SUSCEPTIBLE, Pop::DEAD);
    move(mData.susceptibleH2D, Pop::HEALTHY_SUSCEPTIBLE, Pop::DEAD);
    move(mData.immuneH2D, Pop::HEALTHY_IMMUNE, Pop::DEAD);
    const double apeShortfall = move(mData.apeH2I, Pop::APE_HEALTHY, Pop::APE_INFECTED);
    const int n = int(double(mData.apeH2I) - apeShortfall);
    move(move(mData.apeI2D, Pop::APE_INFECTED, Pop::APE_DEAD), Pop::APE_HEALTHY, Pop::APE_DEAD);
    move(mData.apeH2D, Pop::APE_HEALTHY, Pop::APE_DEAD);
    infectedNow = n;
    if (c->mData.apeOriginalPopulation < 1) {
        qCCritical(logModel) << "Country original ape population is 0. Should always be non-zero.";
    } else {
        SPLocalDiseaseExternal::LocalDiseaseApeActivityUpdate(mData, c->mData, d->diseaseData, n);
    }
    if (mData.apeInfectedPopulation >= 1) {
        mData.apeFirstInfectionEffectDone = 1;
    }
}
