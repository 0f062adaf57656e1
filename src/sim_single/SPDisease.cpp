/*
 * Runs the single-player disease: its start values, its turn, its bubble rewards and its score.
 * The turn alternates between library calls that rewrite `diseaseData` in place and steps here
 * that read the results, so the order inside GameUpdate matters. Country lists are rebuilt in the
 * middle of a turn and read by the bubble step of the next one. Pointers and text the library
 * can't hold stay in the object, and their setters mirror a number or flag into the record.
 */
#include "sim_single/SPDisease.h"

#include "model/Country.h"
#include "model/DataImporter.h"
#include "model/InterfaceManager.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/Technology.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "sim_single/SPCountry.h"
#include "sim_single/SPDiseaseExternal.h"
#include "sim_single/SPLayoutCheck.h"
#include "sim_single/SPLocalDisease.h"
#include "sim_single/SPOfficialScenarios.h"

#include <climits>
#include <cmath>

using ModelUtils::FloatRand;
using ModelUtils::IntRand;

// Writes the start values straight into the record; Initialise later hands that same record to the
// library, so these values must be in place first.
SPDisease::SPDisease() {
    SPDiseaseData& d = diseaseData;
    d.cureRequirementBase = 25000000.0f;
    d.cureBaseMultiplier = 1.0f;
    d._symptomCostIncrease = d._abilityCostIncrease = d._transmissionCostIncrease = 1;
    d.geneticDriftMax = 1.0f;
    d.mutationTrigger = 60.0f;
    d.nexusMinInfect = 8.0f;
    d.nexusBonusGene = 5.0f;
    d.globalInfectiousnessTopMultipler = 0.1f;
    d.globalInfectiousnessBottomValue = 1.0f;
    d.globalSeverityTopMultipler = 0.1f;
    d.globalSeverityBottomValue = 1.0f;
    d.globalLethalityTopMultipler = 0.05f;
    d.globalLethalityBottomValue = 0.4f;
    d.cureRequirementBaseMultipler = 1.45f;
    d.infectedPointsPotChange = 5.0f;
    d.daysUntilMinifortPlaneSpawn = INT_MAX;
    d.zdayDead = 0.0000001f;
    d.zombieConversionMod = 0.69f;
    d.labBaseResearch = 25000.0f;
    d.droneThreshold = 350;
    d.zombieDecay = 0.003f;
    d.zombieInfect = 0.001f;
    d.zombieDecayTechMultiplier = 1.0f;
    d.globalZombieDecayMultiplier = 1.0f;
    d.hordeSpeed = 3.5f;
    d.hordeSize = 7.0f;
    d.reanimateSize = 0.035f;
    d.hordeWaterSpeed = 0.25f;
    d._showExtraPopups = 1;
    d.daysToGameWin = INT_MAX;
    d.lethalityDelayTurns = -1;
    d.turnsUntilGameEnd = 100;
    d.apeRescueAbility = 1.0f;
    d.apeStrength = 1.0f;
    d.apeHordeSpeed = 2.0f;
    d.migrationDistanceWaterMod = 1.0f;
    d.migrationDistanceLandMod = 1.0f;
    d.apeMaxLabs = 3;
    d.apeMaxColonies = 2;

    // The running counts and one-shot strike flags start clear because AccumulateForLocalPlayer
    // only ever adds to the counts and ShowNuclearStrikes acts on any flag it finds set.
    accumulatedInfections(0);
    accumulatedCures(0);
    accumulatedZombies(0);
    accumulatedIntelligentApes(0);
    bubblesPopped(0);
    nukeRussia(false);
    nukeChina(false);
    // The vampire group is already 0 in a new record but for these.
    d.vampireConversionPotTrigger = 500000000;
    d.vampireConversionMod = 1.0f;
    d.massHypnosisCost = 500.0f;
    d.vampireHypnosisImpact = 50.0f;
    d.vampireLabLastspawn = 34;
    d.lairDroneAttackDuration = 8.0f;
}

