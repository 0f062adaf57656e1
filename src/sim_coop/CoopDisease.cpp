/*
 * Runs one disease of a co-operative game: its turn, the clicks on its bonus icons, its evolve
 * prices and its score. GameUpdate first settles defeat, income and the DNA bubble, then lets the
 * library update the record, and works out research focus, spores, averages and parasite income
 * from the result. The other disease, reached through Partner, may be absent and influences
 * several of these steps. Random points from clicked icons are drawn only where HasAuthority
 * holds, and are sent through the host before they are added here.
 */
#include "sim_coop/CoopDisease.h"

#include "model/Country.h"
#include "model/DataImporter.h"
#include "model/LocalDisease.h"
#include "model/ModelUtils.h"
#include "model/Technology.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "sim_coop/CoopCountry.h"
#include "sim_coop/CoopDiseaseExternal.h"
#include "sim_coop/CoopHost.h"
#include "sim_coop/CoopLibrary.h"
#include "sim_coop/CoopLocalDisease.h"

#include <cmath>

using ModelUtils::FloatRand;
using ModelUtils::IntRand;

namespace {
// Co-operative games play the co-operative disease.
[[maybe_unused]] const bool registered = DataImporter::RegisterDiseaseMaker(
    DataImporter::DiseaseVariant::Coop, [] { return std::unique_ptr<Disease>(std::make_unique<CoopDisease>()); });
QString Int(long long value) {
    return numbers::FormatInt(value);
}

// Entries are stamped with the world's turn and event turn, so without a world nothing is
// recorded.
void Replay(Disease* disease, const QString& text) {
    if (World::instance != nullptr) {
        ModelHost::Current().AddReplayEvent(QStringLiteral("LOG_MESSAGE"), World::instance->DiseaseTurn(),
                                            World::instance->eventTurn, disease, text);
    }
}

// The whole number nearest to `value`, halves to the even one.
int RoundHalfEven(double value) {
    // Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return ModelUtils::TruncToInt(std::nearbyint(value));
}

// Turns a priority difference into one of seven steps. A bound belongs to the band below it: 50
// gives 0.45, 10 gives 0 and -10 gives -0.2.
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
    // Logged before the library call, while the old value can still be quoted.
    Replay(nullptr, "----CoopDisease[" + Int(id) + "].ext SET EVO:" + Int(value) + " from " + Int(_evoPoints));
    CoopLibrary().SetEvoPoints(*this, value);
}

void CoopDiseaseData::turnNumber(int value) {
    CoopLibrary().SetTurn(*this, value);
}

CoopDisease::CoopDisease() : MultiDisease(CoopLibrary()) {
    // The base class is constructed before mData exists, so it can be given the record only in the
    // body.
    Bind(mData);
}

// Adds a replay line to the plain store. StepIncome calls StoreEvoPoints directly, so its points
// leave no such line.
void CoopDisease::evoPoints(int value) {
    Replay(this, "MPDisease[" + name + "].data - SET EVO:" + Int(value));
    StoreEvoPoints(value);
}

