/*
 * Runs one versus disease's turn in one country as model steps around two passes of the versus
 * library.
 */
#include "sim_versus/MPLocalDisease.h"

#include "sim_multi/MultiCountry.h"
#include "sim_multi/MultiDisease.h"
#include "sim_multi/MultiLayoutCheck.h"
#include "sim_versus/VersusLibrary.h"

MPLocalDisease::MPLocalDisease() : MultiLocalDisease(VersusLibrary()) {
    // Done in the body because the base is constructed before `mData` exists.
    Bind(mData);
}

void MPLocalDisease::GameUpdate() {
    // The order matters: both passes get the same three records, so a step moved across a pass
    // changes the numbers that pass works on.
    StepFlags();
    StepGems();
    library.LocalDiseaseUpdate(Fields(), mpCountry()->Fields(), mpDisease()->Fields());
    StepLandSpread();
    StepCurePlane();
    library.LocalDiseaseUpdateSecond(Fields(), mpCountry()->Fields(), mpDisease()->Fields());
    StepFirstInfection();
    StepAbilityTimers();
}

bool MPLocalDisease::TestLibrary() {
    MPLocalDiseaseData tested, expected;
    return multi_layout_check::LocalDisease(VersusLibrary(), tested, expected);
}
