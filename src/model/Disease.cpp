#include "model/Disease.h"
#include "model/Gene.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/ModelValueConvert.h"
#include "model/Technology.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {
#define QM_ACCESS_CLASS Disease
QM_REGISTER_ACCESS(QM_DISEASE_FIELDS, QM_DISEASE_PROPERTIES, members::Disease())
#undef QM_ACCESS_CLASS

int Bit(ECheatType type) {
    const int shift = (((int(type) - 1) % 32) + 32) % 32;
    return int(1u << shift);
}

bool ContainsNonEmpty(const QStringList& list, const std::function<bool(const QString&)>& test) {
    for (const auto& id : list)
        if (!id.isEmpty() && test(id))
            return true;
    return false;
}

// Picks a candidate by weight: the walk subtracts weights until the draw is used up.
template <typename T>
T WeightedChoice(const QList<T>& candidates, const QList<float>& weights) {
    float total = 0;
    for (float w : weights)
        total += w;
    float r = ModelUtils::FloatRand(0, total);
    qsizetype index = -1;
    while (r > 0 && index + 1 < candidates.size()) {
        index += 1;
        r -= weights[index];
    }
    return candidates[std::max<qsizetype>(index, 0)];
}
} // namespace

Disease::Disease() {
    (void)registered;
}

Disease::~Disease() = default;

const ClassInfo& Disease::Class() const {
    return members::Disease();
}

QString Disease::ToString() const {
    return QStringLiteral("Disease(%1)").arg(name.isNull() ? QStringLiteral("null") : name);
}

QString Disease::diseaseName() const {
    return name;
}

void Disease::diseaseName(QString value) {
    name = std::move(value);
}

bool Disease::zdayOrDone() const {
    return zday() || zdayDone();
}

float Disease::CustomHealGlobalVampires() const {
    return 0;
}

void Disease::CustomHealGlobalVampires(float value) {
    CustomHealVampires(value);
}

int Disease::CureDaysRemaining() const {
    const float thisTurn = globalCureResearchThisTurn();
    const float rate = thisTurn - thisTurn * researchInefficiencyMultiplier();
    if (!(rate > 0))
        return -1;
    const float q = (cureRequirements() - globalCureResearch()) / rate;
    const float days = std::floor(q);
    if (std::isinf(days) && days > 0)
        return 0;
    return std::clamp(ModelUtils::TruncToInt(days), 0, 100000);
}

void Disease::evolveTech(ETechType value) {
    EvolveRandomTech(value);
}

bool Disease::canDevolveAnyTech() const {
    for (const auto& id : techEvolved)
        if (const Technology* tech = GetTechnology(id); tech && CanDeEvolve(*tech))
            return true;
    return false;
}

void Disease::CreateInitialVampire(Country*) {
    qCCritical(logModel) << "CreateInitialVampire not supported.";
}
void Disease::SetVampireNexus(Country*) {
    qCCritical(logModel) << "SetVampireNexus not supported.";
}
void Disease::CreatePurityVampire(Country*) {
    qCCritical(logModel) << "CreatePurityVampire not supported.";
}
void Disease::ChooseVampireNarrativePath() {
    qCCritical(logModel) << "ChooseVampireNarrativePath not supported.";
}
void Disease::CreateUlvrethVampire(Country*) {
    qCCritical(logModel) << "CreateUlvrethVampire not supported.";
}
void Disease::KorrithNuke(Country*) {
    qCCritical(logModel) << "KorrithNuke not supported.";
}
void Disease::CustomForceQellSpawn(Country*) {
    qCCritical(logModel) << "CustomForceQellSpawn not supported.";
}
void Disease::CustomCreateVampire(Country*) {
    qCCritical(logModel) << "CustomCreateVampire not supported.";
}
void Disease::CustomHealVampires(Country*, float) {
    qCCritical(logModel) << "CustomHealVampire not supported.";
}
void Disease::CustomHealVampires(float) {
    qCCritical(logModel) << "CustomHealGlobalVampires not supported.";
}

