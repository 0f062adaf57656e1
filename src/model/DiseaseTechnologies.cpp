/*
 * Decides which technologies a disease may evolve or give up, charges evolution points for it and
 * carries the resulting changes into the disease's properties. Evolving and de-evolving follow one
 * path: take the cost, spend the points, adjust the grid's price, run ApplyTechChanges in the
 * right direction, then update techEvolved and history. The random pickers filter the technologies
 * by the same rules and enter that path through the virtual EvolveTech and DeEvolveTech, free of
 * charge. Genes and the nexus country write to many of the same properties, but by plain addition
 * with no way back, so each call counts.
 */
#include "model/Country.h"
#include "model/Disease.h"
#include "model/Gene.h"
#include "model/LocalDisease.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/Technology.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

// A disease's technologies and genes: what it may evolve, what evolving and de-evolving cost and change.

namespace {
// Blank ids are skipped, so an empty list and a list of blanks both give false. CanEvolve relies
// on this when it asks whether a list holds an evolved or a missing technology.
bool ContainsNonEmpty(const QStringList& list, const std::function<bool(const QString&)>& test) {
    for (const auto& id : list)
        if (!id.isEmpty() && test(id))
            return true;
    return false;
}
} // namespace

// The base lets every technology mutate. The EvolveRandomTech overloads ask this in addition to
// CanEvolve, which does not consult it, so an override narrows random picks without touching the
// rules for a chosen technology.
bool Disease::CanMutate(const QString&) {
    return true;
}

// The random pickers call this virtual entry point, so an override sees their picks too; the work
// itself sits in ApplyEvolveTech, which an override can call.
void Disease::EvolveTech(Technology& tech, bool free) {
    ApplyEvolveTech(tech, free);
}

void Disease::DeEvolveTech(Technology& tech, bool free) {
    ApplyDeEvolveTech(tech, free);
}

