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

private:
    void ChooseTargetTech();
    bool GiveUpOnCurrentTech();
    float GetInfectedCountryRatio(CountryTrait trait) const;
    float GetUninfectedCountryRatio(CountryTrait trait) const;
    Technology* Pick(const QString& id) const;

    int diseaseIndex;
    MultiDisease* mpDisease = nullptr;
    Technology* evolveTarget = nullptr;
    ETechType targetTechType = ETechType::all;
};
