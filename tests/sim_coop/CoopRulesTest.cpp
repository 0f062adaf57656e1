/*
 * Builds a small cooperative game for a case, forces fields to chosen values, runs updates or
 * checks and compares what came out. The Midwest fixture supplies the game and short ways to reach
 * both diseases, mostly in countries[1]. Where chance matters, a SteeredDraws script, created once
 * the setup is finished, answers the game's draws: an entry such as {0, 2, 1} gives the lower
 * bound, the excluded upper bound and the value. Done() then tells whether the script was used up.
 * Several tests hand over to two_player templates, which take the fixture as their type argument.
 */
#include "CoopFixture.h"
#include "model/TestModel.h"
#include "sim_versus/TwoPlayerRules.h"

#include <climits>
#include <cstring>
#include <optional>

using testenv::SteeredDraws;
using Draw = SteeredDraws::Draw;

namespace {
/// A quiet game and the two diseases' state in midwest, which neither started in.
struct Midwest {
    // The game exists by the time this body runs, so both midwest pointers can be looked up once
    // and reused by the tests.
    Midwest() : game({}, {}) {
        for (int i = 0; i < 2; ++i) {
            local[i] = static_cast<CoopLocalDisease*>(game.diseases[std::size_t(i)]->GetLocalDisease(c));
        }
    }
    CoopDisease& D(int i) { return *game.diseases[std::size_t(i)]; }
    // Without a country this returns the midwest pointer kept since construction; with one it
    // looks the local disease up in that country.
    CoopLocalDisease& Local(int i, CoopCountry* where = nullptr) {
        return where == nullptr ? *local[i] : *static_cast<CoopLocalDisease*>(D(i).GetLocalDisease(where));
    }
    // The first disease starts in west and the second in east, so these two local diseases hold
    // the infected that a new game begins with.
    CoopLocalDisease& Nexus(int i) { return Local(i, i == 0 ? West() : East()); }
    CoopCountry* West() { return game.countries.front(); }
    CoopCountry* East() { return game.countries.back(); }
    /// A new route from west, with both airports open.
    TravelRoute& AirRoute(CoopCountry* to) {
        // West's list keeps a shared pointer to the route, so the reference returned stays valid
        // after this local variable is gone.
        auto route = std::make_shared<TravelRoute>(0.5f);
        route->source = West();
        route->destination = to;
        West()->airRoutes.append(route);
        West()->airportStatus(true);
        to->airportStatus(true);
        return *route;
    }
    // Adds one infected person for the first disease by writing the count directly; the healthy
    // and uninfected numbers stay as they were.
    void Reach(CoopCountry* country) { Local(0, country).mData._controlledInfected += 1; }
    static constexpr bool platformDraws = false;
    static inline const std::vector<int> carriedFromEast{0, 7}; // the second disease started there
    // Member order matters here: draws is built before the game and destroyed after it, and c must
    // follow game because its initialiser reads game.countries.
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
// The base part, with its whole game, is built before host and destroyed after it, so this host is
// in place only once the game is set up.
struct AgainstTheComputer : Midwest {
    AuthorityHost host;
};
} // namespace

// Forces both diseases' totals, sets turn 11 and asks for a winner once. A disease with no
// infected is defeated, as cured if its cure flag is set and someone healthy is left, otherwise as
// dead, and the game ends once both are defeated. The other ending is a world in which no country
// has anyone infected or healthy; that one counts as won.
TEST(CoopWinner, EachEndingCountsTheCuredAndTheDeadAfterTurnTen) {
    struct Side {
        bool cured;
        std::int64_t infected, healthy;
    };
    struct Case {
        const char* what;
        Side first, second;
        // emptyWorld clears the countries themselves; healthyLeft then gives midwest one healthy
        // person back, which is enough to keep the game going.
        bool emptyWorld, healthyLeft;
        bool ends, won;
        // Empty when the game goes on: the result must then equal the one read before the check.
        std::optional<EndGameResult> result;
        const char* description;
        std::optional<EDefeatType> firstDefeat; // none: not defeated
    };
    // The empty-world cases use alive, whose totals still claim one infected, so the ending there
    // comes from the countries' counts and leaves both diseases undefeated.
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
            // Nobody is infected outside the two starting countries yet, so clearing these two
            // leaves the whole world without infected.
            m.Nexus(0).mData._controlledInfected = 0;
            m.Nexus(1).mData._controlledInfected = 0;
            for (CoopCountry* country : m.game.countries) {
                country->healthyPopulation(0);
            }
            // Has to follow the loop, which sets midwest to zero along with the rest.
            m.c->healthyPopulation(c.healthyLeft ? 1 : 0);
        }
        const EndGameResult before = w.gameEndResult;
        w.DiseaseTurn(11);
        EXPECT_EQ(w.CoopCheckWinner(), c.ends);
        EXPECT_EQ(w.gameEnded, c.ends);
        EXPECT_EQ(w.gameWon, c.won);
        EXPECT_EQ(w.gameEndResult, c.result.value_or(before));
        EXPECT_EQ(w.winner, c.won ? m.game.diseases[0] : nullptr);
        // Only as many characters are compared as the expected text has, so a case may give just
        // the start of the message, and an empty expectation matches any message.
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
        // From 10 the check goes down to 9 and the counter keeps its 7; from 9 it goes down to 8
        // and the counter is cleared.
        EXPECT_EQ(m.D(0).recentEventCounter(), counter) << days;
        EXPECT_EQ(m.D(0).daysToGameWin(), days - 1);
    }
}

