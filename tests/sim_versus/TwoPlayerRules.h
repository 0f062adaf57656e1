#pragma once
#include "TwoPlayerCases.h"
#include "model/TestModel.h"
#include "model/Vehicle.h"
#include "sim_multi/MultiDisease.h"
#include "support/SeededDraws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// The checks of the steps that the versus and the co-operative models take alike, run on either game.
//
// A game `G` is a quiet game of the model under test (nothing spreads by itself), a fresh one for each row, with:
// - `D(i)` the first or second disease, `c` a country neither started in, `Local(i)` the disease's state there
//   (`Local(i, country)` elsewhere) and `Nexus(i)` in the country it started in;
// - `West()`, where the first disease started, and `East()`; `AirRoute(to)` is an air route of frequency 0.5 from west
//   to east or to `countries[2]`, which neither disease holds, open at both ends and not yet set going;
// - `Reach(country)`, which brings the first disease to a country;
// - `carriedFromEast`, what a plane from east carries of each disease when the disease there crosses;
// - `platformDraws`: whether the game takes the rules' draws from the platform's source and only the library's
//   from the model's, or every draw from the model's.
namespace two_player {
using Draw = testenv::SteeredDraws::Draw;

/// A draw in the order the turn asks for it, and whether it is one of the rules' draws rather than the library's.
struct Step {
    Step(std::int64_t low, std::int64_t high, double value, bool rules = true) : draw{low, high, value}, rules(rules) {}
    Step(Draw draw, bool rules = true) : draw(draw), rules(rules) {}
    Draw draw;
    bool rules;
};
/// One of the library's draws.
inline Step Library(Draw draw) {
    return {draw, false};
}
inline Draw Unit(float value) {
    return testenv::SteeredDraws::Unit(value);
}

/// Steers `script` on the game's sources: apart by source where the game keeps the rules' draws apart, else all on
/// the model's, in the order given.
template <typename G>
testenv::SteeredDraws Steer(const std::vector<Step>& script) {
    std::deque<Draw> model, platform;
    for (const Step& s : script) {
        (G::platformDraws && s.rules ? platform : model).push_back(s.draw);
    }
    return testenv::SteeredDraws(std::move(model), std::move(platform));
}

template <typename G>
void ExpectDnaBubbles() {
    for (const DnaBubble& c : dnaBubbles) {
        G m;
        auto& d = m.D(0);
        m.game.world.DiseaseTurn(c.turn);
        m.game.world.ClearBonusIcons();
        d.cureCompletePercent(c.cure);
        d.evoBoost(c.boost);
        d.numDNABubbles(c.bubbles);
        d.numTurnsWithoutEvoChange(0);
        d.evoPointsPrevTurn(c.still ? d.evoPoints() : d.evoPoints() + 1);
        d.dnaBubbleShowing(c.showing);
        d.infectedCountries = {m.game.countries[0]};
        const testenv::SteeredDraws draws = Steer<G>({{1, 101, double(c.roll)}});
        d.GameUpdate();
        const std::string row = std::to_string(c.turn) + " " + std::to_string(c.roll);
        EXPECT_EQ(draws.Done(), c.drawn) << row;
        EXPECT_EQ(BonusIconsOf(m.game.world, EBonusIconType::DNA), c.bubble ? 1 : 0) << row;
        EXPECT_EQ(d.numDNABubbles(), c.bubbles + (c.bubble ? 1 : 0)) << row;
    }
}

/// A tap on a bubble of the first disease, which holds an evolution boost of 4: the DNA it pays with the draws it
/// takes, and the achievements it records. Every bubble but the infection and the cure bubble spends the boost.
struct BubblePay {
    const char* what;
    EBonusIconType type;
    std::function<void(MultiDisease& first, MultiDisease& second)> setUp;
    std::vector<Step> draws;
    int gain;
    int achievements = 0;
};
inline std::function<void(MultiDisease&, MultiDisease&)> Orange(int mult) {
    return [mult](MultiDisease& d, MultiDisease&) { d.orangeBubbleMult(mult); };
}
/// An infection bubble pays (0.4 + 0.6 x unit) x ln(severity) + 1, rounded, at least 1, then the red draw's one.
inline std::function<void(MultiDisease&, MultiDisease&)> Infect(float logSeverity, int red) {
    return [logSeverity, red](MultiDisease& d, MultiDisease&) {
        d.globalSeverity(logSeverity > 0 ? std::exp(logSeverity) : 0.0f);
        d.redBubbleMult(red);
    };
}
inline const BubblePay bubblePays[] = {
    {"DNA", EBonusIconType::DNA, Orange(0), {{1, 4, 3}}, 3},
    {"DNA orange drawn below", EBonusIconType::DNA, Orange(2), {{1, 4, 1}, {0, 8, 1}}, 2},
    {"DNA orange drawn at", EBonusIconType::DNA, Orange(2), {{1, 4, 1}, {0, 8, 2}}, 1},
    {"DNA negative orange drawn below", EBonusIconType::DNA, Orange(-2), {{1, 4, 2}, {0, 8, 1}}, 1},
    {"DNA never below one", EBonusIconType::DNA, Orange(-2), {{1, 4, 1}, {0, 8, 0}}, 1},
    {"infect low", EBonusIconType::INFECT, Infect(1.2f, 0), {Library(Unit(0))}, 1},
    {"infect high", EBonusIconType::INFECT, Infect(1.45f, 0), {Library(Unit(1))}, 2},
    {"infect no severity", EBonusIconType::INFECT, Infect(0, 0), {Library(Unit(1))}, 1},
    {"infect red at", EBonusIconType::INFECT, Infect(1.45f, 3), {Library(Unit(1)), {0, 13, 3}}, 2},
    {"infect red 13", EBonusIconType::INFECT, Infect(0, 13), {Library(Unit(0)), {0, 13, 12}}, 2},
    {"infect negative red at", EBonusIconType::INFECT, Infect(1.45f, -3), {Library(Unit(1)), {0, 12, 3}}, 2},
    {"cure with the bonus",
     EBonusIconType::CURE,
     [](MultiDisease& d, MultiDisease&) { d.blueBubbleBonusDNA(true); },
     {{2, 6, 5}},
     5,
     1},
    {"cure", EBonusIconType::CURE, [](MultiDisease&, MultiDisease&) {}, {}, 0, 0},
};

/// The rows above and the model's `own`, each in a fresh game `G`.
template <typename G>
void ExpectBubblePays(const std::vector<BubblePay>& own) {
    std::vector<BubblePay> rows(std::begin(bubblePays), std::end(bubblePays));
    rows.insert(rows.end(), own.begin(), own.end());
    for (const BubblePay& c : rows) {
        SCOPED_TRACE(c.what);
        G m;
        auto& d = m.D(0);
        c.setUp(d, m.D(1));
        d.evoBoost(4);
        BonusIcon icon(&d, m.c, c.type);
        const int before = d.evoPoints();
        const testenv::SteeredDraws draws = Steer<G>(c.draws);
        d.OnBonusIconClicked(icon);
        EXPECT_EQ(d.evoPoints() - before, c.gain);
        EXPECT_TRUE(draws.Done());
        EXPECT_EQ(m.game.world.achievements.size(), c.achievements);
        const bool spends = c.type != EBonusIconType::INFECT && c.type != EBonusIconType::CURE;
        EXPECT_EQ(d.evoBoost(), spends ? 0 : 4);
    }
}

/// With `withoutInfected`, each row again where the disease has nobody infected: then the values stay at 0.
template <typename G>
void ExpectControls(bool withoutInfected) {
    for (const Control& c : controls) {
        for (const bool infected : {true, false}) {
            if (!infected && !withoutInfected) {
                continue;
            }
            G m;
            auto& d = m.D(0);
            if (!infected) {
                m.Nexus(0).Fields()._controlledInfected = 0;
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

template <typename G>
void ExpectTenDnaForTheOtherOnTheCuresTurn() {
    for (const bool curedBefore : {false, true}) {
        G m;
        auto& d = m.D(0);
        d.diseaseNoticed(true);
        d.globalCureResearch(25000000); // the whole requirement: the library finishes the cure this turn
        d.cureFlag(curedBefore);
        const int before = m.D(1).evoPoints();
        d.GameUpdate();
        EXPECT_TRUE(d.cureFlag());
        EXPECT_EQ(m.D(1).evoPoints() - before, curedBefore ? 0 : 10) << curedBefore;
    }
}

/// 200 of the country's 1000 infected shared: the first disease's uncontrolled, the second's controlled.
template <typename G>
void ShareTheInfected(G& m) {
    m.Local(0).Fields().uncontrolledInfected = 200;
    m.Local(1).Fields()._controlledInfected = 1000;
    m.c->totalInfected(1000);
}

template <typename G>
void ExpectLethalAttacks() {
    for (const LethalAttack& c : lethalAttacks) {
        G m;
        ShareTheInfected(m);
        m.D(0).NonControlLethalAttack = c.attack;
        m.D(1).ControlLethalDefence = c.defence;
        m.c->CountryLethalAttack(c.killed, &m.D(0));
        EXPECT_EQ(m.c->deadPopulation(), c.dead) << c.killed << " " << c.attack << " " << c.defence;
        EXPECT_EQ(m.Local(0).uncontrolledInfected(), 200 - c.dead);
        EXPECT_EQ(m.Local(1).controlledInfected(), 1000 - c.dead);
        EXPECT_EQ(m.Local(0).killedPopulation(), c.dead);
    }
    // Nobody infected: no share to kill.
    G m;
    ShareTheInfected(m);
    m.c->totalInfected(0);
    m.c->CountryLethalAttack(50, &m.D(0));
    EXPECT_EQ(m.c->deadPopulation(), 0);
}

template <typename G>
void ExpectImmuneShocks() {
    for (const ImmuneShock& c : immuneShocks) {
        G m;
        ShareTheInfected(m);
        m.Local(0).Fields().immuneShockCounter = c.counter;
        m.D(0).globalLethalityMax(c.lethality);
        const testenv::SteeredDraws draws = Steer<G>({Library(Unit(c.unit)), Library(Unit(c.split))});
        m.c->CountryImmuneShock(&m.D(0));
        const std::string row = std::to_string(c.counter) + " " + std::to_string(c.unit);
        EXPECT_TRUE(draws.Done()) << row;
        EXPECT_EQ(m.c->deadPopulation(), c.dead) << row;
        EXPECT_EQ(m.Local(0).killedPopulation(), c.attacker) << row;
        EXPECT_EQ(m.Local(1).killedPopulation(), c.defender) << row;
    }
}

template <typename G>
void ExpectNewInfections() {
    for (const NewInfection& c : newInfections) {
        G m;
        auto& first = m.Local(0);
        m.c->healthyPopulation(c.healthy);
        first.Fields().uninfectedPopulation = c.uninfected;
        first.Fields().uncontrolledInfected = c.uncontrolled;
        m.Local(1).Fields()._controlledInfected = c.otherControlled;
        m.D(0).NonControlInfectAttack = c.attack;
        const double left =
            c.arrival ? m.c->TransferInfected(10, &m.D(0))
                      : m.c->TransferPopulation(10, EPopulationType::HEALTHY, &m.D(0), EPopulationType::INFECTED, 0);
        const std::string row = std::to_string(c.healthy) + " " + std::to_string(c.otherControlled) + " " +
                                std::to_string(c.uncontrolled) + " " + std::to_string(c.attack);
        EXPECT_EQ(first.controlledInfected(), c.controlled) << row;
        EXPECT_EQ(first.uncontrolledInfected() - c.uncontrolled, c.gained) << row;
        EXPECT_EQ(left, double(c.left)) << row;
        EXPECT_EQ(m.c->healthyPopulation(), c.healthy - c.controlled) << row;
    }
}

template <typename G>
void ExpectRoutesToAdvance() {
    for (const Route& c : routes) {
        G m;
        auto* west = m.West();
        auto* east = m.East();
        TravelRoute& route = m.AirRoute(east);
        route.initialised = true;
        route.forward = true;
        route.currentTime = c.start;
        west->currentPopulation(c.westAlive);
        east->currentPopulation(c.eastAlive);
        if (c.severity > 0) {
            m.D(0).diseaseType(EDiseaseType::TOLVAN);
            m.D(0).GetLocalDisease(west)->localSeverity(c.severity);
        }
        m.game.world.ClearVehicles();
        // The disease at the origin crosses (the library's roll of 10 is below its 50) and the plane takes 7 of it.
        const testenv::SteeredDraws draws = Steer<G>({{0, 101, double(c.flip)}, Library({0, 100, 10}), {1, 11, 7}});
        west->GameUpdate();
        const std::string row = std::to_string(c.start) + " " + std::to_string(c.flip);
        EXPECT_NEAR(route.currentTime, c.after, 1e-6) << row;
        const QList<std::shared_ptr<Vehicle>> planes = m.game.world.GetVehicles();
        ASSERT_EQ(planes.size(), c.leaves ? 1 : 0) << row;
        const std::vector<int> carried = c.fromWest ? std::vector<int>{7, 0} : G::carriedFromEast;
        EXPECT_EQ(draws.Done(), c.leaves && !carried.empty()) << row;
        if (c.leaves) {
            EXPECT_EQ(planes.front()->source, c.fromWest ? west : east) << row;
            EXPECT_EQ(planes.front()->infected.value_or(std::vector<int>{}), carried) << row;
        }
    }
}

template <typename G>
void ExpectNewRoutesToStartInADrawnDirection() {
    struct Case {
        float unit;
        int direction, flip;
        float start;
        bool forward;
    };
    // The start is 2 x unit - 1; forward is a draw of 0 to 10 above 5; then the flip of 0 to 100 turns it on 0 to 79.
    const Case cases[] = {{0, 6, 80, -1, true}, {0.75f, 5, 80, 0.5f, false}, {0.25f, 5, 79, -0.5f, true}};
    for (const Case& c : cases) {
        G m;
        TravelRoute& route = m.AirRoute(m.East());
        route.frequency = 0;
        const testenv::SteeredDraws draws =
            Steer<G>({Unit(c.unit), {0, 11, double(c.direction)}, {0, 101, double(c.flip)}});
        m.West()->GameUpdate();
        EXPECT_TRUE(draws.Done());
        EXPECT_TRUE(route.initialised);
        EXPECT_FLOAT_EQ(route.currentTime, c.start) << c.unit;
        EXPECT_EQ(route.forward, c.forward) << c.unit;
    }
}

template <typename G>
void ExpectAFlightToAskTheLibraryForEveryDiseaseFirst() {
    G m;
    auto* west = m.West();
    TravelRoute& route = m.AirRoute(m.game.countries[2]);
    route.initialised = route.forward = true;
    route.currentTime = 0.5f;
    west->currentPopulation(west->originalPopulation());
    m.Local(1, west).Fields()._controlledInfected = 50;
    m.game.world.ClearVehicles();
    // The flip, the library's two rolls and the plane's delay of 3.5 x unit, then the two diseases' passengers.
    const testenv::SteeredDraws draws = Steer<G>(
        {{0, 101, 80}, Library({0, 100, 10}), Library({0, 100, 20}), Library(Unit(0.5f)), {1, 11, 7}, {1, 11, 3}});
    west->GameUpdate();
    EXPECT_TRUE(draws.Done());
    ASSERT_EQ(m.game.world.GetVehicles().size(), 1);
    const Vehicle& plane = *m.game.world.GetVehicles().front();
    EXPECT_FLOAT_EQ(plane.delay, 1.75f);
    EXPECT_EQ(plane.infected.value_or(std::vector<int>{}), (std::vector<int>{7, 3}));
}

template <typename G>
void ExpectFungusSpores() {
    for (const FungusSpores& c : fungusSpores) {
        G m;
        auto& d = m.D(0);
        d.diseaseType(EDiseaseType::FUNGUS);
        d.fungusSporeTick(c.tick);
        d.turnsSinceFungusSporeReleased(c.since);
        d.globalInfectedPercent(c.infectedPercent);
        if (c.everywhere) {
            for (auto* country : m.game.countries) {
                m.Reach(country);
            }
        }
        std::vector<Step> script;
        if (c.tick < 0) {
            script.push_back({15, 36, double(c.drawnTick)});
        }
        if (c.spores > 0) {
            script.insert(script.end(),
                          {{0, 3, double(c.country)}, {50, 2001, double(c.spores)}, {15, 36, double(c.drawnTick)}});
        }
        const testenv::SteeredDraws draws = Steer<G>(script);
        d.GameUpdate();
        const std::string row = std::to_string(c.tick) + " " + std::to_string(c.spores);
        EXPECT_TRUE(draws.Done()) << row;
        EXPECT_EQ(d.fungusSporeTick(), c.tickAfter) << row;
        EXPECT_EQ(d.turnsSinceFungusSporeReleased(), c.sinceAfter) << row;
        if (c.spores > 0) {
            // The countries the fungus has not reached, in order: all but the first.
            auto* landed = m.game.countries[std::size_t(c.country + 1)];
            EXPECT_GE(d.GetLocalDisease(landed)->controlledInfected(), c.spores) << row;
        }
    }
}
} // namespace two_player
