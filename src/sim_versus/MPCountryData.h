#pragma once
#include "sim_multi/MultiRecordFields.h"

/// The numbers of one versus country: the shared head, then the country's id and whether it has nuclear weapons.
struct MPCountryData : MultiCountryFields {
    record_field::Text id = nullptr; // at byte 376
    bool isNuclear = false;          // at byte 384
};

static_assert(sizeof(MPCountryData) == 392);