std::span<const Disease::EventFunction> Disease::EventFunctions() {
    // CustomHealVampires has two forms, so a name alone cannot choose one; it is left out and reported as missing.
    static const EventFunction functions[] = {
        {"RecalculatePaths", true, 0, [](Disease& d, Country*) { d.RecalculatePaths(); }},
        {"CreateInitialVampire", true, 1, [](Disease& d, Country* c) { d.CreateInitialVampire(c); }},
        {"SetVampireNexus", true, 1, [](Disease& d, Country* c) { d.SetVampireNexus(c); }},
        {"CreatePurityVampire", true, 1, [](Disease& d, Country* c) { d.CreatePurityVampire(c); }},
        {"ChooseVampireNarrativePath", true, 0, [](Disease& d, Country*) { d.ChooseVampireNarrativePath(); }},
        {"CreateUlvrethVampire", true, 1, [](Disease& d, Country* c) { d.CreateUlvrethVampire(c); }},
        {"KorrithNuke", true, 1, [](Disease& d, Country* c) { d.KorrithNuke(c); }},
        {"CustomForceQellSpawn", true, 1, [](Disease& d, Country* c) { d.CustomForceQellSpawn(c); }},
        {"CustomCreateVampire", true, 1, [](Disease& d, Country* c) { d.CustomCreateVampire(c); }},
        // Public methods without the mark: found, and refused.
        {"Initialise", false, 0, nullptr},
        {"GameUpdate", false, 0, nullptr},
        {"ClearCheats", false, 0, nullptr},
        {"FindSuperCureCountry", false, 0, nullptr},
        {"SetNexus", false, 1, nullptr},
        {"SetSuperCureCountry", false, 1, nullptr},
        {"GetLocalDisease", false, 1, nullptr},
        {"GetInfectedCountry", false, 1, nullptr},
        {"GetVampires", false, 1, nullptr},
        {"GetTopCureContributors", false, 0, nullptr},
        {"GetCureContributors", false, 0, nullptr},
        {"GetSuitableApeLabCountry", false, 0, nullptr},
        {"GetSuitableApeColonyCountry", false, 0, nullptr},
        {"GetSuitableVampireResearchLabCountry", false, 0, nullptr},
        {"GetCurrentTotalZombie", false, 0, nullptr},
        {"GetCurrentTotalInfected", false, 0, nullptr},
        {"GetCurrentTotalKilled", false, 0, nullptr},
        {"GetMaxVampireFlightDistance", false, 0, nullptr},
        {"EvolveRandomTech", false, 1, nullptr},
        {"DeEvolveRandomTech", false, 1, nullptr},
        {"SelectRandomTech", false, 1, nullptr},
        {"IsTechEvolved", false, 1, nullptr},
        {"GetTechnology", false, 1, nullptr},
        {"GetCheats", false, 0, nullptr},
        {"GetScore", false, 2, nullptr},
        {"CreateLocalDisease", false, 1, nullptr},
        {"GetEvolveCost", false, 1, nullptr},
        {"GetDeEvolveCost", false, 1, nullptr},
        {"OnBonusIconClicked", false, 1, nullptr},
        {"GetActiveAbilityCost", false, 2, nullptr},
        {"RecordActiveAbilityUse", false, 1, nullptr},
        {"GetActiveAbilityUse", false, 1, nullptr},
        {"CanMutate", false, 1, nullptr},
        {"EvolveTech", false, 2, nullptr},
        {"ApplyEvolveTech", false, 2, nullptr},
        {"DeEvolveTech", false, 2, nullptr},
        {"ApplyDeEvolveTech", false, 2, nullptr},
        {"ApplyGene", false, 1, nullptr},
        {"ApplyGenes", false, 1, nullptr},
        {"GetAACostMultiplier", false, 1, nullptr},
        {"SetAACostMultiplier", false, 2, nullptr},
        {"GetCheatFlag", false, 1, nullptr},
        {"GetCheatFlags", false, 1, nullptr},
        {"AddCheat", false, 1, nullptr},
        {"SetCheats", false, 1, nullptr},
        {"SetCheatFlags", false, 1, nullptr},
        {"HasCheat", false, 1, nullptr},
        {"IsAbilityActive", false, 1, nullptr},
        {"SetAbilityActive", false, 1, nullptr},
        {"CanEvolve", false, 1, nullptr},
        {"CanDeEvolve", false, 1, nullptr},
        {"SpendEvoPoints", false, 2, nullptr},
        {"OnBonusIconHidden", false, 1, nullptr},
        {"CanSteal", false, 1, nullptr},
        {"StealBonusIcon", false, 1, nullptr},
        {"GetCurrentTotalControlledInfected", false, 0, nullptr},
        {"GetCurrentTotalUncontrolledInfected", false, 0, nullptr},
        {"GetCurrentTotalDeadApes", false, 0, nullptr},
        {"GetCurrentTotalInfectedApes", false, 0, nullptr},
        {"GetVampire", false, 1, nullptr},
        {"GetClosestVampire", false, 2, nullptr},
        {"Equals", false, 1, nullptr},
        {"GetHashCode", false, 0, nullptr},
        {"GetType", false, 0, nullptr},
        {"ToString", false, 0, nullptr},
    };
    return functions;
}

float Disease::GetActiveAbilityCost(const ActiveAbility& ability, EAbilityType type) {
    if (type == EAbilityType::bloodrage && vampRageCostZero() > 0)
        return 0;
    if (type == EAbilityType::vampiretravel && vampFlightCostsZero() > 0)
        return 0;
    float cost = GetAACostMultiplier(type) * float(ability.aaCost);
    cost = cost + float(GetActiveAbilityUse(type));
    cost = cost - float(aaCostModifier());
    if (ModelHost::Current().isMultiplayerGame() && diseaseType() == EDiseaseType::FUNGUS &&
        type == EAbilityType::unscheduled_flight)
        cost = cost * 2;
    return std::max(cost, 1.0f);
}

void Disease::RecordActiveAbilityUse(EAbilityType type) {
    history.append(std::make_shared<AbilityHistory>(type, turnNumber(), int(history.size()), this));
    aaUseCount[type] += 1;
}

int Disease::GetActiveAbilityUse(EAbilityType type) {
    return aaUseCount[type];
}

bool Disease::CanMutate(const QString&) {
    return true;
}

void Disease::EvolveTech(Technology& tech, bool free) {
    ApplyEvolveTech(tech, free);
}

void Disease::DeEvolveTech(Technology& tech, bool free) {
    ApplyDeEvolveTech(tech, free);
}

