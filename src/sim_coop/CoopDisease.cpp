#include "sim_coop/CoopDisease.h"

#include "model/Country.h"
#include "model/Gene.h"
#include "model/LocalDisease.h"
#include "model/ModelUtils.h"
#include "model/Technology.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "sim_coop/CoopCountry.h"
#include "sim_coop/CoopDiseaseExternal.h"
#include "sim_coop/CoopHost.h"
#include "sim_coop/CoopLocalDisease.h"
#include "sim_coop/CoopWorld.h"

#include <cmath>

namespace {
QString Int(long long value) {
    return numbers::FormatInt(value);
}

CoopWorld* Coop() {
    return dynamic_cast<CoopWorld*>(World::instance);
}

void Replay(Disease* disease, const QString& text) {
    ModelHost& host = ModelHost::Current();
    if (host.hasGame() && World::instance != nullptr) {
        host.AddReplayEvent(QStringLiteral("LOG_MESSAGE"), World::instance->DiseaseTurn(), World::instance->eventTurn,
                            disease, text);
    }
}

// The whole number nearest to `value`, halves to the even one.
int RoundHalfEven(double value) {
    return ModelUtils::TruncToInt(std::nearbyint(value));
}

float ResearchFocusMod(float priority) {
    if (priority > 50)
        return 0.95f;
    if (priority > 20)
        return 0.45f;
    if (priority > 10)
        return 0.2f;
    if (priority > -10)
        return 0;
    if (priority > -20)
        return -0.2f;
    if (priority > -50)
        return -0.45f;
    return -0.95f;
}
} // namespace

void CoopDiseaseData::evoPoints(int value) {
    Replay(nullptr, "----CoopDisease[" + Int(id) + "].ext SET EVO:" + Int(value) + " from " + Int(_evoPoints));
    CoopDiseaseExternal::SetEvoPoints(*this, value);
}

void CoopDiseaseData::turnNumber(int value) {
    CoopDiseaseExternal::SetTurn(*this, value);
}

CoopDisease::CoopDisease() {
    CoopDiseaseData& d = mData;
    d.nexusMinInfect = 8;
    d.cureRequirementBase = 2.5e7;
    d.cureBaseMultiplier = 1;
    d.nexusBonusGene = 5;
    d.globalInfectiousnessTopMultipler = double(0.1f);
    d.globalInfectiousnessBottomValue = 1;
    d.globalSeverityTopMultipler = double(0.1f);
    d.globalSeverityBottomValue = 1;
    d.globalLethalityTopMultipler = double(0.05f);
    d.globalLethalityBottomValue = double(0.4f);
    d.cureRequirementBaseMultipler = double(1.45f);
    d.zdayDead = double(1e-7f);
    d._symptomCostIncrease = 1;
    d._abilityCostIncrease = 1;
    d._transmissionCostIncrease = 1;
    d.infectedPointsPotChange = 5;
    d.zombieConversionMod = double(0.69f);
    d.geneticDriftMax = 1;
    d.apeRescueAbility = 1;
    d.apeStrength = 1;
    d.apeHordeSpeed = 2;
    d.zombieDecay = double(0.003f);
    d.zombieInfect = double(0.001f);
    d.zombieDecayTechMultiplier = 1;
    d.globalZombieDecayMultiplier = 1;
    d.hordeSpeed = 3.5;
    d.hordeSize = 7;
    d.reanimateSize = double(0.035f);
    d.hordeWaterSpeed = 0.25;
    d.lethalityDelayTurns = -1;
    d.turnsUntilGameEnd = 100;
    d._showExtraPopups = 1;
    d.mutationTrigger = 60;
    d.daysUntilMinifortPlaneSpawn = 2147483647;
    d.daysToGameWin = 2147483647;
    d.apeMaxLabs = 3;
    d.apeMaxColonies = 2;
    d.labBaseResearch = 25000;
    d.migrationDistanceWaterMod = 1;
    d.migrationDistanceLandMod = 1;
    d.droneThreshold = 350;

    tARandomMutations = false;
    evolveCostMultiplier = 1;
    accumulatedInfections(0);
    accumulatedCures(0);
    accumulatedZombies(0);
    accumulatedIntelligentApes(0);
    bubblesPopped(0);
    nuclearCountryChosen(false);
    nukeArmed(false);
    nukeTimer(0);
    fungusSporeTick(-1);
    turnsSinceFungusSporeReleased(999);
    parasiteCorpseIncomeTurnDNA(0);
    parasiteSeverityIncBuffer(0);
    parasiteTotalSeverityFromOther(0);
    preload = QList<std::shared_ptr<Technology>>();
}

