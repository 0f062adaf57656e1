#pragma once
#include "sim_coop/CoopCountryData.h"
#include "sim_coop/CoopLocalDiseaseData.h"

/// The co-operative library's country entries: public order and the layout check. The public-order wrappers catch
/// and log what goes wrong inside the library, so that a turn goes on.
class CoopCountryExternal {
public:
    static void CountryTest(CoopCountryData* c);
    static double GetPublicOrderEffect(CoopLocalDiseaseData* ld);
    static void UpdatePublicOrder(CoopCountryData* c, double infectedPublicOrder, double difficultyVariable);

    static void CountryTest(CoopCountryData& c) { CountryTest(&c); }
    /// 0 when the call fails.
    static double GetPublicOrderEffect(CoopLocalDiseaseData& ld);
    static void UpdatePublicOrder(CoopCountryData& c, double infectedPublicOrder, double difficultyVariable);
};