// The flag is derived from `_scenario`, not from `value`, because `value` has already been moved
// from. Setting an empty text turns the flag back to 0.
void SPDisease::scenario(QString value) {
    _scenario = std::move(value);
    diseaseData._isScenario = _scenario.isEmpty() ? 0 : 1;
}

// Keeps the base class's pointer and the record's number in step; writing `nexusCountryNumber`
// alone would leave the two naming different countries. Null becomes -1, the same value a new
// record holds.
void SPDisease::nexus(Country* value) {
    Disease::nexus(value);
    diseaseData.nexusCountryNumber = value != nullptr ? value->countryNumber() : -1;
}

// Follows the same pairing as the nexus setter, with -1 once the country is cleared.
void SPDisease::superCureCountry(Country* value) {
    Disease::superCureCountry(value);
    diseaseData.superCureCountryNumber = value != nullptr ? value->countryNumber() : -1;
}

// The library call comes first, so the draws, the scenario exception and the cheats below adjust
// what it leaves in the record and can't be overwritten by it.
void SPDisease::Initialise() {
    SPDiseaseExternal::DiseaseInitialise(diseaseData);
    shadowDayLength(IntRand(1, 10) + 5);
    vdayLength(IntRand(1, 10) + 15);
    // Difficulty shifts the bonus by half a point a step from -5: difficulty 2 gives -4.
    fortDamageBonus(float(difficulty()) * 0.5f - 5.0f);
    maxVampLabs(difficulty() + IntRand(0, 2) + 10);
    if (scenario() == sp_scenarios::TrojanPlanes()) {
        wormPlaneChance(0);
    }
    // The cheats are tested one by one, not as alternatives, so several can apply to the same
    // game.
    if (HasCheat(ECheatType::UNLIMITED)) {
        evoPoints(evoPoints() + 2000);
    }
    // Added to the multiplier, not assigned, so whatever value the library call left there still
    // counts.
    if (HasCheat(ECheatType::IMMUNE)) {
        diseaseData.researchInefficiencyMultiplier += 1.0f;
    }
    if (HasCheat(ECheatType::SHUFFLE)) {
        DataImporter::ShuffleTech(*this);
    }
    if (HasCheat(ECheatType::LUCKY_DIP)) {
        DataImporter::ApplyLuckyDip(*this);
    }
    TutorialSystem::RegisterInterface(this);
    if (ModelHost::Current().gameType() == GameType::Tutorial) {
        evoPoints(evoPoints() + 15);
    }
}

// Compares the points with those stored on the previous call. Each unchanged turn adds one to the
// count, and at three the count returns to 0 and `evoBoost` rises by one. Nothing here clears the
// count when the points do change, so the three turns need not be consecutive.
void SPDisease::CountEvoStagnation() {
    SPDiseaseData& d = diseaseData;
    if (evoPoints() == d.evoPointsPrevTurn) {
        d.numTurnsWithoutEvoChange += 1;
    }
    // Must follow the comparison; stored earlier, it would make every turn look unchanged.
    d.evoPointsPrevTurn = evoPoints();
    if (d.numTurnsWithoutEvoChange >= 3) {
        d.numTurnsWithoutEvoChange = 0;
        d.evoBoost += 1;
    }
}

// Needs a non-empty `infectedCountries`, which GameUpdate checks before calling. The threshold is
// ten times the cure share plus boost plus 10: a share of 0.5 with boost 0 gives 15, so a roll of
// 14 places a bubble and 15 does not. A larger boost therefore makes bubbles likelier.
void SPDisease::PlaceDnaBubble(int roll, int boost, bool modelDraw) {
    if (!(diseaseData.cureCompletePercent * 10.0f + float(boost + 10) > float(roll))) {
        return;
    }
    const int n = int(infectedCountries.size());
    // The two generators take different upper bounds: IntRand gets the last index, Range gets the
    // count. Drawing before the roll is accepted would use up a random number on turns without a
    // bubble.
    Country* where = infectedCountries[modelDraw ? IntRand(0, n - 1) : int(randomness::Range(0, n))];
    dnaBubbleShowing(true);
    diseaseData.numDNABubbles += 1;
    diseaseData.numDNABubblesWithoutTouch += 1;
    World::instance->AddBonusIcon(std::make_shared<BonusIcon>(this, where, EBonusIconType::DNA));
    // The condition handed over is constantly true, because placing the bubble is itself what
    // module 5A waits for once 4B is complete.
    if (ModelHost::Current().gameType() == GameType::Tutorial && TutorialSystem::IsModuleComplete("4B")) {
        TutorialSystem::CheckModule([] { return true; }, QStringLiteral("5A"), false);
    }
}

