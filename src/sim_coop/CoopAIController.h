#pragma once
#include "model/Country.h"
#include "model/Technology.h"

class CoopDisease;

/// Plays the second disease of a co-operative game when the partner is the computer: it saves up for one technology,
/// evolves it through the game as soon as the disease can pay, and now and then gives it up for another.
class CoopAIController {
public:
    /// One step of the computer partner; the game decides how often.
    void AIUpdate();
    void ChooseTargetTech();
    bool GiveUpOnCurrentTech();
    /// The share of the countries where the disease has infected that have the trait; 0 without any.
    float GetInfectedCountryRatio(Country::Trait trait) const;
    /// The share of the countries where the disease has no infected that have the trait; 0 without any.
    float GetUninfectedCountryRatio(Country::Trait trait) const;

    Technology* evolveTarget = nullptr;
    /// The disease the computer plays: the world's second, taken again at each update.
    ::CoopDisease* CoopDisease = nullptr;
    Technology::ETechType targetTechType = Technology::ETechType::all;

private:
    bool TryTarget(const QString& id);
};
