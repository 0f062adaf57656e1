/*
 * Carries out the rules that both two-player games share for one disease: its defaults, evolving
 * and devolving techs, genes, the start country and the steps of a turn. Its numbers live in the
 * record given to Bind, which has to run before any property backed by that record is used. The
 * opponent is reached through Other() and the common world through World::instance; both may be
 * null and are tested before use. The steps feed one another: StepBookkeeping raises the counters
 * that StepDnaBubble weighs, and StepLocalUpdate rebuilds the infected list from which
 * StepDnaBubble and StepNukeTimer choose.
 */
#include "sim_multi/MultiDisease.h"

#include "model/Country.h"
#include "model/Gene.h"
#include "model/InterfaceManager.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/Technology.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "sim_multi/MultiCountry.h"
#include "sim_multi/MultiLocalDisease.h"
#include "sim_multi/MultiWorld.h"

#include <climits>
#include <cmath>

namespace {
MultiWorld* TheWorld() {
    return dynamic_cast<MultiWorld*>(World::instance);
}
int WorldTurn() {
    return World::instance != nullptr ? World::instance->DiseaseTurn() : 0;
}
int WorldEventTurn() {
    return World::instance != nullptr ? World::instance->eventTurn : 0;
}
} // namespace

// The limits come from the variant's rules, but `fields` stays null until Bind, so no property
// backed by the record may be read or set in between.
MultiDisease::MultiDisease(MultiLibrary& library)
    : library(library), unscheduledCounterMax(library.rules.unscheduledCounterMax),
      immuneShockCounterMax(library.rules.immuneShockCounterMax), benignCounterMax(library.rules.benignCounterMax) {}

void MultiDisease::Bind(MultiDiseaseFields& record) {
    // Has to come first, because the property setters further down write through `fields`. The
    // record is not owned here and must live as long as the disease uses it.
    fields = &record;
    MultiDiseaseFields& d = record;
    d.nexusMinInfect = 8;
    d.cureRequirementBase = 25000000;
    d.cureBaseMultiplier = 1;
    d.nexusBonusGene = 5;
    d.globalInfectiousnessTopMultipler = 0.1f;
    d.globalSeverityTopMultipler = 0.1f;
    d.globalInfectiousnessBottomValue = 1;
    d.globalSeverityBottomValue = 1;
    d.globalLethalityTopMultipler = 0.05f;
    d.globalLethalityBottomValue = 0.4f;
    d.cureRequirementBaseMultipler = 1.45f;
    d.zdayDead = 0.0000001f;
    d.zombieConversionMod = 0.69f;
    d.zombieDecay = 0.003f;
    d.zombieInfect = 0.001f;
    d.reanimateSize = 0.035f;
    d.hordeSpeed = 3.5;
    d.hordeSize = 7;
    d.hordeWaterSpeed = 0.25;
    d.zombieDecayTechMultiplier = 1;
    d.globalZombieDecayMultiplier = 1;
    d.infectedPointsPotChange = 5;
    d.mutationTrigger = 60;
    d.geneticDriftMax = 1;
    d._symptomCostIncrease = d._abilityCostIncrease = d._transmissionCostIncrease = d._showExtraPopups = 1;
    d.lethalityDelayTurns = -1;
    d.turnsUntilGameEnd = 100;
    d.daysUntilMinifortPlaneSpawn = INT_MAX;
    d.daysToGameWin = INT_MAX;
    d.apeMaxLabs = 3;
    d.apeMaxColonies = 2;
    d.apeHordeSpeed = 2;
    d.apeRescueAbility = 1;
    d.apeStrength = 1;
    d.labBaseResearch = 25000;
    d.migrationDistanceWaterMod = 1;
    d.migrationDistanceLandMod = 1;
    d.droneThreshold = 350;

    evolveCostMultiplier = 1;
    tARandomMutations = false;
    nexusVisibility(false);
    accumulatedInfections(0);
    accumulatedCures(0);
    accumulatedZombies(0);
    accumulatedIntelligentApes(0);
    bubblesPopped(0);
    nuclearCountryChosen(false);
    nukeArmed(false);
    // At 0 StepNukeTimer does nothing; a negative value makes it draw a countdown.
    nukeTimer(0);
    // A negative tick makes the first StepFungus draw the real wait.
    fungusSporeTick(-1);
    // 999 is also the cap in StepFungus, so a game starts as if the last release were long past.
    turnsSinceFungusSporeReleased(999);
    parasiteCorpseIncomeTurnDNA(0);
    parasiteSeverityIncBuffer(0);
    parasiteTotalSeverityFromOther(0);
    // Gives `preload` an empty list, so that EvolveTech has one to append to.
    preload = QList<std::shared_ptr<Technology>>();
}

