#pragma once
#include "sim_multi/MultiRecordFields.h"

#pragma pack(push, 4)
/// The numbers of one co-operative disease in one country: the shared head, then the boost and lab counters. Packed
/// like the disease record.
struct CoopLocalDiseaseData : MultiLocalDiseaseFields {
    record_field::Int infectBoostCounter = 0;
    record_field::Int lethalBoostCounter = 0;
    record_field::Int coopLabLocalCounter = 0;
    record_field::Int coopLabDaysActive = 0;
};
#pragma pack(pop)

static_assert(sizeof(CoopLocalDiseaseData) == 764);