std::unique_ptr<MultiLocalDisease> CoopDisease::MakeLocalDisease() {
    return std::make_unique<CoopLocalDisease>();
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

// Null when there is no other disease or it is not a co-operative one; callers have to check.
CoopDisease* CoopDisease::Partner() const {
    return dynamic_cast<CoopDisease*>(Other());
}

// True on the one side that may draw random rewards: a live game, outside a replay, that is either
// against the AI or run as the server. Drawing on both sides would give two different results.
bool CoopDisease::HasAuthority() {
    const ModelHost& host = ModelHost::Current();
    return host.hasGame() && !host.isReplayActive() && (host.isAIGame() || host.isServer());
}

void CoopDisease::Initialise() {
    library.DiseaseInitialise(mData);
    const int increase = mData.difficulty == 2 ? 5 : 2;
    // Set after the library's initialisation, so that nothing it writes replaces these costs.
    mData.transmissionDevolveCostIncrease = increase;
    mData.symptomDevolveCostIncrease = increase;
    mData.abilityDevolveCostIncrease = increase;
    // The flags are only reported; the disease is still created and keeps them.
    if (mData.cheatFlags != 0) {
        qCCritical(logModel).noquote() << "Attempted to create MP disease with cheat flags: " + Int(mData.cheatFlags) +
                                              " - not supported";
    }
}

// The first defeat decides the type. StepDefeat may call this again on later turns without
// changing anything.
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

    StepBookkeeping();
    StepDefeat();
    StepIncome(turn);
    StepDnaBubble(turn);
    // The type is tested first, so only a bio-weapon uses up a random draw here. The gains are
    // permanent and add up over the game.
    if (diseaseType() == EDiseaseType::BIO_WEAPON && IntRand(0, 11) == 0) {
        globalLethalityMax(globalLethalityMax() + 0.65f);
        NonControlInfectAttack += 0.11f;
        NonControlLethalAttack += 0.065f;
    }

    // Remembered so that the turn on which the library raises the flag can be told from the later
    // ones.
    const bool cureBefore = cureFlag();
    library.DiseaseUpdate(mData, world->totalPopulation);
    StepResearchFocus(partner);
    StepLocalUpdate();
    // Both totals are taken before the spores land: the library sees the people of the local turns.
    const std::int64_t infectedPop = InfectedPop();
    std::int64_t deadPop = 0;
    for (Country* country : world->countries) {
        deadPop += country->deadPopulation();
    }
    StepFungusSpores();
    CoopDiseaseExternal::DiseasePostLocalUpdate(mData, world->totalPopulation, infectedPop, deadPop);

    // Pays the partner 10 points when this disease's cure flag goes up, not on every turn it stays
    // up.
    if (!cureBefore && cureFlag() && partner != nullptr) {
        partner->evoPoints(partner->evoPoints() + 10);
    }
    if (isDefeated()) {
        mData.researchInefficiencyMultiplier = 0;
    }
    StepAverages();
    if (totalInfected() >= 1) {
        StepAttackAndDefence();
    } else {
        // StepAttackAndDefence is skipped without infected people, so the old ratios would
        // otherwise linger.
        relativeInfection = controlInfection = relativeLethality = controlLethality = 0;
    }
    StepLocalPlayerStatistics();
    StepNukeTimer(lethalBoostCounterMax);
    StepParasiteIncome(partner);
}

void CoopDisease::StepAverages() {
    // Turn 0 is not averaged, so that the averages never become NaN. Packed fields are read by value.
    const int t = mData._turnNumber;
    if (t < 1) {
        return;
    }
    const std::int64_t infected = mData.infectedThisTurn, dead = mData.deadThisTurn;
    // Extends the running mean by one turn: an average of 10 at turn 4 with 30 newly infected
    // becomes (10 * 3 + 30) / 4 = 15. Negative counts enter as 0.
    mData.averageInfected =
        (mData.averageInfected * double(t - 1) + double(std::max<std::int64_t>(infected, 0))) / double(t);
    mData.averageDead = (mData.averageDead * double(t - 1) + double(std::max<std::int64_t>(dead, 0))) / double(t);
}

void CoopDisease::StepDefeat() {
    // Defeat is possible only after at least one person has been infected; otherwise a disease
    // that has not started yet would lose at once.
    if (!infectionStarted) {
        infectionStarted = totalInfected() >= 1;
    } else if (totalInfected() <= 0) {
        // Cured needs both the cure flag and healthy survivors; any other end counts as dead.
        BeDefeated(cureFlag() && totalHealthy() > 0 ? EDefeatType::CURED : EDefeatType::DEAD);
    }
    if (!deathMessageShown && !ModelHost::Current().isReplayActive() && isDefeated()) {
        deathMessageShown = true;
    }
}

void CoopDisease::StepIncome(int turn) {
    // The turn comparison keeps a repeated call in the same turn from paying twice. Fractions wait
    // in the accumulator: 1.4 pays 1 point and leaves 0.4.
    if (isDefeated() && lastDiseaseTurn < turn) {
        deadIncomeAcc += FloatRand(0, globalKilledPercent() + 1);
        if (deadIncomeAcc >= 1) {
            const int whole = ModelUtils::TruncToInt(deadIncomeAcc);
            StoreEvoPoints(evoPoints() + whole);
            deadIncomeAcc -= float(whole);
        }
    }
    lastDiseaseTurn = turn;
    if (totalInfected() >= 1 && turn >= regularIncomeTarget) {
        // The next date is counted from the old target, not from the current turn: target 20 and a
        // draw of 9 give 29. Turn 0 moves the target without paying.
        regularIncomeTarget += IntRand(7, 14);
        if (turn >= 1) {
            StoreEvoPoints(evoPoints() + 1);
        }
    }
    // Each whole unit in the buffer becomes its own draw, added both to the severity limit and to
    // the running total; less than 1 waits for a later turn.
    while (parasiteSeverityIncBuffer() >= 1) {
        const int r = IntRand(0, 2);
        globalSeverityMax(globalSeverityMax() + float(r));
        parasiteTotalSeverityFromOther(parasiteTotalSeverityFromOther() + r);
        parasiteSeverityIncBuffer(parasiteSeverityIncBuffer() - 1);
    }
}

