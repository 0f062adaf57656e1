#pragma once
#include "sim_versus/MPCountryData.h"
#include "sim_versus/MPDiseaseData.h"
#include "sim_versus/MPLocalDiseaseData.h"

#include <vector>

/// The versus library's table of records and its lookups, as the versus world sets them for a game.
class MPDiseaseExternal {
public:
    static void SetDiseases(const std::vector<MPDiseaseData*>& d);
    static void SetCountries(const std::vector<MPCountryData*>& c);
    static void SetLocalDiseases(const std::vector<MPLocalDiseaseData*>& ld);
    static MultiDiseaseFields* GetPointer(const MPDiseaseData* d, bool ignoreError);
    static void Cleanup();
};
