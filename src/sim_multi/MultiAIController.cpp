/*
 * Plays a disease one step per AIUpdate call: without a target it picks a technology, with enough
 * points it has that technology evolved, and otherwise it may drop it. The target stays in
 * evolveTarget between calls, so saving for it can take many steps; evolving it or giving up
 * clears the pointer, and the next step chooses again. The choice weighs the disease's progress
 * and, through a ratio helper, the traits of the countries it has infected.
 */
#include "sim_multi/MultiAIController.h"

#include "model/LocalDisease.h"
#include "model/ModelHost.h"
#include "model/Technology.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "sim_multi/MultiDisease.h"

void MultiAIController::AIUpdate() {
    mpDisease = PlayedDisease();
    if (mpDisease != nullptr) {
        Step(*mpDisease);
    }
}

MultiDisease* MultiAIController::PlayedDisease() const {
    return World::instance != nullptr ? dynamic_cast<MultiDisease*>(World::instance->GetDisease(diseaseIndex))
                                      : nullptr;
}

void MultiAIController::Step(MultiDisease& d) {
    if (evolveTarget == nullptr) {
        ChooseTargetFor(d);
        if (evolveTarget == nullptr) {
            return;
        }
        qCInfo(logModel).noquote() << "AI Chose: " + evolveTarget->name;
    }
    // A target picked in this same call can be evolved at once. While the first-turn wait holds,
    // even an affordable target goes on to the give-up test.
    if (d.evoPoints() >= d.GetEvolveCost(*evolveTarget) &&
        (!rules.waitsOutFirstTurn || World::instance->DiseaseTurn() > 1)) {
        ModelHost::Current().AIEvolveTech(&d, evolveTarget);
        qCInfo(logModel).noquote() << "AI EVOLVING: " + evolveTarget->name + QLatin1String(rules.evolvedLog) +
                                          numbers::FormatInt(d.evoPoints()) + " evo points";
        evolveTarget = nullptr;
    } else if (GiveUpFor(d)) {
        evolveTarget = nullptr;
    }
}

void MultiAIController::ChooseTargetFor(MultiDisease& d) {
    // The upper bound is exclusive: 0 to 35 gives transmission (36 values of 100), 36 to 70
    // symptom (35) and 71 to 99 ability (29).
    const int r = randomness::Range(0, 100);
    targetTechType = r <= 35 ? ETechType::transmission : r <= 70 ? ETechType::symptom : ETechType::ability;
    if (d.globalInfectedPercent() < 0.02f) {
        targetTechType = ETechType::transmission;
    }
    const auto choose = [this, &d](const QString& id) {
        Technology* tech = d.GetTechnology(id);
        if (tech != nullptr) {
            evolveTarget = tech;
        }
        return tech != nullptr;
    };
    // Having either technology switches this rule off. If the disease has no technology of the
    // drawn id, the choice falls through to the rules below.
    if (d.turnNumber() >= 51 && !d.IsTechEvolved(QStringLiteral("air_1")) &&
        !d.IsTechEvolved(QStringLiteral("water_1"))) {
        if (choose(randomness::Range(0, 2) == 0 ? QStringLiteral("water_1") : QStringLiteral("air_1"))) {
            return;
        }
    }
    // Takes the lowest reshuffle not yet evolved: with 1 and 2 evolved, the target is 3.
    if (d.cureCompletePercent() > 0.9f) {
        for (int i = 1; i <= 5; ++i) {
            const QString id = QStringLiteral("genetic_reshuffle_") + numbers::FormatInt(i);
            if (!d.IsTechEvolved(id)) {
                if (choose(id)) {
                    return;
                }
                if (!rules.reshuffleLooksOn) {
                    break;
                }
            }
        }
    }
    const struct {
        const char* id;
        CountryTrait trait;
        int below;
    } climates[] = {{"heat_resistance_1", CountryTrait::Hot, 5},
                    {"cold_resistance_1", CountryTrait::Cold, 5},
                    {"drug_resistance_1", CountryTrait::Rich, 8}};
    for (const auto& climate : climates) {
        const QString id = QString::fromLatin1(climate.id);
        // The tests run from left to right, so the dice are rolled only when over half of the
        // infected countries have the trait; 5 or 8 of the 10 values then accept.
        if (!d.IsTechEvolved(id) && InfectedCountryRatio(d, climate.trait) > 0.5f &&
            randomness::Range(0, 10) < climate.below && choose(id)) {
            return;
        }
    }
    QList<Technology*> candidates;
    for (const auto& tech : d.technologies) {
        if (tech && (targetTechType == ETechType::all || tech->gridType == targetTechType) && d.CanEvolve(*tech) &&
            !d.IsTechEvolved(*tech)) {
            candidates.append(tech.get());
        }
    }
    // With no candidate the target stays null, and the next step tries again with a newly drawn
    // type.
    if (!candidates.isEmpty()) {
        evolveTarget = candidates[randomness::Range(0, int(candidates.size()))];
    }
}

bool MultiAIController::GiveUpFor(MultiDisease& d) {
    if (evolveTarget == nullptr) {
        return false;
    }
    if (randomness::Range(0, 100) == 0) {
        return true;
    }
    // Together with the roll above, a target costing more than 12 is dropped in about 10.9% of
    // calls (1 - 0.99 * 0.90).
    if (d.GetEvolveCost(*evolveTarget) > 12 && randomness::Range(0, 100) < 10) {
        return true;
    }
    return d.globalDeadPercent() == 0 && (evolveTarget->id == QLatin1String("corpse_decomposition_1") ||
                                          evolveTarget->id == QLatin1String("corpse_decomposition_2"));
}

float MultiAIController::InfectedCountryRatio(const MultiDisease& d, CountryTrait trait) {
    int infected = 0, withTrait = 0;
    for (LocalDisease* ld : d.localDiseases) {
        // A record with no infected people is left out of both counts, so 3 hot countries among 4
        // infected ones give 0.75.
        if (ld->_controlledInfected() + ld->uncontrolledInfected() > 0) {
            infected += 1;
            withTrait += ld->country() != nullptr && ld->country()->hasTrait(trait) ? 1 : 0;
        }
    }
    return infected > 0 ? float(withTrait) / float(infected) : 0.0f;
}

float MultiAIController::UninfectedCountryRatio(const MultiDisease& d, CountryTrait trait) {
    if (World::instance == nullptr) {
        return 0.0f;
    }
    int uninfected = 0, withTrait = 0;
    for (Country* c : World::instance->countries) {
        LocalDisease* found = nullptr;
        for (LocalDisease* ld : c->localDiseases) {
            if (ld->diseaseID() == d.id()) {
                found = ld;
            }
        }
        // A country with no record of this disease counts as uninfected too.
        if (found == nullptr || found->_controlledInfected() + found->uncontrolledInfected() <= 0) {
            uninfected += 1;
            withTrait += c->hasTrait(trait) ? 1 : 0;
        }
    }
    return uninfected > 0 ? float(withTrait) / float(uninfected) : 0.0f;
}
