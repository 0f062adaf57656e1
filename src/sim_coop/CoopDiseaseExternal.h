#pragma once
#include "sim_coop/CoopCountryData.h"
#include "sim_coop/CoopDiseaseData.h"
#include "sim_coop/CoopLocalDiseaseData.h"

#include <cstdint>
#include <vector>

/// The co-operative library's tables of records, as the co-operative world sets them for a game, and the one disease
/// entry whose arguments only the co-operative library takes.
class CoopDiseaseExternal {
public:
    static void SetDiseases(const std::vector<CoopDiseaseData*>& d);
    static void SetCountries(const std::vector<CoopCountryData*>& c);
    static void SetLocalDiseases(const std::vector<CoopLocalDiseaseData*>& ld);
    static MultiDiseaseFields* GetPointer(const CoopDiseaseData* d, bool ignoreError);
    static void Cleanup();
    /// The end of a disease's turn, with the dead after the infected; not called for a record outside the table.
    static void DiseasePostLocalUpdate(CoopDiseaseData& d, std::int64_t totalPop, std::int64_t infectedPop,
                                       std::int64_t deadPop);
};
