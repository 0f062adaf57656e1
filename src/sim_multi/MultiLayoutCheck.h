#pragma once
#include "sim_multi/MultiLibrary.h"

#include <array>

/// Checks that a multiplayer library reads and writes the shared heads of the records at the model's layout: a
/// record of known values goes through the library's test entry and is compared, field by field, with a copy changed
/// here as the entry must change it. Each comparison is logged; the result says whether all matched. The variant
/// passes its own records, so the library sees a whole record.
namespace multi_layout_check {
/// Fills the tested and the expected disease record; the library's table holds `table` during the test and gets
/// back what it held before, so that no game keeps addresses of records that are gone.
bool Disease(MultiLibrary& library, MultiDiseaseFields& tested, MultiDiseaseFields& expected,
             const std::array<MultiDiseaseFields*, 4>& table);
bool Country(MultiLibrary& library, MultiCountryFields& tested, MultiCountryFields& expected);
bool LocalDisease(MultiLibrary& library, MultiLocalDiseaseFields& tested, MultiLocalDiseaseFields& expected);
} // namespace multi_layout_check