void CoopDisease::evoPoints(int value) {
    Replay(this, "MPDisease[" + name + "].data - SET EVO:" + Int(value));
    mData.evoPoints(value);
}

void CoopDisease::turnNumber(int value) {
    CoopDiseaseExternal::SetTurn(mData, value);
}

void CoopDisease::scenario(QString value) {
    mData._isScenario = value.isEmpty() ? 0 : 1;
    _scenario = std::move(value);
}

void CoopDisease::nexus(Country* value) {
    Disease::nexus(value);
    mData.nexusCountryNumber = value != nullptr ? value->countryNumber() : -1;
}

void CoopDisease::superCureCountry(Country* value) {
    Disease::superCureCountry(value);
    mData.superCureCountryNumber = value != nullptr ? value->countryNumber() : -1;
}

QString CoopDisease::playerName() const {
    const CoopHost* host = CoopHost::Current();
    if (host == nullptr) {
        return {};
    }
    if (host->localPlayerDisease() == this) {
        return host->OwnPlayerName();
    }
    return host->OpponentPlayerName().value_or(host->TheirPlayerName());
}

CoopDisease* CoopDisease::Partner() const {
    World* world = World::instance;
    if (world == nullptr || world->diseases.size() < 2) {
        return nullptr;
    }
    Disease* other = world->diseases[0] == this ? world->diseases[1] : world->diseases[0];
    return dynamic_cast<CoopDisease*>(other);
}

bool CoopDisease::HasAuthority() {
    const ModelHost& host = ModelHost::Current();
    return !host.isReplayActive() && (host.isAIGame() || host.isServer());
}

void CoopDisease::Initialise() {
    CoopDiseaseExternal::DiseaseInitialise(mData);
    const int increase = mData.difficulty == 2 ? 5 : 2;
    mData.transmissionDevolveCostIncrease = increase;
    mData.symptomDevolveCostIncrease = increase;
    mData.abilityDevolveCostIncrease = increase;
    if (mData.cheatFlags != 0) {
        qCCritical(logModel).noquote() << "Attempted to create MP disease with cheat flags: " + Int(mData.cheatFlags) +
                                              " - not supported";
    }
}

void CoopDisease::BeDefeated(EDefeatType type) {
    if (isDefeated()) {
        return;
    }
    defeatType(type);
    isDefeated(true);
    mData.corpseIncomeTurnDNA = 1.0;
}

void CoopDisease::SetPartnerDefeated(EDefeatType) {
    isPartnerDefeated(true);
}

