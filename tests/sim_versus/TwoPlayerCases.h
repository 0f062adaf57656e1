#pragma once
#include <cstdint>

// Rows that the versus and the co-operative models share: both games take these steps with the same numbers.
namespace two_player {
/// A DNA bubble: cure x 10 + boost - bubbles + 10 above a roll of 1 to 100, from turn 11 on, after a turn without
/// a change of DNA and while none shows; a turn divisible by 3 raises the boost first.
struct DnaBubble {
    int turn;
    float cure;
    int boost, bubbles;
    bool still, showing;
    int roll;
    bool drawn, bubble;
};
inline constexpr DnaBubble dnaBubbles[] = {
    {11, 0, 0, 0, true, false, 9, true, true},     {11, 0, 0, 0, true, false, 10, true, false},
    {10, 0, 0, 0, true, false, 1, false, false},   {11, 0, 1, 0, true, false, 10, true, true},
    {11, 0, 0, 1, true, false, 9, true, false},    {12, 0, 0, 0, true, false, 10, true, true},
    {11, 0.5f, 0, 0, true, false, 14, true, true}, {11, 0.5f, 0, 0, true, false, 15, true, false},
    {11, 0, 0, 0, false, false, 1, false, false},  {11, 0, 0, 0, true, true, 1, false, false},
    {13, 0, 0, 0, true, false, 10, true, false},   {15, 0, 0, 0, true, false, 10, true, true},
};

/// Control values: attack x (2 when it beats the other's defence, else 1) - defence + mod, within 0.01 ... 10.
struct Control {
    float attack, defence, mod;
    float control;
};
inline constexpr Control controls[] = {{1, 0, 1, 3},       {1, 1, 1, 1},     {0.5f, 1, 1, 0.5f},
                                       {1, 0, 0.5f, 2.5f}, {0, 2, 1, 0.01f}, {5, 0, 1, 10}};

/// A lethal attack where 200 of the country's 1000 infected are shared: truncate(0.2 x killed) x (1 + attack x (2 or
/// 1) - defence) of them die.
struct LethalAttack {
    double killed;
    float attack, defence;
    std::int64_t dead;
};
inline constexpr LethalAttack lethalAttacks[] = {{50, 0, 0, 10},   {54, 0, 0, 10},   {54, 0.5f, 0, 20},
                                                 {50, 0.5f, 1, 5}, {50, 10, 0, 100}, {50, -5, 0, 0}};

/// An immune shock kills counter^3 x 10 x 0.25 x max(lethality^2, 1) x (0.9 to 1.1) of the shared infected, and the
/// defender is credited truncate(dead x (0.45 to 0.55)).
struct ImmuneShock {
    int counter;
    float lethality;
    float unit, split;
    std::int64_t dead, attacker, defender;
};
inline constexpr ImmuneShock immuneShocks[] = {
    {2, 0, 0.5f, 0.5f, 20, 10, 10}, {2, 0.5f, 0.5f, 0.5f, 20, 10, 10}, {2, 2, 0.5f, 1, 80, 36, 44},
    {2, 0, 0, 1, 18, 9, 9},         {2, 0, 1, 0.5f, 22, 11, 11},       {1, 0, 0.5f, 0.5f, 2, 1, 1},
    {3, 0, 0.5f, 0.5f, 67, 34, 33},
};

/// Ten new infections of the first disease: healthy / its uninfected of them are healthy, the rest come from the
/// other disease's controlled people, scaled by the attack and within what the other controls. An arrival
/// (`TransferInfected`) has no attack factor, and brings an uncontrolled count above the other's controlled back down
/// to it.
struct NewInfection {
    bool arrival;
    std::int64_t healthy, uninfected, otherControlled, uncontrolled;
    float attack;
    std::int64_t controlled, gained, left; // the first disease's gains and what could not move
};
inline constexpr NewInfection newInfections[] = {
    {false, 1000, 1000, 0, 0, 0, 10, 0, 0},   {false, 500, 1000, 100, 0, 0, 5, 5, 0},
    {false, 500, 1000, 3, 0, 0, 5, 3, 2},     {false, 500, 1000, 100, 98, 0, 5, 2, 3},
    {false, 500, 1000, 100, 0, 1, 5, 15, 0},  {false, 500, 1000, 100, 0, -0.5f, 5, 3, 0},
    {false, 1000, 4, 0, 0, 0, 4, 0, 0},       {false, 500, 1000, 100, 0, -5, 5, 0, 0},
    {true, 500, 1000, 100, 0, 1, 5, 5, 0},    {true, 500, 1000, 3, 0, 0, 5, 3, 0},
    {true, 1000, 4, 0, 0, 0, 4, 0, 6},        {true, 500, 1000, 100, 98, 0, 5, 2, 0},
    {true, 500, 1000, 100, 105, 0, 5, -5, 0},
};

/// A route of frequency 0.5 from west to east: it advances by the frequency x the origin's people alive of its
/// million x (1 - the worm's severity / 100) and leaves once it reaches 1, keeping the rest. It turns round on a draw
/// of 0 to 79 of 0 to 100.
struct Route {
    float start;
    std::int64_t westAlive, eastAlive;
    float severity; // of a worm in west; 0: no worm
    int flip;
    bool leaves;
    float after;
    bool fromWest;
};
inline constexpr Route routes[] = {
    {0.5f, 1000000, 1000000, 0, 80, true, 0, true},       {0.49f, 1000000, 1000000, 0, 80, false, 0.99f, true},
    {0.8f, 500000, 1000000, 0, 80, true, 0.05f, true},    {0.9f, 1000000, 1000000, 0, 80, true, 0.4f, true},
    {0.5f, 1000000, 0, 0, 79, false, 0.5f, false},        {0.5f, 0, 1000000, 0, 79, true, 0, false},
    {0.5f, 1000000, 1000000, 50, 80, false, 0.75f, true},
};
/// A fungus's spores: a tick below 0 is drawn anew (15 to 35); at 0 the spores land in a country the fungus has not
/// reached (drawn among the three here) with 50 to 2000 infected and the tick is drawn again, or, with every country
/// reached, the tick becomes 9999; otherwise it falls by 1 while more than 0.005% of the world is infected. The turns
/// since the last spores count up to 999.
struct FungusSpores {
    int tick;
    bool everywhere;
    float infectedPercent;
    int since;
    int drawnTick, country, spores; // the draws; 0 where none is made
    int tickAfter, sinceAfter;
};
inline constexpr FungusSpores fungusSpores[] = {
    {-1, false, 0.001f, 5, 20, 0, 0, 19, 6},    {5, false, 0.001f, 998, 0, 0, 0, 4, 999},
    {5, false, 0.00005f, 999, 0, 0, 0, 5, 999}, {0, true, 0.001f, 5, 0, 0, 0, 9999, 6},
    {0, false, 0.001f, 5, 35, 1, 2000, 35, 0},  {0, false, 0.001f, 5, 15, 2, 50, 15, 0},
};
} // namespace two_player
