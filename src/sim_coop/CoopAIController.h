#pragma once
#include "model/Country.h"
#include "model/Technology.h"
#include "sim_multi/MultiAIController.h"

class CoopDisease;

/// Plays the second disease of a co-operative game when the partner is the computer: the versus opponent's play,
/// except that it evolves nothing on the first turn and looks past a genetic reshuffle it lacks.
class CoopAIController : public MultiAIController {
public:
    CoopAIController() : MultiAIController(1, Rules{true, true, " now has "}) {}

    /// One step of the computer partner; the game decides how often.
    void AIUpdate();
    void ChooseTargetTech();
    bool GiveUpOnCurrentTech();
    /// The share of the countries where the disease has infected that have the trait; 0 without any.
    float GetInfectedCountryRatio(Country::Trait trait) const;
    /// The share of the countries where the disease has no infected that have the trait; 0 without any.
    float GetUninfectedCountryRatio(Country::Trait trait) const;

    using MultiAIController::evolveTarget;
    using MultiAIController::targetTechType;
    /// The disease the computer plays: the world's second, taken again at each update.
    ::CoopDisease* CoopDisease = nullptr;
};
