#pragma once
#include "sim_multi/MultiRecordFields.h"

/// The numbers of one co-operative country: the shared head, then the boosts, double infection, the co-operative lab,
/// the nuclear flag and the country's id, naturally aligned.
struct CoopCountryData : MultiCountryFields {
    record_field::Int infectBoostCount = 0;
    record_field::Int lethalBoostCount = 0;
    bool doubleInfected = false;
    ECoopLabState coopLabStatus = ECoopLabState::COOP_LAB_NONE;
    record_field::Int coopLabDiseaseId = 0;
    bool isNuclear = false;
    record_field::Text id = nullptr;
};

static_assert(sizeof(CoopCountryData) == 408);
