#include "CoopFixture.h"
#include "model/TestModel.h"
#include "model/Vehicle.h"
#include "sim_versus/TwoPlayerCases.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

using testenv::SteeredDraws;
using Draw = SteeredDraws::Draw;
using Pop = EPopulationType;

namespace {
/// A quiet game and the two diseases' state in midwest, which neither started in.
struct Midwest {
    Midwest() : game({}, {}) {
        for (int i = 0; i < 2; ++i) {
            local[i] = static_cast<CoopLocalDisease*>(game.diseases[std::size_t(i)]->GetLocalDisease(c));
        }
    }
    CoopDisease& D(int i) { return *game.diseases[std::size_t(i)]; }
    CoopLocalDisease& Nexus(int i) {
        return *static_cast<CoopLocalDisease*>(
            D(i).GetLocalDisease(i == 0 ? game.countries.front() : game.countries.back()));
    }
    SeededDraws draws{4};
    CoopGame game;
    CoopCountry* c = game.countries[1];
    CoopLocalDisease* local[2] = {};
};

/// A game against the computer: this side draws the rewards.
struct AuthorityHost : TestCoopHost {
    bool isAIGame() const override { return true; }
    void SendEvoPoints(Disease*, int, int, bool) override {}
};
} // namespace

TEST(CoopWinner, EachEndingCountsTheCuredAndTheDeadAfterTurnTen) {
    struct Side {
        bool cured;
        std::int64_t infected, healthy;
    };
    struct Case {
        const char* what;
        Side first, second;
        bool emptyWorld, healthyLeft;
        bool ends, won;
        std::optional<EndGameResult> result;
        const char* description;
        std::optional<EDefeatType> firstDefeat; // none: not defeated
    };
    const Side cured{true, 0, 5}, dead{false, 0, 5}, alive{false, 1, 5};
    const Case cases[] = {
        {"both cured", cured, cured, false, false, true, false, EndGameResult::Cured,
         "!!GAME OVER STATE[D] - NO INFECTED LEFT!!", EDefeatType::CURED},
        {"one cured, one dead", cured, dead, false, false, true, false, EndGameResult::Dead,
         "!!GAME OVER STATE[E] - NO INFECTED LEFT!!", EDefeatType::CURED},
        {"both dead", dead, dead, false, false, true, false, EndGameResult::Dead,
         "!!GAME OVER STATE[C] - NO INFECTED LEFT!!", EDefeatType::DEAD},
        {"cured with nobody healthy is dead",
         {true, 0, 0},
         dead,
         false,
         false,
         true,
         false,
         EndGameResult::Dead,
         "!!GAME OVER STATE[C]",
         EDefeatType::DEAD},
        {"one still infected", alive, dead, false, false, false, false, {}, "", std::nullopt},
        {"nobody infected or healthy", alive, alive, true, false, true, true, EndGameResult::Dead,
         "!!GAME OVER STATE[F] - NO INFECTED LEFT!!", std::nullopt},
        {"one healthy left", alive, alive, true, true, false, false, {}, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Midwest m;
        CoopWorld& w = m.game.world;
        const Side sides[] = {c.first, c.second};
        for (int i = 0; i < 2; ++i) {
            m.D(i).cureFlag(sides[i].cured);
            m.D(i).totalInfected(sides[i].infected);
            m.D(i).totalHealthy(sides[i].healthy);
        }
        if (c.emptyWorld) {
            m.Nexus(0).mData._controlledInfected = 0;
            m.Nexus(1).mData._controlledInfected = 0;
            for (CoopCountry* country : m.game.countries) {
                country->healthyPopulation(0);
            }
            m.c->healthyPopulation(c.healthyLeft ? 1 : 0);
        }
        const EndGameResult before = w.gameEndResult;
        w.DiseaseTurn(11);
        EXPECT_EQ(w.CoopCheckWinner(), c.ends);
        EXPECT_EQ(w.gameEnded, c.ends);
        EXPECT_EQ(w.gameWon, c.won);
        EXPECT_EQ(w.gameEndResult, c.result.value_or(before));
        EXPECT_EQ(w.winner, c.won ? m.game.diseases[0] : nullptr);
        EXPECT_EQ(w.gameOverDescription.left(qsizetype(std::strlen(c.description))), QLatin1String(c.description));
        EXPECT_EQ(m.D(0).isDefeated(), c.firstDefeat.has_value());
        if (c.firstDefeat) {
            EXPECT_EQ(m.D(0).defeatType(), *c.firstDefeat);
        }
        // The check that finds nobody at all ends the game before any disease's days are counted.
        EXPECT_EQ(m.D(0).daysToGameWin(), c.emptyWorld && !c.healthyLeft ? INT_MAX : INT_MAX - 1);
    }
    // A disease nine days from a win has its event counter cleared, whatever the outcome.
    for (const auto& [days, counter] : {std::pair{9, 0}, {10, 7}}) {
        Midwest m;
        m.D(0).daysToGameWin(days);
        m.D(0).recentEventCounter(7);
        m.game.world.DiseaseTurn(11);
        m.game.world.CoopCheckWinner();
        EXPECT_EQ(m.D(0).recentEventCounter(), counter) << days;
        EXPECT_EQ(m.D(0).daysToGameWin(), days - 1);
    }
}

TEST(CoopDisease, ADnaBubbleNeedsTurnElevenAStillTurnAndARollBelowItsChance) {
    for (const two_player::DnaBubble& c : two_player::dnaBubbles) {
        Midwest m;
        CoopDisease& d = m.D(0);
        m.game.world.DiseaseTurn(c.turn);
        m.game.world.ClearBonusIcons();
        d.cureCompletePercent(c.cure);
        d.evoBoost(c.boost);
        d.numDNABubbles(c.bubbles);
        d.numTurnsWithoutEvoChange(0);
        d.evoPointsPrevTurn(c.still ? d.evoPoints() : d.evoPoints() + 1);
        d.dnaBubbleShowing(c.showing);
        d.infectedCountries = {m.game.countries[0]};
        SteeredDraws draws({{1, 101, double(c.roll)}}, {});
        d.GameUpdate();
        const std::string row = std::to_string(c.turn) + " " + std::to_string(c.roll);
        EXPECT_EQ(draws.Done(), c.drawn) << row;
        EXPECT_EQ(BonusIconsOf(m.game.world, EBonusIconType::DNA), c.bubble ? 1 : 0) << row;
    }
    // A worm waits 26 turns after its worm bubble.
    for (const auto& [since, bubble] : {std::pair{25, false}, {26, true}}) {
        Midwest m;
        CoopDisease& d = m.D(0);
        d.diseaseType(EDiseaseType::TOLVAN);
        m.game.world.DiseaseTurn(50);
        d.wormBubbleLastDay(50 - since);
        d.evoPointsPrevTurn(d.evoPoints());
        d.infectedCountries = {m.game.countries[0]};
        SteeredDraws draws({{1, 101, 1}}, {});
        d.GameUpdate();
        EXPECT_EQ(BonusIconsOf(m.game.world, EBonusIconType::DNA), bubble ? 1 : 0) << since;
    }
}

TEST(CoopDisease, EachBubblePaysTheDnaItsDrawsGive) {
    struct Case {
        const char* what;
        EBonusIconType type;
        std::function<void(CoopDisease&)> setUp;
        std::deque<Draw> draws;
        int gain;
        int achievements = 0;
    };
    const auto orange = [](int v) { return [v](CoopDisease& d) { d.orangeBubbleMult(v); }; };
    const auto infect = [](float log, int red) {
        return [log, red](CoopDisease& d) {
            d.globalSeverity(log > 0 ? std::exp(log) : 0.0f);
            d.redBubbleMult(red);
        };
    };
    const auto none = [](CoopDisease&) {};
    const Case cases[] = {
        {"DNA", EBonusIconType::DNA, orange(0), {{1, 4, 3}}, 3},
        {"DNA orange drawn below", EBonusIconType::DNA, orange(2), {{1, 4, 1}, {0, 8, 1}}, 2},
        {"DNA orange drawn at", EBonusIconType::DNA, orange(2), {{1, 4, 1}, {0, 8, 2}}, 1},
        {"DNA negative orange drawn below", EBonusIconType::DNA, orange(-2), {{1, 4, 2}, {0, 8, 1}}, 1},
        {"DNA never below one", EBonusIconType::DNA, orange(-2), {{1, 4, 1}, {0, 8, 0}}, 1},
        {"infect low", EBonusIconType::INFECT, infect(1.2f, 0), {SteeredDraws::Unit(0)}, 1},
        {"infect high", EBonusIconType::INFECT, infect(1.45f, 0), {SteeredDraws::Unit(1)}, 2},
        {"infect no severity", EBonusIconType::INFECT, infect(0, 0), {SteeredDraws::Unit(1)}, 1},
        {"infect red 13", EBonusIconType::INFECT, infect(0, 13), {SteeredDraws::Unit(0), {0, 13, 12}}, 2},
        {"infect red at", EBonusIconType::INFECT, infect(1.45f, 3), {SteeredDraws::Unit(1), {0, 13, 3}}, 2},
        {"infect red -12", EBonusIconType::INFECT, infect(1.45f, -12), {SteeredDraws::Unit(1), {0, 12, 11}}, 1},
        {"infect negative red at", EBonusIconType::INFECT, infect(1.45f, -3), {SteeredDraws::Unit(1), {0, 12, 3}}, 2},
        {"nexus DNA", EBonusIconType::NEXUS_DNA, [](CoopDisease& d) { d.nexusBubbleDnaModifier = 3; }, {}, 4},
        {"double infection", EBonusIconType::DOUBLE_INFECTED_DNA, none, {{2, 4, 3}}, 3},
        {"cure with the bonus",
         EBonusIconType::CURE,
         [](CoopDisease& d) { d.blueBubbleBonusDNA(true); },
         {{2, 6, 5}},
         5,
         1},
        {"cure", EBonusIconType::CURE, none, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Midwest m;
        AuthorityHost host;
        CoopDisease& d = m.D(0);
        c.setUp(d);
        d.evoBoost(4);
        BonusIcon icon(&d, m.c, c.type);
        const int before = d.evoPoints();
        SteeredDraws draws(c.draws, {});
        d.OnBonusIconClicked(icon);
        EXPECT_EQ(d.evoPoints() - before, c.gain);
        EXPECT_TRUE(draws.Done());
        EXPECT_EQ(m.game.world.achievements.size(), c.achievements);
        const bool dnaBubble = c.type == EBonusIconType::DNA || c.type == EBonusIconType::NEXUS_DNA ||
                               c.type == EBonusIconType::DOUBLE_INFECTED_DNA;
        EXPECT_EQ(d.evoBoost(), dnaBubble ? 0 : 4);
    }
}

TEST(CoopDisease, ControlValuesDoubleAWinningAttackAndStayWithinTheirBoundsWhileTheDiseaseHasInfected) {
    for (const two_player::Control& c : two_player::controls) {
        for (const bool infected : {true, false}) {
            Midwest m;
            CoopDisease& d = m.D(0);
            if (!infected) {
                m.Nexus(0).mData._controlledInfected = 0;
            }
            d.NonControlInfectAttack = d.NonControlLethalAttack = c.attack;
            m.D(1).ControlInfectDefence = m.D(1).ControlLethalDefence = c.defence;
            d.NonControlInfectMod = d.NonControlLethalMod = c.mod;
            d.GameUpdate();
            const std::string row = std::to_string(c.attack) + " " + std::to_string(c.defence) + " " +
                                    std::to_string(c.mod) + (infected ? "" : " without infected");
            EXPECT_FLOAT_EQ(d.relativeInfection, infected ? c.attack - c.defence : 0) << row;
            EXPECT_FLOAT_EQ(d.controlInfection, infected ? c.control : 0) << row;
            EXPECT_FLOAT_EQ(d.relativeLethality, infected ? c.attack - c.defence : 0) << row;
            EXPECT_FLOAT_EQ(d.controlLethality, infected ? c.control : 0) << row;
        }
    }
}

TEST(CoopDisease, ResearchFocusFollowsThePriorityGapAndWhoIsNoticed) {
    struct Case {
        bool defeated, noticed, partnerNoticed, partnerDefeated;
        float priority, theirs;
        float mod;
        std::optional<float> focus;
    };
    const Case cases[] = {
        {false, true, true, false, 51, 0, 0.95f, 51},     {false, true, true, false, 50, 0, 0.45f, 50},
        {false, true, true, false, 20, 0, 0.2f, 20},      {false, true, true, false, 10, 0, 0, 10},
        {false, true, true, false, -10, 0, -0.2f, -10},   {false, true, true, false, -20, 0, -0.45f, -20},
        {false, true, true, false, -50, 0, -0.95f, -50},  {false, true, true, false, 20, 70, -0.95f, -50},
        {false, true, false, false, -50, 0, 1, {}},       {false, true, true, true, -50, 0, 1, {}},
        {false, false, true, false, 30, 0, 0, 0},         {false, false, true, false, 5, 0, 0, 0},
        {false, false, true, false, -30, 0, -0.45f, -30}, {true, true, true, false, 51, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Midwest m;
        CoopDisease& d = m.D(0);
        CoopDisease& partner = m.D(1);
        if (c.defeated) {
            d.BeDefeated(EDefeatType::DEAD);
        }
        if (c.partnerDefeated) {
            partner.BeDefeated(EDefeatType::DEAD);
        }
        d.diseaseNoticed(c.noticed);
        partner.diseaseNoticed(c.partnerNoticed);
        d.globalPriority(c.priority);
        partner.globalPriority(c.theirs);
        d.researchFocusPriority(99);
        d.GameUpdate();
        const std::string row = std::to_string(c.priority) + " " + std::to_string(c.theirs);
        EXPECT_FLOAT_EQ(d.researchFocusMod(), c.mod) << row;
        EXPECT_FLOAT_EQ(d.researchFocusPriority(), c.focus.value_or(99)) << row;
    }
}

TEST(CoopDisease, TheTurnACureIsFinishedGivesThePartnerTenDnaAndADefeatEndsResearchInefficiency) {
    for (const bool curedBefore : {false, true}) {
        Midwest m;
        CoopDisease& d = m.D(0);
        d.diseaseNoticed(true);
        d.globalCureResearch(25000000);
        d.cureFlag(curedBefore);
        const int before = m.D(1).evoPoints();
        d.GameUpdate();
        EXPECT_TRUE(d.cureFlag());
        EXPECT_EQ(m.D(1).evoPoints() - before, curedBefore ? 0 : 10);
    }
    Midwest m;
    m.D(0).researchInefficiencyMultiplier(1);
    m.D(0).BeDefeated(EDefeatType::CURED);
    m.D(0).GameUpdate();
    EXPECT_EQ(m.D(0).researchInefficiencyMultiplier(), 0);
}

TEST(CoopDisease, ADefeatedDiseaseEarnsAWholePointEachTimeItsDrawsAddUpToOne) {
    struct Case {
        float acc, killedPercent, unit;
        int lastTurn; // the turn is 5
        int paid;
        float accAfter;
    };
    // The draw is (killed percent + 1) x unit.
    const Case cases[] = {
        {1.9f, 0, 0.8f, 4, 2, 0.7f},
        {0, 1, 0.25f, 4, 0, 0.5f},
        {0.5f, 1, 0.25f, 4, 1, 0},
        {0.5f, 1, 0.25f, 5, 0, 0.5f},
    };
    for (const Case& c : cases) {
        Midwest m;
        CoopDisease& d = m.D(0);
        d.BeDefeated(EDefeatType::DEAD);
        d.deadIncomeAcc = c.acc;
        d.globalKilledPercent(c.killedPercent);
        d.lastDiseaseTurn = c.lastTurn;
        m.game.world.DiseaseTurn(5);
        const int before = d.evoPoints();
        SteeredDraws draws({SteeredDraws::Unit(c.unit)}, {});
        d.GameUpdate();
        EXPECT_EQ(d.evoPoints() - before, c.paid) << c.acc << " " << c.unit;
        EXPECT_NEAR(d.deadIncomeAcc, c.accAfter, 1e-6) << c.acc << " " << c.unit;
        EXPECT_EQ(d.lastDiseaseTurn, 5);
    }
}

TEST(CoopWorld, TheLabWorksAgainstTheHigherPriorityThenTheDeadlierThenADraw) {
    struct Case {
        float priority[2];
        bool noticed[2], defeated[2];
        float deadliness[2]; // lethality + severity
        int draw;            // of 0 or 1; -1: none made
        int lab;             // the disease a lab would work against; -1: none
    };
    constexpr bool T = true, F = false;
    const Case cases[] = {
        {{2, 1}, {T, T}, {F, F}, {1, 1}, -1, 0},  {{1, 2}, {T, T}, {F, F}, {1, 1}, -1, 1},
        {{1, 2}, {T, F}, {F, F}, {1, 1}, -1, 0},  {{1, 2}, {T, T}, {F, T}, {1, 1}, -1, 0},
        {{2, 1}, {T, T}, {T, F}, {1, 1}, -1, 1},  {{1, 1}, {T, T}, {F, F}, {1, 2}, -1, 1},
        {{1, 1}, {T, T}, {F, F}, {2, 1}, -1, 0},  {{1, 1}, {T, T}, {F, F}, {1, 1}, 1, 1},
        {{1, 1}, {T, T}, {F, F}, {1, 1}, 0, 0},   {{1, 1}, {T, F}, {F, F}, {1, 1}, 1, 0},
        {{1, 1}, {F, F}, {F, F}, {1, 1}, -1, -1},
    };
    for (const Case& c : cases) {
        Midwest m;
        for (int i = 0; i < 2; ++i) {
            CoopDisease& d = m.D(i);
            d.globalPriority(c.priority[i]);
            d.diseaseNoticed(c.noticed[i]);
            if (c.defeated[i]) {
                d.BeDefeated(EDefeatType::DEAD);
            }
            d.globalLethalityMax(c.deadliness[i]); // the library's update sets the rates to their maxima
            d.globalLethality(c.deadliness[i]);
            d.globalSeverity(0);
        }
        std::deque<Draw> script;
        if (c.draw >= 0) {
            script.push_back({0, 2, double(c.draw)});
        }
        SteeredDraws draws(script, {});
        m.game.world.DoGameUpdate(4); // the first disease moves first
        const std::string row = std::to_string(c.priority[0]) + " " + std::to_string(c.priority[1]) + " " +
                                std::to_string(c.deadliness[0]) + " " + std::to_string(c.draw);
        EXPECT_EQ(m.game.world.labPriorityDisease, c.lab < 0 ? nullptr : &m.D(c.lab)) << row;
        EXPECT_TRUE(draws.Done()) << row;
    }
}

TEST(CoopLocalDisease, EachTimedEffectRunsItsCounterAndEndsItsEffectAtZero) {
    enum class Effect { shock, flight, mimic, infectBoost, lethalBoost };
    struct Case {
        Effect effect;
        int start, after;
        bool ended;
    };
    // The shock counts up and stops past the disease's 14; the others count down and end their effect from 1.
    const Case cases[] = {
        {Effect::shock, 13, 14, false},    {Effect::shock, 14, 0, false},      {Effect::shock, 0, 0, false},
        {Effect::flight, 3, 2, false},     {Effect::flight, 0, 0, false},      {Effect::mimic, 2, 1, false},
        {Effect::mimic, 1, 0, true},       {Effect::infectBoost, 2, 1, false}, {Effect::infectBoost, 1, 0, true},
        {Effect::lethalBoost, 1, 0, true}, {Effect::lethalBoost, 0, 0, false},
    };
    for (const Case& c : cases) {
        Midwest m;
        CoopLocalDiseaseData& f = m.local[0]->mData;
        int* counter = c.effect == Effect::shock         ? &f.immuneShockCounter
                       : c.effect == Effect::flight      ? &f.unscheduledFlightCounter
                       : c.effect == Effect::mimic       ? &f.benignMimicCounter
                       : c.effect == Effect::infectBoost ? &f.infectBoostCounter
                                                         : &f.lethalBoostCounter;
        *counter = c.start;
        m.c->infectBoostCount(1);
        m.c->lethalBoostCount(1);
        m.local[0]->GameUpdate();
        EXPECT_EQ(*counter, c.after) << int(c.effect) << " " << c.start;
        const bool mimicEnded = m.local[1]->LocalNonControlInfectAttack == -1;
        const bool ended = c.effect == Effect::mimic         ? mimicEnded
                           : c.effect == Effect::infectBoost ? m.c->infectBoostCount() == 0
                           : c.effect == Effect::lethalBoost ? m.c->lethalBoostCount() == 0
                                                             : false;
        EXPECT_EQ(ended, c.ended) << int(c.effect) << " " << c.start;
    }
}

TEST(CoopTravel, ARouteAdvancesByItsFrequencyTimesTheShareAliveAndLeavesAtOne) {
    for (const two_player::Route& c : two_player::routes) {
        Midwest m;
        CoopCountry* west = m.game.countries.front();
        CoopCountry* east = m.game.countries.back();
        auto route = std::make_shared<TravelRoute>(0.5f);
        route->source = west;
        route->destination = east;
        route->initialised = true;
        route->forward = true;
        route->currentTime = c.start;
        west->airRoutes.append(route);
        west->airportStatus(true);
        east->airportStatus(true);
        west->mData.currentPopulation = c.westAlive;
        east->mData.currentPopulation = c.eastAlive;
        if (c.severity > 0) {
            m.D(0).diseaseType(EDiseaseType::TOLVAN);
            m.D(0).GetLocalDisease(west)->localSeverity(c.severity);
        }
        m.game.world.ClearVehicles();
        // The disease that started at the origin crosses (the library's roll of 10 is below its 50) and the plane takes
        // 7 of it.
        SteeredDraws draws({{0, 101, double(c.flip)}, {0, 100, 10}, {1, 11, 7}}, {});
        west->GameUpdate();
        const std::string row = std::to_string(c.start) + " " + std::to_string(c.flip);
        EXPECT_NEAR(route->currentTime, c.after, 1e-6) << row;
        const QList<std::shared_ptr<Vehicle>> planes = m.game.world.GetVehicles();
        ASSERT_EQ(planes.size(), c.leaves ? 1 : 0) << row;
        EXPECT_EQ(draws.Done(), c.leaves) << row;
        if (c.leaves) {
            EXPECT_EQ(planes.front()->source, c.fromWest ? west : east) << row;
            const std::vector<int> carried = c.fromWest ? std::vector<int>{7, 0} : std::vector<int>{0, 7};
            EXPECT_EQ(planes.front()->infected.value_or(std::vector<int>{}), carried) << row;
        }
    }
}

namespace {
/// Midwest with 200 of its 1000 infected shared: the first disease's uncontrolled, the second's controlled.
struct Shared : Midwest {
    Shared() {
        local[0]->mData.uncontrolledInfected = 200;
        local[1]->mData._controlledInfected = 1000;
        c->mData.totalInfected = 1000;
    }
};
} // namespace

TEST(CoopDeath, ALethalAttackKillsItsShareOfTheKilledTimesTheAttack) {
    for (const two_player::LethalAttack& c : two_player::lethalAttacks) {
        Shared m;
        m.D(0).NonControlLethalAttack = c.attack;
        m.D(1).ControlLethalDefence = c.defence;
        m.c->CountryLethalAttack(c.killed, &m.D(0));
        EXPECT_EQ(m.c->deadPopulation(), c.dead) << c.killed << " " << c.attack << " " << c.defence;
        EXPECT_EQ(m.local[0]->uncontrolledInfected(), 200 - c.dead);
        EXPECT_EQ(m.local[1]->controlledInfected(), 1000 - c.dead);
        EXPECT_EQ(m.local[0]->killedPopulation(), c.dead);
    }
    Shared m;
    m.c->mData.totalInfected = 0;
    m.c->CountryLethalAttack(50, &m.D(0));
    EXPECT_EQ(m.c->deadPopulation(), 0);
}

TEST(CoopDeath, AnImmuneShockKillsTheCubeOfItsCounterAndSplitsTheToll) {
    for (const two_player::ImmuneShock& c : two_player::immuneShocks) {
        Shared m;
        m.local[0]->mData.immuneShockCounter = c.counter;
        m.D(0).globalLethalityMax(c.lethality);
        SteeredDraws draws({SteeredDraws::Unit(c.unit), SteeredDraws::Unit(c.split)}, {});
        m.c->CountryImmuneShock(&m.D(0));
        const std::string row = std::to_string(c.counter) + " " + std::to_string(c.unit);
        EXPECT_TRUE(draws.Done()) << row;
        EXPECT_EQ(m.c->deadPopulation(), c.dead) << row;
        EXPECT_EQ(m.local[0]->killedPopulation(), c.attacker) << row;
        EXPECT_EQ(m.local[1]->killedPopulation(), c.defender) << row;
    }
}

TEST(CoopTransfers, NewInfectionsTakeTheHealthyShareFirstAndTheOtherDiseasesPeopleAfter) {
    for (const two_player::NewInfection& c : two_player::newInfections) {
        Midwest m;
        CoopLocalDisease& a = *m.local[0];
        m.c->healthyPopulation(c.healthy);
        a.mData.uninfectedPopulation = c.uninfected;
        a.mData.uncontrolledInfected = c.uncontrolled;
        m.local[1]->mData._controlledInfected = c.otherControlled;
        m.D(0).NonControlInfectAttack = c.attack;
        const double left = c.arrival ? m.c->TransferInfected(10, &m.D(0))
                                      : m.c->TransferPopulation(10, Pop::HEALTHY, &m.D(0), Pop::INFECTED, 0);
        const std::string row = std::to_string(c.healthy) + " " + std::to_string(c.otherControlled) + " " +
                                std::to_string(c.uncontrolled) + " " + std::to_string(c.attack);
        EXPECT_EQ(a.controlledInfected(), c.controlled) << row;
        EXPECT_EQ(a.uncontrolledInfected() - c.uncontrolled, c.gained) << row;
        EXPECT_EQ(left, double(c.left)) << row;
        EXPECT_EQ(m.c->healthyPopulation(), c.healthy - c.controlled) << row;
    }
}

TEST(CoopCountry, BothDiseasesHoldingEveryoneAliveMakeADoubleInfectionOnce) {
    struct Case {
        std::int64_t dead;   // of a million
        float first, second; // the two diseases' infected percentages
        bool doubled;
    };
    const Case cases[] = {
        {500000, 0.5f, 0.5f, true}, {500000, 0.5f, 0.49f, false}, {0, 1, 1, true}, {1000000, 0, 0, false}};
    for (const Case& c : cases) {
        Midwest m;
        m.c->originalPopulation(1000000);
        m.c->deadPopulation(c.dead);
        m.local[0]->infectedPercent(c.first);
        m.local[1]->infectedPercent(c.second);
        m.game.world.ClearBonusIcons();
        m.c->GameUpdate();
        EXPECT_EQ(m.c->doubleInfected(), c.doubled) << c.dead << " " << c.second;
        EXPECT_EQ(BonusIconsOf(m.game.world, EBonusIconType::DOUBLE_INFECTED_DNA), c.doubled ? 2 : 0);
        m.c->GameUpdate(); // once only
        EXPECT_EQ(BonusIconsOf(m.game.world, EBonusIconType::DOUBLE_INFECTED_DNA), c.doubled ? 2 : 0);
    }
}

TEST(CoopWorld, ALabIsDestroyedInACountryPastNinetyNinePointNinePercentDead) {
    for (const auto& [dead, destroyed] : {std::pair{999500, true}, {999000, false}}) {
        Midwest m;
        m.c->originalPopulation(1000000);
        m.c->deadPopulation(dead);
        m.c->SpawnCoopLab(&m.D(0));
        m.game.world.DoGameUpdate(5);
        EXPECT_EQ(m.c->coopLabStatus(), destroyed ? ECoopLabState::COOP_LAB_DESTROYED : ECoopLabState::COOP_LAB_ACTIVE)
            << dead;
        EXPECT_EQ(m.D(0).coopLabsDestroyed, destroyed ? 1 : 0);
    }
}

TEST(CoopWorld, ALabGoesToACountryDrawnByWeightFromThoseLeftAliveAndInOrder) {
    struct Case {
        std::int64_t midwestDead; // of a million
        bool midwestWealthy;
        int entries, drawn; // the weighted list's length and the entry drawn
        int lab;            // the country that gets it
    };
    // Every country here keeps order above 0.8, so each enters twice, a wealthy one three times.
    const Case cases[] = {
        {0, false, 8, 2, 1}, {950000, false, 6, 2, 2}, {949999, false, 8, 2, 1}, {0, true, 9, 4, 1}, {0, true, 9, 5, 2},
    };
    for (const Case& c : cases) {
        Midwest m;
        m.c->originalPopulation(1000000);
        m.c->deadPopulation(c.midwestDead);
        m.c->wealthy(c.midwestWealthy);
        m.D(0).diseaseNoticed(true);
        m.game.world.coopLabCounter = 100;
        SteeredDraws draws({{0, c.entries, double(c.drawn)}}, {});
        m.game.world.DoGameUpdate(5);
        EXPECT_TRUE(draws.Done()) << c.midwestDead << " " << c.midwestWealthy;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(m.game.countries[std::size_t(i)]->coopLabStatus() == ECoopLabState::COOP_LAB_ACTIVE, i == c.lab)
                << c.midwestDead << " " << c.midwestWealthy << " " << i;
        }
    }
}

TEST(CoopLocalDisease, EveryInfectedNeighbourIsTriedAndACrossingBringsOneToTen) {
    struct Case {
        std::int64_t alive;
        std::deque<Draw> draws; // the library's roll (below 30 crosses), then the number of infected
        std::int64_t infected;
    };
    // Every neighbour is tried; once one has brought the disease, this library declines the next without a roll.
    const Case cases[] = {
        {1000000, {{0, 100, 0}, {1, 11, 10}}, 10},
        {1000000, {{0, 100, 30}, {0, 100, 0}, {1, 11, 1}}, 1},
        {0, {{0, 100, 0}, {1, 11, 5}}, 0}, // nobody alive here: nothing is tried
    };
    for (const Case& c : cases) {
        Midwest m;
        // The first disease holds west and mideast, both beside midwest.
        static_cast<CoopLocalDisease*>(m.D(0).GetLocalDisease(m.game.countries[2]))->mData._controlledInfected = 50;
        m.c->currentPopulation(c.alive);
        SteeredDraws draws(c.draws, {});
        m.local[0]->GameUpdate();
        EXPECT_EQ(draws.Done(), c.alive > 0) << c.infected;
        EXPECT_EQ(m.local[0]->controlledInfected(), c.infected);
    }
}

TEST(CoopTravel, ANewRouteStartsBetweenMinusOneAndOneInADrawnDirection) {
    struct Case {
        float unit;
        int direction, flip;
        float start;
        bool fromWest;
    };
    // The start is -1 + 2 x unit; forward is a draw of 0 to 10 above 5; then the flip of 0 to 100 turns it on 0 to 79.
    const Case cases[] = {{0, 6, 80, -1, true}, {0.75f, 5, 80, 0.5f, false}, {0.25f, 5, 79, -0.5f, true}};
    for (const Case& c : cases) {
        Midwest m;
        CoopCountry* west = m.game.countries.front();
        CoopCountry* east = m.game.countries.back();
        auto route = std::make_shared<TravelRoute>(0.0f);
        route->source = west;
        route->destination = east;
        west->airRoutes.append(route);
        west->airportStatus(true);
        east->airportStatus(true);
        SteeredDraws draws({SteeredDraws::Unit(c.unit), {0, 11, double(c.direction)}, {0, 101, double(c.flip)}}, {});
        west->GameUpdate();
        EXPECT_TRUE(draws.Done());
        EXPECT_TRUE(route->initialised);
        EXPECT_FLOAT_EQ(route->currentTime, c.start) << c.unit;
        EXPECT_EQ(route->forward, c.fromWest) << c.unit;
    }
}

TEST(CoopTravel, AFlightAsksTheLibraryForEveryDiseaseBeforeItTakesAPlaneAndLoadsIt) {
    Midwest m;
    CoopCountry* west = m.game.countries.front();
    CoopCountry* mideast = m.game.countries[2];
    auto route = std::make_shared<TravelRoute>(1.0f);
    route->source = west;
    route->destination = mideast;
    route->initialised = route->forward = true;
    west->airRoutes.append(route);
    west->airportStatus(true);
    mideast->airportStatus(true);
    west->mData.currentPopulation = west->mData.originalPopulation;
    static_cast<CoopLocalDisease*>(m.D(1).GetLocalDisease(west))->mData._controlledInfected = 50;
    m.game.world.ClearVehicles();
    // The flip, the library's two rolls, the plane's delay of 3.5 x unit, then the two diseases' passengers.
    SteeredDraws draws({{0, 101, 80}, {0, 100, 10}, {0, 100, 20}, SteeredDraws::Unit(0.5f), {1, 11, 7}, {1, 11, 3}},
                       {});
    west->GameUpdate();
    EXPECT_TRUE(draws.Done());
    ASSERT_EQ(m.game.world.GetVehicles().size(), 1);
    const Vehicle& plane = *m.game.world.GetVehicles().front();
    EXPECT_FLOAT_EQ(plane.delay, 1.75f);
    EXPECT_EQ(plane.infected.value_or(std::vector<int>{}), (std::vector<int>{7, 3}));
}

TEST(CoopDisease, AFungusReleasesItsSporesWhenItsTickRunsOut) {
    for (const two_player::FungusSpores& c : two_player::fungusSpores) {
        Midwest m;
        CoopDisease& d = m.D(0);
        d.diseaseType(EDiseaseType::FUNGUS);
        d.fungusSporeTick(c.tick);
        d.turnsSinceFungusSporeReleased(c.since);
        d.globalInfectedPercent(c.infectedPercent);
        if (c.everywhere) {
            for (CoopCountry* country : m.game.countries) {
                static_cast<CoopLocalDisease*>(d.GetLocalDisease(country))->mData._controlledInfected += 1;
            }
        }
        std::deque<Draw> script;
        if (c.tick < 0) {
            script.push_back({15, 36, double(c.drawnTick)});
        }
        if (c.spores > 0) {
            script.insert(script.end(),
                          {{0, 3, double(c.country)}, {50, 2001, double(c.spores)}, {15, 36, double(c.drawnTick)}});
        }
        SteeredDraws draws(script, {});
        d.GameUpdate();
        const std::string row = std::to_string(c.tick) + " " + std::to_string(c.spores);
        EXPECT_TRUE(draws.Done()) << row;
        EXPECT_EQ(d.fungusSporeTick(), c.tickAfter) << row;
        EXPECT_EQ(d.turnsSinceFungusSporeReleased(), c.sinceAfter) << row;
        if (c.spores > 0) {
            // The clean countries in order: midwest, mideast, east.
            CoopCountry* landed = m.game.countries[std::size_t(c.country + 1)];
            EXPECT_GE(d.GetLocalDisease(landed)->controlledInfected(), c.spores) << row;
        }
    }
}

TEST(CoopDisease, ADiseaseIsDefeatedOnlyOnceItHasHadInfectedAndHasNoneLeft) {
    struct Case {
        bool started;
        std::int64_t infected, healthy;
        bool cured;
        bool startedAfter;
        std::optional<EDefeatType> defeat;
    };
    const Case cases[] = {
        {false, 0, 5, false, false, {}},
        {false, 1, 5, false, true, {}},
        {true, 0, 5, false, true, EDefeatType::DEAD},
        {true, 0, 5, true, true, EDefeatType::CURED},
        {true, 0, 0, true, true, EDefeatType::DEAD},
        {true, 1, 5, true, true, {}},
    };
    for (const Case& c : cases) {
        Midwest m;
        CoopDisease& d = m.D(0);
        d.infectionStarted = c.started;
        d.totalInfected(c.infected);
        d.totalHealthy(c.healthy);
        d.cureFlag(c.cured);
        d.GameUpdate();
        const std::string row = std::to_string(c.started) + " " + std::to_string(c.infected) + " " +
                                std::to_string(c.healthy) + " " + std::to_string(c.cured);
        EXPECT_EQ(d.infectionStarted, c.startedAfter) << row;
        EXPECT_EQ(d.isDefeated(), c.defeat.has_value()) << row;
        if (c.defeat) {
            EXPECT_EQ(d.defeatType(), *c.defeat) << row;
            EXPECT_EQ(double(d.mData.corpseIncomeTurnDNA), 1.0) << row;
        }
    }
}

TEST(CoopDisease, AParasiteEarnsFromItsPartnersDeadAWholePointAtATime) {
    struct Case {
        float killedPercent; // of the partner: 2 x 0.4 of it a turn
        std::vector<int> paid;
    };
    // 0.5 a turn makes exactly 1 on the second turn, which is not above 1.
    const Case cases[] = {{1, {0, 1, 1, 1}}, {0.5f, {0, 0, 1, 0}}, {0.625f, {0, 0, 1, 0}}, {0, {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        Midwest m;
        CoopDisease& d = m.D(0);
        d.diseaseType(EDiseaseType::PARASITE);
        m.D(1).globalKilledPercent(c.killedPercent);
        std::vector<int> paid;
        for (std::size_t turn = 0; turn < c.paid.size(); ++turn) {
            const int before = d.evoPoints();
            d.GameUpdate(); // on turn 0 no regular point is paid
            paid.push_back(d.evoPoints() - before);
        }
        EXPECT_FLOAT_EQ(d.parasiteCorpseIncomeTurnDNA(), c.killedPercent * 0.8f);
        EXPECT_EQ(paid, c.paid) << c.killedPercent;
    }
}

TEST(CoopTravel, ARouteToAClosedAirportOrPortMayTurnButDoesNotAdvance) {
    for (const bool sea : {false, true}) {
        for (const bool closed : {false, true}) {
            Midwest m;
            CoopCountry* west = m.game.countries.front();
            CoopCountry* east = m.game.countries.back();
            auto route = std::make_shared<TravelRoute>(0.25f);
            route->source = west;
            route->destination = east;
            route->initialised = route->forward = true;
            (sea ? west->seaRoutes : west->airRoutes).append(route);
            for (CoopCountry* c : {west, east}) {
                c->airportStatus(!sea);
                c->portStatus(sea);
                c->mData.currentPopulation = c->mData.originalPopulation;
            }
            if (closed) {
                sea ? east->portStatus(false) : east->airportStatus(false);
            }
            SteeredDraws draws({{0, 101, 80}}, {});
            west->GameUpdate();
            EXPECT_TRUE(draws.Done());
            EXPECT_FLOAT_EQ(route->currentTime, closed ? 0 : 0.25f) << sea << closed;
        }
    }
}
