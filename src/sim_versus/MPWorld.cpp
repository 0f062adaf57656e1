/*
 * Creates the versus diseases and countries, which the world owns, and runs the versus turn. A
 * turn first steps the diseases, then looks for an end of the game, and goes on to the shared
 * update of diseases and countries only while there is none. The check tells an end that decides a
 * winner from one that leaves both players out.
 */
#include "sim_versus/MPWorld.h"

#include "platform/Log.h"
#include "platform/Numbers.h"
#include "sim_versus/MPCountry.h"
#include "sim_versus/MPDisease.h"
#include "sim_versus/VersusLibrary.h"

namespace {
QString Int(long long v) {
    return numbers::FormatInt(v);
}
} // namespace

MPWorld::MPWorld() : MultiWorld(VersusLibrary()) {}

Disease* MPWorld::CreateDisease() {
    madeDiseases.push_back(std::make_unique<MPDisease>());
    return madeDiseases.back().get();
}

Country* MPWorld::CreateCountry() {
    madeCountries.push_back(std::make_unique<MPCountry>());
    return madeCountries.back().get();
}

void MPWorld::UseActiveAbility(EAbilityType abilityType, Disease*, const QList<Vec3>&, const QList<Country*>&, int) {
    // The call is only logged; nothing in the game changes.
    qCCritical(logModel).noquote() << "Ability " + enums::Text(abilityType) + " not supported in MP";
}

void MPWorld::DoGameUpdate(int turn) {
    DiseaseTurn(turn);
    if (MPCheckWinner()) {
        return;
    }
    UpdateDiseasesAndCountries(turn);
}

bool MPWorld::MPCheckWinner() {
    const int turn = DiseaseTurn();
    if (turn <= 10 || diseases.isEmpty()) {
        return false;
    }
    bool ended = false, decided = false, zombieWin = false, zombieLoss = false;
    const auto describe = [this](const QString& text) {
        gameOverDescription = text;
        qCInfo(logModel).noquote() << text;
    };
    for (int i = 0; i < diseases.size(); ++i) {
        // The starting disease rotates with the turn: with two diseases, turn 11 starts at index 1
        // and turn 12 at index 0. When both meet an end state, the later one's result and
        // description overwrite the earlier one's.
        Disease* d = diseases[(i + turn) % diseases.size()];
        if (d->daysToGameWin() <= 9) {
            d->recentEventCounter(0);
        }
        // Counts down once per check for each disease, whether or not an end state is met.
        d->daysToGameWin(d->daysToGameWin() - 1);
        const std::int64_t infected = d->totalInfected();
        const std::int64_t healthy = d->totalHealthy();
        const QString who = d->name + "] has " + Int(infected) + " infected and ";
        if (d->diseaseType() == EDiseaseType::GREVIK) {
            if (infected == 0 && healthy == 0) {
                // Deciding states set both flags; a state that sets only `ended` leaves the game
                // without a winner.
                zombieWin = decided = ended = true;
                describe("!!GAME OVER STATE[A] - NO INFECTED AND NO HEALTHY LEFT!! Disease[" + who + Int(healthy) +
                         " healthy");
            } else if (infected == 0 && d->totalZombie() == 0) {
                zombieLoss = ended = true;
                describe("!!GAME OVER STATE[B] - NO INFECTED AND NO ZOMBIES LEFT!! Disease[" + who + Int(healthy) +
                         " healthy");
            }
        } else if (infected <= 2 && healthy <= 2) {
            gameEndResult = EndGameResult::Dead;
            decided = ended = true;
            describe("!!GAME OVER STATE[C] - NO INFECTED LEFT!! Disease[" + who + Int(healthy) + " healthy");
        } else if (infected + d->totalDead() > totalPopulation - 5) {
            // Reached when at most four people are neither infected nor dead: of 1000 people, 996
            // are enough and 995 are not.
            gameEndResult = EndGameResult::Infected;
            decided = ended = true;
            describe("!!GAME OVER STATE[D] - WORLD INFECTED!! Disease[" + who + Int(d->totalDead()) + " dead");
        } else if (GetTotalInfected() <= 4 && d->turnNumber() >= 2) {
            gameEndResult = d->cureFlag() ? EndGameResult::Cured : EndGameResult::Dead;
            ended = true;
            describe(QStringLiteral("!!GAME OVER STATE[F] - NO INFECTED LEFT!!"));
        }
    }
    // A decided game ends at once. An undecided one goes on while any horde is still tracked, even
    // though the result and description are already written.
    if (!(decided || (ended && TrackedHordes().isEmpty()))) {
        return false;
    }
    // Starting below 0 lets a score of 0 win. The comparison is strict, so on a tie the disease
    // earlier in the list stays the winner.
    std::int64_t best = -1;
    for (Disease* d : diseases) {
        const std::int64_t score = d->diseaseType() == EDiseaseType::TOLVAN
                                       ? d->totalControlledInfected() + d->totalKilled()
                                       : d->totalInfected() + d->totalDead();
        if (score > best) {
            best = score;
            winner = d;
        }
        if (d->zdayOrDone()) {
            d->zombieWin(zombieWin);
            d->zombieLoss(zombieLoss);
        }
    }
    if (!decided) {
        winner = nullptr;
    }
    gameWon = decided;
    // The first ending check sets the countdown, 5 or 0; each later one lowers it by one until it
    // reaches 0.
    if (gameEnded) {
        if (turnsUntilGameEnd > 0) {
            turnsUntilGameEnd -= 1;
        }
    } else {
        turnsUntilGameEnd = diseases.first()->zdayOrDone() ? 5 : 0;
    }
    gameEnded = true;
    return true;
}