void Disease::ApplyEvolveTech(Technology& tech, bool free) {
    const int cost = GetEvolveCost(tech);
    const int turn = World::instance ? World::instance->DiseaseTurn() : 0;
    qCInfo(logModel).noquote() << QStringLiteral("[%1]Disease.EvolveTech[%2] - free:%3, cost:%4")
                                      .arg(numbers::FormatInt(turn), tech.id, free ? "True" : "False",
                                           numbers::FormatInt(cost));
    SpendEvoPoints(cost, free);
    if (!free) {
        const int r = ModelUtils::RoundToInt(evolveCostMultiplier);
        if (tech.gridType == ETechType::transmission && transmissionCostIncrease())
            transmissionExtraCost(transmissionExtraCost() + r);
        else if (tech.gridType == ETechType::symptom && symptomCostIncrease())
            symptomExtraCost(symptomExtraCost() + r);
        else if (tech.gridType == ETechType::ability && abilityCostIncrease())
            abilityExtraCost(abilityExtraCost() + r);
    }
    ApplyTechChanges(tech, true);
    if (!tech.unlockAa.isEmpty())
        activeAbilities.insert(tech.unlockAa);
    techEvolved.insert(tech.id);
    history.append(std::make_shared<TechHistory>(tech.id, true, turnNumber(), int(history.size()), this));
}

void Disease::ApplyDeEvolveTech(Technology& tech, bool free) {
    const int cost = GetDeEvolveCost(tech);
    if (!free) {
        SpendEvoPoints(cost, false);
        if (tech.gridType == ETechType::symptom)
            symptomDevolveCost(symptomDevolveCost() + symptomDevolveCostIncrease());
        else if (tech.gridType == ETechType::ability)
            abilityDevolveCost(abilityDevolveCost() + abilityDevolveCostIncrease());
        else if (tech.gridType == ETechType::transmission)
            transmissionDevolveCost(transmissionDevolveCost() + transmissionDevolveCostIncrease());
    }
    ApplyTechChanges(tech, false);
    if (!tech.unlockAa.isEmpty())
        activeAbilities.insert(tech.unlockAa);
    techEvolved.remove(tech.id);
    history.append(std::make_shared<TechHistory>(tech.id, false, turnNumber(), int(history.size()), this));
}

void Disease::ApplyTechChanges(const Technology& t, bool evolve) {
    // Single precision throughout, as the game computes it.
    const auto add = [evolve](float value, float change) { return evolve ? value + change : value - change; };
    const auto mul = [evolve](float value, float change) {
        const float factor = 1.0f + change;
        if (evolve)
            return value * factor;
        return factor == 0.0f ? value : value / factor; // a factor of 0 was a multiplication by 0: nothing to undo
    };
    const auto addTrunc = [evolve](int value, float change) {
        const int whole = ModelUtils::TruncToInt(change);
        return evolve ? value + whole : value - whole;
    };
    const auto sumTrunc = [evolve](int value, float change) {
        return ModelUtils::TruncToInt(evolve ? float(value) + change : float(value) - change);
    };
    const auto flag = [evolve](float change, bool current) {
        if (change >= -0.0001f && change <= 0.0001f)
            return current;
        return evolve ? change > 0.0001f : !(change > 0.0001f);
    };
#define QM_ADD(prop, field) prop(add(prop(), t.field))
    QM_ADD(globalInfectiousnessMax, changeToInfectiousness);
    QM_ADD(globalSeverityMax, changeToSeverity);
    QM_ADD(globalLethalityMax, changeToLethality);
    QM_ADD(airTransmission, changeToAirTransmission);
    QM_ADD(landTransmission, changeToLandTransmission);
    QM_ADD(seaTransmission, changeToSeaTransmission);
    QM_ADD(corpseTransmission, changeToCorpseTransmission);
    QM_ADD(wealthy, changeToWealthy);
    QM_ADD(poverty, changeToPoverty);
    QM_ADD(urban, changeToUrban);
    QM_ADD(rural, changeToRural);
    QM_ADD(cold, changeToCold);
    QM_ADD(hot, changeToHot);
    QM_ADD(arid, changeToArid);
    QM_ADD(humid, changeToHumid);
    QM_ADD(cureBaseMultiplier, changeToCureBaseMultiplier);
    if (!ModelHost::Current().isCoopMPGame() || totalInfected() > 0)
        QM_ADD(researchInefficiencyMultiplier, changeToResearchInefficiencyMultiplier);
    QM_ADD(mutation, changeToMutation);
    QM_ADD(apeXSpeciesInfectiousness, changeToApeXSpeciesInfectiousness);
    QM_ADD(apeInfectiousness, changeToApeInfectiousness);
    QM_ADD(apeLethality, changeToApeLethality);
    QM_ADD(apeRescueAbility, changeToApeRescueAbility);
    QM_ADD(apeStrength, changeToApeStrength);
    QM_ADD(apeIntelligence, changeToApeIntelligence);
    QM_ADD(apeSpeed, changeToApeSpeed);
    QM_ADD(apeSurvival, changeToApeSurvival);
    QM_ADD(changeToHumanImmunity, changeToHumanImmunity);
    QM_ADD(sporeCounter, changeToSporeCounter);
    QM_ADD(zombieCombatStrength, changeToZCombatStrength);
    QM_ADD(zombieConversionMod, changeToZombieConversionMod);
    QM_ADD(reanimateZombieCombatStrengthMod, changeToLocalZCombatStrengthMod);
    hordeSpeed(mul(hordeSpeed(), t.hordeSpeedMultiplier));
    QM_ADD(hordeWaterSpeed, changeToHordeWaterSpeed);
    reanimateSize(mul(reanimateSize(), t.reanimateSizeMultiplier));
    if (t.changeToZday > 0.0001f)
        zday(evolve);
    QM_ADD(hordeSize, changeToHordeSize);
    QM_ADD(decayPercentReduction, changeToDecayPercReduction);
    QM_ADD(geneCompressionCounter, changeToGeneCompressionCounter);
    QM_ADD(nucleicAcidFlag, changeToNucleicAcidFlag);
    QM_ADD(replicationOverloadFlag, changeToReplicationOverloadFlag);
    QM_ADD(interceptorOverloadFlag, changeToInterceptorOverloadFlag);
    QM_ADD(zombieTechMummy, changeToTechMummy);
    QM_ADD(wormPlaneChance, changeToWormPlaneChance);
    QM_ADD(migrationCountryDistanceMax, changeToMigrationCountryDistanceMax);
    migrationDistanceLandMod(mul(migrationDistanceLandMod(), t.changeToMigrationDistanceLandMod));
    apeHordeSpeed(mul(apeHordeSpeed(), t.changeToApeHordeSpeed));
    QM_ADD(migrationDistanceWaterMod, changeToMigrationDistanceWaterMod);
    QM_ADD(colonyInfectionBoost, changeToColonyInfectionBoost);
    apeColonyBonusPoints(addTrunc(apeColonyBonusPoints(), t.changeToApeColonyBonusPoints));
    QM_ADD(apeIntelligenceFlag, changeToApeIntelligenceFlag);
    if (t.changeToRecomputePathsFlag != 0.0f)
        pathFinderStatus += 1;
    QM_ADD(recomputePathsFlag, changeToRecomputePathsFlag);
    transcendenceFlag(addTrunc(transcendenceFlag(), t.changeToTranscendenceFlag));
    trojanDna(addTrunc(trojanDna(), t.changeToTrojanDna));
    trojanInfected(addTrunc(trojanInfected(), t.changeToTrojanInfected));
    trojanInfectiousness(addTrunc(trojanInfectiousness(), t.changeToTrojanInfectiousness));
    trojanLethality(addTrunc(trojanLethality(), t.changeToTrojanLethality));
    trojanPublicOrder(addTrunc(trojanPublicOrder(), t.changeToTrojanPublicOrder));
    vday(flag(t.changeToVday, vday()));
    shadowDay(flag(t.changeToShadowDay, shadowDay()));
    vampireBonus(sumTrunc(vampireBonus(), t.changeToVampireBonus));
    QM_ADD(vampHealSacrificeMod, changeToVampHealSacrificeMod);
    vampireInfectionBoost(sumTrunc(vampireInfectionBoost(), t.changeToVampireInfectionBoost));
    QM_ADD(castleHealingMod, changeToCastleHealingMod);
    QM_ADD(castleColdClimateResearchMod, changeToCastleColdClimateResearchMod);
    vampireStealthMod(sumTrunc(vampireStealthMod(), t.changeToVampireStealthMod));
    QM_ADD(vampireConversionMod, changeToVampireConversionMod);
    shadowMorbexActive(flag(t.changeToShadowMorbexActive, shadowMorbexActive()));
    QM_ADD(castleWealthyResearchMod, changeToCastleWealthyResearchMod);
    castleDnaCounter(sumTrunc(castleDnaCounter(), t.changeToCastleDnaCounter));
    QM_ADD(castleReturnSpeed, changeToCastleReturnSpeed);
    QM_ADD(castleHeatClimateResearchMod, changeToCastleHeatClimateResearchMod);
#undef QM_ADD
}