void CoopDisease::StepDnaBubble(int turn) {
    // The check for an empty list also protects the random index below.
    if (infectedCountries.isEmpty() || turn < 11 || mData.numTurnsWithoutEvoChange < 1 ||
        mData._dnaBubbleShowing != 0 ||
        (diseaseType() == EDiseaseType::TOLVAN && turn - mData.wormBubbleLastDay < 26)) {
        return;
    }
    const int r = IntRand(1, 100);
    // With the cure at 0.5, a boost of 3 and 2 earlier bubbles the left side is 5 + 11 = 16, so
    // draws up to 15 succeed. Each bubble shown lowers the next chance by one.
    if (mData.cureCompletePercent * 10 + double(mData.evoBoost - mData.numDNABubbles + 10) > double(r)) {
        mData.numDNABubbles += 1;
        mData.numDNABubblesWithoutTouch += 1;
        mData._dnaBubbleShowing = 1;
        Country* where = infectedCountries[IntRand(0, int(infectedCountries.size()) - 1)];
        World::instance->AddBonusIcon(std::make_shared<BonusIcon>(this, where, EBonusIconType::DNA));
    }
}

void CoopDisease::StepResearchFocus(const CoopDisease* partner) {
    if (isDefeated()) {
        researchFocusPriority(0);
        researchFocusMod(0);
    } else if (diseaseNoticed() && (partner == nullptr || partner->isDefeated() || !partner->diseaseNoticed())) {
        // The only noticed disease still in play draws the full focus; the stored priority keeps
        // its earlier value.
        researchFocusMod(1);
    } else {
        const float other = partner != nullptr ? partner->globalPriority() + partner->globalDeadPriority() : 0.0f;
        // When both are noticed, own priorities of 40 against 15 give 25 and a modifier of 0.45,
        // while the same values seen from the partner's side give -0.45.
        float priority = globalPriority() + globalDeadPriority() - other;
        // An unnoticed disease can lose focus to its partner but cannot attract any.
        if (!diseaseNoticed() && priority > 0) {
            priority = 0;
        }
        researchFocusPriority(priority);
        researchFocusMod(ResearchFocusMod(priority));
    }
}

void CoopDisease::StepFungusSpores() {
    World* world = World::instance;
    if (diseaseType() != EDiseaseType::FUNGUS) {
        return;
    }
    turnsSinceFungusSporeReleased(std::min(turnsSinceFungusSporeReleased() + 1, 999));
    // A negative count means no wait has been drawn yet. The count falls only while the global
    // infection is above a tiny share, and spores are released at 0.
    if (fungusSporeTick() < 0) {
        fungusSporeTick(IntRand(15, 35));
    }
    if (fungusSporeTick() == 0) {
        QList<Country*> clean;
        for (Country* country : world->countries) {
            if (GetLocalDisease(country)->allInfected() < 1) {
                clean.append(country);
            }
        }
        if (clean.isEmpty()) {
            // With no uninfected country left, the long wait keeps this search from being repeated
            // every turn.
            fungusSporeTick(9999);
            return;
        }
        auto* target = static_cast<CoopCountry*>(clean[IntRand(0, int(clean.size()) - 1)]);
        target->TransferInfected(IntRand(50, 2000), this);
        if (CoopHost* host = CoopHost::Current()) {
            host->ShowSpreadWave(target, id());
        }
        fungusSporeTick(IntRand(15, 35));
        turnsSinceFungusSporeReleased(0);
    } else if (globalInfectedPercent() > 0.00005f) {
        fungusSporeTick(fungusSporeTick() - 1);
    }
}