void MultiDisease::evoPoints(int value) {
    ModelHost::Current().AddReplayEvent(
        QStringLiteral("LOG_MESSAGE"), WorldTurn(), WorldEventTurn(), this,
        QStringLiteral("%1[%2].data - SET EVO:%3").arg(QLatin1String(library.rules.diseaseClass), name).arg(value));
    StoreEvoPoints(value);
}

void MultiDisease::turnNumber(int value) {
    library.SetTurn(Fields(), value);
}

void MultiDisease::scenario(QString value) {
    _scenario = value;
    Fields()._isScenario = value.isEmpty() ? 0 : 1;
}

void MultiDisease::nexus(Country* value) {
    Disease::nexus(value);
    // The base keeps the pointer, while the record gets the country's number, with -1 for no
    // country.
    Fields().nexusCountryNumber = value != nullptr ? value->countryNumber() : -1;
}

void MultiDisease::superCureCountry(Country* value) {
    Disease::superCureCountry(value);
    Fields().superCureCountryNumber = value != nullptr ? value->countryNumber() : -1;
}

MultiDisease* MultiDisease::Other() const {
    if (World::instance == nullptr) {
        return nullptr;
    }
    // The list holds non-const pointers, hence the cast. A disease that is not in the list has
    // index -1 and so gets the one at index 0. The result is null when the disease found is of
    // another kind, so callers test it.
    const int index = World::instance->diseases.indexOf(const_cast<MultiDisease*>(this)) == 0 ? 1 : 0;
    return dynamic_cast<MultiDisease*>(World::instance->GetDisease(index));
}

LocalDisease* MultiDisease::CreateLocalDisease(Country* c) {
    // Country, number and id are filled in before the object is handed over, so its receivers see
    // a complete local disease. The id is read at this moment, so the disease must already have
    // its own.
    std::unique_ptr<MultiLocalDisease> local = MakeLocalDisease();
    local->disease = this;
    local->country(c);
    local->countryNumber(c->countryNumber());
    local->diseaseID(id());
    // Ownership leaves `local` here; from now on only the returned plain pointer may be used.
    LocalDisease* made = AdoptLocalDisease(std::move(local));
    c->AddLocalDisease(made);
    return made;
}

int MultiDisease::GetEvolveCost(const Technology& tech) {
    // The library is given the difference between the grid's cost and the tech's own cost, not the
    // whole price: 14 against 9 passes 5.
    return library.GetGeneticDriftCost(Fields(), GridExtraCost(tech) - tech.cost);
}

int MultiDisease::GetDeEvolveCost(const Technology& tech) {
    return ScaledDeEvolveCost(tech);
}

void MultiDisease::RecordActiveAbilityUse(EAbilityType type) {
    if (MultiWorld* w = TheWorld()) {
        w->allHistory.append(std::make_shared<AbilityHistory>(type, turnNumber(), int(w->allHistory.size()), this));
    }
    Disease::RecordActiveAbilityUse(type);
}

void MultiDisease::EvolveTech(Technology& tech, bool free) {
    // While the library has no pointer for this record the tech is not applied, only queued in
    // `preload`.
    if (library.GetPointer(&Fields(), false) != nullptr) {
        ApplyEvolveTech(tech, free);
        return;
    }
    // The queue holds shared pointers but the caller passes a reference, so the owning pointer is
    // found by address. A tech that is not in this disease's own list is not queued.
    for (const auto& t : technologies) {
        if (t.get() == &tech) {
            preload->append(t);
        }
    }
}