void Disease::SetNexus(Country* country) {
    nexus(country);
    if (!country)
        return;
    country->diseaseNexus = this;
    if (diseaseType() != EDiseaseType::VAMPIRE) {
        if (country->hot()) {
            hot(hot() + 0.5f);
            cold(cold() - 0.5f);
        } else if (country->cold()) {
            hot(hot() - 0.3f);
            cold(cold() + 0.5f);
        } else {
            globalInfectiousnessMax(globalInfectiousnessMax() + 2.0f);
        }
    }
    evoPoints(evoPoints() + country->startCountryEvoBonus());
}

void Disease::ApplyGene(std::shared_ptr<Gene> gene) {
    if (!gene)
        return;
    const Gene& g = *gene;
    arid(arid() + g.bonusArid);
    humid(humid() + g.bonusHumid);
    rural(rural() + g.bonusRural);
    urban(urban() + g.bonusUrban);
    landTransmission(landTransmission() + g.bonusLandTransfer);
    airTransmission(airTransmission() + g.bonusAirTransfer);
    seaTransmission(seaTransmission() + g.bonusSeaTransfer);
    evoPoints(evoPoints() + g.bonusDna);
    orangeBubbleMult(orangeBubbleMult() + g.orangeBubbleMult);
    redBubbleMult(redBubbleMult() + g.redBubbleMult);
    if (g.bubbleAutopress)
        bubbleAutopress(true);
    mutation(mutation() + g.mutationChance);
    symptomDevolveCost(symptomDevolveCost() - g.devolveDnaAdd);
    abilityDevolveCost(abilityDevolveCost() - g.devolveDnaAdd);
    transmissionDevolveCost(transmissionDevolveCost() - g.devolveDnaAdd);
    if (g.closedBordersSpreadEnhance)
        closedBordersSpreadEnhance(true);
    if (g.nexusBonus)
        nexusBonus(true);
    if (g.blueBubbleBonusDna)
        blueBubbleBonusDNA(true);
    if (g.sCostIncrease)
        symptomCostIncrease(false);
    if (g.tCostIncrease)
        transmissionCostIncrease(false);
    if (g.aCostIncrease)
        abilityCostIncrease(false);
    if (g.tRandomMutations)
        transmissionRandomMutations(true);
    if (g.aRandomMutations)
        abilityRandomMutations(true);
    cureBaseMultiplier(cureBaseMultiplier() + g.changeToCureBaseMultiplier);
    zdayDead(zdayDead() + g.zdayDeadModifier);
    globalDecayChance(globalDecayChance() + float(g.globalDecayChanceModifier));
    if (g.hotDecayFlagModifier)
        hotDecayFlag(true);
    zombieConversionMod(zombieConversionMod() + g.zombieConversionModifier);
    aaCostModifier(aaCostModifier() + g.aaCostModifier);
    if (g.devolveStopIncrease) {
        symptomDevolveCostIncrease(0);
        transmissionDevolveCostIncrease(0);
        abilityDevolveCostIncrease(0);
    }
    apeSlowDeathFlag(apeSlowDeathFlag() + g.apeSlowDeathFlag);
    apeInfectiousnessBonusFlag(apeInfectiousnessBonusFlag() + g.apeInfectiousnessBonusFlag);
    apeColonyBonusPoints(apeColonyBonusPoints() + g.apeColonyBonusPoints);
    apeSurvival(apeSurvival() + g.apeSurvival);
    labDestroyDnaFlag(labDestroyDnaFlag() + g.labDestroyDnaFlag);
    reducedLabResearchFlag(reducedLabResearchFlag() + g.reducedLabResearchFlag);
    hot(hot() + g.bonusHot);
    cold(cold() + g.bonusCold);
    wealthy(wealthy() + g.bonusWealthy);
    poverty(poverty() + g.bonusPoverty);
    randomNexusFlag += g.randomNexusFlag;
#define QM_VAMP(name) name(name() + g.name);
    QM_VAMP(vampHealthIncrease)
    QM_VAMP(vampLabFortDnaBonus)
    QM_VAMP(vampRageCostZero)
    QM_VAMP(vampBloodRageCasulatiesIncreased)
    QM_VAMP(vampBloodRageBonusDna)
    QM_VAMP(vampBatRangeBonus)
    QM_VAMP(vampFlightCostsZero)
    QM_VAMP(vampMoreHealthFasterFlight)
    QM_VAMP(vampFlyFasterLoseHealth)
    QM_VAMP(vampAutomaticBloodRage)
    QM_VAMP(vampHealingBonus)
    QM_VAMP(vampLairDefenseBonus)
    QM_VAMP(vampActivityLairCountryBonus)
    QM_VAMP(vampLairDnaQuicker)
#undef QM_VAMP
    genes.append(std::move(gene));
}