TEST(CoopDisease, ADnaBubbleNeedsTurnElevenAStillTurnAndARollBelowItsChance) {
    two_player::ExpectDnaBubbles<Midwest>();
    // A worm waits 26 turns after its worm bubble.
    for (const auto& [since, bubble] : {std::pair{25, false}, {26, true}}) {
        Midwest m;
        CoopDisease& d = m.D(0);
        d.diseaseType(EDiseaseType::TOLVAN);
        m.game.world.DiseaseTurn(50);
        // On turn 50, a wait of 25 gives a last bubble on day 25 and no new one; a wait of 26
        // gives day 24 and a bubble.
        d.wormBubbleLastDay(50 - since);
        // Equal points on both turns make this a still turn, without which no bubble is due.
        d.evoPointsPrevTurn(d.evoPoints());
        d.infectedCountries = {m.game.countries[0]};
        // 1 is the lowest roll this range allows, so the chance passes and the wait alone decides.
        // Done() is not asked, since the case without a bubble may leave the roll unused.
        SteeredDraws draws({{1, 101, 1}}, {});
        d.GameUpdate();
        EXPECT_EQ(BonusIconsOf(m.game.world, EBonusIconType::DNA), bubble ? 1 : 0) << since;
    }
}

TEST(CoopDisease, EachBubblePaysTheDnaItsDrawsGive) {
    using two_player::Library, two_player::Unit;
    // A row holds a label, the bubble's type, a setup for the two diseases, the scripted draws and
    // the DNA to be paid. The nexus bubble scripts no draw and pays 4 with a modifier of 3; the
    // double infection draws 2 or 3 and pays the 3 it was given.
    two_player::ExpectBubblePays<AgainstTheComputer>({
        {"infect red -12", EBonusIconType::INFECT, two_player::Infect(1.45f, -12), {Library(Unit(1)), {0, 12, 11}}, 1},
        {"nexus DNA",
         EBonusIconType::NEXUS_DNA,
         [](MultiDisease& d, MultiDisease&) { d.nexusBubbleDnaModifier = 3; },
         {},
         4},
        {"double infection", EBonusIconType::DOUBLE_INFECTED_DNA, [](MultiDisease&, MultiDisease&) {}, {{2, 4, 3}}, 3},
    });
}

TEST(CoopDisease, ControlValuesDoubleAWinningAttackAndStayWithinTheirBoundsWhileTheDiseaseHasInfected) {
    two_player::ExpectControls<Midwest>(true);
}