// The income comes from the partner's kills, not from this disease's own. With half the world
// killed by the partner it is 0.5 * 2 * 0.4 = 0.4 a turn, so the third turn reaches 1.2, pays 1
// and keeps 0.2.
void CoopDisease::StepParasiteIncome(const CoopDisease* partner) {
    if (diseaseType() != EDiseaseType::PARASITE || partner == nullptr) {
        return;
    }
    parasiteCorpseIncomeTurnDNA(partner->globalKilledPercent() * 2 * 0.4f);
    parasiteCorpseIncomeTurnDNAAcc += parasiteCorpseIncomeTurnDNA();
    if (parasiteCorpseIncomeTurnDNAAcc > 1) {
        const int whole = ModelUtils::TruncToInt(parasiteCorpseIncomeTurnDNAAcc);
        evoPoints(evoPoints() + whole);
        parasiteCorpseIncomeTurnDNAAcc -= float(whole);
    }
}

void CoopDisease::GainDna(int points) {
    ModelHost& host = ModelHost::Current();
    if (host.hasGame()) {
        // The host is sent the balance before the gain and the gain separately, so this must come
        // before the points are added.
        host.SendEvoPoints(this, evoPoints(), points, true);
    }
    Replay(nullptr, "----evoPoints:" + Int(evoPoints()) + ", points:" + Int(points));
    evoPoints(evoPoints() + points);
    mData.dnaPointsGained += points;
}

// Rewards are drawn only with authority, while the bubble counters are reset on either side, so
// that both records stay in step.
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
            int n = IntRand(1, 3);
            // The multiplier shifts the odds of one point more or less: at 2, draws of 0 and 1 add
            // a point; at -2 they take one away. The payout never falls below 1.
            const int orange = mData.orangeBubbleMult;
            if (orange > 0 && IntRand(0, 7) < orange) {
                n += 1;
            } else if (orange < 0 && IntRand(0, 7) < -orange) {
                n -= 1;
            }
            GainDna(std::max(n, 1));
        }
        break;
    case EBonusIconType::CURE:
        mData.numCureBubblesWithoutTouch = 0;
        if (authority && blueBubbleBonusDNA()) {
            const int bonus = IntRand(2, 5);
            qCInfo(logModel).noquote() << prefix + " - bonus evo: " + Int(bonus);
            host.SendEvoPoints(this, evoPoints(), bonus, true);
            evoPoints(evoPoints() + bonus);
            if (world != nullptr) {
                world->AddAchievement(EAchievement(53));
            }
        }
        break;
    case EBonusIconType::INFECT:
        if (authority) {
            const float severity = globalSeverity();
            // A severity of 20 has a logarithm of about 3, so x lies between 2.2 and 4 and rounds
            // to 2, 3 or 4 points. Zero severity skips the logarithm and gives 1.
            const float x = FloatRand(0.4f, 1) * (severity > 0 ? float(std::log(severity)) : 0.0f) + 1;
            int d = std::max(RoundHalfEven(x), 1);
            const int red = mData.redBubbleMult;
            if (red > 0 && IntRand(0, 12) < red) {
                d += 1;
            } else if (red < 0 && IntRand(0, 11) < -red) {
                d -= 1;
            }
            const int points = std::max(d, 1);
            host.SendEvoPoints(this, evoPoints(), points, false);
            evoPoints(evoPoints() + points);
        }
        mData.numInfectBubblesWithoutTouch = 0;
        break;
    case EBonusIconType::NEXUS_DNA:
        if (authority) {
            // No draw here: the size is fixed by the modifier.
            const int points = nexusBubbleDnaModifier + 1;
            Replay(nullptr, "----evoPoints:" + Int(evoPoints()) + ", points:" + Int(points));
            host.SendEvoPoints(this, evoPoints(), points, false);
            evoPoints(evoPoints() + points);
        }
        break;
    case EBonusIconType::DOUBLE_INFECTED_DNA:
        if (authority) {
            GainDna(IntRand(2, 3));
        }
        break;
    case EBonusIconType::NUKE:
        // Only the player who owns the icon is taken to targeting, with or without authority.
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

