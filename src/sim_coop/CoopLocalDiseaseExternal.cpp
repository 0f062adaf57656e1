/*
 * Gives the library's local entries two forms. The pointer forms are generated by the macro and
 * pass their arguments to the library as they are. The reference forms look up the address the
 * tables hold for each record, hand those to the pointer form of the same name, and for a crossing
 * turn the number returned into a yes or no.
 */
#include "sim_coop/CoopLocalDiseaseExternal.h"

#include "sim_coop/CoopDiseaseExternal.h"
#include "sim_coop/CoopLibrary.h"
#include "sim_multi/NativeEntry.h"

// `params` and `args` come in their own parentheses so that their commas do not split them into
// more macro arguments. `name` serves as the method's name, so each row must agree with a
// declaration in the class.
#define QM_COOP_LOCAL_ENTRY(name, result, params, args)                                                                \
    QM_NATIVE_RAW_ENTRY(CoopLibrary(), CoopLocalDiseaseExternal, name, result, params, args)

QM_COOP_LOCAL_ENTRY(LocalDiseaseTest, void, (CoopLocalDiseaseData * ld), (ld))
QM_COOP_LOCAL_ENTRY(LocalDiseaseUpdate, void, (CoopLocalDiseaseData * ld, CoopCountryData* c, CoopDiseaseData* d),
                    (ld, c, d))
QM_COOP_LOCAL_ENTRY(LocalDiseaseUpdateSecond, void, (CoopLocalDiseaseData * ld, CoopCountryData* c, CoopDiseaseData* d),
                    (ld, c, d))
QM_COOP_LOCAL_ENTRY(SeaTransfer, int,
                    (CoopDiseaseData * d, CoopLocalDiseaseData* ld, CoopCountryData* source, CoopLocalDiseaseData* td,
                     CoopCountryData* destination),
                    (d, ld, source, td, destination))
QM_COOP_LOCAL_ENTRY(AirTransfer, int,
                    (CoopDiseaseData * d, CoopLocalDiseaseData* ld, CoopCountryData* source, CoopLocalDiseaseData* td,
                     CoopCountryData* destination),
                    (d, ld, source, td, destination))
QM_COOP_LOCAL_ENTRY(LandTransfer, int,
                    (CoopDiseaseData * d, CoopLocalDiseaseData* ld, CoopCountryData* source, CoopLocalDiseaseData* td,
                     CoopCountryData* destination, int landRoutesMult),
                    (d, ld, source, td, destination, landRoutesMult))

namespace {
using E = CoopDiseaseExternal;
} // namespace

// The updates take the local disease first and the disease last, while the crossings below start
// with the disease.
void CoopLocalDiseaseExternal::LocalDiseaseUpdate(CoopLocalDiseaseData& ld, CoopCountryData& c, CoopDiseaseData& d) {
    LocalDiseaseUpdate(E::GetPointer(ld), E::GetPointer(c), E::GetPointer(&d, false));
}

void CoopLocalDiseaseExternal::LocalDiseaseUpdateSecond(CoopLocalDiseaseData& ld, CoopCountryData& c,
                                                        CoopDiseaseData& d) {
    LocalDiseaseUpdateSecond(E::GetPointer(ld), E::GetPointer(c), E::GetPointer(&d, false));
}

// `ld` and `source` are the side the crossing leaves, `td` and `destination` the side it reaches.
// Each pair shares a type, so swapping the two sides would still compile and reverse the crossing.
bool CoopLocalDiseaseExternal::SeaTransfer(CoopDiseaseData& d, CoopLocalDiseaseData& ld, CoopCountryData& source,
                                           CoopLocalDiseaseData& td, CoopCountryData& destination) {
    // Only the sign of the result is kept: 3 and 1 both give true, 0 or a negative number gives
    // false.
    return SeaTransfer(E::GetPointer(&d, false), E::GetPointer(ld), E::GetPointer(source), E::GetPointer(td),
                       E::GetPointer(destination)) > 0;
}

bool CoopLocalDiseaseExternal::AirTransfer(CoopDiseaseData& d, CoopLocalDiseaseData& ld, CoopCountryData& source,
                                           CoopLocalDiseaseData& td, CoopCountryData& destination) {
    return AirTransfer(E::GetPointer(&d, false), E::GetPointer(ld), E::GetPointer(source), E::GetPointer(td),
                       E::GetPointer(destination)) > 0;
}

bool CoopLocalDiseaseExternal::LandTransfer(CoopDiseaseData& d, CoopLocalDiseaseData& ld, CoopCountryData& source,
                                            CoopLocalDiseaseData& td, CoopCountryData& destination,
                                            int landRoutesMult) {
    // Land alone passes a multiplier, handed on unchanged as the last argument; the result is read
    // as for sea and air.
    return LandTransfer(E::GetPointer(&d, false), E::GetPointer(ld), E::GetPointer(source), E::GetPointer(td),
                        E::GetPointer(destination), landRoutesMult) > 0;
}
