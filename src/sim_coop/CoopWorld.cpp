/*
 * Runs one turn of a two-disease co-operative game and decides when it is over. DoGameUpdate is
 * the entry point: it stores the turn, lets CoopCheckWinner stop the turn early, updates the
 * diseases, then the countries, and at last may spawn a cure lab. The lab logic is spread over the
 * turn through two shared members: ChooseLabPriority leaves its choice in `labPriorityDisease`,
 * and `coopLabCounter` gathers turns until SpawnCoopLab is called. CreateUnscheduledFlight stands
 * apart from the turn and loads one vehicle. The downcasts to CoopDisease and CoopCountry rely on
 * CreateDisease and CreateCountry making those types.
 */
#include "sim_coop/CoopWorld.h"

#include "model/ModelUtils.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "sim_coop/CoopCountry.h"
#include "sim_coop/CoopDisease.h"
#include "sim_coop/CoopHost.h"
#include "sim_coop/CoopLibrary.h"
#include "sim_coop/CoopLocalDisease.h"

#include <algorithm>
#include <cmath>

using ModelUtils::IntRand;

CoopWorld::CoopWorld() : MultiWorld(CoopLibrary()) {}

Disease* CoopWorld::CreateDisease() {
    qCInfo(logModel) << "CREATING COOP DISEASE";
    madeDiseases.push_back(std::make_unique<CoopDisease>());
    // The world keeps ownership through the unique_ptr; the caller gets a borrowed pointer. It
    // stays valid when the container grows, since the disease itself lives on the heap.
    return madeDiseases.back().get();
}

Country* CoopWorld::CreateCountry() {
    madeCountries.push_back(std::make_unique<CoopCountry>());
    return madeCountries.back().get();
}

void CoopWorld::Clear() {
    MultiWorld::Clear();
    updatedCoopLabs.clear();
    // This pointer does not own its disease, so it must not carry over into the next game.
    labPriorityDisease = nullptr;
    coopLabCounter = 0;
}

void CoopWorld::UseActiveAbility(EAbilityType abilityType, Disease*, const QList<Vec3>&, const QList<Country*>&, int) {
    qCCritical(logModel).noquote() << "Ability " + enums::Text(abilityType) + " not supported in Coop";
}

void CoopWorld::DoGameUpdate(int turn) {
    // Must come first: CoopCheckWinner reads the turn back through DiseaseTurn().
    DiseaseTurn(turn);
    if (CoopCheckWinner()) {
        return;
    }
    // The choice starts from nothing each turn, so a disease defeated since the last turn cannot
    // linger as the target.
    labPriorityDisease = nullptr;
    int noticed = 0;
    for (qsizetype i = 0; i < diseases.size(); ++i) {
        // Rotates who goes first, so neither disease has a lasting advantage from its place in the
        // list. With two diseases, turn 7 runs index 1 and then 0, turn 8 runs index 0 and then 1.
        auto* d = static_cast<CoopDisease*>(diseases[(turn + i) % diseases.size()]);
        d->turnNumber(turn);
        d->recentEventCounter(d->recentEventCounter() + 1);
        // Read before GameUpdate, so a disease that gets noticed during this update counts towards
        // the lab only from the next turn.
        const bool wasNoticed = d->diseaseNoticed();
        ChooseLabPriority(d);
        d->GameUpdate();
        if (wasNoticed) {
            ++noticed;
        }
    }
    // Adds one per turn, whether one disease or both were noticed.
    if (noticed >= 1) {
        coopLabCounter += 1;
    }
    for (Country* country : countries) {
        auto* c = static_cast<CoopCountry*>(country);
        c->GameUpdate();
        CheckGovernmentActions(c);
        CheckCountryCoopLab(c);
    }
    // Drawn anew each turn, so a spawn grows likelier as the counter rises. With `minCountForLab`
    // at 45 and the counter at 60, a draw of 14 spawns a lab (60 > 59) and a draw of 15 does not.
    // Difficulty 0 draws from a wider range, which delays labs on average.
    const int r = CoopHost::CurrentDifficulty() == 0 ? IntRand(0, 30) : IntRand(0, 20);
    if (labPriorityDisease != nullptr && coopLabCounter > minCountForLab + r) {
        SpawnCoopLab(labPriorityDisease);
        // The wait starts over after every attempt, also when SpawnCoopLab found no country that
        // qualified.
        coopLabCounter = 0;
    }
}