// The gap is the disease's own priority minus its partner's, so 20 against 70 gives -50. The
// modifier moves in steps of 0.2, 0.45 and 0.95 with the size of the gap. If the partner is
// unnoticed or defeated there is nobody to compare with, and the modifier is 1. An unnoticed
// disease gets no positive focus, so a gap of 30 gives 0 while -30 still gives -0.45. A defeated
// one gets 0.
TEST(CoopDisease, ResearchFocusFollowsThePriorityGapAndWhoIsNoticed) {
    struct Case {
        bool defeated, noticed, partnerNoticed, partnerDefeated;
        float priority, theirs;
        float mod;
        // Empty when the update must leave the stored focus alone.
        std::optional<float> focus;
    };
    // The steps are not symmetrical at their edges: 50, 20 and 10 still belong to the weaker step
    // (0.45, 0.2 and 0), while -50, -20 and -10 already belong to the stronger one (-0.95, -0.45
    // and -0.2).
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
        // 99 is a marker that matches no gap in the table; finding it again afterwards shows that
        // the focus was not written.
        d.researchFocusPriority(99);
        d.GameUpdate();
        const std::string row = std::to_string(c.priority) + " " + std::to_string(c.theirs);
        EXPECT_FLOAT_EQ(d.researchFocusMod(), c.mod) << row;
        EXPECT_FLOAT_EQ(d.researchFocusPriority(), c.focus.value_or(99)) << row;
    }
}

TEST(CoopDisease, TheTurnACureIsFinishedGivesThePartnerTenDnaAndADefeatEndsResearchInefficiency) {
    two_player::ExpectTenDnaForTheOtherOnTheCuresTurn<Midwest>();
    Midwest m;
    // Set to 1 first, so that the 0 expected below has to come from the defeat and the update.
    m.D(0).researchInefficiencyMultiplier(1);
    m.D(0).BeDefeated(EDefeatType::CURED);
    m.D(0).GameUpdate();
    EXPECT_EQ(m.D(0).researchInefficiencyMultiplier(), 0);
}

// A defeated disease adds a drawn amount to deadIncomeAcc once a turn, pays out the whole points
// and keeps the rest. From 1.9, a draw of (0 + 1) x 0.8 makes 2.7, which pays 2 and leaves 0.7. A
// sum of exactly 1 does pay: 0.5 + (1 + 1) x 0.25 gives one point and leaves 0.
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
        // lastDiseaseTurn is what limits the income to once a turn: when it already equals the
        // current turn 5, as in the last case, nothing is paid and the accumulator stays at 0.5.
        d.lastDiseaseTurn = c.lastTurn;
        m.game.world.DiseaseTurn(5);
        const int before = d.evoPoints();
        SteeredDraws draws({SteeredDraws::Unit(c.unit)}, {});
        d.GameUpdate();
        EXPECT_EQ(d.evoPoints() - before, c.paid) << c.acc << " " << c.unit;
        // Compared with a tolerance because sums such as 1.9 + 0.8 - 2 are not exact in floating
        // point.
        EXPECT_NEAR(d.deadIncomeAcc, c.accAfter, 1e-6) << c.acc << " " << c.unit;
        EXPECT_EQ(d.lastDiseaseTurn, 5);
    }
}

// Only a noticed, undefeated disease can be picked. Among those the higher priority wins, then the
// higher sum of lethality and severity, and only a tie in both is settled by a draw.
TEST(CoopWorld, TheLabWorksAgainstTheHigherPriorityThenTheDeadlierThenADraw) {
    struct Case {
        float priority[2];
        bool noticed[2], defeated[2];
        float deadliness[2]; // lethality + severity
        int draw;            // of 0 or 1; -1: none made
        int lab;             // the disease a lab would work against; -1: none
    };
    constexpr bool T = true, F = false;
    // With equal figures and only the first disease noticed, the draw is still made, yet its 1
    // does not send the lab against the unnoticed second disease. With neither noticed there is no
    // draw and no target.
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
        // The script stays empty when the figures decide, and then Done() holds from the start;
        // with a tie, Done() proves that the draw really took place.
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

// Puts one counter of the first disease in midwest at its start value, runs a single local update
// and reads the counter again, together with whatever that effect leaves behind when it ends.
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
        // Taken by reference: counter points into the disease's live data and is read again after
        // the update, which a copy would not show.
        CoopLocalDiseaseData& f = m.local[0]->mData;
        int* counter = c.effect == Effect::shock         ? &f.immuneShockCounter
                       : c.effect == Effect::flight      ? &f.unscheduledFlightCounter
                       : c.effect == Effect::mimic       ? &f.benignMimicCounter
                       : c.effect == Effect::infectBoost ? &f.infectBoostCounter
                                                         : &f.lethalBoostCounter;
        *counter = c.start;
        // Both boost counts begin at 1, so an ended boost shows as a count of 0.
        m.c->infectBoostCount(1);
        m.c->lethalBoostCount(1);
        m.local[0]->GameUpdate();
        EXPECT_EQ(*counter, c.after) << int(c.effect) << " " << c.start;
        // The end of a mimic shows on the other disease in the same country, whose attack value
        // then reads -1.
        const bool mimicEnded = m.local[1]->LocalNonControlInfectAttack == -1;
        // Shock and flight have no ending that is looked at here, so they always yield false.
        const bool ended = c.effect == Effect::mimic         ? mimicEnded
                           : c.effect == Effect::infectBoost ? m.c->infectBoostCount() == 0
                           : c.effect == Effect::lethalBoost ? m.c->lethalBoostCount() == 0
                                                             : false;
        EXPECT_EQ(ended, c.ended) << int(c.effect) << " " << c.start;
    }
}