void MultiDisease::ApplyEvolveTech(Technology& tech, bool free) {
    Disease::ApplyEvolveTech(tech, free);
    NonControlInfectAttack += tech.changeToNonControlInfectAttack;
    ControlInfectDefence += tech.changeToControlInfectDefence;
    NonControlLethalAttack += tech.changeToNonControlLethalAttack;
    ControlLethalDefence += tech.changeToControlLethalDefence;
    corpseIncomeMultiplier(corpseIncomeMultiplier() + tech.changeToCorpseIncomeMultiplier);
    // The same tech also shifts the opponent's limits and cure figures; with no opponent this part
    // is skipped.
    if (MultiDisease* o = Other()) {
        o->globalInfectiousnessMax(o->globalInfectiousnessMax() + tech.changeToOtherInfectiousness);
        o->globalSeverityMax(o->globalSeverityMax() + tech.changeToOtherSeverity);
        o->globalLethalityMax(o->globalLethalityMax() + tech.changeToOtherLethality);
        o->cureBaseMultiplier(o->cureBaseMultiplier() + tech.changeToOtherCureBaseMultiplier);
        o->researchInefficiencyMultiplier(o->researchInefficiencyMultiplier() +
                                          tech.changeToOtherResearchInefficiencyMultiplier);
        if (o->diseaseType() == EDiseaseType::PARASITE) {
            // Queues one severity roll for a parasite opponent; its StepParasiteBuffer makes the
            // roll later.
            o->parasiteSeverityIncBuffer(o->parasiteSeverityIncBuffer() + 1);
        }
    }
    // The flag is set, not added up: a positive change switches it on, a negative one off, and
    // zero leaves it alone.
    if (tech.changeToAllowSpontaneousInfectionFlag > 0) {
        spontaneousInfectionFlag = 1;
    } else if (tech.changeToAllowSpontaneousInfectionFlag < 0) {
        spontaneousInfectionFlag = 0;
    }
    if (MultiDisease* o = Other()) {
        o->DominationFlag += tech.changeToDominationFlag;
        o->NexusSmashedFlag += tech.changeToNexusSmashedFlag;
    }
    if (MultiWorld* w = TheWorld()) {
        // The size before the append becomes the entry's index, so techs and abilities of both
        // diseases share one running sequence.
        w->allHistory.append(
            std::make_shared<TechHistory>(tech.id, true, turnNumber(), int(w->allHistory.size()), this));
    }
}

// After the base's own part, subtracts the tech's amounts from this disease and from the opponent.
void MultiDisease::ApplyDeEvolveTech(Technology& tech, bool free) {
    Disease::ApplyDeEvolveTech(tech, free);
    NonControlInfectAttack -= tech.changeToNonControlInfectAttack;
    ControlInfectDefence -= tech.changeToControlInfectDefence;
    NonControlLethalAttack -= tech.changeToNonControlLethalAttack;
    ControlLethalDefence -= tech.changeToControlLethalDefence;
    corpseIncomeMultiplier(corpseIncomeMultiplier() - tech.changeToCorpseIncomeMultiplier);
    if (MultiDisease* o = Other()) {
        o->globalInfectiousnessMax(o->globalInfectiousnessMax() - tech.changeToOtherInfectiousness);
        o->globalSeverityMax(o->globalSeverityMax() - tech.changeToOtherSeverity);
        o->globalLethalityMax(o->globalLethalityMax() - tech.changeToOtherLethality);
        o->cureBaseMultiplier(o->cureBaseMultiplier() - tech.changeToOtherCureBaseMultiplier);
        o->researchInefficiencyMultiplier(o->researchInefficiencyMultiplier() -
                                          tech.changeToOtherResearchInefficiencyMultiplier);
        o->DominationFlag -= tech.changeToDominationFlag;
    }
    if (tech.changeToAllowSpontaneousInfectionFlag > 0) {
        spontaneousInfectionFlag = 0;
    } else if (tech.changeToAllowSpontaneousInfectionFlag < 0) {
        spontaneousInfectionFlag = 1;
    }
    if (MultiWorld* w = TheWorld()) {
        w->allHistory.append(
            std::make_shared<TechHistory>(tech.id, false, turnNumber(), int(w->allHistory.size()), this));
    }
}