// Called once per disease each turn, comparing it with the choice so far. A noticed, undefeated
// disease with the higher `globalPriority` wins at once. Equal priorities go on to the sum of
// lethality and severity, and equal sums to a random pick. The last two steps can land on a
// disease that is defeated or unnoticed, so their result is checked again before it is stored.
void CoopWorld::ChooseLabPriority(CoopDisease* d) {
    CoopDisease* p = labPriorityDisease;
    if ((p == nullptr || d->globalPriority() > p->globalPriority()) && !d->isDefeated() && d->diseaseNoticed()) {
        labPriorityDisease = d;
        return;
    }
    if (p == nullptr || p == d || d->globalPriority() != p->globalPriority()) {
        return;
    }
    const auto sum = [](const CoopDisease* x) { return x->globalLethality() + x->globalSeverity(); };
    if (sum(d) != sum(p)) {
        // Sorts a copy: DoGameUpdate and CoopCheckWinner rotate through `diseases` by index, so
        // its order must not change here.
        QList<Disease*> ordered = diseases;
        std::stable_sort(ordered.begin(), ordered.end(), [&](Disease* a, Disease* b) {
            return sum(static_cast<CoopDisease*>(a)) > sum(static_cast<CoopDisease*>(b));
        });
        p = static_cast<CoopDisease*>(ordered.first());
    } else {
        p = static_cast<CoopDisease*>(GetDisease(IntRand(0, 1)));
    }
    if (p != nullptr && (p->isDefeated() || !p->diseaseNoticed())) {
        CoopDisease* partner = p->Partner();
        // Falls back to the partner only if the partner is itself noticed and undefeated;
        // otherwise there is no target, and no lab can spawn unless a later disease in this turn's
        // loop takes the place.
        p = partner != nullptr && !partner->isDefeated() && partner->diseaseNoticed() ? partner : nullptr;
    }
    labPriorityDisease = p;
}

// Not a pure query: past turn 10 it counts down `daysToGameWin` and marks diseases as defeated, so
// a second call in the same turn would count down twice.
bool CoopWorld::CoopCheckWinner() {
    const int turn = DiseaseTurn();
    if (turn <= 10) {
        return false;
    }
    // With nobody infected and nobody healthy left in the world the game is won, and this is the
    // one ending here that sets `gameWon` to true.
    if (GetTotalInfected() <= 0 && GetTotalHealthy() <= 0) {
        gameEndResult = EndGameResult::Dead;
        gameWon = true;
        winner = ModelHost::Current().hasGame() ? ModelHost::Current().localPlayerDisease() : nullptr;
        gameOverDescription = QStringLiteral("!!GAME OVER STATE[F] - NO INFECTED LEFT!!");
        qCInfo(logModel).noquote() << gameOverDescription;
        gameEnded = true;
        return true;
    }
    const qsizetype n = diseases.size();
    qsizetype cured = 0, dead = 0;
    for (qsizetype i = 0; i < n; ++i) {
        auto* d = static_cast<CoopDisease*>(diseases[(turn + i) % n]);
        if (d->daysToGameWin() <= 9) {
            d->recentEventCounter(0);
        }
        d->daysToGameWin(d->daysToGameWin() - 1);
        CoopDisease* partner = d->Partner();
        // Cured needs all three: the cure flag, no infected and someone healthy. A disease without
        // infected that misses either of the others falls to the next branch and counts as dead,
        // for example when the cure is done but nobody healthy remains.
        if (d->cureFlag() && d->totalInfected() <= 0 && d->totalHealthy() > 0) {
            d->BeDefeated(EDefeatType::CURED);
            if (partner != nullptr) {
                partner->SetPartnerDefeated(EDefeatType::CURED);
            }
            ++cured;
        } else if (d->totalInfected() <= 0) {
            d->BeDefeated(EDefeatType::DEAD);
            if (partner != nullptr) {
                partner->SetPartnerDefeated(EDefeatType::DEAD);
            }
            ++dead;
        }
    }
    // Both counts are taken afresh on each call. With two diseases, 2 cured ends as Cured, 2 dead
    // as Dead, and one of each also as Dead. One finished and one still spreading (1 + 0 < 2) lets
    // the game go on.
    if (cured == n && dead == 0) {
        gameEndResult = EndGameResult::Cured;
        gameOverDescription = QStringLiteral("!!GAME OVER STATE[D] - NO INFECTED LEFT!!");
    } else if (cured < n && dead == n) {
        gameEndResult = EndGameResult::Dead;
        gameOverDescription = QStringLiteral("!!GAME OVER STATE[C] - NO INFECTED LEFT!!");
    } else if (cured + dead == n && cured != n && dead != n) {
        gameEndResult = EndGameResult::Dead;
        gameOverDescription = QStringLiteral("!!GAME OVER STATE[E] - NO INFECTED LEFT!!");
    } else {
        return false;
    }
    gameWon = false;
    qCInfo(logModel).noquote() << gameOverDescription;
    gameEnded = true;
    return true;
}