TEST(CoopTravel, ARouteAdvancesByItsFrequencyTimesTheShareAliveAndLeavesAtOne) {
    two_player::ExpectRoutesToAdvance<Midwest>();
}

TEST(CoopDeath, ALethalAttackKillsItsShareOfTheKilledTimesTheAttack) {
    two_player::ExpectLethalAttacks<Midwest>();
}

TEST(CoopDeath, AnImmuneShockKillsTheCubeOfItsCounterAndSplitsTheToll) {
    two_player::ExpectImmuneShocks<Midwest>();
}

TEST(CoopTransfers, NewInfectionsTakeTheHealthyShareFirstAndTheOtherDiseasesPeopleAfter) {
    two_player::ExpectNewInfections<Midwest>();
}

TEST(CoopCountry, BothDiseasesHoldingEveryoneAliveMakeADoubleInfectionOnce) {
    struct Case {
        std::int64_t dead;   // of a million
        float first, second; // the two diseases' infected percentages
        bool doubled;
    };
    // In the last case nobody is alive, and 0 and 0 would match the share alive; a country without
    // living people must still not count.
    const Case cases[] = {
        {500000, 0.5f, 0.5f, true}, {500000, 0.5f, 0.49f, false}, {0, 1, 1, true}, {1000000, 0, 0, false}};
    for (const Case& c : cases) {
        Midwest m;
        m.c->originalPopulation(1000000);
        m.c->deadPopulation(c.dead);
        m.local[0]->infectedPercent(c.first);
        m.local[1]->infectedPercent(c.second);
        // Icons left from setting up the game would upset the counts below, which expect exactly
        // two new ones.
        m.game.world.ClearBonusIcons();
        m.c->GameUpdate();
        EXPECT_EQ(m.c->doubleInfected(), c.doubled) << c.dead << " " << c.second;
        EXPECT_EQ(BonusIconsOf(m.game.world, EBonusIconType::DOUBLE_INFECTED_DNA), c.doubled ? 2 : 0);
        m.c->GameUpdate(); // once only
        EXPECT_EQ(BonusIconsOf(m.game.world, EBonusIconType::DOUBLE_INFECTED_DNA), c.doubled ? 2 : 0);
    }
}

TEST(CoopWorld, ALabIsDestroyedInACountryPastNinetyNinePointNinePercentDead) {
    // 999500 dead of a million are 99.95 percent and destroy the lab; 999000 are exactly 99.9
    // percent, which is not past the limit.
    for (const auto& [dead, destroyed] : {std::pair{999500, true}, {999000, false}}) {
        Midwest m;
        m.c->originalPopulation(1000000);
        m.c->deadPopulation(dead);
        // The lab has to stand before the update, which then finds the country too far gone. Its
        // loss is counted on the disease it was spawned against.
        m.c->SpawnCoopLab(&m.D(0));
        m.game.world.DoGameUpdate(5);
        EXPECT_EQ(m.c->coopLabStatus(), destroyed ? ECoopLabState::COOP_LAB_DESTROYED : ECoopLabState::COOP_LAB_ACTIVE)
            << dead;
        EXPECT_EQ(m.D(0).coopLabsDestroyed, destroyed ? 1 : 0);
    }
}