// Rebuilds the lists from nothing each turn while the library updates each country. `keepColonies`
// doubles as the vampire switch: it selects the other library entry, leaves the colony list alone
// and keeps `apeHordeStash` out of the zombie total.
void SPDisease::UpdateCountryLists(std::int64_t zombiesBefore, bool keepColonies) {
    World* world = World::instance;
    SPDiseaseData& d = diseaseData;
    const bool vampire = keepColonies;
    infectedCountries.clear();
    apeLabCountries.clear();
    if (!keepColonies) {
        apeColonyCountries.clear();
    }
    for (Country* country : world->countries) {
        auto* spCountry = static_cast<SPCountry*>(country);
        // Both casts are unchecked, so each country must be an SPCountry whose local disease came
        // from CreateLocalDisease, which makes an SPLocalDisease.
        auto* local = static_cast<SPLocalDisease*>(GetLocalDisease(country));
        if (vampire) {
            SPDiseaseExternal::DiseaseCountryUpdate_Vampire(d, spCountry->mData, local->mData);
        } else {
            SPDiseaseExternal::DiseaseCountryUpdate(d, spCountry->mData, local->mData);
        }
        // Tested after the library call, so a country whose figures change in that call is listed
        // by its new state.
        if (local->allInfected() > 0) {
            infectedCountries.append(country);
        }
        if (country->hasApeLab()) {
            apeLabCountries.append(country);
        }
        if (!keepColonies && country->hasApeColony()) {
            apeColonyCountries.append(country);
        }
    }
    const int countryCount = int(world->countries.size());
    d.infectedCountryCount = int(infectedCountries.size());
    d.uninfectedCountryCount = countryCount - d.infectedCountryCount;
    // Lab planes tracked by the world count as labs: 2 lab countries and 1 plane give 3.
    d.apeTotalLabs = int(apeLabCountries.size()) + int(world->TrackedLabPlanes().size());
    d.apeTotalColonies = int(apeColonyCountries.size());
    if (!vampire) {
        d.totalZombie += d.apeHordeStash;
    }
    // Only a real rise resets the count; an equal total counts as a turn without growth. With 100
    // zombies before, 101 gives 0, while 100 or 99 adds one. The stash has to be added above
    // first, or it would be missing from the comparison.
    d.zombieDecreaseTurnCount = d.totalZombie > zombiesBefore ? 0 : d.zombieDecreaseTurnCount + 1;
}

// Works country by country: the local turn, then the government check, then the sum. One country's
// government has thus acted before the next country's disease moves, and splitting this into
// separate loops would change that order.
void SPDisease::RunLocalTurns() {
    World* world = World::instance;
    // Cleared first because the loop only adds to it; otherwise the previous turn's sum would be
    // carried along.
    diseaseData.hiZombifiedPopulation = 0;
    for (Country* country : world->countries) {
        LocalDisease* local = GetLocalDisease(country);
        local->GameUpdate();
        world->CheckGovernmentActions(country);
        diseaseData.hiZombifiedPopulation += local->H2Z() + local->I2Z() + local->D2Z();
    }
}

// Keeps running means without a history: the old mean is weighted by the turns before this one. On
// turn 4, a mean of 10 and 30 new infections give (10 * 3 + 30) / 4 = 15. Negative changes count
// as 0, and turn 0 is skipped because it would divide by zero.
void SPDisease::UpdateAverages() {
    SPDiseaseData& d = diseaseData;
    const double t = d._turnNumber;
    if (t != 0) {
        d.averageInfected = (d.averageInfected * (t - 1) + double(std::max<std::int64_t>(d.infectedThisTurn, 0))) / t;
        d.averageDead = (d.averageDead * (t - 1) + double(std::max<std::int64_t>(d.deadThisTurn, 0))) / t;
    }
}

