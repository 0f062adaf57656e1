#include "sim_coop/CoopLocalDisease.h"

#include "model/ModelUtils.h"
#include "model/Vehicle.h"
#include "model/World.h"
#include "platform/Log.h"
#include "sim_coop/CoopCountry.h"
#include "sim_coop/CoopCountryExternal.h"
#include "sim_coop/CoopDisease.h"
#include "sim_coop/CoopLocalDiseaseExternal.h"
#include "sim_coop/CoopWorld.h"

using ModelUtils::FloatRand;
using ModelUtils::IntRand;

CoopLocalDisease::CoopLocalDisease() {
    mData.borderStatusValue = 1;
    mData.localZombieDecayMultiplier = 1;
    mData.apeColonyBubbleCounter = 65500;
}

void CoopLocalDisease::_controlledInfected(std::int64_t value) {
    if (value < 0) {
        qCCritical(logModel) << "Negative controlled infected!";
    }
    mData._controlledInfected = value;
}

void CoopLocalDisease::uncontrolledInfected(std::int64_t value) {
    if (value < 0) {
        qCCritical(logModel) << "Negative uncontrolled infected!";
    }
    mData.uncontrolledInfected = value;
}

CoopDisease* CoopLocalDisease::mpDisease() const {
    return static_cast<CoopDisease*>(disease);
}

CoopCountry* CoopLocalDisease::mpCountry() const {
    return static_cast<CoopCountry*>(country());
}

float CoopLocalDisease::GetPublicOrderEffect() {
    return float(CoopCountryExternal::GetPublicOrderEffect(mData));
}

void CoopLocalDisease::GameUpdate() {
    CoopDisease* d = mpDisease();
    CoopCountry* k = mpCountry();
    World* world = World::instance;
    if (d == nullptr || k == nullptr || world == nullptr) {
        return;
    }
    isSuperCureCountry(d->superCureCountry() == k);
    isNexus(d->nexus() == k);

    mData.gemBonusLethality = 0;
    mData.gemBonusInfectivity = 0;
    mData.gemBonusSeverity = 0;
    mData.gemBonusLocalConditionMultiplierMin = 0;
    mData.gemBonusLocalConditionMultiplierMax = 0;
    mData.gemBonusInfectivityMultiplier = 1;
    mData.gemBonusSeverityMultiplier = 1;
    mData.gemBonusLethalityMultiplier = 1;
    if (allInfected() <= 0) {
        mData.cureResearchAllocation = 0;
    }

    CoopLocalDiseaseExternal::LocalDiseaseUpdate(mData, k->mData, d->mData);

    if (allInfected() <= 0 && k->currentPopulation() > 0) {
        for (Country* neighbour : k->neighbours) {
            auto* from = dynamic_cast<CoopLocalDisease*>(d->GetLocalDisease(neighbour));
            auto* source = dynamic_cast<CoopCountry*>(neighbour);
            if (from == nullptr || source == nullptr || from->allInfected() <= 0) {
                continue;
            }
            if (CoopLocalDiseaseExternal::LandTransfer(d->mData, mData, k->mData, from->mData, source->mData,
                                                       world->landRoutesMult)) {
                k->TransferInfected(IntRand(1, 10), d);
            }
        }
    }

    if (isSuperCureCountry() && !d->cureFlag()) {
        const int before = mData.turnsSinceBluePlane;
        mData.turnsSinceBluePlane = before + 1;
        if (before >= 21 && d->globalAwareness() > 0.5f && k->publicOrder() > 0) {
            const float r = FloatRand(0, 1.3f);
            const float share = (float(d->totalDead()) * 2 + float(d->totalInfected())) /
                                float(world->totalPopulation) * d->globalPriority() / 100.0f;
            if (r < share) {
                mData.turnsSinceBluePlane = 0;
                if (Country* target = d->GetInfectedCountry(k)) {
                    auto plane = Vehicle::Create();
                    plane->type = EVehicleType::Airplane;
                    plane->subType = EVehicleSubType::Cure;
                    plane->actingDisease = d;
                    plane->SetRoute(k, target);
                    world->AddVehicle(plane);
                }
            }
        }
    }

    CoopLocalDiseaseExternal::LocalDiseaseUpdateSecond(mData, k->mData, d->mData);

    if (allInfected() > 0) {
        if (!infectBonusShown) {
            infectBonusShown = true;
            d->mData.numInfectBubblesWithoutTouch += 1;
            if (k->diseaseNexus != nullptr && k->diseaseNexus != d) {
                if (auto* coop = dynamic_cast<CoopWorld*>(world)) {
                    coop->UpdateNexus(d, k);
                }
            }
            world->AddBonusIcon(std::make_shared<BonusIcon>(d, k, EBonusIconType::INFECT));
            bool taken = false;
            for (LocalDisease* other : k->localDiseases) {
                auto* coopOther = dynamic_cast<CoopLocalDisease*>(other);
                taken = taken || (coopOther != nullptr && coopOther != this && coopOther->isFirstInfected);
            }
            isFirstInfected = !taken;
        }
        if (!checkedFirstFullInfection && allInfected() + k->deadPopulation() >= k->originalPopulation()) {
            checkedFirstFullInfection = true;
            bool taken = false;
            for (LocalDisease* other : k->localDiseases) {
                auto* coopOther = dynamic_cast<CoopLocalDisease*>(other);
                taken = taken || (coopOther != nullptr && coopOther != this && coopOther->isFirstFullInfected);
            }
            isFirstFullInfected = !taken;
        }
    }
    CountDownEffects();
}