// Countries enter the list in their own order, as many times as their weight, and one draw over
// the list's length picks the entry. A country with 95 percent dead is left out; at 949999 of a
// million it still takes part.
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
        // A lab needs a disease to work against, and an unnoticed one does not qualify.
        m.D(0).diseaseNoticed(true);
        // High enough for a lab to be placed during the single update below.
        m.game.world.coopLabCounter = 100;
        SteeredDraws draws({{0, c.entries, double(c.drawn)}}, {});
        m.game.world.DoGameUpdate(5);
        EXPECT_TRUE(draws.Done()) << c.midwestDead << " " << c.midwestWealthy;
        for (int i = 0; i < 4; ++i) {
            // Checks all four countries, so a second lab in the wrong place would fail as well.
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
        // With nobody alive the script has to be left over: that is the proof that no neighbour
        // was tried.
        EXPECT_EQ(draws.Done(), c.alive > 0) << c.infected;
        EXPECT_EQ(m.local[0]->controlledInfected(), c.infected);
    }
}

TEST(CoopTravel, ANewRouteStartsBetweenMinusOneAndOneInADrawnDirection) {
    two_player::ExpectNewRoutesToStartInADrawnDirection<Midwest>();
}

TEST(CoopTravel, AFlightAsksTheLibraryForEveryDiseaseBeforeItTakesAPlaneAndLoadsIt) {
    two_player::ExpectAFlightToAskTheLibraryForEveryDiseaseFirst<Midwest>();
}

TEST(CoopDisease, AFungusReleasesItsSporesWhenItsTickRunsOut) {
    two_player::ExpectFungusSpores<Midwest>();
}

// infectionStarted is raised by the first infected and never lowered here. It keeps a disease that
// has not begun, with 0 infected, from being taken for a defeated one.
TEST(CoopDisease, ADiseaseIsDefeatedOnlyOnceItHasHadInfectedAndHasNoneLeft) {
    struct Case {
        bool started;
        std::int64_t infected, healthy;
        bool cured;
        bool startedAfter;
        std::optional<EDefeatType> defeat;
    };
    // The cure flag alone defeats nobody, as the last case with one infected shows. It only
    // chooses between cured and dead, and with no healthy people left the answer is dead in spite
    // of it.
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
            // Every defeat, cured or dead, also leaves this income at 1 a turn.
            EXPECT_EQ(double(d.mData.corpseIncomeTurnDNA), 1.0) << row;
        }
    }
}

// Each update adds the turn's income to a running sum that pays a point once it is above 1 and
// carries the rest on. At 1 percent killed it grows by 0.8: 0.8 pays nothing, 1.6 pays one and
// leaves 0.6, then 1.4 and 1.2 pay one each.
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
        // The updates run on the same game, because the remainder of one turn has to reach the
        // next.
        for (std::size_t turn = 0; turn < c.paid.size(); ++turn) {
            const int before = d.evoPoints();
            d.GameUpdate(); // on turn 0 no regular point is paid
            paid.push_back(d.evoPoints() - before);
        }
        EXPECT_FLOAT_EQ(d.parasiteCorpseIncomeTurnDNA(), c.killedPercent * 0.8f);
        EXPECT_EQ(paid, c.paid) << c.killedPercent;
    }
}

// Only the destination is ever closed. The route's roll is used in all four runs, so a closed end
// stops the movement and not the roll.
TEST(CoopTravel, ARouteToAClosedAirportOrPortMayTurnButDoesNotAdvance) {
    for (const bool sea : {false, true}) {
        for (const bool closed : {false, true}) {
            Midwest m;
            CoopCountry* west = m.game.countries.front();
            CoopCountry* east = m.game.countries.back();
            auto route = std::make_shared<TravelRoute>(0.25f);
            route->source = west;
            route->destination = east;
            // Marked as already started and heading forward, so no start position or direction is
            // drawn and the script needs just one entry.
            route->initialised = route->forward = true;
            (sea ? west->seaRoutes : west->airRoutes).append(route);
            for (CoopCountry* c : {west, east}) {
                // Opens only the kind of port being tested, at both ends.
                c->airportStatus(!sea);
                c->portStatus(sea);
                // A full population makes the share alive 1, so an open route advances by exactly
                // its frequency of 0.25.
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