// Adds this turn's changes to the running counts, only for the disease the local player controls.
void SPDisease::AccumulateForLocalPlayer(bool anyZombies, bool countApes) {
    if (this != ModelHost::Current().localPlayerDisease()) {
        return;
    }
    const SPDiseaseData& d = diseaseData;
    if (d.infectedThisTurn >= 0) {
        accumulatedInfections(accumulatedInfections() + d.infectedThisTurn);
    } else if (cureFlag()) {
        // `infectedThisTurn` is negative here, so subtracting it raises the count: -40 adds 40
        // cures. Without the cure flag a fall in infections is not counted at all.
        accumulatedCures(accumulatedCures() - d.infectedThisTurn);
    }
    if ((anyZombies || diseaseType() == EDiseaseType::GREVIK) && d.zombiesThisTurn >= 1) {
        accumulatedZombies(accumulatedZombies() + d.zombiesThisTurn);
    }
    if (countApes && diseaseType() == EDiseaseType::FENDOR_FLU && d.infectedApesThisTurn >= 1) {
        accumulatedIntelligentApes(accumulatedIntelligentApes() + d.infectedApesThisTurn);
    }
}

// Each flag is cleared even when there is no interface or no view for the country, so a strike
// that could not be shown does not appear on a later turn.
void SPDisease::ShowNuclearStrikes() {
    const bool local = this == ModelHost::Current().localPlayerDisease();
    const auto strike = [local](const QString& view) {
        if (CInterfaceManager* ui = CInterfaceManager::instance()) {
            if (CountryView* country = ui->GetCountryView(view)) {
                // The view keeps no position of its own here: the strike is shown at its origin.
                country->NukeStrikeEffect(Vec3{}, local);
            }
        }
    };
    if (nukeRussia()) {
        strike(QStringLiteral("russia"));
        nukeRussia(false);
    }
    if (nukeChina()) {
        strike(QStringLiteral("china"));
        nukeChina(false);
    }
}

// Apart from the vampire branch, each library call prepares the record for the step after it:
// totals, then countries, then local turns, then the closing figures. Averages and running counts
// come last because they read the finished `ThisTurn` values.
void SPDisease::GameUpdate() {
    if (diseaseType() == EDiseaseType::VAMPIRE) {
        GameUpdate_Vampire();
        return;
    }
    World* world = World::instance;
    SPDiseaseData& d = diseaseData;
    mutatedThisTurn(false);
    d.apeTotalPopulation = world->apeTotalPopulation;
    CountEvoStagnation();

    // When CountEvoStagnation has just reached three, it has already put the count back to 0, so
    // that turn raises the boost but places no bubble; the higher boost helps from the next
    // unchanged turn.
    if (!infectedCountries.isEmpty() && world->DiseaseTurn() > 10 && d.numTurnsWithoutEvoChange >= 1 &&
        !dnaBubbleShowing()) {
        // A parasite below 200 gained points rolls over a wider range, but its boost is not
        // reduced by earlier bubbles. From 200 on it falls through to the ordinary roll below.
        if (diseaseType() == EDiseaseType::PARASITE && d.dnaPointsGained < 200) {
            const int roll = IntRand(1, 150);
            PlaceDnaBubble(roll, d.evoBoost, false);
        } else if (!(diseaseType() == EDiseaseType::TOLVAN && world->DiseaseTurn() - d.wormBubbleLastDay < 26)) {
            // Bubbles already placed lower the chance: boost 5 after 3 bubbles passes 2, which
            // with no cure progress makes a threshold of 12.
            const int roll = IntRand(1, 100);
            PlaceDnaBubble(roll, d.evoBoost - d.numDNABubbles, false);
        }
    }
    if (diseaseType() == EDiseaseType::TOLVAN) {
        CheckTolvanBubble();
    }

    SPDiseaseExternal::DiseaseUpdate(d);

    // Helps a disease that is barely spreading early on. With `nexusMinInfect` at its start value
    // of 8, p is 10, so a draw of 9 infects one more in the nexus and a draw of 10 does nothing.
    if (world->DiseaseTurn() < 40 && d.totalInfected <= 24) {
        const int c = IntRand(0, 100);
        const float p = std::clamp(d.nexusMinInfect + 2.0f, 2.0f, 10.0f);
        if (p > float(c) && nexus() != nullptr) {
            // This type splits the healthy into immune and susceptible when CreateLocalDisease
            // runs, so the new case is taken from the susceptible part.
            const auto source = d.diseaseType == EDiseaseType::FENDOR_FLU ? EPopulationType::HEALTHY_SUSCEPTIBLE
                                                                          : EPopulationType::HEALTHY;
            nexus()->TransferPopulation(1.0, source, this, EPopulationType::INFECTED, 0.0);
        }
    }

    // Copied before the library prepares the totals, since that call works on the same record and
    // UpdateCountryLists needs the earlier figure to judge growth.
    const std::int64_t zombiesBefore = d.totalZombie;
    SPDiseaseExternal::DiseasePrepareTotals(d);
    UpdateCountryLists(zombiesBefore, false);
    SPDiseaseExternal::DiseasePostCountryUpdate(d, int(world->countries.size()), world->totalPopulation);
    RunLocalTurns();
    SPDiseaseExternal::DiseasePostLocalUpdate(d, world->totalPopulation);

    if (diseaseType() == EDiseaseType::FENDOR_FLU) {
        FendorFluUpdate();
    } else if (diseaseType() == EDiseaseType::GREVIK) {
        GrevikUpdate();
    }
    UpdateAverages();
    // With `anyZombies` false, the zombie count grows for GREVIK alone.
    AccumulateForLocalPlayer(false, true);
    ShowNuclearStrikes();
}

