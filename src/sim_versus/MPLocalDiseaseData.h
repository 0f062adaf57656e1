#pragma once
#include "sim_multi/MultiRecordFields.h"

/// The numbers of one versus disease in one country: exactly the shared head.
struct MPLocalDiseaseData : MultiLocalDiseaseFields {};

static_assert(sizeof(MPLocalDiseaseData) == 748);
