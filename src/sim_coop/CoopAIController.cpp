#include "sim_coop/CoopAIController.h"

#include "model/LocalDisease.h"
#include "model/ModelHost.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "sim_coop/CoopDisease.h"

namespace {
// The computer's draws come from the platform's generator, upper bound excluded.
int Draw(int min, int max) {
    return randomness::Range(min, max);
}
} // namespace

void CoopAIController::AIUpdate() {
    World* world = World::instance;
    CoopDisease = world != nullptr ? dynamic_cast<::CoopDisease*>(world->GetDisease(1)) : nullptr;
    if (CoopDisease == nullptr) {
        return;
    }
    if (evolveTarget == nullptr) {
        ChooseTargetTech();
        if (evolveTarget == nullptr) {
            return;
        }
        qCInfo(logModel).noquote() << "AI Chose: " + evolveTarget->name;
    }
    if (CoopDisease->evoPoints() >= CoopDisease->GetEvolveCost(*evolveTarget) && world->DiseaseTurn() > 1) {
        ModelHost::Current().AIEvolveTech(CoopDisease, evolveTarget);
        qCInfo(logModel).noquote() << "AI EVOLVING: " + evolveTarget->name + " now has " +
                                          numbers::FormatInt(CoopDisease->evoPoints()) + " evo points";
        evolveTarget = nullptr;
    } else if (GiveUpOnCurrentTech()) {
        evolveTarget = nullptr;
    }
}

bool CoopAIController::TryTarget(const QString& id) {
    if (Technology* tech = CoopDisease->GetTechnology(id)) {
        evolveTarget = tech;
        return true;
    }
    return false;
}

void CoopAIController::ChooseTargetTech() {
    if (CoopDisease == nullptr) {
        return;
    }
    const int r = Draw(0, 100);
    targetTechType = r <= 35   ? Technology::ETechType::transmission
                     : r <= 70 ? Technology::ETechType::symptom
                               : Technology::ETechType::ability;
    if (CoopDisease->globalInfectedPercent() < 0.02f) {
        targetTechType = Technology::ETechType::transmission;
    }
    if (CoopDisease->turnNumber() >= 51 && !CoopDisease->IsTechEvolved(QStringLiteral("air_1")) &&
        !CoopDisease->IsTechEvolved(QStringLiteral("water_1"))) {
        const int pick = Draw(0, 2);
        if (TryTarget(pick == 0 ? QStringLiteral("water_1") : QStringLiteral("air_1"))) {
            return;
        }
    }
    if (CoopDisease->cureCompletePercent() > 0.9f) {
        for (int i = 1; i <= 5; ++i) {
            const QString id = "genetic_reshuffle_" + numbers::FormatInt(i);
            if (!CoopDisease->IsTechEvolved(id) && TryTarget(id)) {
                return;
            }
        }
    }
    struct Climate {
        const char* id;
        Country::Trait trait;
        int most;
    };
    for (const Climate& rule :
         {Climate{"heat_resistance_1", Country::Trait::Hot, 4}, Climate{"cold_resistance_1", Country::Trait::Cold, 4},
          Climate{"drug_resistance_1", Country::Trait::Rich, 7}}) {
        const QString id = QLatin1String(rule.id);
        if (!CoopDisease->IsTechEvolved(id) && GetInfectedCountryRatio(rule.trait) > 0.5f && Draw(0, 10) <= rule.most &&
            TryTarget(id)) {
            return;
        }
    }
    QList<Technology*> candidates;
    for (const auto& tech : CoopDisease->technologies) {
        if (tech && (targetTechType == Technology::ETechType::all || tech->gridType == targetTechType) &&
            CoopDisease->CanEvolve(*tech) && !CoopDisease->IsTechEvolved(*tech)) {
            candidates.append(tech.get());
        }
    }
    if (!candidates.isEmpty()) {
        evolveTarget = candidates[Draw(0, int(candidates.size()))];
    }
}

bool CoopAIController::GiveUpOnCurrentTech() {
    if (CoopDisease == nullptr || evolveTarget == nullptr) {
        return false;
    }
    if (Draw(0, 100) == 0) {
        return true;
    }
    if (CoopDisease->GetEvolveCost(*evolveTarget) > 12 && Draw(0, 100) < 10) {
        return true;
    }
    return CoopDisease->globalDeadPercent() == 0 && (evolveTarget->id == QLatin1String("corpse_decomposition_1") ||
                                                     evolveTarget->id == QLatin1String("corpse_decomposition_2"));
}

float CoopAIController::GetInfectedCountryRatio(Country::Trait trait) const {
    if (CoopDisease == nullptr) {
        return 0;
    }
    int infected = 0, matching = 0;
    for (LocalDisease* local : CoopDisease->localDiseases) {
        if (local->allInfected() > 0 && local->country() != nullptr) {
            ++infected;
            matching += local->country()->hasTrait(trait) ? 1 : 0;
        }
    }
    return infected > 0 ? float(matching) / float(infected) : 0.0f;
}

float CoopAIController::GetUninfectedCountryRatio(Country::Trait trait) const {
    World* world = World::instance;
    if (CoopDisease == nullptr || world == nullptr) {
        return 0;
    }
    int clean = 0, matching = 0;
    for (Country* country : world->countries) {
        const auto found = CoopDisease->countryData.find(country);
        if (found == CoopDisease->countryData.end() || found->second->allInfected() <= 0) {
            ++clean;
            matching += country->hasTrait(trait) ? 1 : 0;
        }
    }
    return clean > 0 ? float(matching) / float(clean) : 0.0f;
}
