// The extra turn rules of the worm, ape and zombie diseases.
#include "model/ModelUtils.h"
#include "model/World.h"
#include "platform/Log.h"
#include "sim_single/SPCountry.h"
#include "sim_single/SPDisease.h"
#include "sim_single/SPLocalDisease.h"
#include "sim_single/SPVehicles.h"

using ModelUtils::FloatRand;
using ModelUtils::IntRand;

// Adds at most one bubble per call, in a random infected country with more than 3.37 percent
// infected and less than 74.83 percent dead. The wait starts again only when a bubble is placed,
// so a lucky draw without a fitting country does not reset it.
void SPDisease::CheckTolvanBubble() {
    World* world = World::instance;
    SPDiseaseData& d = diseaseData;
    const int t = world->DiseaseTurn();
    const int g = t - d.wormBubbleLastDay;
    const float x = FloatRand(0, 11);
    // g / 25 is a whole-number division: the factor is 0 until 25 turns after the last bubble,
    // then 1, and 2 from turn 50. With wormPlaneChance 1, a tenth of the world dead and g at 50, x
    // must come out below 1 * 1.0 * 2 = 2 in a draw from 0 to 11.
    if (!(x < d.wormPlaneChance * (1.1f - d.globalDeadPercent) * float(g / 25) && d.globalDeadPercent < 0.95f &&
          g > 8 && !cureFlag())) {
        return;
    }
    QList<Country*> candidates;
    for (Country* c : infectedCountries) {
        LocalDisease* ld = GetLocalDisease(c);
        if (ld->infectedPercent() > 0.0337f && ld->deadPercent() < 0.7483f) {
            candidates.append(c);
        }
    }
    if (candidates.isEmpty()) {
        return;
    }
    d.numWormBubblesWithoutTouch += 1;
    d.wormBubbleLastDay = t;
    world->AddTolvanBubble(candidates[IntRand(0, int(candidates.size()) - 1)], this);
}

// Steps the ape counters, turns immune people susceptible when a share is pending, and builds up
// pressure until a new ape lab opens. A lab needs both enough pressure in labCounter and enough
// days in labDayCounter.
void SPDisease::FendorFluUpdate() {
    World* world = World::instance;
    SPDiseaseData& d = diseaseData;
    d.daysSinceGlobalDrone += 1;
    d.apeDaysSinceLastColonyBubble += 1;
    d.apeTotalAliveGlobal = d.apeTotalHealthy + d.apeTotalInfected;
    if (d.changeToHumanImmunity > 0) {
        for (Country* c : world->countries) {
            c->TransferPopulation(double(d.changeToHumanImmunity) * double(c->healthyPopulationImmune()),
                                  EPopulationType::HEALTHY_IMMUNE, this, EPopulationType::HEALTHY_SUSCEPTIBLE, 0.0);
        }
    }
    // The share is used once and then cleared; otherwise the same move would be repeated next
    // turn.
    d.changeToHumanImmunity = 0;
    d.labDayCounter += 1;
    if (d.tessikWorking >= 2 && d.apeTotalLabs <= d.apeMaxLabs) {
        // Pressure falls as labs fill the allowance: with a maximum of 3, no labs give a first
        // factor of 2.2 and three labs give 2.2 - 2 * 3 / 4 = 0.7. The + 1 keeps the divisor above
        // 0 when the maximum is 0.
        const float pressure =
            (2.2f - 2.0f * float(d.apeTotalLabs) / float(d.apeMaxLabs + 1)) *
            (d.globalPriority / 5.0f * (1.2f - d.globalDeadPercent) * std::max(d.publicOrderAverage * 1.5f, 0.1f));
        d.labCounter += numbers::SaturatingToInt(pressure);
    }
    // At difficultyVariable 0 the draw sets a bar of 29 to 34, so at least 30 days must have been
    // counted. If no country fits, both counters are kept and the next turn can try again.
    if (d.labCounter > d.labSpawnThreshold &&
        float(IntRand(0, 5) + 29) - d.difficultyVariable < float(d.labDayCounter)) {
        Country* lab = GetSuitableApeLabCountry();
        if (lab == nullptr) {
            return;
        }
        const int n = d.apeTotalDestroyedLabs + d.apeTotalLabs + 1;
        lab->ChangeApeLabStateF(EApeLabState::APE_LAB_INACTIVE, false);
        // The square of n makes later labs much dearer. For n = 3 the draw gives 94.5 to 162,
        // while for n = 1 it gives at most 18 and the floor decides, which is 70 at
        // difficultyVariable 0.
        d.labSpawnThreshold = numbers::SaturatingToInt(
            std::max(70.0f - 3.0f * d.difficultyVariable, FloatRand(0.7f, 1.2f) * 15.0f * float(n) * float(n)));
        d.labCounter = 0;
        d.labDayCounter = 0;
    }
}