void CoopDisease::GameUpdate() {
    World* world = World::instance;
    if (world == nullptr) {
        return;
    }
    const int turn = world->DiseaseTurn();
    CoopDisease* partner = Partner();

    mData._mutatedThisTurn = 0;
    mData.apeTotalPopulation = world->apeTotalPopulation;
    if (mData.evoPointsPrevTurn == evoPoints()) {
        mData.numTurnsWithoutEvoChange += 1;
    }
    mData.evoPointsPrevTurn = evoPoints();
    if (turn % 3 == 0) {
        mData.evoBoost += 1;
    }

    if (!infectionStarted) {
        if (totalInfected() >= 1) {
            infectionStarted = true;
        }
    } else if (totalInfected() <= 0) {
        BeDefeated(cureFlag() && totalHealthy() > 0 ? EDefeatType::CURED : EDefeatType::DEAD);
    }
    if (!deathMessageShown && !ModelHost::Current().isReplayActive() && isDefeated()) {
        deathMessageShown = true;
    }
    if (isDefeated() && lastDiseaseTurn < turn) {
        deadIncomeAcc += ModelUtils::FloatRand(0, globalKilledPercent() + 1);
        if (deadIncomeAcc >= 1) {
            const int whole = ModelUtils::TruncToInt(deadIncomeAcc);
            mData.evoPoints(evoPoints() + whole);
            deadIncomeAcc -= float(whole);
        }
    }
    lastDiseaseTurn = turn;

    if (totalInfected() >= 1 && turn >= regularIncomeTarget) {
        regularIncomeTarget += ModelUtils::IntRand(7, 14);
        if (turn >= 1) {
            mData.evoPoints(evoPoints() + 1);
        }
    }
    while (parasiteSeverityIncBuffer() >= 1) {
        const int r = ModelUtils::IntRand(0, 2);
        globalSeverityMax(globalSeverityMax() + float(r));
        parasiteTotalSeverityFromOther(parasiteTotalSeverityFromOther() + r);
        parasiteSeverityIncBuffer(parasiteSeverityIncBuffer() - 1);
    }

    if (!infectedCountries.isEmpty() && turn >= 11 && mData.numTurnsWithoutEvoChange >= 1 &&
        mData._dnaBubbleShowing == 0 &&
        (diseaseType() != EDiseaseType::TOLVAN || turn - mData.wormBubbleLastDay >= 26)) {
        const int r = ModelUtils::IntRand(1, 100);
        if (mData.cureCompletePercent * 10 + double(mData.evoBoost - mData.numDNABubbles + 10) > double(r)) {
            mData.numDNABubbles += 1;
            mData.numDNABubblesWithoutTouch += 1;
            mData._dnaBubbleShowing = 1;
            Country* where = infectedCountries[ModelUtils::IntRand(0, int(infectedCountries.size()) - 1)];
            world->AddBonusIcon(std::make_shared<BonusIcon>(this, where, EBonusIconType::DNA));
        }
    }
    if (diseaseType() == EDiseaseType::BIO_WEAPON && ModelUtils::IntRand(0, 11) == 0) {
        globalLethalityMax(globalLethalityMax() + 0.65f);
        NonControlInfectAttack += 0.11f;
        NonControlLethalAttack += 0.065f;
    }

    const bool cureBefore = cureFlag();
    CoopDiseaseExternal::DiseaseUpdate(mData, world->totalPopulation);

    if (isDefeated()) {
        researchFocusPriority(0);
        researchFocusMod(0);
    } else if (diseaseNoticed() && (partner == nullptr || partner->isDefeated() || !partner->diseaseNoticed())) {
        researchFocusMod(1);
    } else {
        const float own = globalPriority() + globalDeadPriority();
        const float other = partner != nullptr ? partner->globalPriority() + partner->globalDeadPriority() : 0.0f;
        float priority = own - other;
        if (!diseaseNoticed() && priority > 0) {
            priority = 0;
        }
        researchFocusPriority(priority);
        researchFocusMod(ResearchFocusMod(priority));
    }

    infectedCountries.clear();
    for (Country* country : world->countries) {
        LocalDisease* local = GetLocalDisease(country);
        local->GameUpdate();
        if (local->allInfected() >= 1) {
            infectedCountries.append(country);
        }
    }
    mData.infectedCountryCount = int(infectedCountries.size());
    mData.uninfectedCountryCount = int(world->countries.size() - infectedCountries.size());

    std::int64_t infectedPop = 0;
    std::int64_t deadPop = 0;
    for (Country* country : world->countries) {
        for (LocalDisease* local : country->localDiseases) {
            infectedPop += local->controlledInfected();
        }
        deadPop += country->deadPopulation();
    }

    if (diseaseType() == EDiseaseType::FUNGUS) {
        turnsSinceFungusSporeReleased(std::min(turnsSinceFungusSporeReleased() + 1, 999));
        if (fungusSporeTick() < 0) {
            fungusSporeTick(ModelUtils::IntRand(15, 35));
        }
        if (fungusSporeTick() == 0) {
            QList<Country*> clean;
            for (Country* country : world->countries) {
                if (GetLocalDisease(country)->allInfected() < 1) {
                    clean.append(country);
                }
            }
            if (clean.isEmpty()) {
                fungusSporeTick(9999);
            } else {
                Country* target = clean[ModelUtils::IntRand(0, int(clean.size()) - 1)];
                if (auto* coopCountry = dynamic_cast<CoopCountry*>(target)) {
                    coopCountry->TransferInfected(ModelUtils::IntRand(50, 2000), this);
                }
                if (CoopHost* host = CoopHost::Current()) {
                    host->ShowSpreadWave(target, id());
                }
                fungusSporeTick(ModelUtils::IntRand(15, 35));
                turnsSinceFungusSporeReleased(0);
            }
        } else if (globalInfectedPercent() > 0.00005f) {
            fungusSporeTick(fungusSporeTick() - 1);
        }
    }

    CoopDiseaseExternal::DiseasePostLocalUpdate(mData, world->totalPopulation, infectedPop, deadPop);

    if (!cureBefore && cureFlag() && partner != nullptr) {
        partner->evoPoints(partner->evoPoints() + 10);
    }
    if (isDefeated()) {
        mData.researchInefficiencyMultiplier = 0;
    }
    // The first turn is not averaged: its weight would be 0 and the averages would stay NaN for the rest of the game.
    const int t = mData._turnNumber;
    if (t >= 1) {
        mData.averageInfected =
            (mData.averageInfected * double(t - 1) + double(std::max<std::int64_t>(mData.infectedThisTurn, 0))) /
            double(t);
        mData.averageDead =
            (mData.averageDead * double(t - 1) + double(std::max<std::int64_t>(mData.deadThisTurn, 0))) / double(t);
    }

    if (totalInfected() >= 1) {
        const float partnerInfectDefence = partner != nullptr ? partner->ControlInfectDefence : 0.0f;
        const float partnerLethalDefence = partner != nullptr ? partner->ControlLethalDefence : 0.0f;
        relativeInfection = NonControlInfectAttack - partnerInfectDefence;
        controlInfection = std::clamp(NonControlInfectAttack * (relativeInfection > 0 ? 2.0f : 1.0f) -
                                          partnerInfectDefence + NonControlInfectMod,
                                      0.01f, 10.0f);
        relativeLethality = NonControlLethalAttack - partnerLethalDefence;
        controlLethality = std::clamp(
            NonControlLethalMod + NonControlLethalAttack * (relativeLethality > 0 ? 2.0f : 1.0f) - partnerLethalDefence,
            0.01f, 10.0f);
    } else {
        relativeInfection = controlInfection = relativeLethality = controlLethality = 0;
    }

    if (ModelHost::Current().localPlayerDisease() == this) {
        if (infectedThisTurn() >= 0) {
            accumulatedInfections(accumulatedInfections() + float(infectedThisTurn()));
        } else if (cureFlag()) {
            accumulatedCures(accumulatedCures() - float(infectedThisTurn()));
        }
        if (diseaseType() == EDiseaseType::GREVIK && zombiesThisTurn() > 0) {
            accumulatedZombies(accumulatedZombies() + float(zombiesThisTurn()));
        }
        if (diseaseType() == EDiseaseType::FENDOR_FLU && infectedApesThisTurn() > 0) {
            accumulatedIntelligentApes(accumulatedIntelligentApes() + float(infectedApesThisTurn()));
        }
    }

    if (nukeTimer() < 0) {
        nukeTimer(lethalBoostCounterMax + ModelUtils::IntRand(5, 9));
    } else if (nukeTimer() >= 1) {
        nukeTimer(nukeTimer() - 1);
        if (nukeTimer() == 0 && nukeArmed()) {
            for (Country* country : infectedCountries) {
                if (country->isNuclear()) {
                    nuclearCountry(country);
                    break;
                }
            }
            // Without a nuclear country there is nothing to aim the strike at.
            if (nuclearCountry() != nullptr) {
                auto bubble = std::make_shared<BonusIcon>(this, nuclearCountry(), EBonusIconType::NUKE);
                bubble->disableAutoHide = true;
                world->AddBonusIcon(std::move(bubble));
            }
        }
    }

    if (diseaseType() == EDiseaseType::PARASITE && partner != nullptr) {
        parasiteCorpseIncomeTurnDNA(partner->globalKilledPercent() * 2 * 0.4f);
        parasiteCorpseIncomeTurnDNAAcc += parasiteCorpseIncomeTurnDNA();
        if (parasiteCorpseIncomeTurnDNAAcc > 1) {
            const int whole = ModelUtils::TruncToInt(parasiteCorpseIncomeTurnDNAAcc);
            evoPoints(evoPoints() + whole);
            parasiteCorpseIncomeTurnDNAAcc -= float(whole);
        }
    }
}