// Each call adds the bonuses again, so they stack if a start country is set twice. Null clears the
// nexus and leaves the other numbers alone.
void MultiDisease::SetNexus(Country* c) {
    nexus(c);
    if (c == nullptr) {
        return;
    }
    c->diseaseNexus = this;
    // Hot is tested first, so a country marked both hot and cold counts as hot. One that is
    // neither raises infectiousness instead.
    if (c->hot()) {
        hot(hot() + 0.5f);
        cold(cold() - 0.5f);
    } else if (c->cold()) {
        hot(hot() - 0.3f);
        cold(cold() + 0.5f);
    } else {
        globalInfectiousnessMax(globalInfectiousnessMax() + 2.0f);
    }
    // Urban and rural are tested apart, so a country with both marks gets both changes: urban 0.8
    // - 0.8 = 0, rural -0.5 + 0.8 = 0.3.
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
    evoPoints(evoPoints() + c->startCountryEvoBonus());
}

void MultiDisease::ApplyGene(std::shared_ptr<Gene> gene) {
    if (gene == nullptr) {
        return;
    }
    nexusYouSmashDnaModifier += gene->nexusYouSmashDnaModifier;
    nexusOpponentSmashDnaModifier += gene->nexusOpponentSmashDnaModifier;
    nexusBubbleDnaModifier += gene->nexusBubbleDnaModifier;
    nexusBonusTimeModifier += gene->nexusBonusTimeModifier;
    // A gene can switch this on but not off, so the order of the genes does not matter.
    if (gene->tARandomMutations) {
        tARandomMutations = true;
    }
    // Cost factors multiply where the modifiers above add: two genes of 0.9 give 0.81.
    evolveCostMultiplier *= gene->evolveCostMultiplier;
    if (gene->nexusVisibility && library.rules.genesRevealNexus) {
        nexusVisibility(true);
    }
    NonControlLethalAttack += gene->bonusNonControlLethalAttack;
    NonControlInfectAttack += gene->bonusNonControlInfectAttack;
    Disease::ApplyGene(gene);
}

void MultiDisease::StepBookkeeping() {
    mutatedThisTurn(false);
    if (World::instance != nullptr) {
        Fields().apeTotalPopulation = World::instance->apeTotalPopulation;
    }
    // Must be compared before the previous value is overwritten below. StepDnaBubble offers
    // nothing while this counter is 0.
    if (evoPointsPrevTurn() == evoPoints()) {
        numTurnsWithoutEvoChange(numTurnsWithoutEvoChange() + 1);
    }
    evoPointsPrevTurn(evoPoints());
    // Happens on world turns 0, 3, 6 and so on; each point raises the bubble chance by one in a
    // hundred.
    if (WorldTurn() % 3 == 0) {
        evoBoost(evoBoost() + 1);
    }
}

void MultiDisease::StepRegularIncome(bool condition) {
    const int turn = WorldTurn();
    if (condition && turn >= regularIncomeTarget) {
        // The next target counts from the old target, not from the current turn: a target of 20
        // met on turn 22 with a roll of 7 becomes 27.
        regularIncomeTarget += randomness::Range(7, 15);
        // Turn 0 only moves the target and pays nothing.
        if (turn > 0) {
            // Goes round the logging setter, so this point adds no SET EVO line to the replay.
            StoreEvoPoints(evoPoints() + 1);
        }
    }
}

void MultiDisease::StepParasiteBuffer() {
    // Makes one roll of 0 to 2 for each queued tech, so three techs add between 0 and 6 severity.
    // The part that came from the opponent is also totalled separately.
    while (parasiteSeverityIncBuffer() > 0) {
        const int r = randomness::Range(0, 3);
        globalSeverityMax(globalSeverityMax() + float(r));
        parasiteTotalSeverityFromOther(parasiteTotalSeverityFromOther() + r);
        parasiteSeverityIncBuffer(parasiteSeverityIncBuffer() - 1);
    }
}

void MultiDisease::StepDnaBubble(bool allowed) {
    const int turn = WorldTurn();
    if (!allowed || infectedCountries.isEmpty() || turn <= 10 || numTurnsWithoutEvoChange() <= 0 ||
        dnaBubbleShowing() || (diseaseType() == EDiseaseType::TOLVAN && turn - wormBubbleLastDay() <= 25)) {
        return;
    }
    const int r = randomness::Range(1, 101);
    // With a cure at 0.5, a boost of 20 and 3 bubbles so far, the left side is 5 + 27 = 32, which
    // beats rolls 1 to 31 of 100. Each bubble offered lowers the next chance by one.
    if (double(cureCompletePercent()) * 10.0 + double(evoBoost() - numDNABubbles() + 10) > double(r)) {
        numDNABubbles(numDNABubbles() + 1);
        numDNABubblesWithoutTouch(numDNABubblesWithoutTouch() + 1);
        dnaBubbleShowing(true);
        // The list cannot be empty here, as that was ruled out above, so the range holds at least
        // index 0.
        Country* c = infectedCountries[randomness::Range(0, int(infectedCountries.size()))];
        if (World::instance != nullptr) {
            World::instance->AddBonusIcon(std::make_shared<BonusIcon>(this, c, EBonusIconType::DNA));
        }
    }
}