// The country receives a plain pointer while AdoptLocalDisease takes ownership. `raw` is taken
// beforehand because `local` is empty after the move.
LocalDisease* SPDisease::CreateLocalDisease(Country* country) {
    auto local = std::make_unique<SPLocalDisease>();
    local->disease = this;
    local->country(country);
    local->mData.diseaseID = id();
    local->mData.countryNumber = country->countryNumber();
    SPLocalDisease* raw = local.get();
    country->AddLocalDisease(raw);
    AdoptLocalDisease(std::move(local));
    if (diseaseType() == EDiseaseType::FENDOR_FLU) {
        auto* spCountry = static_cast<SPCountry*>(country);
        SPCountryData& c = spCountry->mData;
        // The immune part varies by up to a quarter either way: 1000 people at immunity 0.1 and a
        // draw of 1.25 give 125 immune and 875 susceptible. Taking the rest by subtraction keeps
        // the sum exact despite float rounding.
        c.healthyPopulationImmune =
            std::int64_t(populationImmunity() * float(c.originalPopulation) * FloatRand(0.75f, 1.25f));
        c.healthyPopulationSusceptible = c.originalPopulation - c.healthyPopulationImmune;
        raw->mData.apeHealthyPopulation = c.apeOriginalPopulation;
    }
    return raw;
}

namespace {
// Checks for a game first, so the replay state is asked for only when one exists; without a game
// the answer is false.
bool DuringReplay() {
    const ModelHost& host = ModelHost::Current();
    return host.hasGame() && host.isReplayActive();
}

void RecordReplay(const char* kind, Disease* disease, int amount) {
    ModelHost& host = ModelHost::Current();
    if (host.hasGame()) {
        host.AddReplayEventId(QLatin1String(kind), World::instance->DiseaseTurn(), World::instance->eventTurn, disease,
                              amount);
    }
}
} // namespace

