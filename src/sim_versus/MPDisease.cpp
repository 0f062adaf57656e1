/*
 * Runs a versus disease: its turn, the points its bubbles pay and its final score. The numbers
 * live in one record, `mData`, which the native versus library updates in place between the shared
 * steps of MultiDisease. Points are added through `evoPoints`, directly during the turn and
 * through Gain when a bubble is clicked. Rewards are worked out on the deciding peer alone, and
 * Gain passes them on through ModelHost, so that two peers do not draw different amounts for the
 * same bubble.
 */
#include "sim_versus/MPDisease.h"

#include "model/Country.h"
#include "model/DataImporter.h"
#include "model/InterfaceManager.h"
#include "model/ModelHost.h"
#include "model/ModelUtils.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "sim_multi/MultiLayoutCheck.h"
#include "sim_versus/MPLocalDisease.h"
#include "sim_versus/VersusLibrary.h"

#include <cmath>

namespace {
// Versus games play the versus disease.
[[maybe_unused]] const bool registered = DataImporter::RegisterDiseaseMaker(
    DataImporter::DiseaseVariant::Versus, [] { return std::unique_ptr<Disease>(std::make_unique<MPDisease>()); });
QString Int(long long v) {
    return numbers::FormatInt(v);
}
int WorldTurn() {
    return World::instance != nullptr ? World::instance->DiseaseTurn() : 0;
}
int WorldEventTurn() {
    return World::instance != nullptr ? World::instance->eventTurn : 0;
}
void Replay(const QString& text) {
    ModelHost::Current().AddReplayEvent(QStringLiteral("LOG_MESSAGE"), WorldTurn(), WorldEventTurn(), nullptr, text);
}
/// The peer whose draws count: not replaying, and playing the computer or serving the game.
bool IsDecidingPeer() {
    const ModelHost& host = ModelHost::Current();
    return host.hasGame() && !host.isReplayActive() && (host.isAIGame() || host.isServer());
}
// The entry is static and so is set up once. Nothing is called when the library gives no address
// for the record.
void PostLocalUpdate(MultiDiseaseFields& d, std::int64_t totalPop, std::int64_t infectedPop) {
    static NativeEntry<void(MultiDiseaseFields*, std::int64_t, std::int64_t)> entry(VersusLibrary().library,
                                                                                    "DiseasePostLocalUpdate");
    if (MultiDiseaseFields* address = VersusLibrary().GetPointer(&d, false)) {
        entry(address, totalPop, infectedPop);
    }
}
} // namespace

// The value is written through the library, not straight to `_evoPoints`, and each write first
// leaves a line in the replay.
void MPDiseaseData::evoPoints(int value) {
    Replay(QStringLiteral("----MPDisease[%1].ext SET EVO:%2").arg(id).arg(value));
    VersusLibrary().SetEvoPoints(*this, value);
}

void MPDiseaseData::turnNumber(int value) {
    VersusLibrary().SetTurn(*this, value);
}

MPDisease::MPDisease() : MultiDisease(VersusLibrary()) {
    Bind(mData);
}

std::unique_ptr<MultiLocalDisease> MPDisease::MakeLocalDisease() {
    return std::make_unique<MPLocalDisease>();
}

void MPDisease::Initialise() {
    library.DiseaseInitialise(mData);
    transmissionDevolveCostIncrease(2);
    symptomDevolveCostIncrease(2);
    abilityDevolveCostIncrease(2);
    // Cheat flags are reported but do not stop the disease from being set up.
    if (cheatFlags() != 0) {
        qCCritical(logModel).noquote() << "Attempted to create MP disease with cheat flags: " + Int(cheatFlags()) +
                                              " - not supported";
    }
}