int CoopDisease::GetScore(bool won, bool scenario) {
    const int difficulty = mData.difficulty;
    const double m = difficulty == 1 ? 4 : difficulty == 2 ? 8 : difficulty == 3 ? 12 : 1;
    // The cure's progress as a fraction; without requirements it counts as 0 rather than dividing
    // by zero.
    const double c = mData.cureRequirements > 0 ? mData.globalCureResearch / mData.cureRequirements : 0;
    const double cp = std::clamp(c * 100, 0.0, 100.0);
    // The turn terms are at least 1: before turn 3 the logarithm is 0 and the score would divide by it.
    const int turn = std::max(turnNumber(), 1);
    const int L = std::max(ModelUtils::FloorToInt(ModelUtils::Log(double(turn))), 1);
    // Severity 10, 100 points spent, 20 unspent, difficulty 1, cure at 50 percent and turn 100
    // give 10 * 140 * 4 / (50 * 0.5 * 4) = 56.
    const double base = std::max(0.0, mData.globalSeverity * double(mData.evoPointsSpent + 2 * evoPoints()) * m /
                                          (std::max(cp, 1.0) * 0.5 * double(L)));
    // With half the world dead the 56 becomes 106: a win scores 1060 and a loss floor(ln(106) *
    // 10) = 46.
    const int e = ModelUtils::FloorToInt(base + mData.globalDeadPercent * 100);
    if (won) {
        if (scenario) {
            // A won scenario ignores the score above and rewards speed: turn 200 gives 100000, and
            // a cure at 0.25 raises it by a quarter to 125000 before the scenario's multiplier.
            const float turns = float(1e7 / (double(turn) * 0.5));
            const float multiplier = World::instance ? World::instance->scenarioScoreMultiplier : 1.0f;
            return ModelUtils::FloorToInt(std::max(0.0, ((1 - c) / 3 + 1) * double(turns) * double(multiplier)));
        }
        return e * 10;
    }
    // Returning here also keeps zero and negative values out of the logarithm.
    if (scenario || e <= 0) {
        return 0;
    }
    return ModelUtils::FloorToInt(std::max(0.0, ModelUtils::Log(double(e)) * 10));
}

int CoopDisease::GetEvolveCost(const Technology& tech) {
    int extra = GridExtraCost(tech);
    // An imported technology (negative cost) that the partner already owns costs more.
    if (ModelHost::Current().hasGame()) {
        if (CoopDisease* partner = Partner(); partner != nullptr && partner->IsTechEvolved(tech)) {
            // For a cost of -10 the surcharge is 11 + 3 = 14 on difficulty 2 and 6 + 3 = 9 on the
            // others.
            const float f = mData.difficulty == 2 ? 1.1f : 0.6f;
            extra += ModelUtils::CeilToInt(double(f * float(-tech.cost))) + 3;
        }
    }
    // Subtracting the negative cost turns it into a positive price before the library applies
    // genetic drift.
    return library.GetGeneticDriftCost(mData, extra - tech.cost);
}

void CoopDisease::ApplyDeEvolveTech(Technology& tech, bool free) {
    MultiDisease::ApplyDeEvolveTech(tech, free);
    CoopDisease* partner = Partner();
    // Giving a technology up makes an unnoticed partner mutate sooner.
    if (!free && partner != nullptr && !partner->diseaseNoticed()) {
        const bool virus = partner->diseaseType() == EDiseaseType::VIRUS;
        const float factor = mData.difficulty == 2 ? (virus ? 0.75f : 0.45f) : (virus ? 0.82f : 0.52f);
        const float trigger = partner->mutationTrigger() * factor;
        partner->mutationTrigger(trigger);
        // The counter is held between 0.35 and 0.92 of the new trigger, so the shorter wait never
        // ends at once. On difficulty 2 a virus goes from 100 to 75; a counter of 80 becomes 69
        // and one of 10 becomes 26.25.
        if (partner->mutationCounter() > 0.92f * trigger) {
            partner->mutationCounter(0.92f * trigger);
        } else if (partner->mutationCounter() < 0.35f * trigger) {
            partner->mutationCounter(0.35f * trigger);
        }
    }
}

void CoopDisease::SetNexus(Country* c) {
    qCInfo(logModel).noquote() << name + " set nexus: " + (c != nullptr ? c->ToString() : QStringLiteral("null"));
    // Null is accepted: it skips this line but still goes to the base class. The balance logged is
    // the one before that call.
    if (c != nullptr) {
        qCInfo(logModel).noquote() << "---evoPoints:" + Int(evoPoints()) + ", points:" + Int(c->startCountryEvoBonus());
    }
    MultiDisease::SetNexus(c);
}

int CoopDisease::GetActiveAbilityUse(EAbilityType type) {
    const int uses = Disease::GetActiveAbilityUse(type);
    // Reads the difficulty from the host, not from this disease's record.
    return CoopHost::CurrentDifficulty() == 2 ? uses * 2 : uses;
}
