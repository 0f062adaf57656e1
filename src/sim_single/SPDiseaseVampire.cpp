// The vampire disease's turn: lair drones, research labs, V-day and shadow day, the anti-vampire forts and their
// planes, and the death of vampires.
#include "model/ModelUtils.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "sim_single/SPCountry.h"
#include "sim_single/SPDisease.h"
#include "sim_single/SPDiseaseExternal.h"
#include "sim_single/SPLocalDisease.h"
#include "sim_single/SPVehicles.h"

#include <cmath>

using ModelUtils::FloatRand;
using ModelUtils::IntRand;

namespace {
float Distance(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void AddEvoPoints(SPDisease& disease, int points) {
    disease.evoPoints(disease.evoPoints() + points);
}
} // namespace

// Runs one turn in a fixed order: the drone timer and bubble, the library's update, totals, local
// turns and closing step, then the V-day and shadow day clocks, the judging of forts, their planes
// and last the removal of dead vampires. The later parts read totals and healths that the earlier
// ones have changed.
void SPDisease::GameUpdate_Vampire() {
    World* world = World::instance;
    SPDiseaseData& d = diseaseData;
    mutatedThisTurn(false);
    if (d.droneAttackFlag >= 1) {
        const int t = d.lairDroneAttackTimer;
        d.lairDroneAttackTimer = t - 1;
        // The timer keeps falling below 0 until recentEventCounter allows a launch;
        // LaunchLairDrone then sets it anew.
        if (t <= 0 && d.recentEventCounter >= 5 && d.totalZombie >= 0) {
            LaunchLairDrone();
        }
    }
    CountEvoStagnation();
    if (vday() && !infectedCountries.isEmpty() && world->DiseaseTurn() > 10 && d.numTurnsWithoutEvoChange >= 1 &&
        !dnaBubbleShowing()) {
        const int roll = IntRand(1, 100);
        PlaceDnaBubble(roll, d.evoBoost - d.numDNABubbles, true);
    }
    SPDiseaseExternal::DiseaseUpdate_Vampire(d);
    SpawnVampireLab();

    // Taken before the totals are prepared, which may change totalZombie, so that
    // UpdateCountryLists gets the earlier figure.
    const std::int64_t zombiesBefore = d.totalZombie;
    SPDiseaseExternal::DiseasePrepareTotals_Vampire(d);
    UpdateCountryLists(zombiesBefore, true);
    SPDiseaseExternal::DiseasePostCountryUpdate_Vampire(d, int(world->countries.size()), world->totalPopulation);
    RunLocalTurns();
    SPDiseaseExternal::DiseasePostLocalUpdate_Vampire(d, world->totalPopulation);

    if (vday()) {
        d.vdayCounter += 1;
        // V-day outlasts its length until vdayDone() is set as well. Only then does the alert
        // start, which opens the branch below from the next turn on.
        if (d.vdayCounter > d.vdayLength && vdayDone()) {
            vday(false);
            d.dorvAlert = 1;
            // The day is on the scale of vdayCounter, which keeps counting during the alert.
            // Ending at 20 on difficulty 2 with a draw of 40 gives 20 + 40 - 6 = 54.
            d.fortSelectionDay = d.vdayCounter + IntRand(30, 50) - 3 * d.difficulty;
        }
    } else if (d.dorvAlert > 0) {
        const int o = d.vdayCounter;
        d.vdayCounter = o + 1;
        // Testing for the day or later lets the forts wait for recentEventCounter. PlaceDorvForts
        // sets numberOfFortsToSpawn to 0, which keeps this from firing again the next turn.
        if (o >= d.fortSelectionDay && d.numberOfFortsToSpawn > 0 && d.recentEventCounter > 6) {
            PlaceDorvForts();
        }
    }
    if (shadowDay()) {
        d.shadowDayCounter += 1;
        if (d.shadowDayCounter > d.shadowDayLength) {
            shadowDay(false);
            shadowDayDone(true);
        }
    }
    d.fortDamageBonus += float(d.difficulty) * 0.007f + 0.008f;
    const auto infectedCount = int(infectedCountries.size());
    if (infectedCount > 42 - d.difficulty && d.dorvAlert < 1) {
        d.globalVampireActivityBonus += 0.1f;
    }
    // Adds to the step above: on difficulty 2, 41 infected countries bring 0.1 a turn and 47 bring
    // 0.5. Both stop once the alert is on.
    if (infectedCount > 48 - d.difficulty && d.dorvAlert < 1) {
        d.globalVampireActivityBonus += 0.4f;
    }

    d.globalBattleVictoryCount = 0;
    if (!world->fortCountries.isEmpty()) {
        d.numAliveForts = 0;
        // The loop runs over a copy, so a change to the world's list while forts are judged cannot
        // upset it.
        const QList<Country*> forts = world->fortCountries;
        for (Country* fort : forts) {
            JudgeVampireFort(fort);
        }
        // Divided by the forts listed before the fallen ones are removed, so a fort that fell this
        // turn still counts in the divisor. GrevikUpdate does it the other way round.
        d.globalBattleVictoryCount =
            ModelUtils::Quotient(d.globalBattleVictoryCount, d.fortDifficultyModifier * float(forts.size()));
    }
    world->UpdateDestroyedForts();
    SpawnVampireFortPlanes();

    UpdateAverages();
    AccumulateForLocalPlayer(true, false);
    ShowNuclearStrikes();

    // The world keeps a dead vampire among the destroyed ones, so it is not handed back for reuse here.
    for (qsizetype i = 0; i < vampires.size();) {
        if (vampires[i]->vampireHealth <= 0) {
            // Must come before removeAt, because KillVampire takes a reference to this very list
            // element. The index stays put after a removal, since the next vampire has moved into
            // its place.
            KillVampire(vampires[i]);
            vampires.removeAt(i);
        } else {
            ++i;
        }
    }
}

// Sends a drone from the fort nearest to a randomly chosen living castle. Without a castle that
// has a position, or a living fort that has one, no drone flies, but the timer is set anew all the
// same.
void SPDisease::LaunchLairDrone() {
    World* world = World::instance;
    SPDiseaseData& d = diseaseData;
    Country* castle = nullptr;
    int k = 0;
    for (Country* c : world->countries) {
        LocalDisease* ld = GetLocalDisease(c);
        if (ld == nullptr || ld->castleState() != ECastleState::CASTLE_ALIVE) {
            continue;
        }
        k += 1;
        // Picks evenly among the castles in one pass: the k-th replaces the choice with chance
        // 1/k. With three castles the last is taken with 1/3, and each earlier one keeps 1/2 * 2/3
        // = 1/3.
        if (castle == nullptr || FloatRand(0, 1) < 1.0f / float(k)) {
            castle = c;
        }
    }
    const std::optional<Vec3> castlePosition =
        castle != nullptr ? GetLocalDisease(castle)->castlePosition : std::optional<Vec3>();
    Country* fort = nullptr;
    float nearest = 0;
    if (castlePosition) {
        for (Country* c : world->countries) {
            if (c->fortState() != EFortState::FORT_ALIVE || !c->fortPosition) {
                continue;
            }
            const float distance = Distance(*c->fortPosition, *castlePosition);
            if (fort == nullptr || distance < nearest) {
                fort = c;
                nearest = distance;
            }
        }
    }
    if (fort != nullptr) {
        // A fort close to the castle adds up to 15, and a distant one adds nothing. On difficulty
        // 2 with a draw of 1, a near fort gives 15 + 18 + 1 = 34, and vampLairDefenseBonus raises
        // that to 42.5.
        float speed = std::clamp(100.0f - nearest * Vehicle::BASE_SPEED_MULTIPLIER / 2.5f, 0.0f, 15.0f) +
                      float(20 - d.difficulty) + float(IntRand(0, 3));
        if (d.vampLairDefenseBonus >= 1) {
            speed *= 1.25f;
        }
        auto drone = Vehicle::Create();
        drone->type = EVehicleType::TargetingDrone;
        drone->subType = EVehicleSubType::TargetingDrone_Linear;
        drone->actingDisease = this;
        // A fort is searched for only once castlePosition is known, and chosen only if it has a
        // position itself, so castle is not null and both optionals hold a value here.
        drone->SetTargetingPath(fort, castle, *fort->fortPosition, *castlePosition, 30, speed);
        fort->localHumanCombatStrength(fort->localHumanCombatStrength() - 0.1f);
        world->AddVehicle(drone);
    }
    // More vampire activity shortens the wait, but the first part never drops below 15. With
    // activity 100, difficultyVariable 2, a draw of 10, fortDifficultyModifier 1 and 2 destroyed
    // forts, the wait is 88 + 10 + 6 = 104 turns.
    d.lairDroneAttackTimer =
        numbers::SaturatingToInt(std::max(190.0f - (d.vampireActivity + d.difficultyVariable), 15.0f) +
                                 float(IntRand(0, 20)) + d.fortDifficultyModifier * float(d.fortDestroyedNumber * 3));
}

// Opens research labs one at a time while standing and destroyed labs together stay below
// maxVampLabs, so a destroyed lab uses up its place for good. The countdown moves only while these
// conditions hold.
void SPDisease::SpawnVampireLab() {
    SPDiseaseData& d = diseaseData;
    const int l = d.vampLabsCurrent;
    const int m = d.vampLabsDestroyed;
    if (!(d.recentEventCounter > 6 && l + m < d.maxVampLabs && d.vampLabWorking > 0)) {
        return;
    }
    d.vampireLabLastspawn -= 1;
    const int o = d.vampireLabLastspawn;
    // The chance grows as the countdown nears 0. At globalPriority 8 the draw runs from 0 to 7: a
    // count of 8 or more blocks the lab, 4 lets it through half the time, and 0 or less is certain
    // to pass.
    if (IntRand(0, int(std::floor(d.globalPriority * 0.25f)) + 5) < o) {
        return;
    }
    if (Country* lab = GetSuitableVampireResearchLabCountry()) {
        qCInfo(logModel).noquote() << "Vampire lab spawned in: " + lab->id();
        lab->ChangeApeLabStateF(EApeLabState::APE_LAB_INACTIVE, false);
    }
    // Set even when no country was found, so the next search waits as well. If none was found with
    // one lab standing, one destroyed and a maximum of 4, the wait is -4 + 21 plus a draw of 0 to
    // 37.
    d.vampireLabLastspawn =
        (l + m - d.maxVampLabs) * 2 + (d.vampLabsDestroyed + 20) + IntRand(0, 2 * d.vampLabsCurrent + 35);
}

// Places the pending number of forts by a weighted draw without putting any back. candidates and
// weights run in parallel, and total follows what is removed from them. It stops early when the
// candidates run out.
void SPDisease::PlaceDorvForts() {
    World* world = World::instance;
    SPDiseaseData& d = diseaseData;
    int n = int(d.numberOfFortsToSpawn);
    qCWarning(logModel).noquote() << "DORV SPAWNING FORTS! " + numbers::FormatInt(n);
    QList<Country*> candidates;
    QList<float> weights;
    float total = 0;
    for (Country* c : world->countries) {
        LocalDisease* ld = GetLocalDisease(c);
        // Once shadow day is over, infected people no longer make a country worth a fort.
        const float people = c->healthyPercent() + (shadowDayDone() ? 0.0f : c->infectedPercent());
        if (c->fortState() != EFortState::FORT_NONE || !(people > 0.001f)) {
            continue;
        }
        const int lab = int(c->apeLabStatus()) + 1;
        // The weight follows the healthy share, with 0.02 as its least value, and shrinks with the
        // lab status and the dead. A poor country with status value 0, half its people healthy and
        // a fifth dead, and neither zombies nor a castle, gets 24 * 0.5 * 0.8 * 0.5 = 4.8 before
        // the common factor.
        float w = float(25 - lab * lab) * std::max(c->healthyPercent(), 0.02f) * (1.0f - ld->deadPercent());
        if (ld->zombie() >= 1) {
            w *= 0.01f;
        }
        if (c->healthyPercent() < 0.01f) {
            w *= 0.04f;
        }
        if (c->poverty()) {
            w *= 0.5f;
        }
        if (ld->castleState() == ECastleState::CASTLE_ALIVE) {
            w *= 0.1f;
        }
        // Applied to every candidate alike, so it does not change the odds between them.
        w *= 0.42526346f;
        candidates.append(c);
        weights.append(w);
        total += w;
    }
    qCWarning(logModel).noquote() << "DORV SPAWNING FORTS! " + numbers::FormatInt(n) +
                                         " suitable: " + numbers::FormatInt(candidates.size());
    for (; n >= 1 && !candidates.isEmpty(); --n) {
        float x = FloatRand(0, total);
        int i = -1;
        // Walks along the weights until x is used up: with weights 2, 1 and 3 and x at 2.5, the
        // second country is picked. The bound keeps i inside the list, and an x of 0 skips the
        // loop, which is why pick turns -1 into 0.
        while (x > 0 && i < int(candidates.size()) - 1) {
            i += 1;
            x -= weights[i];
        }
        const int pick = std::max(i, 0);
        Country* fort = candidates.takeAt(pick);
        // Removed at the same index as the country, or later weights would belong to the wrong
        // candidates.
        total -= weights.takeAt(pick);
        if (fort->hasApeLab()) {
            fort->ChangeApeLabStateF(EApeLabState::APE_LAB_NONE, false);
        }
        fort->fortState(EFortState::FORT_ALIVE);
        LocalDisease* ld = GetLocalDisease(fort);
        float healthMax = 100.0f;
        if (d.difficulty < 1) {
            healthMax *= 0.75f;
        } else if (d.difficulty == 1) {
            healthMax *= 0.9f;
        }
        ld->fortHealthMax(healthMax);
        ld->fortHealth(healthMax);
        d.numberOfFortsCreated += 1;
        world->AddFort(fort);
        qCInfo(logModel).noquote() << "Fort country selected: " + fort->name;
        for (Country* neighbour : fort->neighbours) {
            // Negative when the neighbour was never a candidate or has already been given a fort.
            const qsizetype at = candidates.indexOf(neighbour);
            if (at >= 0) {
                weights[at] *= 0.5f;
            }
        }
    }
    d.daysUntilMinifortPlaneSpawn = IntRand(12, 30);
    // Cleared so that GameUpdate_Vampire does not place the same forts again next turn.
    d.numberOfFortsToSpawn = 0;
}

// Checks whether a standing fort falls, either because its health is gone or because its country
// has run out of people, and hands out what follows: evolution points, escape planes and stronger
// remaining forts. A fort that stands adds its victories to the global sum instead, which the
// caller must have reset first.
void SPDisease::JudgeVampireFort(Country* fort) {
    World* world = World::instance;
    SPDiseaseData& d = diseaseData;
    LocalDisease* ld = GetLocalDisease(fort);
    const bool alive = fort->fortState() == EFortState::FORT_ALIVE;
    // Stays at -1 unless the fort falls in this call; both ways of falling draw a reward of at
    // least 2.
    int reward = -1;
    int planes = 0;
    int bonus = 0;
    if (alive && ld->fortHealth() <= 0) {
        fort->fortState(EFortState::FORT_DESTROYED);
        fort->fortWasDestroyed(true);
        ld->consumeFlag(0);
        ld->fortHealth(0);
        // Uses the number of forts destroyed before this one, so the increase must come after. On
        // difficulty 2 with 3 already gone, the bonus grows by 2 + 1.5 + 3 = 6.5.
        d.fortDamageBonus += float(d.difficulty) + 1.5f + float(d.difficulty >= 2 ? d.fortDestroyedNumber : 0);
        if (d.difficulty > 2) {
            d.fortDamageBonus += float(d.totalZombie - 1);
        }
        d.fortDestroyedNumber += 1;
        ld->localVampireActivity(ld->localVampireActivity() + 50);
        reward = IntRand(3, 6);
        d.globalCureResearch *= d.difficulty < 1 ? 0.7f : d.difficulty == 1 ? 0.75f : d.difficulty == 2 ? 0.83f : 0.84f;
        // The first fort to fall sends 3 to 8 planes. The upper limit drops with each further loss
        // and stops at 5.
        planes = IntRand(3, std::max(9 - d.fortDestroyedNumber, 5));
    } else if (alive &&
               (((shadowDay() || shadowDayDone()) &&
                 ((fort->healthyPercent() < 0.0001f && IntRand(0, 20) < 1) || fort->healthyPopulation() < 1)) ||
                (fort->healthyPercent() + ld->infectedPercent() < 0.0001f && IntRand(0, 20) < 1) ||
                fort->healthyPopulation() + ld->infectedPopulation() < 1)) {
        // Reached without any loss of fort health. From shadow day on, the healthy alone decide:
        // the fort falls when none are left, or with one chance in 21 per turn when they are below
        // 0.01 percent. The same two limits also hold for healthy and infected together at any
        // time.
        fort->fortState(EFortState::FORT_DESTROYED);
        fort->fortWasDestroyed(true);
        ld->fortHealth(0);
        ld->consumeFlag(0);
        d.fortDamageBonus += d.difficultyVariable * 0.5f + 1.0f;
        d.fortDestroyedNumber += 1;
        d.globalCureResearch *= 0.88f;
        reward = IntRand(2, 4);
        planes = IntRand(2, 3);
    }
    if (reward >= 0) {
        bonus = d.vampLabFortDnaBonus > 0 ? IntRand(1, 2) : 0;
        // On difficulty 0 a reward of 4 without bonus gives 4 - 0 + 7 = 11 points; on difficulty 3
        // it gives 4 - 3 + 3 = 4.
        AddEvoPoints(*this, reward - d.difficulty + (d.difficulty < 1 ? 7 : 3) + bonus);
        SpawnFortEscapePlanes(fort, planes);
        if (isVampire()) {
            for (const auto& v : GetVampires(fort)) {
                if (ModelUtils::Quotient(v->vampireHealth, v->vampireHealthMax) < 0.05f) {
                    world->AddAchievement(static_cast<EAchievement>(148));
                }
            }
            for (Country* other : world->fortCountries) {
                if (other->fortState() != EFortState::FORT_ALIVE) {
                    continue;
                }
                LocalDisease* otherLocal = GetLocalDisease(other);
                const float h = otherLocal->fortHealth();
                const float M = otherLocal->fortHealthMax();
                // Survivors grow but keep their share of health. A fort at 50 of 100, with
                // difficultyVariable 2 and 4 zombies, goes to a maximum of 120 and a health of 60.
                // The fallen fort is already marked destroyed, so the loop passes over it.
                float grown = M + d.difficultyVariable + 10.0f + 2.0f * float(d.totalZombie);
                otherLocal->fortHealthMax(grown);
                otherLocal->fortHealth(ModelUtils::Quotient(h, M) * grown);
                // fortDestroyedNumber already includes the fort that just fell, so this holds when
                // at most one is left. That fort grows once more: the 120 from above becomes 120 +
                // 4 + 10 + 12 = 146. Its health is again worked out from the old h and M, which
                // gives 73.
                if (d.numberOfFortsCreated - d.fortDestroyedNumber <= 1) {
                    grown += 2.0f * d.difficultyVariable + 10.0f + 3.0f * float(d.totalZombie);
                    otherLocal->fortHealthMax(grown);
                    otherLocal->fortHealth(ModelUtils::Quotient(h, M) * grown);
                    d.fortDamageBonus += d.difficultyVariable + 1.0f;
                }
            }
        }
    }
    // Asks for the state again, since alive was read before the fort could fall.
    if (fort->fortState() == EFortState::FORT_ALIVE) {
        d.globalBattleVictoryCount += fort->battleVictoryCount();
        d.numAliveForts += 1;
    }
}

// Sends up to two planes: one towards a country without a fort once the averaged victories reach
// 2, and one between two standing forts when the countdown runs out. It relies on the average and
// the list of forts that GameUpdate_Vampire has just brought up to date.
void SPDisease::SpawnVampireFortPlanes() {
    World* world = World::instance;
    SPDiseaseData& d = diseaseData;
    if (!world->fortCountries.isEmpty() && d.globalBattleVictoryCount >= 2) {
        QList<Country*> targets;
        for (Country* c : world->countries) {
            LocalDisease* ld = GetLocalDisease(c);
            // Testing for FORT_NONE also rules out countries whose fort was destroyed, so these do
            // not get a second one this way.
            if (c->fortState() != EFortState::FORT_NONE || !(c->healthyPercent() > 0.5f) || ld->zombie() >= 1) {
                continue;
            }
            // A country is listed 2 to 9 times, and its chance in the draw rises with that number.
            int entries = 2 + (c->hot() ? 1 : 0) + (c->wealthy() ? 2 : 0) + (c->healthyPercent() > 0.6f ? 2 : 0) +
                          (c->infectedPercent() < 0.2f ? 2 : 0);
            for (; entries > 0; --entries) {
                targets.append(c);
            }
        }
        if (!targets.isEmpty()) {
            Country* target = targets[IntRand(0, int(targets.size()) - 1)];
            Country* source = nullptr;
            float best = 0;
            for (Country* fort : world->fortCountries) {
                // Only a fort with a count above 0 can be the source, and among equals the first
                // in the list wins.
                if (!fort->fortWasDestroyed() && fort->battleVictoryCount() > best) {
                    best = fort->battleVictoryCount();
                    source = fort;
                }
            }
            if (source != nullptr) {
                const bool carries =
                    FortPlaneCarries(target->healthyPopulation(), GetLocalDisease(target)->infectedPopulation());
                const int infected = IntRand(10, 250);
                auto plane = sp_vehicles::Launch(EVehicleType::Airplane, EVehicleSubType::Fort, this, source, target);
                if (carries) {
                    plane->AddInfected(*this, infected);
                }
                source->fortPlaneSpawned(true);
                for (Country* c : world->countries) {
                    c->battleVictoryCount(0);
                }
            } else {
                qCInfo(logModel) << "Would spawn a fort plane but no source fort countries available.";
            }
        }
    }
    // The countdown stands still while fewer than two forts are listed.
    if (world->fortCountries.size() >= 2) {
        const int before = d.daysUntilMinifortPlaneSpawn;
        d.daysUntilMinifortPlaneSpawn = before - 1;
        if (before == 0) {
            QList<Country*> standing;
            for (Country* fort : world->fortCountries) {
                if (!fort->fortWasDestroyed()) {
                    standing.append(fort);
                }
            }
            if (standing.size() < 2) {
                qCInfo(logModel) << "Would spawn a fort mini plane but no source or target fort countries available.";
                d.daysUntilMinifortPlaneSpawn = 10;
            } else {
                // Taken out of the list before the target is drawn, so a plane never flies to its
                // own fort.
                Country* source = standing.takeAt(IntRand(0, int(standing.size()) - 1));
                Country* target = standing[IntRand(0, int(standing.size()) - 1)];
                sp_vehicles::Launch(EVehicleType::Airplane, EVehicleSubType::MiniFort, this, source, target);
            }
        }
    }
}

// Sends the survivors of a fallen fort to random living forts. When no other fort is alive, no
// plane leaves.
void SPDisease::SpawnFortEscapePlanes(Country* source, int numPlanes) {
    QList<Country*> targets;
    for (Country* fort : World::instance->fortCountries) {
        if (fort != source && fort->fortState() == EFortState::FORT_ALIVE) {
            targets.append(fort);
        }
    }
    if (targets.isEmpty()) {
        return;
    }
    float x = 0;
    Country* previous = nullptr;
    for (int i = 0; i < numPlanes; ++i) {
        Country* target = targets[IntRand(0, int(targets.size()) - 1)];
        auto plane = sp_vehicles::Launch(EVehicleType::Airplane, EVehicleSubType::FortEscapees, this, source, target);
        // Planes start half a unit apart, and a full unit more is added when two in a row share a
        // target, which keeps them from overlapping on the route. Targets A, A, B get the delays
        // 0, 1.5 and 2.
        if (target == previous) {
            x += 1;
        }
        plane->delay = x;
        x += 0.5f;
        previous = target;
    }
}

// Records a death with the world and in the country's two counters. It does not touch vampires, so
// the caller has to remove the entry. A vampire without a country is not recorded at all.
void SPDisease::KillVampire(const std::shared_ptr<Vampire>& v) {
    if (v == nullptr || v->currentCountry == nullptr) {
        return;
    }
    World::instance->destroyedVampires.append(v);
    if (LocalDisease* ld = GetLocalDisease(v->currentCountry)) {
        ld->vampireObituaryCount(ld->vampireObituaryCount() + 1);
        ld->numberDeadVampires(ld->numberDeadVampires() + 1);
    }
}
