#pragma once
#include "model/vocabulary/Enumerations.h"

class MultiDisease;
class Technology;

/// The computer's play for one disease of a two-player game: it picks one technology at a time to save for, has the
/// game evolve it once the points are there, and now and then gives up on an expensive or useless target. The choice
/// follows a few situational rules before it falls back to a random technology of a preferred kind.
class MultiAIController {
public:
    /// Plays the world's disease at `diseaseIndex`.
    explicit MultiAIController(int diseaseIndex) : diseaseIndex(diseaseIndex) {}

    /// One decision step; the caller calls it regularly during a game against the computer.
    void AIUpdate();
    Technology* Target() const { return evolveTarget; }

protected:
    /// Where the variants' computer players differ.
    struct Rules {
        /// Nothing is evolved before the world's second turn.
        bool waitsOutFirstTurn = false;
        /// A genetic reshuffle the disease lacks makes the cure-race rule look on to the next one, not give up.
        bool reshuffleLooksOn = false;
        const char* evolvedLog = " and now has ";
    };
    MultiAIController(int diseaseIndex, Rules rules) : diseaseIndex(diseaseIndex), rules(rules) {}

    /// The world's disease at the controller's index, or none.
    MultiDisease* PlayedDisease() const;
    /// One decision step for `disease`.
    void Step(MultiDisease& disease);
    void ChooseTargetFor(MultiDisease& disease);
    bool GiveUpFor(MultiDisease& disease);
    static float InfectedCountryRatio(const MultiDisease& disease, CountryTrait trait);
    static float UninfectedCountryRatio(const MultiDisease& disease, CountryTrait trait);

    Technology* evolveTarget = nullptr;
    ETechType targetTechType = ETechType::all;

private:
    void ChooseTargetTech() { ChooseTargetFor(*mpDisease); }
    bool GiveUpOnCurrentTech() { return GiveUpFor(*mpDisease); }
    float GetInfectedCountryRatio(CountryTrait trait) const { return InfectedCountryRatio(*mpDisease, trait); }
    float GetUninfectedCountryRatio(CountryTrait trait) const { return UninfectedCountryRatio(*mpDisease, trait); }

    int diseaseIndex;
    Rules rules;
    MultiDisease* mpDisease = nullptr;
};