void CoopDisease::GainDna(int points) {
    if (ModelHost::Current().hasGame()) {
        ModelHost::Current().SendEvoPoints(this, evoPoints(), points, true);
    }
    Replay(nullptr, "----evoPoints:" + Int(evoPoints()) + ", points:" + Int(points));
    evoPoints(evoPoints() + points);
    mData.dnaPointsGained += points;
}

void CoopDisease::OnBonusIconClicked(BonusIcon& b) {
    World* world = World::instance;
    ModelHost& host = ModelHost::Current();
    const QString typeName = enums::Text(b.type);
    const QString prefix = (world ? Int(world->DiseaseTurn()) + "/" + Int(world->eventTurn) : QString("0/0")) +
                           ": MpDisease[" + name + "].OnBonusIconClicked[" + typeName + ", id:" + Int(b.id) + "]";
    if (!host.isReplayActive()) {
        Replay(nullptr, prefix + " - pre evo:" + Int(evoPoints()));
    }
    const bool authority = HasAuthority();
    switch (b.type) {
    case EBonusIconType::DNA:
        dnaBubbleShowing(false);
        if (authority) {
            int n = ModelUtils::IntRand(1, 3);
            const int orange = mData.orangeBubbleMult;
            if (orange > 0 && ModelUtils::IntRand(0, 7) < orange) {
                n += 1;
            } else if (orange < 0 && ModelUtils::IntRand(0, 7) < -orange) {
                n -= 1;
            }
            GainDna(std::max(n, 1));
        }
        break;
    case EBonusIconType::CURE:
        mData.numCureBubblesWithoutTouch = 0;
        if (authority && blueBubbleBonusDNA()) {
            const int bonus = ModelUtils::IntRand(2, 5);
            qCInfo(logModel).noquote() << prefix + " - bonus evo: " + Int(bonus);
            if (host.hasGame()) {
                host.SendEvoPoints(this, evoPoints(), bonus, true);
            }
            evoPoints(evoPoints() + bonus);
            if (world != nullptr) {
                world->AddAchievement(EAchievement(53));
            }
        }
        break;
    case EBonusIconType::INFECT:
        if (authority) {
            const float severity = globalSeverity();
            const float x = ModelUtils::FloatRand(0.4f, 1) * (severity > 0 ? float(std::log(severity)) : 0.0f) + 1;
            int d = std::max(RoundHalfEven(x), 1);
            const int red = mData.redBubbleMult;
            if (red > 0 && ModelUtils::IntRand(0, 12) < red) {
                d += 1;
            } else if (red < 0 && ModelUtils::IntRand(0, 11) < -red) {
                d -= 1;
            }
            const int points = std::max(d, 1);
            if (host.hasGame()) {
                host.SendEvoPoints(this, evoPoints(), points, false);
            }
            evoPoints(evoPoints() + points);
        }
        mData.numInfectBubblesWithoutTouch = 0;
        break;
    case EBonusIconType::NEXUS_DNA:
        if (authority) {
            const int points = nexusBubbleDnaModifier + 1;
            Replay(nullptr, "----evoPoints:" + Int(evoPoints()) + ", points:" + Int(points));
            if (host.hasGame()) {
                host.SendEvoPoints(this, evoPoints(), points, false);
            }
            evoPoints(evoPoints() + points);
        }
        break;
    case EBonusIconType::DOUBLE_INFECTED_DNA:
        if (authority) {
            GainDna(ModelUtils::IntRand(2, 3));
        }
        break;
    case EBonusIconType::NUKE:
        if (!host.isReplayActive() && b.disease != nullptr && b.disease == host.localPlayerDisease()) {
            if (CoopHost* coopHost = CoopHost::Current()) {
                coopHost->EnterNukeTargeting(this, b);
            }
        }
        break;
    default:
        qCInfo(logModel).noquote() << "CoopDisease[" + name +
                                          "] - BONUS ICON CLICKED BUT NO IDEA WHAT TO DO: " + typeName;
        break;
    }
    if (b.type == EBonusIconType::DNA || b.type == EBonusIconType::NEXUS_DNA ||
        b.type == EBonusIconType::DOUBLE_INFECTED_DNA) {
        mData.evoBoost = 0;
        mData.numDNABubblesWithoutTouch = 0;
    }
}