void MultiDisease::StepBioWeapon(float lethalityGain) {
    // The upper bound is not drawn, so the gain comes one call in 12. Other disease types make no
    // draw at all, because the type is tested first.
    if (diseaseType() == EDiseaseType::BIO_WEAPON && randomness::Range(0, 12) == 0) {
        globalLethalityMax(globalLethalityMax() + lethalityGain);
        NonControlInfectAttack += 0.11f;
        NonControlLethalAttack += 0.065f;
    }
}

void MultiDisease::StepResearchFocusTable() {
    const float p = researchFocusPriority();
    // Covers what fails every test below, which is -50 and less. The bounds are strict: exactly 50
    // gives 0.45 and exactly -10 gives -0.2.
    float mod = -0.99f;
    if (p > 50) {
        mod = 0.99f;
    } else if (p > 20) {
        mod = 0.45f;
    } else if (p > 10) {
        mod = 0.2f;
    } else if (p > -10) {
        mod = 0;
    } else if (p > -20) {
        mod = -0.2f;
    } else if (p > -50) {
        mod = -0.45f;
    }
    researchFocusMod(mod);
}

void MultiDisease::StepLocalUpdate() {
    // Cleared before the world test, so without a world the list is empty while the two counts
    // keep their old values.
    infectedCountries.clear();
    if (World::instance == nullptr) {
        return;
    }
    for (Country* c : World::instance->countries) {
        LocalDisease* ld = GetLocalDisease(c);
        // The update runs before the test, so the list shows the infections as they stand after
        // it. It keeps the world's country order, which decides the pick in StepNukeTimer.
        ld->GameUpdate();
        if (ld->_controlledInfected() + ld->uncontrolledInfected() >= 1) {
            infectedCountries.append(c);
        }
    }
    infectedCountryCount(int(infectedCountries.size()));
    uninfectedCountryCount(int(World::instance->countries.size()) - int(infectedCountries.size()));
}

std::int64_t MultiDisease::InfectedPop() const {
    std::int64_t sum = 0;
    if (World::instance != nullptr) {
        for (Country* c : World::instance->countries) {
            for (LocalDisease* ld : c->localDiseases) {
                sum += ld->_controlledInfected();
            }
        }
    }
    return sum;
}

void MultiDisease::StepFungus() {
    if (diseaseType() != EDiseaseType::FUNGUS || World::instance == nullptr) {
        return;
    }
    turnsSinceFungusSporeReleased(std::min(turnsSinceFungusSporeReleased() + 1, 999));
    // A negative tick is drawn as 15 to 35 and counts down in the same call. The release comes on
    // the call that finds 0, so a draw of 15 releases on the 16th call if the infection stays
    // above the threshold.
    if (fungusSporeTick() < 0) {
        fungusSporeTick(randomness::Range(15, 36));
    }
    if (fungusSporeTick() == 0) {
        QList<Country*> clean;
        for (Country* c : World::instance->countries) {
            LocalDisease* ld = GetLocalDisease(c);
            if (ld->_controlledInfected() + ld->uncontrolledInfected() <= 0) {
                clean.append(c);
            }
        }
        if (clean.isEmpty()) {
            // With no clean country left, a very long wait replaces the search on each call.
            fungusSporeTick(9999);
            return;
        }
        // The cast is unchecked, so the world's countries must all be MultiCountry objects.
        auto* target = static_cast<MultiCountry*>(clean[randomness::Range(0, int(clean.size()))]);
        target->TransferInfected(randomness::Range(50, 2001), this);
        // The wave is display only; the infection has already happened, with or without an
        // interface.
        if (CInterfaceManager* ui = CInterfaceManager::instance()) {
            if (CountryView* view = ui->GetCountryView(target->id())) {
                view->AddSpreadWave(view->GetRandomPositionInsideCountry(), id());
            }
        }
        fungusSporeTick(randomness::Range(15, 36));
        turnsSinceFungusSporeReleased(0);
    } else if (globalInfectedPercent() > 0.00005f) {
        fungusSporeTick(fungusSporeTick() - 1);
    }
}