void Disease::ApplyEvolveTech(Technology& tech, bool free) {
    // The cost is fixed before anything changes, so neither the grid's price rise nor the
    // technology's own changes can affect this charge.
    const int cost = GetEvolveCost(tech);
    const int turn = World::instance ? World::instance->DiseaseTurn() : 0;
    qCInfo(logModel).noquote() << QStringLiteral("[%1]Disease.EvolveTech[%2] - free:%3, cost:%4")
                                      .arg(numbers::FormatInt(turn), tech.id, free ? "True" : "False",
                                           numbers::FormatInt(cost));
    // Called for free evolutions as well: the balance then stays put, but evoPointsSpent still
    // grows by the cost.
    SpendEvoPoints(cost, free);
    if (!free) {
        // The price rise is a whole number, so a multiplier of 1.2 adds 1 to the extra cost of the
        // technology's own grid. Free evolutions leave prices alone, and so does a grid whose
        // increase flag is off, which is what a gene can bring about.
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
    // The size is read before the append takes place, so the first entry gets 0 and the next one
    // 1.
    history.append(std::make_shared<TechHistory>(tech.id, true, turnNumber(), int(history.size()), this));
}

// A negative cost is a refund: with -2, SpendEvoPoints raises the balance by 2 and lowers
// evoPointsSpent by 2.
void Disease::ApplyDeEvolveTech(Technology& tech, bool free) {
    const int cost = GetDeEvolveCost(tech);
    // A free de-evolution skips SpendEvoPoints altogether, so unlike a free evolution it leaves
    // evoPointsSpent unchanged. The grid's de-evolve cost also rises only on the paid path, after
    // this cost was taken.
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

// One list of changes serves both directions: evolve applies each of them and de-evolve takes it
// back through the helpers below. A new technology field needs a single line here, with the helper
// that fits its property.
void Disease::ApplyTechChanges(const Technology& t, bool evolve) {
    // Single precision throughout, as the game computes it.
    const auto add = [evolve](float value, float change) { return evolve ? value + change : value - change; };
    // The change is relative: 0.25 turns 8 into 10 on evolving, and dividing by 1.25 gives 8
    // again. Subtracting the same share would give 7.5.
    const auto mul = [evolve](float value, float change) {
        const float factor = 1.0f + change;
        if (evolve)
            return value * factor;
        return factor == 0.0f ? value : value / factor; // a factor of 0 was a multiplication by 0: nothing to undo
    };
    // The change loses its fraction before it is added, so the same whole number is taken back
    // later: 5 with a change of 1.7 becomes 6, then 5 again.
    const auto addTrunc = [evolve](int value, float change) {
        const int whole = ModelUtils::TruncToInt(change);
        return evolve ? value + whole : value - whole;
    };
    // Here the sum is truncated, not the change. With 5 and a change of -0.5 this gives 4, where
    // addTrunc gives 5; for whole changes of ordinary size the two agree.
    const auto sumTrunc = [evolve](int value, float change) {
        return ModelUtils::TruncToInt(evolve ? float(value) + change : float(value) - change);
    };
    // A change within 0.0001 of zero means the technology has no say, and the current value stays.
    // Otherwise the sign decides: 1 sets the flag on evolving and clears it on de-evolving, -1
    // does the reverse. The earlier value is not remembered.
    const auto flag = [evolve](float change, bool current) {
        if (change >= -0.0001f && change <= 0.0001f)
            return current;
        return evolve ? change > 0.0001f : !(change > 0.0001f);
    };
// Reads the property through its getter and writes it through the setter of the same name; the
// first argument is the disease's property, the second the technology's field.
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
    // In a coop game this change is skipped as long as the disease has infected nobody; other
    // games take it at once.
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
    // Unlike the flag helper, this reacts to positive changes alone: a negative one leaves zday as
    // it is.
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
    // The counter goes up on evolving and de-evolving alike, as in RecalculatePaths, while the
    // flag below is added and later taken back.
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

// Links disease and country in both directions. A null country clears the disease's side and ends
// there, with no bonus. The bonuses are added on every call and are not withdrawn when the nexus
// moves.
void Disease::SetNexus(Country* country) {
    nexus(country);
    if (!country)
        return;
    country->diseaseNexus = this;
    if (diseaseType() != EDiseaseType::VAMPIRE) {
        // Hot is tested first, so a country marked both hot and cold counts as hot. The two cases
        // are not mirror images: a cold country takes 0.3 from hot, a hot one takes 0.5 from cold.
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
    // This stands outside the type check, so vampire diseases receive the country's points too.
    evoPoints(evoPoints() + country->startCountryEvoBonus());
}

// A null gene is ignored. Numbers add up over several genes, while switches move one way: a gene
// without a given switch leaves the setting that an earlier gene made.
void Disease::ApplyGene(std::shared_ptr<Gene> gene) {
    if (!gene)
        return;
    // The reference stays valid to the end because the pointer is moved into genes only after the
    // last read.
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
    // Subtracted, so a positive devolveDnaAdd makes de-evolving cheaper in all three grids: a cost
    // of 2 with 1 becomes 1, and a result below zero is a refund.
    symptomDevolveCost(symptomDevolveCost() - g.devolveDnaAdd);
    abilityDevolveCost(abilityDevolveCost() - g.devolveDnaAdd);
    transmissionDevolveCost(transmissionDevolveCost() - g.devolveDnaAdd);
    if (g.closedBordersSpreadEnhance)
        closedBordersSpreadEnhance(true);
    if (g.nexusBonus)
        nexusBonus(true);
    if (g.blueBubbleBonusDna)
        blueBubbleBonusDNA(true);
    // These three work opposite to how they read: a set field turns the grid's price increase off,
    // and ApplyEvolveTech then stops raising its extra cost.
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
    // With the increments at zero, paid de-evolutions no longer raise the de-evolve costs; the
    // costs reached so far remain.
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
// Works only where the gene's field and the disease's property share one name.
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

bool Disease::IsTechEvolved(const Technology& tech) const {
    return IsTechEvolved(tech.id);
}

// Null entries are skipped and the first match wins. The result is null for an unknown id;
// otherwise it points to an object that technologies holds, so the caller must not delete it.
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
    // Scaling uses the absolute value, so the result is never negative: -3 with a multiplier of
    // 0.5 gives 1.5, rounded down to 1. A multiplier of zero or less leaves the grid's cost and
    // its sign as they are.
    if (tech.devolveCostMultipler > 0) {
        a = numbers::SaturatingToInt(std::floor(tech.devolveCostMultipler * float(std::abs(a))));
    }
    // Caps the refund: a grid cost of -5 for a technology that costs 3 to evolve becomes -3, so
    // giving it up and evolving it again cannot earn points.
    return std::max(a, -GetEvolveCost(tech));
}

// A multiplier of -1 or lower bars de-evolving just as cantDevolve does. Values above -1 up to 0
// allow it at the unscaled cost.
bool Disease::CanDeEvolve(const Technology& tech) const {
    return !tech.cantDevolve && tech.devolveCostMultipler > -1;
}

// Looks at the links between technologies only. Whether this one is already evolved, or
// affordable, is for the caller to check, as the random pickers do for the former.
bool Disease::CanEvolve(const Technology& tech) const {
    const auto evolved = [this](const QString& id) { return IsTechEvolved(id); };
    const auto notEvolved = [this](const QString& id) { return !IsTechEvolved(id); };
    // Blocks once every listed technology is evolved: with A and B listed, A alone still passes, A
    // and B together refuse.
    if (!tech.notTechAND.isEmpty() && !ContainsNonEmpty(tech.notTechAND, notEvolved))
        return false;
    if (ContainsNonEmpty(tech.notTechOR, evolved))
        return false;
    if (ContainsNonEmpty(tech.requiredTechAND, notEvolved))
        return false;
    // Must come last, as it settles the answer: one evolved entry is enough, and a list of nothing
    // but blanks refuses.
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
    // The index range below would run from 0 to -1 without this exit.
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
        // One draw picks the grid: symptom half the time, ability and transmission a quarter each.
        // So 0.6 gives symptom, 0.3 ability and 0.25 transmission. If that grid has no candidate
        // the method returns null and does not draw again.
        wanted = r > 0.5f ? ETechType::symptom : (r > 0.25f ? ETechType::ability : ETechType::transmission);
    }
    // A null or empty list means no restriction here, whereas SelectRandomTech returns null for
    // it.
    const bool restricted = list && !list->isEmpty();
    QList<Technology*> candidates;
    for (const auto& tech : technologies) {
        if (!tech || IsTechEvolved(tech->id) || !CanEvolve(*tech))
            continue;
        if (restricted && !list->contains(tech->id))
            continue;
        if (!CanMutate(tech->id))
            continue;
        // A drawn grid replaces the per-grid permissions. Without a draw, symptoms may mutate
        // freely, transmissions and abilities need the switches that genes can turn on, and other
        // grids are left out.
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

// The pick is free, so it brings neither charge nor refund and leaves the de-evolve costs
// unchanged, but it is still written to the history.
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

// Picks without evolving anything, and does not look at whether the technology is evolved or may
// be. An id that matches no technology gives null.
Technology* Disease::SelectRandomTech(const QStringList* list) const {
    if (!list || list->isEmpty())
        return nullptr;
    return GetTechnology(list->at(ModelUtils::IntRand(0, int(list->size()) - 1)));
}

// With 10 points, a cost of 4 leaves 6 when paid and 10 when free; evoPointsSpent rises by 4
// either way. The balance is not checked here and can go below zero.
void Disease::SpendEvoPoints(int cost, bool isFree) {
    if (!isFree)
        evoPoints(evoPoints() - cost);
    evoPointsSpent(evoPointsSpent() + cost);
}