void Disease::ApplyGenes(const QList<std::shared_ptr<Gene>>& list) {
    for (const auto& gene : list)
        ApplyGene(gene);
}

float Disease::GetAACostMultiplier(EAbilityType type) const {
    if (aaCostMultipliers)
        if (auto it = aaCostMultipliers->find(type); it != aaCostMultipliers->end())
            return it->second;
    return 1;
}

void Disease::SetAACostMultiplier(EAbilityType type, float multiplier) {
    if (!aaCostMultipliers)
        aaCostMultipliers.emplace();
    (*aaCostMultipliers)[type] = multiplier;
}

int Disease::GetCheatFlag(ECheatType type) {
    return Bit(type);
}

int Disease::GetCheatFlags(const QList<ECheatType>* types) {
    if (!types)
        return 0;
    int flags = 0;
    for (auto type : *types)
        if (type != ECheatType::NONE)
            flags |= Bit(type);
    return flags;
}

void Disease::AddCheat(ECheatType type) {
    if (type == ECheatType::NONE)
        return;
    if ((cheatFlags() & Bit(type)) == 0) {
        numCheats(numCheats() + 1);
        cheatFlags(cheatFlags() | Bit(type));
    }
}

void Disease::SetCheats(const QList<ECheatType>& types) {
    cheatFlags(0);
    numCheats(0);
    for (auto type : types)
        AddCheat(type);
}

void Disease::SetCheatFlags(int flags) {
    cheatFlags(flags);
    int count = 0;
    for (int bit = 0; bit <= 30; ++bit)
        if (flags & (1 << bit))
            ++count;
    numCheats(count);
}

QList<ECheatType> Disease::GetCheats() const {
    QList<ECheatType> result;
    for (std::size_t i = 0; i < enums::Count<ECheatType>(); ++i) {
        const auto type = enums::FromIndex<ECheatType>(i);
        if ((cheatFlags() & Bit(type)) > 0)
            result.append(type);
    }
    return result;
}

void Disease::ClearCheats() {
    cheatFlags(0);
    numCheats(0);
}

bool Disease::HasCheat(ECheatType type) const {
    return (cheatFlags() & Bit(type)) > 0;
}

bool Disease::IsTechEvolved(const Technology& tech) const {
    return IsTechEvolved(tech.id);
}

Technology* Disease::GetTechnology(const QString& id) const {
    for (const auto& tech : technologies)
        if (tech && tech->id == id)
            return tech.get();
    return nullptr;
}

int Disease::GridExtraCost(const Technology& tech) const {
    switch (tech.gridType) {
    case ETechType::symptom:
        return symptomExtraCost();
    case ETechType::ability:
        return abilityExtraCost();
    case ETechType::transmission:
        return transmissionExtraCost();
    default:
        return 0;
    }
}

int Disease::ScaledDeEvolveCost(const Technology& tech) {
    int a = 0;
    switch (tech.gridType) {
    case ETechType::symptom:
        a = symptomDevolveCost();
        break;
    case ETechType::ability:
        a = abilityDevolveCost();
        break;
    case ETechType::transmission:
        a = transmissionDevolveCost();
        break;
    default:
        break;
    }
    if (tech.devolveCostMultipler > 0) {
        a = numbers::SaturatingToInt(std::floor(tech.devolveCostMultipler * float(std::abs(a))));
    }
    return std::max(a, -GetEvolveCost(tech));
}

