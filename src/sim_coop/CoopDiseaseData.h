#pragma once
#include "sim_multi/MultiRecordFields.h"

#pragma pack(push, 4)
/// The numbers of one co-operative disease, read and written in place by the co-operative library: the shared head,
/// then the co-operative labs, the defeat flags and four values of the library's own. Packed: read by value only.
struct CoopDiseaseData : MultiDiseaseFields {
    record_field::Int coopLabCounter = 0;
    bool isDefeated = false;
    record_field::Int defeatType = 0;
    bool isPartnerDefeated = false;
    record_field::Double debug1 = 0, debug2 = 0, debug3 = 0, debug4 = 0;

    int evoPoints() const { return _evoPoints; }
    /// Recorded in the replay, then stored by the library, the only writer of `_evoPoints`.
    void evoPoints(int value);
    int turnNumber() const { return _turnNumber; }
    /// Stored by the library, the only writer of `_turnNumber`.
    void turnNumber(int value);
};
#pragma pack(pop)

static_assert(sizeof(CoopDiseaseData) == 1596);