// The order of the steps matters: the library's update, the local update and the later steps each
// work on what the ones before left in the record. The opponent may be null, and then its share
// counts as zero and it is paid nothing.
void MPDisease::GameUpdate() {
    MultiDisease* o = Other();
    StepBookkeeping();
    StepRegularIncome(true);
    StepParasiteBuffer();
    StepDnaBubble(true);
    StepBioWeapon(0.7f);
    // Read before the library runs, so that a cure finished in this turn can be told from an older
    // one. The opponent's 10 points are therefore paid once, on the turn the flag goes up.
    const bool wasCured = cureFlag();
    const std::int64_t totalPop = World::instance != nullptr ? World::instance->totalPopulation : 0;
    library.DiseaseUpdate(mData, totalPop);
    const float theirs = o != nullptr ? o->globalPriority() + o->globalDeadPriority() : 0.0f;
    // Positive when this disease has the higher priority: 3 + 1 against 1 + 1 gives 2. It is set
    // before StepResearchFocusTable runs.
    researchFocusPriority((globalPriority() + globalDeadPriority()) - theirs);
    StepResearchFocusTable();
    StepLocalUpdate();
    // Taken after the local update but before StepFungus, so PostLocalUpdate gets the count
    // without any change the fungus step makes.
    const std::int64_t infectedPop = InfectedPop();
    StepFungus();
    PostLocalUpdate(mData, totalPop, infectedPop);
    if (!wasCured && cureFlag() && o != nullptr) {
        o->evoPoints(o->evoPoints() + 10);
    }
    StepAttackAndDefence();
    StepRunningAverages();
    StepLocalPlayerStatistics();
    StepNukeTimer(immuneShockCounterMax);
    if (diseaseType() == EDiseaseType::PARASITE && o != nullptr) {
        // A parasite earns 45% of the opponent's corpse income, and the accumulator carries the
        // fractions over. With an income of 2 it gains 0.9 a turn: after two turns it holds 1.8,
        // pays 1 and keeps 0.8. The test is `> 1`, so a sum of exactly 1 waits for the next turn.
        parasiteCorpseIncomeTurnDNA(float(o->Fields().corpseIncomeTurnDNA) * 0.45f);
        parasiteCorpseIncomeTurnDNAAcc += parasiteCorpseIncomeTurnDNA();
        if (parasiteCorpseIncomeTurnDNAAcc > 1) {
            const int whole = int(parasiteCorpseIncomeTurnDNAAcc);
            evoPoints(evoPoints() + whole);
            parasiteCorpseIncomeTurnDNAAcc -= float(whole);
        }
    }
}

// An ordinary win pays ten times the base score `x`, and an ordinary loss ten times its logarithm.
// A scenario win leaves `x` aside and goes by speed and cure progress; a scenario loss pays 0.
int MPDisease::GetScore(bool won, bool scenario) {
    const MPDiseaseData& d = mData;
    const int factor = d.difficulty == 1 ? 4 : d.difficulty == 2 ? 8 : d.difficulty == 3 ? 12 : 1;
    // `c` is the cure's progress as a fraction, 0 when there is no requirement to divide by. Only
    // `p`, the percentage, is held between 0 and 100.
    const double c = d.cureRequirements > 0 ? d.globalCureResearch / d.cureRequirements : 0.0;
    const double p = std::clamp(100.0 * c, 0.0, 100.0);
    // The turn terms are at least 1, so that a game ending in its first turns divides by nothing.
    const int turn = std::max(d._turnNumber, 1);
    // The natural logarithm rounded down, so long games are marked down slowly: turns 1 to 7 give
    // 1 and turn 100 gives 4.
    const int L = std::max(ModelUtils::FloorToInt(std::log(float(turn))), 1);
    // Cure progress below 1% counts as 1%, which keeps the divisor above zero.
    const double raw =
        d.globalSeverity * double(d.evoPointsSpent + 2 * d._evoPoints) * factor / (std::max(p, 1.0) * 0.5 * L);
    const int x = ModelUtils::FloorToInt(std::max(raw, 0.0) + d.globalDeadPercent * 100);
    if (won && !scenario) {
        return x * 10;
    }
    if (won) {
        // Winning on turn 200 gives 100,000 here. With the cure at 0.4 the factor is 0.6 / 3 + 1 =
        // 1.2, so the score is about 120,000 before the scenario's multiplier.
        const float turns = float(10000000.0 / (turn * 0.5));
        const double multiplier = World::instance != nullptr ? World::instance->scenarioScoreMultiplier : 1.0;
        return ModelUtils::FloorToInt(std::max(((1.0 - c) / 3.0 + 1.0) * double(turns) * multiplier, 0.0));
    }
    // Also keeps zero and negative scores away from the logarithm below. A lost game with `x` at
    // 1000 pays 69.
    if (scenario || x <= 0) {
        return 0;
    }
    return ModelUtils::FloorToInt(std::max(10.0 * double(std::log(float(x))), 0.0));
}