bool Disease::CanDeEvolve(const Technology& tech) const {
    return !tech.cantDevolve && tech.devolveCostMultipler > -1;
}

bool Disease::CanEvolve(const Technology& tech) const {
    const auto evolved = [this](const QString& id) { return IsTechEvolved(id); };
    const auto notEvolved = [this](const QString& id) { return !IsTechEvolved(id); };
    if (!tech.notTechAND.isEmpty() && !ContainsNonEmpty(tech.notTechAND, notEvolved))
        return false;
    if (ContainsNonEmpty(tech.notTechOR, evolved))
        return false;
    if (ContainsNonEmpty(tech.requiredTechAND, notEvolved))
        return false;
    if (!tech.requiredTechOR.isEmpty())
        return ContainsNonEmpty(tech.requiredTechOR, evolved);
    return true;
}

Technology* Disease::EvolveRandomTech(ETechType type) {
    QList<Technology*> candidates;
    for (const auto& tech : technologies)
        if (tech && !IsTechEvolved(tech->id) && CanEvolve(*tech) &&
            (type == ETechType::all || tech->gridType == type) && CanMutate(tech->id))
            candidates.append(tech.get());
    if (candidates.isEmpty())
        return nullptr;
    Technology* pick = candidates[ModelUtils::IntRand(0, int(candidates.size()) - 1)];
    EvolveTech(*pick, true);
    return pick;
}

Technology* Disease::EvolveRandomTech(const QStringList* list) {
    std::optional<ETechType> wanted;
    if (tARandomMutations) {
        const float r = ModelUtils::FloatRand(0, 1);
        wanted = r > 0.5f ? ETechType::symptom : (r > 0.25f ? ETechType::ability : ETechType::transmission);
    }
    const bool restricted = list && !list->isEmpty();
    QList<Technology*> candidates;
    for (const auto& tech : technologies) {
        if (!tech || IsTechEvolved(tech->id) || !CanEvolve(*tech))
            continue;
        if (restricted && !list->contains(tech->id))
            continue;
        if (!CanMutate(tech->id))
            continue;
        if (wanted) {
            if (tech->gridType != *wanted)
                continue;
        } else if ((tech->gridType == ETechType::transmission && !transmissionRandomMutations()) ||
                   (tech->gridType == ETechType::ability && !abilityRandomMutations()) ||
                   (tech->gridType != ETechType::transmission && tech->gridType != ETechType::ability &&
                    tech->gridType != ETechType::symptom)) {
            continue;
        }
        candidates.append(tech.get());
    }
    if (candidates.isEmpty())
        return nullptr;
    Technology* pick = candidates[ModelUtils::IntRand(0, int(candidates.size()) - 1)];
    EvolveTech(*pick, true);
    return pick;
}

Technology* Disease::DeEvolveRandomTech(const QStringList* list) {
    const bool restricted = list && !list->isEmpty();
    QList<Technology*> candidates;
    for (const auto& tech : technologies)
        if (tech && IsTechEvolved(tech->id) && CanDeEvolve(*tech) && (!restricted || list->contains(tech->id)))
            candidates.append(tech.get());
    if (candidates.isEmpty())
        return nullptr;
    Technology* pick = candidates[ModelUtils::IntRand(0, int(candidates.size()) - 1)];
    DeEvolveTech(*pick, true);
    return pick;
}

Technology* Disease::SelectRandomTech(const QStringList* list) const {
    if (!list || list->isEmpty())
        return nullptr;
    return GetTechnology(list->at(ModelUtils::IntRand(0, int(list->size()) - 1)));
}

void Disease::SpendEvoPoints(int cost, bool isFree) {
    if (!isFree)
        evoPoints(evoPoints() - cost);
    evoPointsSpent(evoPointsSpent() + cost);
}

LocalDisease* Disease::GetLocalDisease(Country* country) {
    if (!country)
        return nullptr;
    if (auto it = countryData.find(country); it != countryData.end())
        return it->second;
    return CreateLocalDisease(country);
}

LocalDisease* Disease::AdoptLocalDisease(std::unique_ptr<LocalDisease> local) {
    LocalDisease* raw = local.get();
    ownedLocals.push_back(std::move(local));
    if (Country* c = raw->country())
        countryData[c] = raw;
    localDiseases.append(raw);
    return raw;
}

Country* Disease::GetInfectedCountry(const Country* exclude) const {
    const int n = int(infectedCountries.size());
    if (n <= 1)
        return nullptr;
    int target = ModelUtils::IntRand(0, n - 1);
    for (int i = 0; i < n; ++i) {
        if (infectedCountries[i] == exclude) {
            target += 1;
            continue;
        }
        if (i == target)
            return infectedCountries[i];
    }
    return nullptr;
}

void Disease::FindSuperCureCountry() {
    if (!World::instance)
        return;
    const auto& all = World::instance->countries;
    QList<Country*> candidates;
    for (Country* c : all)
        if (c->airport() && !c->diseaseNexus && !c->diseaseSuperCure)
            candidates.append(c);
    const auto& from = candidates.isEmpty() ? all : candidates;
    if (from.isEmpty())
        return;
    SetSuperCureCountry(from[ModelUtils::IntRand(0, int(from.size()) - 1)]);
}

void Disease::SetSuperCureCountry(Country* country) {
    superCureCountry(country);
    if (country)
        country->diseaseSuperCure = this;
}

