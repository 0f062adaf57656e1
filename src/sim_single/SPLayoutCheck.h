#pragma once
#include "sim_single/SPCountryData.h"
#include "sim_single/SPDiseaseData.h"
#include "sim_single/SPLocalDiseaseData.h"

/// Checks that a simulation library reads and writes the records at the model's layout: a record of known values
/// goes through the library's test entry and is compared, field by field, with a copy changed the same way here.
/// Each comparison is logged; the result says whether all matched.
namespace sp_layout_check {
bool Disease(void (*diseaseTest)(SPDiseaseData*));
bool Country(void (*countryTest)(SPCountryData*));
bool LocalDisease(void (*localDiseaseTest)(SPLocalDiseaseData*));
} // namespace sp_layout_check
