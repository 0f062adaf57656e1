#pragma once
#include "sim_multi/GameRecordFields.h"

#include <cstddef>

// The fields of a country record, naturally aligned, in the order the single-player library reads.
// clang-format off
#define QM_SP_COUNTRY_DATA_FIELDS(X)                                                                                   \
    QM_GAME_COUNTRY_FIELDS(X, Float)                                                                                   \
    X(N, Text, id)
// clang-format on

/// The numbers of one single-player country, read and written in place by the simulation library.
struct SPCountryData : GameCountryAnswers<SPCountryData> {
    QM_SP_COUNTRY_DATA_FIELDS(QM_RECORD_FIELD)

    SPCountryData() { countryNumber = -1; }

    QM_SP_COUNTRY_DATA_FIELDS(QM_RECORD_FLAG)
};

static_assert(sizeof(SPCountryData) == 280);
static_assert(offsetof(SPCountryData, _apeHordeMoving) == 240);
static_assert(offsetof(SPCountryData, totalZombie) == 184); // after 4 bytes of padding
static_assert(offsetof(SPCountryData, id) == 272);