LocalDisease* CoopDisease::CreateLocalDisease(Country* country) {
    auto local = std::make_unique<CoopLocalDisease>();
    local->disease = this;
    local->country(country);
    local->countryNumber(country->countryNumber());
    local->diseaseID(id());
    LocalDisease* raw = AdoptLocalDisease(std::move(local));
    country->AddLocalDisease(raw);
    return raw;
}

int CoopDisease::GetScore(bool won, bool scenario) {
    const int difficulty = mData.difficulty;
    const double m = difficulty == 1 ? 4 : difficulty == 2 ? 8 : difficulty == 3 ? 12 : 1;
    const double c = mData.cureRequirements > 0 ? mData.globalCureResearch / mData.cureRequirements : 0;
    const double cp = std::clamp(c * 100, 0.0, 100.0);
    // The turn terms are at least 1: before turn 3 the logarithm is 0 and the score would divide by it.
    const int turn = std::max(turnNumber(), 1);
    const int L = std::max(ModelUtils::FloorToInt(ModelUtils::Log(double(turn))), 1);
    const double base = std::max(0.0, mData.globalSeverity * double(mData.evoPointsSpent + 2 * evoPoints()) * m /
                                          (std::max(cp, 1.0) * 0.5 * double(L)));
    const int e = ModelUtils::FloorToInt(base + mData.globalDeadPercent * 100);
    if (won) {
        if (scenario) {
            const float turns = float(1e7 / (double(turn) * 0.5));
            const float multiplier = World::instance ? World::instance->scenarioScoreMultiplier : 1.0f;
            return ModelUtils::FloorToInt(std::max(0.0, ((1 - c) / 3 + 1) * double(turns) * double(multiplier)));
        }
        return e * 10;
    }
    if (scenario) {
        return 0;
    }
    return e > 0 ? ModelUtils::FloorToInt(std::max(0.0, ModelUtils::Log(double(e)) * 10)) : 0;
}

