/*
 * Runs one turn of a disease in one country. GameUpdate passes the local, country and disease
 * records to the external functions, then moves people between population groups by the amounts
 * held in mData. ApePath does this for FENDOR_FLU, along with ape labs, drones and rampages, and
 * CommonPath for the other types. FinishTurn must come last: it applies the zombie moves, clears
 * the one-turn overrides, adds to the disease's turn totals and stores the values the next turn is
 * measured against. Vampire diseases leave early for their own update.
 */
#include "sim_single/SPLocalDisease.h"

#include "model/ModelUtils.h"
#include "model/Vehicle.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "sim_single/SPCountry.h"
#include "sim_single/SPCountryExternal.h"
#include "sim_single/SPDisease.h"
#include "sim_single/SPLayoutCheck.h"
#include "sim_single/SPLocalDiseaseExternal.h"
#include "sim_single/SPVehicles.h"

#include <cmath>

using ModelUtils::FloatRand;
using ModelUtils::IntRand;
using Pop = EPopulationType;

SPLocalDisease::SPLocalDisease() {
    mData.borderStatusValue = 1.0f;
    mData.localZombieDecayMultiplier = 1.0f;
    // A value above 500 counts as not started: on the first turn with a colony, ApePath replaces
    // it with a draw from 15 to 22.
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
    if (spDisease()->diseaseType() == EDiseaseType::VAMPIRE) {
        GameUpdate_Vampire();
        return;
    }
    SPDisease* d = spDisease();
    SPCountry* c = spCountry();
    World* world = World::instance;

    isSuperCureCountry(c == d->superCureCountry());
    isNexus(c == d->nexus());
    SPLocalDiseaseExternal::LocalDiseaseUpdate(mData, c->mData, d->diseaseData);
    c->GameUpdate();

    InfectOverLand(false);

    if (isSuperCureCountry() && !d->cureFlag()) {
        const int t = mData.turnsSinceBluePlane;
        mData.turnsSinceBluePlane = t + 1;
        // t is the count before this turn's increment, so a plane needs at least 21 earlier turns
        // since the last reset.
        if (t >= 21 && d->globalAwareness() > 0.5f && c->mData.publicOrder > 0) {
            // Deaths weigh twice as much as infections. With 1 billion dead, 2 billion infected, 7
            // billion people and priority 100, share is 4/7, about 0.57, and a launch needs a draw
            // from 0 to 1.3 below that.
            const float share = float(2 * d->diseaseData.totalDead + d->diseaseData.totalInfected) /
                                float(world->totalPopulation) * d->globalPriority() / 100.0f;
            if (FloatRand(0, 1.3f) < share) {
                mData.turnsSinceBluePlane = 0;
                if (Country* target = d->GetInfectedCountry(c)) {
                    sp_vehicles::Launch(EVehicleType::Airplane, EVehicleSubType::Cure, d, c, target);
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
        // One person of slack is allowed: with an original population of 1000, 999 dead or zombie
        // is enough. The second test holds the icon back when this disease has neither killed
        // anyone here nor left zombies.
        if (c->mData.deadPopulation + c->mData.totalZombie >= c->mData.originalPopulation - 1 &&
            (mData.killedPopulation > 0 || mData.zombie > 0)) {
            deadBonusShown = true;
            world->AddBonusIcon(std::make_shared<BonusIcon>(d, c, EBonusIconType::DEATH));
        }
    }
    FinishTurn(infectedNow, false);
}

// Brings the disease into a country it has not reached. Existing infection is tested once, before
// the loop, so several infected neighbours can each send 1 to 10 cases in the same turn.
void SPLocalDisease::InfectOverLand(bool vampire) {
    SPDisease* d = spDisease();
    SPCountry* c = spCountry();
    if (allInfected() >= 1 || c->mData.currentPopulation <= 0) {
        return;
    }
    const int mult = World::instance->landRoutesMult;
    for (Country* neighbour : c->neighbours) {
        auto* other = static_cast<SPCountry*>(neighbour);
        auto* otherLocal = static_cast<SPLocalDisease*>(d->GetLocalDisease(other));
        if (otherLocal->allInfected() < 1) {
            continue;
        }
        const bool crossed = vampire ? SPLocalDiseaseExternal::LandTransfer_Vampire(
                                           d->diseaseData, mData, c->mData, otherLocal->mData, other->mData, mult)
                                     : SPLocalDiseaseExternal::LandTransfer(d->diseaseData, mData, c->mData,
                                                                            otherLocal->mData, other->mData, mult);
        if (crossed) {
            c->TransferPopulation(IntRand(1, 10), Pop::HEALTHY, d, Pop::INFECTED, 0.0);
        }
    }
}

void SPLocalDisease::FinishTurn(std::int64_t infectedNow, bool vampire) {
    SPDisease* d = spDisease();
    SPCountry* c = spCountry();
    World* world = World::instance;
    const auto move = [c, d](double n, Pop from, Pop to) { return c->TransferPopulation(n, from, d, to, 0.0); };
    // Each value is clamped by itself, so a negative override cannot offset the other: Z2D of 5
    // with an override of -3 still asks for 5.
    mData.Z2D = std::max(mData.Z2D, 0.0f);
    mData.Z2DOverride = std::max(mData.Z2DOverride, 0.0f);
    // Zombies are created before they are destroyed, so ones raised this turn can also fall this
    // turn.
    move(mData.D2Z + mData.D2ZOverride, Pop::DEAD, Pop::ZOMBIE);
    move(mData.I2Z + mData.I2ZOverride, Pop::INFECTED, Pop::ZOMBIE);
    move(mData.H2Z + mData.H2ZOverride, Pop::HEALTHY, Pop::ZOMBIE);
    move(mData.Z2D + mData.Z2DOverride, Pop::ZOMBIE, Pop::DEAD);
    if (!vampire && d->diseaseType() == EDiseaseType::FENDOR_FLU) {
        move(mData.H2D + mData.H2DOverride, Pop::HEALTHY_SUSCEPTIBLE, Pop::DEAD);
        // This disease type splits the healthy into immune and susceptible, and the moves draw on
        // those parts, so the total is rebuilt from them here.
        c->mData.healthyPopulation = c->mData.healthyPopulationImmune + c->mData.healthyPopulationSusceptible;
    } else {
        move(mData.H2D + mData.H2DOverride, Pop::HEALTHY, Pop::DEAD);
    }
    mData.deadPopulationOverride = mData.infectedPopulationOverride = 0;
    mData.Z2DOverride = mData.H2DOverride = mData.H2ZOverride = mData.I2ZOverride = mData.D2ZOverride = 0;

    SPDiseaseData& dd = d->diseaseData;
    dd.infectedThisTurn += infectedNow;
    // The turn totals take differences from last turn's values, so the prev fields may be
    // overwritten only afterwards. Kills rising from 420 to 500 add 80; a fall in zombies adds a
    // negative number.
    dd.deadThisTurn += mData.killedPopulation - mData.prevKilled;
    dd.zombiesThisTurn += mData.zombie - mData.prevZombie;
    dd.infectedApesThisTurn += mData.apeInfectedPopulation - mData.prevInfectedApes;
    mData.prevInfected = allInfected();
    mData.prevZombie = mData.zombie;
    mData.prevKilled = mData.killedPopulation;
    mData.prevInfectedApes = mData.apeInfectedPopulation;

    // Vampires alone do not show the first-infection bubble.
    if ((vampire ? allInfected() > 0 : allInfected() + mData.zombie >= 1) && !infectBonusShown) {
        infectBonusShown = true;
        dd.numInfectBubblesWithoutTouch += 1;
        world->AddBonusIcon(std::make_shared<BonusIcon>(d, c, EBonusIconType::INFECT));
    }

    // P is the flask total, one per 1000 of budget, held to 1 to 10. Budget 4999 gives 5; with
    // public order 0.5, 2.5 is cut to 2 broken; with allocation 0.3, 1.5 is rounded up to 2
    // researched, leaving 1 empty.
    const int P = std::clamp(int((c->mData.medicalBudget + 1.0f) / 1000.0f), 1, 10);
    mData.flaskBroken = std::clamp(int((1.0f - c->mData.publicOrder) * float(P)), 0, 10);
    mData.flaskResearched =
        std::clamp(int(std::ceil(mData.cureResearchAllocation * float(P))), 0, std::max(P - mData.flaskBroken, 0));
    // With an ape lab here and tessikWorking set, the allocation no longer matters: all unbroken
    // flasks count as researched, or half of them, rounded down, while the lab is inactive.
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
    // The result is used as the part of n that could not be moved, and the nested calls below rely
    // on that to take the rest from a second group.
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
                // A draw of 8 with 3 healthy people left turns those 3 and then 5 of the infected.
                const double shortfall = move(IntRand(1, 10), Pop::HEALTHY, Pop::ZOMBIE);
                move(shortfall, Pop::INFECTED, Pop::ZOMBIE);
            }
        }
    }
    // The rates and their sums stay in single precision, as the record holds them.
    const float wanted = mData.H2I + mData.infectedPopulationOverride;
    const double r = move(wanted, Pop::HEALTHY, Pop::INFECTED);
    // With 100 wanted and 30 healthy people, r is 70 and infectedNow is 30. A fraction is dropped.
    infectedNow = std::int64_t(double(wanted) - r);

    const float k = std::max(0.0f, mData.I2D + mData.deadPopulationOverride);
    // During the zombie day, the share u of deaths that become zombies grows with the counter. At
    // counter 7 and length 10, u is 0.5, so of 40 deaths 20 become zombies and 20 stay dead.
    if (d->zday()) {
        // Without a zombie-day length every death of the day becomes a zombie.
        const float u =
            d->zdayLength() == 0 ? 1.0f : std::min(float(d->zdayCounter() - 2) / float(d->zdayLength()), 1.0f);
        move(move(k * u, Pop::INFECTED, Pop::ZOMBIE), Pop::HEALTHY, Pop::ZOMBIE);
        move(move(k * (1.0f - u), Pop::INFECTED, Pop::DEAD), Pop::HEALTHY, Pop::DEAD);
    } else if (d->zdayDone()) {
        move(move(k, Pop::INFECTED, Pop::ZOMBIE), Pop::HEALTHY, Pop::ZOMBIE);
    } else {
        const double s = move(k, Pop::INFECTED, Pop::DEAD);
        // Deaths beyond the infected fall on the healthy, and those people are also counted as
        // infected this turn: 20 left over, of which 5 cannot be moved, adds 15.
        if (s > 0) {
            const double left = move(s, Pop::HEALTHY, Pop::DEAD);
            infectedNow += std::int64_t(s - left);
        }
    }
}

