/*
 * Sets up and steps a single-player game around the first disease in the list. StartSimulation
 * adjusts that disease and the countries once, and DoGameUpdate then runs for each turn: it judges
 * from the current totals whether the game is over and steps the disease only if it is not. The
 * result is left in `winner`, `gameWon`, `gameEnded` and `turnsUntilGameEnd`. The tutorial's
 * triggers use the disease turn as their clock, so the turn has to be stored before they run.
 */
#include "sim_single/SPWorld.h"

#include "model/ModelHost.h"
#include "sim_single/SPCountry.h"
#include "sim_single/SPDisease.h"
#include "sim_single/SPLocalDisease.h"

// The static casts to SPDisease in this class rely on the world's diseases being made here.
Disease* SPWorld::CreateDisease() {
    return new SPDisease();
}

Country* SPWorld::CreateCountry() {
    return new SPCountry();
}

void SPWorld::StartSimulation() {
    if (diseases.isEmpty()) {
        return;
    }
    auto* d = static_cast<SPDisease*>(diseases.first());
    if (d->diseaseType() == EDiseaseType::FENDOR_FLU) {
        if (Country* n = d->nexus()) {
            auto* local = static_cast<SPLocalDisease*>(d->GetLocalDisease(n));
            local->apeHealthyPopulation(n->apeOriginalPopulation());
            if (n->poverty() && d->difficulty() > 0) {
                d->wealthy(d->wealthy() - 0.1f);
            }
            // Applied after the poverty change, so the two add up. For "usa" the gain is 0.15 at
            // difficulty 0 or 1, 0.05 at 2, and nothing above that.
            if (n->id() == QLatin1String("usa")) {
                if (d->difficulty() < 2) {
                    d->wealthy(d->wealthy() + 0.15f);
                } else if (d->difficulty() == 2) {
                    d->wealthy(d->wealthy() + 0.05f);
                }
            }
            if (n->id() == QLatin1String("central_africa") && d->difficulty() > 1) {
                d->cold(d->cold() - 0.1f);
            }
        }
        for (Country* c : countries) {
            c->InitialiseFendor(d);
        }
    } else {
        d->FindSuperCureCountry();
    }
    d->isVampire(d->diseaseType() == EDiseaseType::VAMPIRE);
    TutorialSystem::RegisterInterface(this);
    // A turn number left from an earlier game could match a turn of this one and start a module
    // too early.
    ClearTriggers();
}

void SPWorld::AddBonusIcon(std::shared_ptr<BonusIcon> bonusIcon) {
    // A bubble refused here is dropped, not queued. RunTutorialTriggers adds its own infection
    // bubble once the count is above 1.
    if (ModelHost::Current().gameType() == GameType::Tutorial && GetTotalInfected() <= 1) {
        return;
    }
    World::AddBonusIcon(std::move(bonusIcon));
}

void SPWorld::DoGameUpdate(int turn) {
    if (diseases.isEmpty()) {
        return;
    }
    auto* d = static_cast<SPDisease*>(diseases.first());
    DiseaseTurn(turn);
    // Without a tutorial in the scene its timed modules are not run.
    if (ModelHost::Current().gameType() == GameType::Tutorial && TutorialSystem::Instance != nullptr &&
        TutorialSystem::Instance->TutorialState == 1) {
        RunTutorialTriggers();
    }
    // The first ten turns skip the end check and the countdown of `daysToGameWin`, so a disease
    // that has infected nobody yet does not lose at once.
    if (DiseaseTurn() <= 10) {
        d->turnNumber(DiseaseTurn());
        d->recentEventCounter(d->recentEventCounter() + 1);
        d->GameUpdate();
        return;
    }

    bool victoryTech = false;
    // Setting the days to 3 makes the `> 10` test fail on the next turn, so the message is not
    // shown again. The decrement below already takes the 3 to 2 in this turn; with no other change
    // it is 1 on the next turn and 0 on the one after, where the default case ends the game as a
    // win.
    if (!d->victoryTechId.isEmpty() && d->IsTechEvolved(d->victoryTechId) && d->daysToGameWin() > 10 &&
        d->globalInfectedPercent() + d->globalDeadPercent() >= 1.0f && !d->cureFlag() && d->recentEventCounter() > 5) {
        d->daysToGameWin(3);
        ShowGameEndMessage(d);
        victoryTech = true;
    }
    if (d->daysToGameWin() < 10) {
        d->recentEventCounter(0);
    }
    d->daysToGameWin(d->daysToGameWin() - 1);

    const std::int64_t infected = d->totalInfected();
    const std::int64_t healthy = d->totalHealthy();
    const std::int64_t zombies = d->totalZombie();
    const bool hordeTracked = !TrackedHordes().isEmpty();
    bool ended = false, won = false, zombieWin = false, zombieLoss = false, vampireWin = false, vampireLoss = false;
    switch (d->diseaseType()) {
    case EDiseaseType::GREVIK:
        zombieWin = infected == 0 && healthy == 0;
        // A tracked horde holds off the loss even when the totals are zero, since its arrival can
        // still change them.
        zombieLoss = !zombieWin && infected == 0 && zombies == 0 && !hordeTracked;
        ended = zombieWin || zombieLoss;
        won = zombieWin;
        break;
    case EDiseaseType::VAMPIRE:
        vampireWin = healthy < 1 && (infected == 0 || d->shadowDayDone());
        // This can be true while a tracked horde still keeps the game going, so `ended` tests the
        // horde separately.
        vampireLoss = infected == 0 && zombies == 0 && d->vampireHordeStash() == 0;
        won = vampireWin;
        ended = vampireWin || (vampireLoss && !hordeTracked);
        break;
    default:
        // Up to two infected and two healthy people may remain and it still counts as a win.
        if ((infected <= 2 && healthy <= 2) || d->daysToGameWin() < 1) {
            ended = won = true;
        } else if (infected == 0 && !hordeTracked) {
            ended = true;
        }
        break;
    }

    if (!ended) {
        d->turnNumber(DiseaseTurn());
        d->recentEventCounter(d->recentEventCounter() + 1);
        d->GameUpdate();
        return;
    }

    if (d->zdayOrDone()) {
        d->zombieWin(zombieWin);
        d->zombieLoss(zombieLoss);
    }
    if (d->diseaseType() == EDiseaseType::VAMPIRE) {
        d->vampireWin(vampireWin);
        d->vampireLoss(vampireLoss);
    }
    const bool worm = victoryTech || d->diseaseType() == EDiseaseType::TOLVAN;
    const std::int64_t sum =
        worm ? d->totalControlledInfected() + d->totalKilled() : d->totalKilled() + d->totalZombie();
    if (sum >= 0) {
        winner = d;
    }
    if (!won) {
        winner = nullptr;
    }
    gameWon = won;
    // `gameEnded` is tested before it is set below: the first call that finds an end starts the
    // countdown at 5 or 0, and later ones lower it by one until it reaches 0.
    if (gameEnded) {
        if (turnsUntilGameEnd >= 1) {
            turnsUntilGameEnd -= 1;
        }
    } else {
        turnsUntilGameEnd = d->zdayOrDone() || d->isVampire() ? 5 : 0;
    }
    gameEnded = true;
}

void SPWorld::ClearTriggers() {
    for (int* trigger : {&turnsToTrigger5A, &turnsToTrigger7A, &turnsToTrigger8A, &turnsToTrigger9A, &turnsToTrigger11A,
                         &turnsToTrigger19A, &turnsToTrigger22A, &turnsToTrigger25A, &turnsToTrigger27A}) {
        *trigger = -1;
    }
}