int CoopDisease::GetEvolveCost(const Technology& tech) {
    int extra = 0;
    switch (tech.gridType) {
    case ETechType::symptom:
        extra = mData.symptomExtraCost;
        break;
    case ETechType::ability:
        extra = mData.abilityExtraCost;
        break;
    case ETechType::transmission:
        extra = mData.transmissionExtraCost;
        break;
    default:
        break;
    }
    // An imported technology (negative cost) that the partner already owns costs more.
    if (ModelHost::Current().hasGame()) {
        if (CoopDisease* partner = Partner(); partner != nullptr && partner->IsTechEvolved(tech)) {
            const float f = mData.difficulty == 2 ? 1.1f : 0.6f;
            extra += ModelUtils::CeilToInt(double(f * float(-tech.cost))) + 3;
        }
    }
    return CoopDiseaseExternal::GetGeneticDriftCost(mData, extra - tech.cost);
}

int CoopDisease::GetDeEvolveCost(const Technology& tech) {
    int base = 0;
    switch (tech.gridType) {
    case ETechType::symptom:
        base = mData.symptomDevolveCost;
        break;
    case ETechType::ability:
        base = mData.abilityDevolveCost;
        break;
    case ETechType::transmission:
        base = mData.transmissionDevolveCost;
        break;
    default:
        break;
    }
    if (tech.devolveCostMultipler > 0) {
        base = ModelUtils::FloorToInt(double(tech.devolveCostMultipler * float(std::abs(base))));
    }
    return std::max(base, -GetEvolveCost(tech));
}

