#pragma once
#include "sim_multi/MultiRecordFields.h"

/// The numbers of one versus disease, read and written in place by the versus library: exactly the shared head.
struct MPDiseaseData : MultiDiseaseFields {
    int evoPoints() const { return _evoPoints; }
    /// Logged in the replay, then stored by the library, the only writer of `_evoPoints`.
    void evoPoints(int value);
    int turnNumber() const { return _turnNumber; }
    /// Stored by the library, the only writer of `_turnNumber`.
    void turnNumber(int value);
};

static_assert(sizeof(MPDiseaseData) == 1548);