void Disease::SortLocalDiseasesByCure() {
    std::stable_sort(localDiseases.begin(), localDiseases.end(),
                     [](LocalDisease* a, LocalDisease* b) { return a->localCureResearch() > b->localCureResearch(); });
}

QList<Country*> Disease::GetTopCureContributors() {
    if (turnNumber() != lastTopCureTurn) {
        SortLocalDiseasesByCure();
        for (int i = 0; i < TOP_CURE_COUNTRY_COUNT && i < localDiseases.size(); ++i)
            topCureContributors[std::size_t(i)] =
                localDiseases[i]->localCureResearch() > 0 ? localDiseases[i]->country() : nullptr;
        lastTopCureTurn = turnNumber();
    }
    return QList<Country*>(topCureContributors.begin(), topCureContributors.end());
}

QList<Country*> Disease::GetCureContributors() {
    SortLocalDiseasesByCure();
    QList<Country*> result;
    for (LocalDisease* ld : localDiseases) {
        if (!(ld->localCureResearch() > 0))
            break;
        result.append(ld->country());
    }
    return result;
}

void Disease::CalculateTotals() {
    if (totalCalculatedTurn == turnNumber())
        return;
    totalCalculatedTurn = turnNumber();
    _totalZombieCurrent = _totalInfectedCurrent = _totalKilledCurrent = _totalControlledInfectedCurrent =
        _totalUncontrolledInfectedCurrent = _totalInfectedApeCurrent = _totalDeadApeCurrent = 0;
    for (LocalDisease* ld : localDiseases) {
        _totalZombieCurrent += ld->zombie();
        _totalInfectedCurrent += ld->allInfected();
        _totalKilledCurrent += ld->killedPopulation();
        _totalControlledInfectedCurrent += ld->controlledInfected();
        _totalUncontrolledInfectedCurrent += ld->uncontrolledInfected();
        if (diseaseType() == EDiseaseType::FENDOR_FLU) {
            _totalDeadApeCurrent += ld->apeDeadPopulation();
            _totalInfectedApeCurrent += ld->apeInfectedPopulation();
        }
    }
    _totalZombieCurrent += vampireHordeStash();
    _totalInfectedApeCurrent += apeHordeStash();
}

std::int64_t Disease::GetCurrentTotalZombie() {
    CalculateTotals();
    return _totalZombieCurrent;
}
std::int64_t Disease::GetCurrentTotalInfected() {
    CalculateTotals();
    return _totalInfectedCurrent;
}
std::int64_t Disease::GetCurrentTotalControlledInfected() {
    CalculateTotals();
    return _totalControlledInfectedCurrent;
}
std::int64_t Disease::GetCurrentTotalUncontrolledInfected() {
    CalculateTotals();
    return _totalUncontrolledInfectedCurrent;
}
std::int64_t Disease::GetCurrentTotalKilled() {
    CalculateTotals();
    return _totalKilledCurrent;
}
std::int64_t Disease::GetCurrentTotalDeadApes() {
    CalculateTotals();
    return _totalDeadApeCurrent;
}
std::int64_t Disease::GetCurrentTotalInfectedApes() {
    CalculateTotals();
    return _totalInfectedApeCurrent;
}

void Disease::OnBonusIconHidden(BonusIcon& icon) {
    switch (icon.type) {
    case EBonusIconType::DNA:
        dnaBubbleShowing(false);
        break;
    case EBonusIconType::TOLVAN:
        wormBubbleHiddenStatus(wormBubbleHiddenStatus() + 1);
        break;
    case EBonusIconType::CURE:
        if (LocalDisease* ld = GetLocalDisease(icon.country))
            ld->cureResearchAllocation(ld->cureResearchAllocation() + 0.5f);
        break;
    case EBonusIconType::APE_COLONY:
        if (LocalDisease* ld = GetLocalDisease(icon.country))
            ld->hasApeColonyBubble = false;
        break;
    case EBonusIconType::CASTLE:
        numCastleBubblesWithoutTouch(numCastleBubblesWithoutTouch() - 1);
        break;
    default:
        break;
    }
}

void Disease::StealBonusIcon(BonusIcon& icon) {
    if (icon.type == EBonusIconType::DNA) {
        if (icon.disease)
            icon.disease->dnaBubbleShowing(false);
        const bool showing = dnaBubbleShowing();
        OnBonusIconClicked(icon);
        dnaBubbleShowing(showing);
    } else if (icon.type == EBonusIconType::CURE && icon.disease) {
        if (LocalDisease* ld = icon.disease->GetLocalDisease(icon.country))
            ld->cureResearchAllocation(ld->cureResearchAllocation() + 0.3f);
    }
}

QList<std::shared_ptr<Vampire>> Disease::GetVampires(const Country* c) const {
    QList<std::shared_ptr<Vampire>> result;
    for (const auto& v : vampires)
        if (v && v->currentCountry == c)
            result.append(v);
    return result;
}

std::shared_ptr<Vampire> Disease::GetVampire(int id) const {
    for (const auto& v : vampires)
        if (v && v->id == id)
            return v;
    return nullptr;
}

std::shared_ptr<Vampire> Disease::GetClosestVampire(const Country* c, Vec3 hit) const {
    std::shared_ptr<Vampire> best;
    float bestDistance = 0;
    for (const auto& v : GetVampires(c)) {
        if (!v->currentPosition)
            continue;
        const float dx = v->currentPosition->x - hit.x, dy = v->currentPosition->y - hit.y,
                    dz = v->currentPosition->z - hit.z;
        const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (!best || distance < bestDistance) {
            best = v;
            bestDistance = distance;
        }
    }
    return best;
}

