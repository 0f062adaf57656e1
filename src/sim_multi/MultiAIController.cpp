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
    if (World::instance == nullptr) {
        return;
    }
    mpDisease = dynamic_cast<MultiDisease*>(World::instance->GetDisease(diseaseIndex));
    if (mpDisease == nullptr) {
        return;
    }
    if (evolveTarget == nullptr) {
        ChooseTargetTech();
        if (evolveTarget == nullptr) {
            return;
        }
        qCInfo(logModel).noquote() << "AI Chose: " + evolveTarget->name;
    }
    if (mpDisease->evoPoints() >= mpDisease->GetEvolveCost(*evolveTarget)) {
        ModelHost::Current().AIEvolveTech(mpDisease, evolveTarget);
        qCInfo(logModel).noquote() << "AI EVOLVING: " + evolveTarget->name + " and now has " +
                                          numbers::FormatInt(mpDisease->evoPoints()) + " evo points";
        evolveTarget = nullptr;
    } else if (GiveUpOnCurrentTech()) {
        evolveTarget = nullptr;
    }
}

Technology* MultiAIController::Pick(const QString& id) const {
    return mpDisease->GetTechnology(id);
}

void MultiAIController::ChooseTargetTech() {
    MultiDisease& d = *mpDisease;
    const int r = randomness::Range(0, 100);
    targetTechType = r <= 35 ? ETechType::transmission : r <= 70 ? ETechType::symptom : ETechType::ability;
    if (d.globalInfectedPercent() < 0.02f) {
        targetTechType = ETechType::transmission;
    }
    const auto choose = [this](Technology* tech) {
        evolveTarget = tech;
        return tech != nullptr;
    };
    if (d.turnNumber() >= 51 && !d.IsTechEvolved(QStringLiteral("air_1")) &&
        !d.IsTechEvolved(QStringLiteral("water_1"))) {
        if (choose(Pick(randomness::Range(0, 2) == 0 ? QStringLiteral("water_1") : QStringLiteral("air_1")))) {
            return;
        }
    }
    if (d.cureCompletePercent() > 0.9f) {
        for (int i = 1; i <= 5; ++i) {
            const QString id = QStringLiteral("genetic_reshuffle_") + numbers::FormatInt(i);
            if (!d.IsTechEvolved(id)) {
                if (choose(Pick(id))) {
                    return;
                }
                break;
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
        if (!d.IsTechEvolved(id) && GetInfectedCountryRatio(climate.trait) > 0.5f &&
            randomness::Range(0, 10) < climate.below && choose(Pick(id))) {
            return;
        }
    }
    QList<Technology*> candidates;
    for (const auto& tech : d.technologies) {
        if ((targetTechType == ETechType::all || tech->gridType == targetTechType) && d.CanEvolve(*tech) &&
            !d.IsTechEvolved(*tech)) {
            candidates.append(tech.get());
        }
    }
    if (!candidates.isEmpty()) {
        evolveTarget = candidates[randomness::Range(0, int(candidates.size()))];
    }
}

bool MultiAIController::GiveUpOnCurrentTech() {
    if (randomness::Range(0, 100) == 0) {
        return true;
    }
    if (mpDisease->GetEvolveCost(*evolveTarget) > 12 && randomness::Range(0, 100) < 10) {
        return true;
    }
    return mpDisease->globalDeadPercent() == 0 && (evolveTarget->id == QLatin1String("corpse_decomposition_1") ||
                                                   evolveTarget->id == QLatin1String("corpse_decomposition_2"));
}

float MultiAIController::GetInfectedCountryRatio(CountryTrait trait) const {
    int infected = 0, withTrait = 0;
    for (LocalDisease* ld : mpDisease->localDiseases) {
        if (ld->_controlledInfected() + ld->uncontrolledInfected() > 0) {
            infected += 1;
            withTrait += ld->country() != nullptr && ld->country()->hasTrait(trait) ? 1 : 0;
        }
    }
    return infected > 0 ? float(withTrait) / float(infected) : 0.0f;
}

float MultiAIController::GetUninfectedCountryRatio(CountryTrait trait) const {
    int uninfected = 0, withTrait = 0;
    for (Country* c : World::instance->countries) {
        LocalDisease* found = nullptr;
        for (LocalDisease* ld : c->localDiseases) {
            if (ld->diseaseID() == mpDisease->id()) {
                found = ld;
            }
        }
        if (found == nullptr || found->_controlledInfected() + found->uncontrolledInfected() <= 0) {
            uninfected += 1;
            withTrait += c->hasTrait(trait) ? 1 : 0;
        }
    }
    return uninfected > 0 ? float(withTrait) / float(uninfected) : 0.0f;
}