float MPDisease::GetActiveAbilityCost(const ActiveAbility& ability, EAbilityType abilityType) {
    float cost = Disease::GetActiveAbilityCost(ability, abilityType);
    if (abilityType == EAbilityType::benign_mimic && researchFocusMod() > 0) {
        // Rounded up to whole points: a modifier of 0.3 gives 1.2 and so adds 2.
        cost += float(std::ceil(researchFocusMod() * 4.0f));
    }
    return cost;
}

// The old total is read once, so the message, the log line and the new total all start from the
// same number. `isGain` goes only into the message, and `logged` adds a line to the one that the
// setter writes itself.
void MPDisease::Gain(int gain, bool isGain, bool logged) {
    const int before = evoPoints();
    if (ModelHost::Current().hasGame()) {
        ModelHost::Current().SendEvoPoints(this, before, gain, isGain);
    }
    if (logged) {
        Replay("----evoPoints:" + Int(before) + ", points:" + Int(gain));
    }
    evoPoints(before + gain);
}

// Points are drawn and paid only where `deciding` holds, while the bubble counters are reset on
// any peer that handles the click. New random draws belong inside the `deciding` tests, or the
// peers' results would drift apart.
void MPDisease::OnBonusIconClicked(BonusIcon& b) {
    const QString type = enums::Text(b.type);
    const QString head = Int(WorldTurn()) + "/" + Int(WorldEventTurn()) + ": MpDisease[" + name +
                         "].OnBonusIconClicked[" + type + ", id:" + Int(b.id);
    qCInfo(logModel).noquote() << "[" + Int(WorldTurn()) + "][" + Int(WorldEventTurn()) + "] - [seed:" +
                                      numbers::FormatInt(static_cast<long long>(randomness::LastSeed())) +
                                      "], b.d:" + (b.disease != nullptr ? b.disease->name : QString()) +
                                      ", b.t:" + type;
    if (!ModelHost::Current().isReplayActive()) {
        Replay(head + "] - pre evo:" + Int(evoPoints()));
    }
    const bool deciding = IsDecidingPeer();
    MultiDisease* o = Other();
    switch (b.type) {
    case EBonusIconType::DNA:
        dnaBubbleShowing(false);
        if (deciding) {
            int g = randomness::Range(1, 4);
            // The size of the multiplier is the number of draws that count: at 3 the draws 0, 1
            // and 2 add a point, and at -3 the same draws take one away. At 0 no second number is
            // drawn.
            if (orangeBubbleMult() > 0 && randomness::Range(0, 8) < orangeBubbleMult()) {
                g += 1;
            } else if (orangeBubbleMult() < 0 && randomness::Range(0, 8) < -orangeBubbleMult()) {
                g -= 1;
            }
            // A first draw of 1 that loses a point would pay 0, so it is raised to 1.
            const int gain = std::max(g, 1);
            Gain(gain, true, true);
            dnaPointsGained(dnaPointsGained() + gain);
        }
        evoBoost(0);
        numDNABubblesWithoutTouch(0);
        break;
    case EBonusIconType::CURE:
        numCureBubblesWithoutTouch(0);
        // A cure bubble pays only with `blueBubbleBonusDNA`; its counter is reset either way.
        if (deciding && blueBubbleBonusDNA()) {
            const int gain = randomness::Range(2, 6);
            qCInfo(logModel).noquote() << head + "] - bonus evo: " + Int(gain);
            Gain(gain, true, false);
            if (World::instance != nullptr) {
                World::instance->AddAchievement(static_cast<EAchievement>(53));
            }
        }
        break;
    case EBonusIconType::INFECT:
        if (deciding) {
            const float severity = globalSeverity();
            // The logarithm is not defined at zero, so a disease without severity gets 0 here and
            // starts from 1 point. With a severity of 20 the logarithm is about 3; a random 0.5
            // gives 0.7 * 3 + 1 = 3.1, which rounds to 3 points.
            const float logarithm = severity > 0 ? std::log(severity) : 0.0f;
            float v = (0.4f + 0.6f * ModelUtils::FloatRand(0, 1)) * logarithm + 1.0f;
            int points = std::max(int(std::nearbyint(v)), 1);
            if (redBubbleMult() > 0 && randomness::Range(0, 13) < redBubbleMult()) {
                points += 1;
            } else if (redBubbleMult() < 0 && randomness::Range(0, 12) < -redBubbleMult()) {
                points -= 1;
            }
            qCInfo(logModel).noquote() << "---evoPointsToAdd:" + Int(points);
            Gain(std::max(points, 1), false, false);
        }
        numInfectBubblesWithoutTouch(0);
        break;
    case EBonusIconType::NEXUS_FOUND:
        if (deciding) {
            // The time part is cut to whole points: a modifier of 0.1 on turn 57 adds 5 to the
            // fixed 15. The opponent's own modifier counts too, when there is an opponent.
            const int gain = nexusYouSmashDnaModifier + (o != nullptr ? o->nexusOpponentSmashDnaModifier : 0) +
                             int(nexusBonusTimeModifier * float(WorldTurn())) + 15;
            Gain(gain, false, true);
        }
        evoBoost(0);
        numDNABubblesWithoutTouch(0);
        // Done on any peer, not just the deciding one. A nexus that belongs to this disease sets
        // no flag.
        if (b.country != nullptr && b.country->diseaseNexus != nullptr && b.country->diseaseNexus != this) {
            if (auto* owner = dynamic_cast<MultiDisease*>(b.country->diseaseNexus)) {
                owner->NexusSmashedFlag = 1;
                if (CInterfaceManager* ui = CInterfaceManager::instance()) {
                    ui->SetNexusFound(b.country);
                }
            }
        }
        break;
    case EBonusIconType::NEXUS_DNA:
        if (deciding) {
            Gain(nexusBubbleDnaModifier + 2, false, true);
        }
        evoBoost(0);
        numDNABubblesWithoutTouch(0);
        break;
    case EBonusIconType::NUKE:
        // Opens targeting only for the player whose own disease holds the bubble, and not during a
        // replay.
        if (!ModelHost::Current().isReplayActive() && b.disease != nullptr &&
            b.disease == ModelHost::Current().localPlayerDisease()) {
            EnterNukeTargeting(b);
        }
        break;
    default:
        qCInfo(logModel).noquote() << "MpDisease[" + name + "] - BONUS ICON CLICKED BUT NO IDEA WHAT TO DO: " + type;
        break;
    }
}

// Only prepares the choice of a target: the start of the drawn path and the HUD mode. The starting
// country view stays null when there is no nuclear country.
void MPDisease::EnterNukeTargeting(const BonusIcon& b) {
    if (CInterfaceManager* ui = CInterfaceManager::instance()) {
        ui->splineStartPosition = b.spawnPosition;
        ui->mpTargetBubbleStart = nuclearCountry() != nullptr ? ui->GetCountryView(nuclearCountry()->id()) : nullptr;
    }
    if (CHUDScreen::instance != nullptr) {
        CHUDScreen::instance->HudInterfaceMode = EHudMode::NukeStrike;
    }
}

// Works on local records alone, so no disease in play is touched.
bool MPDisease::TestLibrary() {
    std::array<MPDiseaseData, 4> records;
    std::array<MultiDiseaseFields*, 4> table{&records[0], &records[1], &records[2], &records[3]};
    MPDiseaseData tested, expected;
    return multi_layout_check::Disease(VersusLibrary(), tested, expected, table);
}