void CoopDisease::SetNexus(Country* c) {
    qCInfo(logModel).noquote() << name + " set nexus: " + (c ? c->ToString() : QStringLiteral("null"));
    nexus(c);
    if (c == nullptr) {
        return;
    }
    c->diseaseNexus = this;
    if (c->hot()) {
        hot(hot() + 0.5f);
        cold(cold() - 0.5f);
    } else if (c->cold()) {
        hot(hot() - 0.3f);
        cold(cold() + 0.5f);
    } else {
        globalInfectiousnessMax(globalInfectiousnessMax() + 2);
    }
    if (c->urban()) {
        urban(urban() + 0.8f);
        rural(rural() - 0.5f);
    }
    if (c->rural()) {
        urban(urban() - 0.8f);
        rural(rural() + 0.8f);
    }
    if (c->wealthy()) {
        wealthy(wealthy() + 0.2f);
        poverty(poverty() - 0.1f);
    }
    if (c->poverty()) {
        poverty(poverty() + 0.25f);
        wealthy(wealthy() - 0.08f);
    }
    if (c->humid()) {
        humid(humid() + 0.1f);
        arid(arid() - 0.1f);
    }
    if (c->arid()) {
        arid(arid() + 0.1f);
        humid(humid() - 0.08f);
    }
    qCInfo(logModel).noquote() << "---evoPoints:" + Int(evoPoints()) + ", points:" + Int(c->startCountryEvoBonus());
    evoPoints(evoPoints() + c->startCountryEvoBonus());
}

void CoopDisease::ApplyGene(std::shared_ptr<Gene> gene) {
    if (gene) {
        nexusYouSmashDnaModifier += gene->nexusYouSmashDnaModifier;
        nexusOpponentSmashDnaModifier += gene->nexusOpponentSmashDnaModifier;
        nexusBubbleDnaModifier += gene->nexusBubbleDnaModifier;
        nexusBonusTimeModifier += gene->nexusBonusTimeModifier;
        if (gene->tARandomMutations) {
            tARandomMutations = true;
        }
        evolveCostMultiplier *= gene->evolveCostMultiplier;
        NonControlLethalAttack += gene->bonusNonControlLethalAttack;
        NonControlInfectAttack += gene->bonusNonControlInfectAttack;
    }
    Disease::ApplyGene(std::move(gene));
}

void CoopDisease::EvolveTech(Technology& tech, bool free) {
    if (CoopDiseaseExternal::GetPointer(&mData, false) != nullptr) {
        ApplyEvolveTech(tech, free);
        return;
    }
    if (!preload) {
        preload = QList<std::shared_ptr<Technology>>();
    }
    for (const auto& known : technologies) {
        if (known.get() == &tech) {
            preload->append(known);
            return;
        }
    }
    preload->append(std::make_shared<Technology>(tech));
}

void CoopDisease::DeEvolveTech(Technology& tech, bool free) {
    ApplyDeEvolveTech(tech, free);
}