// Random awards are drawn only outside a replay, since a fresh draw need not match the amount
// recorded as an event. The bubble counters are updated in both cases.
void SPDisease::OnBonusIconClicked(BonusIcon& bonusIcon) {
    switch (bonusIcon.type) {
    case EBonusIconType::DNA:
        dnaBubbleShowing(false);
        if (!DuringReplay()) {
            int b = IntRand(1, 3);
            if (diseaseType() == EDiseaseType::PARASITE) {
                b *= 2;
            }
            // A positive multiplier can only add a point and a negative one only remove one; the
            // size sets the odds. With 3, draws of 0, 1 and 2 add it. The floor of 1 below keeps a
            // click from paying nothing.
            if (orangeBubbleMult() > 0 && IntRand(0, 7) < orangeBubbleMult()) {
                b += 1;
            } else if (orangeBubbleMult() < 0 && IntRand(0, 7) < -orangeBubbleMult()) {
                b -= 1;
            }
            const int amount = std::max(b, 1);
            evoPoints(evoPoints() + amount);
            dnaPointsGained(dnaPointsGained() + amount);
            RecordReplay("EVO_POINTS", this, amount);
            RecordReplay("DNA_POINTS_GAINED", this, amount);
        }
        // Clearing the boost ends the build-up from unchanged turns, so the next bubble starts
        // again from the lower chance.
        evoBoost(0);
        numDNABubblesWithoutTouch(0);
        break;
    case EBonusIconType::CURE:
        numCureBubblesWithoutTouch(0);
        // Leaves the case early, so a replay skips the achievement as well as the points.
        if (DuringReplay()) {
            break;
        }
        if (blueBubbleBonusDNA()) {
            const int amount = IntRand(2, 5);
            evoPoints(evoPoints() + amount);
            RecordReplay("EVO_POINTS", this, amount);
        }
        World::instance->AddAchievement(static_cast<EAchievement>(53));
        break;
    case EBonusIconType::INFECT:
        if (!DuringReplay()) {
            const float severity = globalSeverity();
            // The reward grows with the natural logarithm of severity. Severity 10 gives about
            // 2.3, so the base lies between 1.9 and 3.3 and rounds to 2 or 3. Severity of 0 or
            // less avoids the logarithm, and values under 1 are lifted by the floor that follows.
            const float base = FloatRand(0.4f, 1.0f) * (severity > 0 ? std::log(severity) : 0.0f) + 1.0f;
            int v = std::max(int(std::nearbyint(base)), 1);
            if (redBubbleMult() > 0 && IntRand(0, 12) < redBubbleMult()) {
                v += 1;
            } else if (redBubbleMult() < 0 && IntRand(0, 11) < -redBubbleMult()) {
                v -= 1;
            }
            const int amount = std::max(v, 1);
            evoPoints(evoPoints() + amount);
            RecordReplay("EVO_POINTS", this, amount);
        }
        numInfectBubblesWithoutTouch(0);
        break;
    case EBonusIconType::DEATH:
        if (!DuringReplay()) {
            const int amount = IntRand(1, 3);
            evoPoints(evoPoints() + amount);
            dnaPointsGained(dnaPointsGained() + amount);
            RecordReplay("EVO_POINTS", this, amount);
            RecordReplay("DNA_POINTS_GAINED", this, amount);
        }
        break;
    case EBonusIconType::TOLVAN:
        wormBubbleHiddenStatus(wormBubbleHiddenStatus() + 2);
        numWormBubblesWithoutTouch(0);
        break;
    case EBonusIconType::APE_COLONY:
        if (bonusIcon.country != nullptr) {
            GetLocalDisease(bonusIcon.country)->ClickApeColonyBubble(bonusIcon);
        }
        break;
    case EBonusIconType::CASTLE:
        if (bonusIcon.country != nullptr && !DuringReplay()) {
            GetLocalDisease(bonusIcon.country)->ClickCastleBubble(bonusIcon);
        }
        numCastleBubblesWithoutTouch(numCastleBubblesWithoutTouch() - 1);
        break;
    default:
        qCInfo(logModel).noquote() << "BONUS ICON CLICKED BUT NO IDEA WHAT TO DO: " + enums::Text(bonusIcon.type);
        break;
    }
}

