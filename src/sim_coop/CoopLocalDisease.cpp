/*
 * Runs one turn of a disease in a country and keeps the timed effects on it. GameUpdate resets the
 * per-turn bonuses, has the library work on the records twice with the land spread and cure plane
 * steps in between, then counts the effects down. A boost or benign mimic starts by setting its
 * counter in the record and telling the country, and its end method undoes both.
 */
#include "sim_coop/CoopLocalDisease.h"

#include "model/World.h"
#include "sim_coop/CoopCountry.h"
#include "sim_coop/CoopDisease.h"
#include "sim_coop/CoopLibrary.h"

CoopLocalDisease::CoopLocalDisease() : MultiLocalDisease(CoopLibrary()) {
    // Bound in the body because the base class is constructed before `mData` exists.
    Bind(mData);
}

CoopDisease* CoopLocalDisease::coopDisease() const {
    return static_cast<CoopDisease*>(disease);
}

CoopCountry* CoopLocalDisease::coopCountry() const {
    return static_cast<CoopCountry*>(country());
}

void CoopLocalDisease::GameUpdate() {
    CoopDisease* d = coopDisease();
    CoopCountry* k = coopCountry();
    // Leaves before any step, so the timers stand still too.
    if (d == nullptr || k == nullptr || World::instance == nullptr) {
        return;
    }
    StepFlags();
    // The gem bonuses start afresh each turn.
    mData.gemBonusInfectivity = mData.gemBonusSeverity = mData.gemBonusLethality = 0;
    mData.gemBonusLocalConditionMultiplierMin = mData.gemBonusLocalConditionMultiplierMax = 0;
    // Multipliers restart at 1, the value that changes nothing, while the added bonuses above
    // restart at 0.
    mData.gemBonusInfectivityMultiplier = mData.gemBonusSeverityMultiplier = mData.gemBonusLethalityMultiplier = 1;
    if (allInfected() <= 0) {
        mData.cureResearchAllocation = 0;
    }
    library.LocalDiseaseUpdate(mData, k->mData, d->mData);
    StepLandSpread();
    StepCurePlane();
    library.LocalDiseaseUpdateSecond(mData, k->mData, d->mData);
    StepFirstInfection();
    CountDownEffects();
}

void CoopLocalDisease::CountDownEffects() {
    // Counts up from 1, with 0 meaning off: with a maximum of 14 it climbs to 14 in 13 turns and
    // is cleared on the 14th.
    if (mData.immuneShockCounter > 0) {
        mData.immuneShockCounter += 1;
        if (mData.immuneShockCounter > coopDisease()->immuneShockCounterMax) {
            mData.immuneShockCounter = 0;
        }
    }
    if (mData.unscheduledFlightCounter > 0) {
        mData.unscheduledFlightCounter -= 1;
    }
    // The test for above 0 comes first, so an idle counter never goes negative and the end runs
    // only on the step from 1 to 0.
    if (mData.benignMimicCounter > 0 && --mData.benignMimicCounter == 0) {
        BenignMimicEnd();
    }
    if (mData.infectBoostCounter > 0 && --mData.infectBoostCounter == 0) {
        InfectBoostEnd();
    }
    if (mData.lethalBoostCounter > 0 && --mData.lethalBoostCounter == 0) {
        LethalBoostEnd();
    }
}

void CoopLocalDisease::ImmuneShock() {
    mData.immuneShockCounter = 1;
    diseaseSpecificLocalLethality(diseaseSpecificLocalLethality() + 1);
}

void CoopLocalDisease::BenignMimic() {
    mData.benignMimicCounter = coopDisease()->benignCounterMax;
    coopCountry()->BenignMimic(this);
}

void CoopLocalDisease::BenignMimicEnd() {
    mData.benignMimicCounter = 0;
    coopCountry()->BenignMimicEnd(this);
}

void CoopLocalDisease::InfectBoost() {
    mData.infectBoostCounter = coopDisease()->infectBoostCounterMax;
    coopCountry()->infectBoostCount(coopCountry()->infectBoostCount() + 1);
}

void CoopLocalDisease::InfectBoostEnd() {
    // Zeroed here as well, so that an end called before the timer runs out also stops the
    // countdown.
    mData.infectBoostCounter = 0;
    coopCountry()->infectBoostCount(coopCountry()->infectBoostCount() - 1);
}

void CoopLocalDisease::LethalBoost() {
    mData.lethalBoostCounter = coopDisease()->lethalBoostCounterMax;
    coopCountry()->lethalBoostCount(coopCountry()->lethalBoostCount() + 1);
}

void CoopLocalDisease::LethalBoostEnd() {
    mData.lethalBoostCounter = 0;
    coopCountry()->lethalBoostCount(coopCountry()->lethalBoostCount() - 1);
}