float Disease::GetMaxVampireFlightDistance() const {
    return std::max(hordeWaterSpeed() * 0.070422538f * 0.6f, 4.0563383f);
}

Country* Disease::GetSuitableApeLabCountry() {
    if (!World::instance)
        return nullptr;
    World& world = *World::instance;
    const auto vehicles = world.GetVehicles();
    bool someLab = false;
    QList<Country*> candidates;
    QList<float> weights;
    for (Country* country : world.countries) {
        LocalDisease* ld = GetLocalDisease(country);
        const bool hasLab = country->apeLabStatus() == EApeLabState::APE_LAB_ACTIVE ||
                            country->apeLabStatus() == EApeLabState::APE_LAB_INACTIVE;
        if (hasLab || country->apeNumDestroyedLabs() > 0)
            someLab = true;
        if (!ld || !(ld->apeTotalAlivePopulation() > 0) || hasLab)
            continue;
        const bool planeOnItsWay = std::any_of(vehicles.begin(), vehicles.end(), [&](const auto& v) {
            return v->destination == country && v->subType == EVehicleSubType::ApeLabPlane;
        });
        if (planeOnItsWay)
            continue;
        const float alive = ld->apeTotalAlivePopulation();
        float w = 1;
        if (alive > 150)
            w = 1 + 3 * std::clamp((alive - 100) / 10000, 0.0f, 1.0f);
        w *= 1 + 3 * std::clamp(ld->apeInfectedPercent(), 0.0f, 1.0f);
        if (country->wealthy())
            w *= 2;
        if (country->poverty())
            w *= 0.5f;
        if (country->apeNumDestroyedLabs() <= 0)
            w *= 4;
        if (difficulty() <= 1 && ld->apeInfectedPercent() > 0.01f)
            w *= 5;
        if (difficulty() <= 0 && country->apeNumDestroyedLabs() > 0)
            w = 0;
        candidates.append(country);
        weights.append(w);
    }
    if (candidates.isEmpty())
        return nullptr;
    Country* n = nexus();
    if (!someLab && n && n->apeLabStatus() != EApeLabState::APE_LAB_ACTIVE &&
        n->apeLabStatus() != EApeLabState::APE_LAB_INACTIVE && n->apeNumDestroyedLabs() == 0)
        return n;
    return WeightedChoice(candidates, weights);
}

Country* Disease::GetSuitableApeColonyCountry() {
    if (!World::instance)
        return nullptr;
    World& world = *World::instance;
    if (Country* n = nexus(); n && n->apeColonyStatus() != EApeColonyState::APE_COLONY_ALIVE && !n->apeHordeMoving() &&
                              n->apeNumDestroyedColonies() == 0) {
        if (LocalDisease* ld = GetLocalDisease(n); ld && ld->apeInfectedPopulation() > 6)
            return n;
    }
    QList<Country*> candidates;
    QList<float> weights;
    for (Country* country : world.countries) {
        LocalDisease* ld = GetLocalDisease(country);
        if (!ld || ld->apeInfectedPopulation() <= 10 || country->apeColonyStatus() == EApeColonyState::APE_COLONY_ALIVE)
            continue;
        const auto leaving = world.GetHordeFromCountry(country);
        if (leaving && leaving->IsApeHorde())
            continue;
        const auto coming = world.GetHordeToCountry(country);
        if (coming && coming->subType == EVehicleSubType::ApeHorde)
            continue;
        const float alive = ld->apeTotalAlivePopulation();
        float w = 1;
        if (alive > 100)
            w = 2 + 2 * std::clamp((alive - 100) / 10000, 0.0f, 1.0f);
        if (country->urban())
            w *= 0.75f;
        candidates.append(country);
        weights.append(w);
    }
    if (candidates.isEmpty())
        return nullptr;
    return WeightedChoice(candidates, weights);
}

Country* Disease::GetSuitableVampireResearchLabCountry() {
    if (!World::instance)
        return nullptr;
    QList<Country*> candidates;
    QList<float> weights;
    for (Country* country : World::instance->countries) {
        if (country->apeLabStatus() != EApeLabState::APE_LAB_NONE || country->fortState() != EFortState::FORT_NONE)
            continue;
        LocalDisease* ld = GetLocalDisease(country);
        if (!ld)
            continue;
        float share = country->healthyPercent();
        if (!shadowDayDone())
            share += ld->infectedPercent();
        if (!(share > 0.00001f))
            continue;
        float w = std::max(2 * country->healthyPercent(), 0.01f) * (1 - country->deadPercent());
        if (shadowDay() || shadowDayDone())
            w *= 1 - country->infectedPercent() + country->deadPercent();
        if (country->diseaseNexus)
            w *= 0.3f;
        if (country->wealthy())
            w *= 2;
        if (country->poverty())
            w *= 0.5f;
        if (ld->HasCastle())
            w *= 0.7f;
        if (country->apeNumDestroyedLabs() <= 0)
            w *= 4;
        if (difficulty() <= 0 && country->infectedPercent() > 0.01f)
            w *= 2;
        if (difficulty() > 1 && ld->HasCastle())
            w *= 0.1f;
        if (difficulty() > 1 && country->infectedPercent() > 0)
            w *= 0.5f;
        if (difficulty() <= 0 && country->apeNumDestroyedLabs() > 0)
            w = 0;
        if (ld->zombiePopulation() > 0)
            w *= 0.5f;
        candidates.append(country);
        weights.append(w);
    }
    if (candidates.isEmpty())
        return nullptr;
    return WeightedChoice(candidates, weights);
}
