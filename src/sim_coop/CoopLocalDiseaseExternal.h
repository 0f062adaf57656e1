#pragma once
#include "sim_coop/CoopCountryData.h"
#include "sim_coop/CoopDiseaseData.h"
#include "sim_coop/CoopLocalDiseaseData.h"

/// The co-operative library's local entries: the two local updates, the crossings by land, air and sea, and the layout
/// check. The forms over records pass the addresses the tables hold; a crossing is reported as a result above 0.
class CoopLocalDiseaseExternal {
public:
    static void LocalDiseaseTest(CoopLocalDiseaseData* ld);
    static void LocalDiseaseUpdate(CoopLocalDiseaseData* ld, CoopCountryData* c, CoopDiseaseData* d);
    static void LocalDiseaseUpdateSecond(CoopLocalDiseaseData* ld, CoopCountryData* c, CoopDiseaseData* d);
    static int SeaTransfer(CoopDiseaseData* d, CoopLocalDiseaseData* ld, CoopCountryData* source,
                           CoopLocalDiseaseData* td, CoopCountryData* destination);
    static int AirTransfer(CoopDiseaseData* d, CoopLocalDiseaseData* ld, CoopCountryData* source,
                           CoopLocalDiseaseData* td, CoopCountryData* destination);
    static int LandTransfer(CoopDiseaseData* d, CoopLocalDiseaseData* ld, CoopCountryData* source,
                            CoopLocalDiseaseData* td, CoopCountryData* destination, int landRoutesMult);

    static void LocalDiseaseTest(CoopLocalDiseaseData& ld) { LocalDiseaseTest(&ld); }
    static void LocalDiseaseUpdate(CoopLocalDiseaseData& ld, CoopCountryData& c, CoopDiseaseData& d);
    static void LocalDiseaseUpdateSecond(CoopLocalDiseaseData& ld, CoopCountryData& c, CoopDiseaseData& d);
    static bool SeaTransfer(CoopDiseaseData& d, CoopLocalDiseaseData& ld, CoopCountryData& source,
                            CoopLocalDiseaseData& td, CoopCountryData& destination);
    static bool AirTransfer(CoopDiseaseData& d, CoopLocalDiseaseData& ld, CoopCountryData& source,
                            CoopLocalDiseaseData& td, CoopCountryData& destination);
    static bool LandTransfer(CoopDiseaseData& d, CoopLocalDiseaseData& ld, CoopCountryData& source,
                             CoopLocalDiseaseData& td, CoopCountryData& destination, int landRoutesMult);
};