void CoopWorld::SpawnCoopLab(CoopDisease* d) {
    if (d->isDefeated()) {
        return;
    }
    qCInfo(logModel).noquote() << "SpawnCoopLab - d:" + d->name;
    QList<CoopCountry*> candidates;
    for (Country* country : countries) {
        auto* c = static_cast<CoopCountry*>(country);
        // The comparisons are written as negated passes, so a value that is not a number also
        // rules the country out. A country qualifies with no lab yet, under 95% dead and public
        // order above 0.1.
        if (c->coopLabStatus() != ECoopLabState::COOP_LAB_NONE || !(c->deadPercent() < 0.95f) ||
            !(c->publicOrder() > 0.1f)) {
            continue;
        }
        // Repeated entries act as weights: one for qualifying, one more for wealth, one more for
        // order above 0.8. A wealthy country at order 0.9 holds three entries; beside a country
        // that is not wealthy at order 0.5, it is picked 3 times in 4.
        candidates.append(c);
        if (c->wealthy()) {
            candidates.append(c);
        }
        if (c->publicOrder() > 0.8f) {
            candidates.append(c);
        }
    }
    if (!candidates.isEmpty()) {
        candidates[IntRand(0, int(candidates.size()) - 1)]->SpawnCoopLab(d);
    }
}

void CoopWorld::CheckCountryCoopLab(CoopCountry* c) {
    if (c->coopLabStatus() != ECoopLabState::COOP_LAB_ACTIVE) {
        return;
    }
    // The collapse of the country is tested before the defeat of the disease, so a lab that meets
    // both conditions goes this way and leaves no cure icon.
    if (c->deadPercent() > 0.999f || c->publicOrder() <= 0) {
        c->RemoveCoopLab(true);
        return;
    }
    // A dynamic_cast of a null pointer gives null, so an id that finds no disease leaves the lab
    // standing.
    auto* d = dynamic_cast<CoopDisease*>(GetDisease(c->coopLabDiseaseId()));
    if (d != nullptr && d->isDefeated()) {
        c->RemoveCoopLab(false);
        c->SpawnCureIcon(d->Partner());
    }
}

void CoopWorld::CreateUnscheduledFlight(Disease* disease, const QList<Vec3>& positions,
                                        const QList<Country*>& targetCountries, int infected) {
    // Checked before the ability use is recorded, so a refused call leaves no trace. Two positions
    // and two countries are the least a route needs: entry 0 is the origin, entry 1 the
    // destination.
    if (disease == nullptr || positions.size() < 2 || targetCountries.size() < 2 || targetCountries[0] == nullptr) {
        return;
    }
    Country* origin = targetCountries[0];
    disease->RecordActiveAbilityUse(EAbilityType::unscheduled_flight);
    auto vehicle = Vehicle::Create();
    vehicle->type = EVehicleType::Airplane;
    vehicle->subType = EVehicleSubType::Unscheduled;
    vehicle->delay = 0;
    vehicle->SetRoute(origin, targetCountries[1], positions[0], positions[1]);
    const auto board = [&vehicle](Disease* d, int count) {
        vehicle->AddInfected(*d, count);
        qCInfo(logModel).noquote() << "Unscheduled: " + numbers::FormatInt(count) +
                                          "  for: " + numbers::FormatInt(d->id());
    };

    Disease* other = nullptr;
    for (Disease* d : diseases) {
        if (d != disease) {
            other = d;
        }
    }
    LocalDisease* l1 = disease->GetLocalDisease(origin);
    LocalDisease* l2 = other != nullptr ? other->GetLocalDisease(origin) : nullptr;
    if (ModelHost::Current().isCoopMPGame() && l1 != nullptr && l2 != nullptr) {
        const std::int64_t i1 = l1->allInfected();
        const std::int64_t i2 = l2->allInfected();
        // On a tie the disease that launched the flight stays the acting one.
        Disease* more = i1 < i2 ? other : disease;
        vehicle->actingDisease = more;
        const double population = double(origin->currentPopulation());
        // The limit is the float 0.1 widened to double, slightly above one tenth, so a share of
        // exactly 0.1 does not pass.
        const double tenth = double(0.1f);
        // Passengers are split only if each disease infects more than a tenth of the origin;
        // otherwise the larger one fills the whole flight.
        if (population > 0 && double(i1) / population > tenth && double(i2) / population > tenth) {
            const auto share = [&](std::int64_t part) {
                const float ratio = float(double(part) / double(i1 + i2));
                // Ties round to the even number in the default rounding mode. With 300 and 100
                // infected and 10 passengers, the shares 7.5 and 2.5 become 8 and 2. Each share is
                // rounded on its own, so their sum can differ from `infected`.
                return ModelUtils::TruncToInt(std::nearbyint(ratio * float(infected)));
            };
            board(disease, share(i1));
            board(other, share(i2));
        } else {
            board(more, infected);
        }
    } else {
        vehicle->actingDisease = disease;
        board(disease, infected);
        for (Disease* d : diseases) {
            if (d == disease) {
                continue;
            }
            LocalDisease* local = d->GetLocalDisease(origin);
            // If fewer people are free of this disease than there are passengers, the rest must
            // carry it. With 10 passengers and 4 people uninfected by it, at least 6 passengers
            // have it, so 6 are boarded for it too.
            if (local != nullptr && local->uninfected() < infected) {
                board(d, int(infected - local->uninfected()));
            }
        }
    }
    // Handed over last, once the route, the acting disease and the passengers are all set.
    AddVehicle(vehicle);
}