// Builds a common score x, then picks by outcome: a normal win pays ten times x, a scenario win
// uses its own formula without x, a scenario loss pays 0, and a normal loss pays ten times the
// logarithm of x.
int SPDisease::GetScore(bool won, bool inScenario) {
    const SPDiseaseData& d = diseaseData;
    float md = d.difficulty == 1 ? 4.0f : d.difficulty == 2 ? 8.0f : d.difficulty == 3 ? 12.0f : 1.0f;
    const float c = d.cureRequirements > 0 ? d.globalCureResearch / d.cureRequirements : 0.0f;
    float f = std::clamp(c * 100.0f, 0.0f, 100.0f);
    float g = 1.0f;
    const int type = int(d.diseaseType);
    if (type >= 1 && type <= 6) {
        g = 0.9f;
    } else if (d.diseaseType == EDiseaseType::TOLVAN) {
        g = 1.1f;
    } else if (d.diseaseType == EDiseaseType::GREVIK) {
        g = 1.4f;
        // Cure progress weighs only a fifth for this type. From difficulty 2 up the factor is a
        // flat 10, in place of 8 or 12.
        f = f / 5.0f;
        if (d.difficulty >= 2) {
            md = 10.0f;
        }
    }
    // On the first turns ln gives 0 (or less): the quotient would be infinite.
    const int h = std::max(int(std::floor(std::log(float(std::max(d._turnNumber, 1))))), 1);
    const float base = g * d.globalSeverity * float(d.evoPointsSpent + 2 * d._evoPoints) * md;
    // More cure progress and more turns lower the score. A base of 1000 at 40 percent on turn 100,
    // where h is 4, gives 1000 / (40 * 0.5 * 4) = 12.5. Progress below 1 percent counts as 1 to
    // keep the divisor from vanishing.
    const float q = std::max(base / (std::max(f, 1.0f) * 0.5f * float(h)), 0.0f);
    int x = numbers::SaturatingToInt(std::floor(q + d.globalDeadPercent * 100.0f));
    if (d.diseaseType == EDiseaseType::FENDOR_FLU) {
        const auto P = float(d.apeTotalPopulation);
        // With no apes both shares are 0 and x is scaled by 1.1. Full infection without deaths
        // scales it by about 2.1.
        const float infectedShare = P != 0 ? d.apeTotalInfected / P : 0.0f;
        const float deadShare = P != 0 ? d.apeTotalDead / P : 0.0f;
        x = numbers::SaturatingToInt((infectedShare + 1.1f - 0.5f * deadShare) * float(x));
    }
    if (won && !inScenario) {
        return x * 10;
    }
    if (won) {
        // Speed dominates: with multiplier 1 and no cure progress, turn 200 gives 4/3 * 100000,
        // about 133333; a completed cure brings that down to 100000.
        const float value = World::instance->scenarioScoreMultiplier * ((1.0f - c) / 3.0f + 1.0f) *
                            (10000000.0f / (float(d._turnNumber) * 0.5f));
        return numbers::SaturatingToInt(std::floor(std::max(0.0f, value)));
    }
    if (inScenario) {
        return 0;
    }
    // The argument order matters: a negative x makes the logarithm NaN, and std::max returns its
    // first argument then, so the result is 0. An x of 1000 gives 69.
    return numbers::SaturatingToInt(std::floor(std::max(0.0f, 10.0f * std::log(float(x)))));
}

int SPDisease::GetEvolveCost(const Technology& technology) {
    // Hands the library only the difference between the grid cost and the technology's own cost,
    // not the full price.
    return SPDiseaseExternal::GetGeneticDriftCost(diseaseData, GridExtraCost(technology) - technology.cost);
}

int SPDisease::GetDeEvolveCost(const Technology& technology) {
    return ScaledDeEvolveCost(technology);
}

namespace {
// Every game type that is not multiplayer plays the single-player disease.
[[maybe_unused]] const bool registered = DataImporter::RegisterDiseaseMaker(
    DataImporter::DiseaseVariant::Single, [] { return std::unique_ptr<Disease>(std::make_unique<SPDisease>()); });
} // namespace

bool SPDisease::TestLibrary() {
    return sp_layout_check::Disease(&SPDiseaseExternal::DiseaseTest);
}
