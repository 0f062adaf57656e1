/*
 * Hands each call to the inherited AI together with the disease that AIUpdate last took from
 * PlayedDisease, so AIUpdate has to run first; without a disease the steps do nothing, giving up
 * is false and the ratios are 0.
 */
#include "sim_coop/CoopAIController.h"

#include "sim_coop/CoopDisease.h"

void CoopAIController::AIUpdate() {
    CoopDisease = dynamic_cast<::CoopDisease*>(PlayedDisease());
    if (CoopDisease != nullptr) {
        Step(*CoopDisease);
    }
}

void CoopAIController::ChooseTargetTech() {
    if (CoopDisease != nullptr) {
        ChooseTargetFor(*CoopDisease);
    }
}

bool CoopAIController::GiveUpOnCurrentTech() {
    return CoopDisease != nullptr && GiveUpFor(*CoopDisease);
}

float CoopAIController::GetInfectedCountryRatio(Country::Trait trait) const {
    return CoopDisease != nullptr ? InfectedCountryRatio(*CoopDisease, trait) : 0.0f;
}

float CoopAIController::GetUninfectedCountryRatio(Country::Trait trait) const {
    return CoopDisease != nullptr ? UninfectedCountryRatio(*CoopDisease, trait) : 0.0f;
}