void CoopDisease::ApplyPartnerChanges(const Technology& tech, float sign) {
    NonControlInfectAttack += sign * tech.changeToNonControlInfectAttack;
    ControlInfectDefence += sign * tech.changeToControlInfectDefence;
    NonControlLethalAttack += sign * tech.changeToNonControlLethalAttack;
    ControlLethalDefence += sign * tech.changeToControlLethalDefence;
    corpseIncomeMultiplier(corpseIncomeMultiplier() + sign * tech.changeToCorpseIncomeMultiplier);
    if (CoopDisease* partner = Partner()) {
        partner->globalInfectiousnessMax(partner->globalInfectiousnessMax() + sign * tech.changeToOtherInfectiousness);
        partner->globalSeverityMax(partner->globalSeverityMax() + sign * tech.changeToOtherSeverity);
        partner->globalLethalityMax(partner->globalLethalityMax() + sign * tech.changeToOtherLethality);
        partner->cureBaseMultiplier(partner->cureBaseMultiplier() + sign * tech.changeToOtherCureBaseMultiplier);
        partner->researchInefficiencyMultiplier(partner->researchInefficiencyMultiplier() +
                                                sign * tech.changeToOtherResearchInefficiencyMultiplier);
    }
}

void CoopDisease::ApplyEvolveTech(Technology& tech, bool free) {
    Disease::ApplyEvolveTech(tech, free);
    ApplyPartnerChanges(tech, 1);
    CoopDisease* partner = Partner();
    if (partner != nullptr && partner->diseaseType() == EDiseaseType::PARASITE) {
        partner->parasiteSeverityIncBuffer(partner->parasiteSeverityIncBuffer() + 1);
    }
    if (tech.changeToAllowSpontaneousInfectionFlag > 0) {
        spontaneousInfectionFlag = 1;
    } else if (tech.changeToAllowSpontaneousInfectionFlag < 0) {
        spontaneousInfectionFlag = 0;
    }
    if (partner != nullptr) {
        partner->DominationFlag += tech.changeToDominationFlag;
        partner->NexusSmashedFlag += tech.changeToNexusSmashedFlag;
    }
    if (CoopWorld* world = Coop()) {
        world->allHistory.append(
            std::make_shared<TechHistory>(tech.id, true, turnNumber(), int(world->allHistory.size()), this));
    }
}

void CoopDisease::ApplyDeEvolveTech(Technology& tech, bool free) {
    Disease::ApplyDeEvolveTech(tech, free);
    ApplyPartnerChanges(tech, -1);
    CoopDisease* partner = Partner();
    if (!free && partner != nullptr && !partner->diseaseNoticed()) {
        const bool virus = partner->diseaseType() == EDiseaseType::VIRUS;
        const float factor = mData.difficulty == 2 ? (virus ? 0.75f : 0.45f) : (virus ? 0.82f : 0.52f);
        const float trigger = partner->mutationTrigger() * factor;
        partner->mutationTrigger(trigger);
        if (partner->mutationCounter() > 0.92f * trigger) {
            partner->mutationCounter(0.92f * trigger);
        } else if (partner->mutationCounter() < 0.35f * trigger) {
            partner->mutationCounter(0.35f * trigger);
        }
    }
    if (tech.changeToAllowSpontaneousInfectionFlag > 0) {
        spontaneousInfectionFlag = 0;
    } else if (tech.changeToAllowSpontaneousInfectionFlag < 0) {
        spontaneousInfectionFlag = 1;
    }
    if (partner != nullptr) {
        partner->DominationFlag -= tech.changeToDominationFlag;
    }
    if (CoopWorld* world = Coop()) {
        world->allHistory.append(
            std::make_shared<TechHistory>(tech.id, false, turnNumber(), int(world->allHistory.size()), this));
    }
}

void CoopDisease::RecordActiveAbilityUse(EAbilityType type) {
    if (CoopWorld* world = Coop()) {
        world->allHistory.append(
            std::make_shared<AbilityHistory>(type, turnNumber(), int(world->allHistory.size()), this));
    }
    Disease::RecordActiveAbilityUse(type);
}

int CoopDisease::GetActiveAbilityUse(EAbilityType type) {
    const int uses = Disease::GetActiveAbilityUse(type);
    return CoopHost::CurrentDifficulty() == 2 ? uses * 2 : uses;
}