// Spread between countries, drones, the lab and the rampage come first, and the turn's main
// population moves follow. Random draws are made along the way, so adding or moving one shifts
// those after it.
void SPLocalDisease::ApePath(std::int64_t& infectedNow) {
    SPDisease* d = spDisease();
    SPCountry* c = spCountry();
    World* world = World::instance;
    SPDiseaseData& dd = d->diseaseData;
    SPCountryData& cd = c->mData;
    const auto move = [c, d](double n, Pop from, Pop to) { return c->TransferPopulation(n, from, d, to, 0.0); };

    if (c->hasApeColony()) {
        mData.apeActivityLevel += 0.0001f;
        DrawApesFromNeighbours();
        if (mData.apeInfectedPopulation < 1) {
            c->ChangeApeColonyStateF(EApeColonyState::APE_COLONY_NONE);
        }
    }
    if (mData.apeInfectedPopulation < 1 && mData.apeHealthyPopulation >= 1) {
        for (Country* neighbour : c->neighbours) {
            auto* other = static_cast<SPCountry*>(neighbour);
            auto* otherLocal = static_cast<SPLocalDisease*>(other->GetLocalDisease(d));
            if (otherLocal == nullptr || otherLocal->mData.apeInfectedPopulation < 1) {
                continue;
            }
            if (SPLocalDiseaseExternal::ApeTransfer(dd, mData, cd, otherLocal->mData, other->mData)) {
                move(IntRand(5, 15), Pop::APE_HEALTHY, Pop::APE_INFECTED);
            }
        }
    }
    SPLocalDiseaseExternal::LocalFendorUpdateSecond(mData, cd, dd, world->GetHordeFromCountry(c) ? 1 : 0);

    // Both values are drawn each turn, even with no drone possible, so the conditions below do not
    // change how many random numbers are used here.
    const int droneRoll = IntRand(0, 5);
    const float pressureRoll = FloatRand(0.5f, 1.3f);
    if (hasDrone) {
        mData.daysSinceLocalDrone = 0;
        // The disease record is shared by its countries, so a drone here restarts the wait for all
        // of them.
        dd.daysSinceGlobalDrone = 0;
    }
    if (dd.droneAttackFlag >= 1 && mData.apeTotalAlivePopulation > 0 && cd.publicOrder > 0.15f) {
        const float g = c->apeHordeMoving() ? (1.0f - 0.5f * dd.apeSurvival) * 5.0f : 1.0f;
        const float h = c->hasApeColony() ? (1.0f - 0.7f * dd.apeSurvival) * 3.0f : 1.0f;
        mData.localDroneCounter += pressureRoll *
                                   ((mData.apePriorityLevelLocal / 10.0f + mData.localPriority / 25.0f) * g * h *
                                    cd.publicOrder * cd.importance) *
                                   mData.apePopMod;
        // The required gap shrinks as priority and counter grow, within 12 to 70 days: priority 40
        // and counter 60 give 130 - 70, so more than 60 days must have passed since the last
        // drone.
        if (droneRoll == 0 && mData.localDroneCounter >= float(dd.droneThreshold) &&
            std::clamp(130.0f - (mData.localPriority + 0.5f * mData.localDroneCounter), 12.0f, 70.0f) <
                float(dd.daysSinceGlobalDrone)) {
            CreateDrone();
        }
    }

    if (dd.tessikWorking >= 1 && mData.apeStatusRampage == 0 && c->hasApeLab()) {
        const int m = dd.difficulty <= 0 ? 1 : dd.difficulty <= 2 ? 2 : 3;
        const int k = IntRand(0, m);
        // Stays false only when order has collapsed, healthy apes have run out beside a colony, or
        // no apes are left; a lab plane can leave only then.
        bool worked = false;
        const std::int64_t apes = mData.apeHealthyPopulation + mData.apeInfectedPopulation;
        if (mData.masterLabFlag >= 1) {
            c->ChangeApeLabStateF(EApeLabState::APE_LAB_ACTIVE, false);
            SPLocalDiseaseExternal::LocalDiseaseApeLabUpdate(mData, cd, dd, 1);
            worked = true;
        } else if (cd.currentPopulation <= 0) {
            cd.labDayCount = 0;
            c->ChangeApeLabStateF(EApeLabState::APE_LAB_DESTROYED, false);
            if (dd.labDestroyDnaFlag >= 1) {
                d->evoPoints(d->evoPoints() + 2);
            }
            worked = true;
        } else if (cd.publicOrder < 0.001f ||
                   (mData.apeHealthyPopulation < 1 && mData.apeInfectedPopulation >= 1 && c->hasApeColony())) {
            c->ChangeApeLabStateF(EApeLabState::APE_LAB_INACTIVE, false);
            cd.labDayCount += k;
        } else if (apes >= 1 && cd.labDayCount < 10) {
            // A lab with apes stays inactive until the day count reaches 10. k is at most 1, 2 or
            // 3 by difficulty, so a higher difficulty can get there sooner.
            c->ChangeApeLabStateF(EApeLabState::APE_LAB_INACTIVE, false);
            cd.labDayCount += k;
            worked = true;
        } else if (apes < 1) {
            c->ChangeApeLabStateF(EApeLabState::APE_LAB_INACTIVE, false);
            cd.labDayCount += k;
        } else {
            c->ChangeApeLabStateF(EApeLabState::APE_LAB_ACTIVE, false);
            SPLocalDiseaseExternal::LocalDiseaseApeLabUpdate(mData, cd, dd, 0);
            worked = true;
        }
        if (c->apeLabStatus() == EApeLabState::APE_LAB_INACTIVE && cd.labDayCount > 15) {
            const float order = std::clamp(2.0f * cd.publicOrder, 0.1f, 1.0f);
            mData.localCureResearch += dd.labBaseResearch * FloatRand(0.1f, 1.0f) * 0.05f * order;
            // The plane needs a draw of 0, so a smaller range makes a move likelier.
            // difficultyVariable 10 and globalPriority 50 give 20 - 5 - 5, a range of 0 to 10.
            const int q = IntRand(0, numbers::SaturatingToInt(std::max(
                                         20.0f - 0.5f * dd.difficultyVariable - dd.globalPriority / 10.0f, 1.0f)));
            if (q == 0 && !worked && mData.apeStatusRampage == 0) {
                if (Country* next = d->GetSuitableApeLabCountry()) {
                    auto plane = sp_vehicles::Launch(EVehicleType::Airplane, EVehicleSubType::ApeLabPlane, d, c, next);
                    world->TrackLabPlane(plane);
                    c->ChangeApeLabStateF(EApeLabState::APE_LAB_NONE, false);
                    cd.labDayCount = -1;
                } else {
                    mData.localCureResearch += dd.labBaseResearch * FloatRand(0.5f, 1.0f) * order;
                }
            }
        }
    }

    if (mData.apeStatusRampage >= 1) {
        SPLocalDiseaseExternal::LocalDiseaseApeRampageUpdate(mData, cd, dd);
        if (mData.apeRampageMission == 1 && cd.labDayCount < 1) {
            mData.apeStatusRampage = 0;
            mData.apeRampageMission = 0;
            dd.labCounter = 0;
            float factor = dd.difficulty <= 0 ? 0.7f : dd.difficulty == 1 ? 0.75f : 0.86f;
            // The lab state has to be read before ChangeApeLabStateF marks it destroyed below.
            // Research keeps 70% at difficulty 0, 75% at 1 and 86% above that, or 90% there if the
            // lab was inactive.
            if (c->apeLabStatus() == EApeLabState::APE_LAB_INACTIVE && dd.difficulty >= 2) {
                factor = 0.9f;
            }
            dd.globalCureResearch *= factor;
            c->ChangeApeLabStateF(EApeLabState::APE_LAB_DESTROYED, false);
            world->AddAchievement(static_cast<EAchievement>(110));
            mData.apeActivityImpact += mData.localApeStrength + 0.3f;
            mData.masterLabFlag = 0;
            cd.labDayCount = 0;
            if (dd.labDestroyDnaFlag >= 1) {
                d->evoPoints(d->evoPoints() + 2);
            }
        } else if (mData.apeRampageMission == 2 && mData.apeHealthyPercent <= 0) {
            mData.apeStatusRampage = 0;
            mData.apeRampageMission = 0;
        } else {
            mData.apeRampageCounter += 1;
            // Mission 1 has no turn limit; other missions stop at a count of 10. Running out of
            // infected apes, or more ape deaths due than there are infected apes, ends either
            // kind.
            if ((mData.apeRampageCounter == 10 && mData.apeRampageMission != 1) || mData.apeInfectedPopulation < 1 ||
                float(mData.apeI2D) > float(mData.apeInfectedPopulation)) {
                mData.apeStatusRampage = 0;
                mData.apeRampageMission = 0;
            }
        }
    }

    if (mData.I2DAdditional > 0) {
        move(mData.I2DAdditional, Pop::INFECTED, Pop::DEAD);
        mData.I2DAdditional = 0;
    }
    move(mData.H2I + mData.infectedPopulationOverride, Pop::HEALTHY_SUSCEPTIBLE, Pop::INFECTED);
    const float k = std::max(0.0f, mData.I2D + mData.deadPopulationOverride);
    move(move(k, Pop::INFECTED, Pop::DEAD), Pop::HEALTHY_SUSCEPTIBLE, Pop::DEAD);
    move(mData.susceptibleH2D, Pop::HEALTHY_SUSCEPTIBLE, Pop::DEAD);
    move(mData.immuneH2D, Pop::HEALTHY_IMMUNE, Pop::DEAD);
    const double apeShortfall = move(mData.apeH2I, Pop::APE_HEALTHY, Pop::APE_INFECTED);
    // n is the number of apes that were really moved: apeH2I 12 with 4 left over gives 8.
    const int n = numbers::SaturatingToInt(double(mData.apeH2I) - apeShortfall);
    move(move(mData.apeI2D, Pop::APE_INFECTED, Pop::APE_DEAD), Pop::APE_HEALTHY, Pop::APE_DEAD);
    move(mData.apeH2D, Pop::APE_HEALTHY, Pop::APE_DEAD);
    infectedNow = n;
    if (cd.apeOriginalPopulation < 1) {
        qCCritical(logModel) << "Country original ape population is 0. Should always be non-zero.";
    } else {
        SPLocalDiseaseExternal::LocalDiseaseApeActivityUpdate(mData, cd, dd, n);
    }
    if (mData.apeInfectedPopulation >= 1) {
        mData.apeFirstInfectionEffectDone = 1;
    }

    if (c->hasApeColony()) {
        // The counter is lowered before it is tested, so a starting draw of 15 brings the first
        // bubble on the 14th turn.
        if (mData.apeColonyBubbleCounter > 500) {
            mData.apeColonyBubbleCounter = std::min(mData.apeColonyBubbleCounter, IntRand(0, 7) + 15);
        }
        mData.apeColonyBubbleCounter -= 1;
        if (mData.apeColonyBubbleCounter <= 1) {
            mData.apeColonyBubbleCounter = IntRand(0, numbers::SaturatingToInt(dd.difficultyVariable + 12.0f)) + 37;
            if (c->hasApeColony()) {
                SpawnApeColonyBubble();
            }
        }
    } else {
        // This puts the counter back above 500, so a later colony starts with the short wait
        // again.
        mData.apeColonyBubbleCounter = 1000;
    }
}