void MultiDisease::StepAttackAndDefence() {
    MultiDisease* o = Other();
    const float otherInfectDefence = o != nullptr ? o->ControlInfectDefence : 0.0f;
    const float otherLethalDefence = o != nullptr ? o->ControlLethalDefence : 0.0f;
    relativeInfection = NonControlInfectAttack - otherInfectDefence;
    relativeLethality = NonControlLethalAttack - otherLethalDefence;
    // Winning against the opponent's defence doubles the attack. Attack 0.5, defence 0.2 and
    // modifier 1 give 1.0 - 0.2 + 1 = 1.8, while defence 0.6 gives 0.5 - 0.6 + 1 = 0.9. The clamp
    // keeps the result above zero.
    controlInfection = std::clamp(NonControlInfectAttack * (relativeInfection > 0 ? 2.0f : 1.0f) - otherInfectDefence +
                                      NonControlInfectMod,
                                  0.01f, 10.0f);
    controlLethality = std::clamp(NonControlLethalMod + NonControlLethalAttack * (relativeLethality > 0 ? 2.0f : 1.0f) -
                                      otherLethalDefence,
                                  0.01f, 10.0f);
}

void MultiDisease::StepRunningAverages() {
    // Turn 0 is not averaged, so that the averages never become NaN.
    const int t = turnNumber();
    if (t < 1) {
        return;
    }
    MultiDiseaseFields& d = Fields();
    // The old mean is weighted by the turns before this one: a mean of 10 on turn 4 with 30 new
    // infections becomes (10 * 3 + 30) / 4 = 15. A negative change counts as 0.
    d.averageInfected =
        (d.averageInfected * double(t - 1) + double(d.infectedThisTurn > 0 ? d.infectedThisTurn : 0)) / double(t);
    d.averageDead = (d.averageDead * double(t - 1) + double(d.deadThisTurn > 0 ? d.deadThisTurn : 0)) / double(t);
}

void MultiDisease::StepLocalPlayerStatistics() {
    if (ModelHost::Current().localPlayerDisease() != this) {
        return;
    }
    if (infectedThisTurn() >= 0) {
        accumulatedInfections(accumulatedInfections() + float(infectedThisTurn()));
    } else if (cureFlag()) {
        accumulatedCures(accumulatedCures() + float(-infectedThisTurn()));
    }
    if (zombiesThisTurn() > 0 && diseaseType() == EDiseaseType::GREVIK) {
        accumulatedZombies(accumulatedZombies() + float(zombiesThisTurn()));
    }
    if (infectedApesThisTurn() > 0 && diseaseType() == EDiseaseType::FENDOR_FLU) {
        accumulatedIntelligentApes(accumulatedIntelligentApes() + float(infectedApesThisTurn()));
    }
}

void MultiDisease::StepNukeTimer(int baseTurns) {
    if (nukeTimer() < 0) {
        // The countdown starts on the next call; with baseTurns 10 it is 15 to 19 turns.
        nukeTimer(baseTurns + randomness::Range(5, 10));
        return;
    }
    if (nukeTimer() <= 0) {
        return;
    }
    nukeTimer(nukeTimer() - 1);
    // The missile is offered on the one call that reaches 0, and only if it is armed by then.
    if (nukeTimer() != 0 || !nukeArmed()) {
        return;
    }
    // The first nuclear country in the infected list wins. If there is none, a country chosen
    // earlier stays.
    for (Country* c : infectedCountries) {
        if (c->isNuclear()) {
            nuclearCountry(c);
            break;
        }
    }
    // No nuclear country yet means no missile to offer.
    if (nuclearCountry() != nullptr && World::instance != nullptr) {
        auto icon = std::make_shared<BonusIcon>(this, nuclearCountry(), EBonusIconType::NUKE);
        icon->disableAutoHide = true;
        World::instance->AddBonusIcon(icon);
    }
}