// Decides whether a fort plane brings infected people along. The test for few infected comes first
// and so also keeps the division from meeting a zero. With 500 healthy and 400 infected the
// quotient is 1 and the answer is no; with 300 healthy and 400 infected it is 0 and about one
// plane in ten carries them. Under 301 infected, the plane carries them only if nobody healthy is
// left.
bool SPDisease::FortPlaneCarries(std::int64_t healthy, std::int64_t infected) {
    if (infected < 301 || healthy / infected > 0) {
        return healthy < 1;
    }
    return IntRand(0, 100) < 10;
}

// Takes the zombie disease through Z-day, then the decay phase with its first fort, and after that
// judges the forts and sends their planes. Without any fort the method ends before the planes, so
// the countdown for the mini-fort plane stands still as well.
void SPDisease::GrevikUpdate() {
    World* world = World::instance;
    SPDiseaseData& d = diseaseData;
    if (zday() && d.globalZombiePercent > 0) {
        d.zdayCounter += 1;
        d.zdayDead *= 1.25f;
        d.zdayInfected += 0.005f;
        if (d.zdayCounter > d.zdayLength) {
            zday(false);
            zdayDone(true);
            // Measured on zdayCounter, which goes on counting after Z-day in the branch below.
            d.fortSelectionDay = IntRand(10, 30) + d.zdayCounter;
        }
    } else if (zdayDone()) {
        // The multiplier compounds while a condition holds, from 1 to 2 to 4 in the first case and
        // from 1 to 1.105 in the second, and falls back to 1 as soon as neither does.
        const float m = d.globalZombieDecayMultiplier;
        if (d.globalHealthyPercent > d.globalInfectedPercent + d.globalDeadPercent + d.globalZombiePercent &&
            evoPoints() < 25 && d.zombieDecreaseTurnCount > 25) {
            d.globalZombieDecayMultiplier = m * 2.0f;
        } else if (d.hiZombifiedPopulation < 1 && evoPoints() < 11 && d.zdayCounter > 100 &&
                   d.globalInfectedPercent < 0.001f) {
            d.globalZombieDecayMultiplier = m + 0.1f * m + 0.005f;
        } else {
            d.globalZombieDecayMultiplier = 1.0f;
        }
        // With globalDecayChance at 0 the draw runs from 0 to 14, one chance in fifteen; a higher
        // value makes the step rarer.
        if (IntRand(0, numbers::SaturatingToInt(d.globalDecayChance + 14.0f)) < 1) {
            d.zombieDecayTechMultiplier += 0.01f;
        }
        const int before = d.zdayCounter;
        d.zdayCounter = before + 1;
        if (before == d.fortSelectionDay) {
            QList<Country*> best;
            float bestHealthy = 0;
            for (Country* c : world->countries) {
                if (c->HasFort() || c->poverty() || !(c->healthyPercent() + c->infectedPercent() > 0.25f)) {
                    continue;
                }
                // best holds the countries tied for the highest healthy share: a higher one starts
                // the list anew and an equal one joins it, so the draw below is only among equals.
                if (best.isEmpty() || c->healthyPercent() > bestHealthy) {
                    best = {c};
                    bestHealthy = c->healthyPercent();
                } else if (c->healthyPercent() == bestHealthy) {
                    best.append(c);
                }
            }
            // Without a candidate no first fort is placed.
            if (!best.isEmpty()) {
                Country* fort = best[IntRand(0, int(best.size()) - 1)];
                fort->fortState(EFortState::FORT_ALIVE);
                qCWarning(logModel).noquote() << "QELL SELECTED: " + fort->id();
                firstFortSelected(true);
                world->AddFort(fort);
                d.daysUntilMinifortPlaneSpawn = IntRand(12, 30);
            }
        }
    }

    d.globalBattleVictoryCount = 0;
    d.numAliveForts = 0;
    if (world->fortCountries.isEmpty()) {
        return;
    }
    for (Country* fort : world->fortCountries) {
        // The bar is drawn anew for each standing fort. With more than 100 zombies present, a fort
        // with under 200 people left is sure to fall, and one with 7000 or more holds.
        if (fort->fortState() == EFortState::FORT_ALIVE &&
            fort->healthyPopulation() + fort->totalInfected() < IntRand(200, 7000) && fort->totalZombie() > 100) {
            fort->fortState(EFortState::FORT_DESTROYED);
            fort->fortWasDestroyed(true);
        }
        // The state is read again so that a fort that fell just above is left out of both sums.
        if (fort->fortState() == EFortState::FORT_ALIVE) {
            d.globalBattleVictoryCount += fort->battleVictoryCount();
            d.numAliveForts += 1;
        }
    }
    // Divided by the forts still standing, once the fallen ones have left the list.
    world->UpdateDestroyedForts();
    d.globalBattleVictoryCount =
        ModelUtils::Quotient(d.globalBattleVictoryCount, d.fortDifficultyModifier * float(world->fortCountries.size()));

    if (d.globalBattleVictoryCount >= 1) {
        QList<Country*> targets;
        for (Country* c : world->countries) {
            if (c->HasFort() || !(c->healthyPercent() > 0.1f)) {
                continue;
            }
            // Entries work as lottery tickets, from 2 to 9 for a country. A wealthy one that is
            // not hot, is 70 percent healthy and has no zombies gets 2 + 0 + 2 + 2 + 2 = 8.
            int entries = 2 + (c->hot() ? 1 : 0) + (c->wealthy() ? 2 : 0) + (c->healthyPercent() > 0.6f ? 2 : 0) +
                          (c->totalZombie() < 1 ? 2 : 0);
            for (; entries > 0; --entries) {
                targets.append(c);
            }
        }
        if (!targets.isEmpty()) {
            Country* target = targets[IntRand(0, int(targets.size()) - 1)];
            Country* source = nullptr;
            float best = 0;
            for (Country* fort : world->fortCountries) {
                // best starts at 0, so a fort without a victory cannot send the plane.
                if (fort->fortState() == EFortState::FORT_ALIVE && fort->battleVictoryCount() > best) {
                    best = fort->battleVictoryCount();
                    source = fort;
                }
            }
            qCWarning(logModel).noquote()
                << "QELL NEW FORT: " + target->id() + " FROM: " + (source != nullptr ? source->id() : QString());
            if (source != nullptr) {
                const bool carries = FortPlaneCarries(target->healthyPopulation(), target->totalInfected());
                const int infected = IntRand(10, 250);
                auto plane = sp_vehicles::Launch(EVehicleType::Airplane, EVehicleSubType::Fort, this, source, target);
                if (carries) {
                    plane->AddInfected(*this, infected);
                }
                source->fortPlaneSpawned(true);
                // Clearing the counts in all countries makes the forts earn the next plane from
                // nothing.
                for (Country* c : world->countries) {
                    c->battleVictoryCount(0);
                }
            } else {
                qCInfo(logModel) << "No source fort country available.";
            }
        }
    }

    // The plane is due on the turn that starts with the counter at 0. A launch does not wind the
    // counter up again here; a failure for want of forts sets it to 10.
    const int daysBefore = d.daysUntilMinifortPlaneSpawn;
    d.daysUntilMinifortPlaneSpawn = daysBefore - 1;
    if (daysBefore == 0) {
        QList<Country*> alive;
        for (Country* fort : world->fortCountries) {
            if (fort->fortState() == EFortState::FORT_ALIVE) {
                alive.append(fort);
            }
        }
        if (alive.size() >= 2) {
            // takeAt removes the source from the list, so the target cannot be the same fort.
            Country* source = alive.takeAt(IntRand(0, int(alive.size()) - 1));
            Country* target = alive[IntRand(0, int(alive.size()) - 1)];
            sp_vehicles::Launch(EVehicleType::Airplane, EVehicleSubType::MiniFort, this, source, target);
        } else {
            qCInfo(logModel) << "Not enough forts to spawn a minifort plane";
            d.daysUntilMinifortPlaneSpawn = 10;
        }
    }
}
