/*
 * Joins the shared country steps to the versus library and record.
 */
#include "sim_versus/MPCountry.h"

#include "sim_multi/MultiLayoutCheck.h"
#include "sim_versus/VersusLibrary.h"

MPCountry::MPCountry() : MultiCountry(VersusLibrary()) {
    Bind(mData);
}

void MPCountry::id(QString value) {
    // The record holds a bare pointer, so these bytes must stay alive and unchanged behind it.
    idText = value.toUtf8();
    mData.id = idText.constData();
}

void MPCountry::GameUpdate() {
    StepNexusDna();
    StepPercentages();
    // Must precede the routes, which take its result.
    const bool worm = StepPublicOrder();
    StepRoutes(true, worm);
    StepRoutes(false, worm);
    StepTotals();
    StepPlayerView();
}

bool MPCountry::TestLibrary() {
    MPCountryData tested, expected;
    tested.id = expected.id = "wibble";
    return multi_layout_check::Country(VersusLibrary(), tested, expected);
}