void CoopLocalDisease::CountDownEffects() {
    CoopDisease* d = mpDisease();
    if (mData.immuneShockCounter > 0) {
        mData.immuneShockCounter += 1;
        if (mData.immuneShockCounter > d->immuneShockCounterMax) {
            mData.immuneShockCounter = 0;
        }
    }
    if (mData.unscheduledFlightCounter > 0) {
        mData.unscheduledFlightCounter -= 1;
    }
    if (mData.benignMimicCounter > 0 && --mData.benignMimicCounter == 0) {
        BenignMimicEnd();
    }
    if (mData.infectBoostCounter > 0 && --mData.infectBoostCounter == 0) {
        InfectBoostEnd();
    }
    if (mData.lethalBoostCounter > 0 && --mData.lethalBoostCounter == 0) {
        LethalBoostEnd();
    }
}

void CoopLocalDisease::ImmuneShock() {
    mData.immuneShockCounter = 1;
    mData.diseaseSpecificLocalLethality = double(float(mData.diseaseSpecificLocalLethality) + 1);
}

void CoopLocalDisease::UnscheduledFlight() {
    mData.unscheduledFlightCounter += mpDisease()->unscheduledCounterMax;
    mData.diseaseSpecificLocalInfectiousness = double(float(mData.diseaseSpecificLocalInfectiousness) + 1);
    mData.maxDeadChangePerTurn = 0;
}

void CoopLocalDisease::BenignMimic() {
    mData.benignMimicCounter = mpDisease()->benignCounterMax;
    mpCountry()->BenignMimic(this);
}

void CoopLocalDisease::BenignMimicEnd() {
    mData.benignMimicCounter = 0;
    mpCountry()->BenignMimicEnd(this);
}

void CoopLocalDisease::InfectBoost() {
    mData.infectBoostCounter = mpDisease()->infectBoostCounterMax;
    mpCountry()->infectBoostCount(mpCountry()->infectBoostCount() + 1);
}

void CoopLocalDisease::InfectBoostEnd() {
    mData.infectBoostCounter = 0;
    mpCountry()->infectBoostCount(mpCountry()->infectBoostCount() - 1);
}

void CoopLocalDisease::LethalBoost() {
    mData.lethalBoostCounter = mpDisease()->lethalBoostCounterMax;
    mpCountry()->lethalBoostCount(mpCountry()->lethalBoostCount() + 1);
}

void CoopLocalDisease::LethalBoostEnd() {
    mData.lethalBoostCounter = 0;
    mpCountry()->lethalBoostCount(mpCountry()->lethalBoostCount() - 1);
}
