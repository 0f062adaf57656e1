/*
 * Forwards the co-operative game's record tables, address lookups and end-of-turn call to the one
 * shared library object, so the tables set here serve the later lookups.
 */
#include "sim_coop/CoopDiseaseExternal.h"

#include "sim_coop/CoopLibrary.h"

void CoopDiseaseExternal::SetDiseases(const std::vector<CoopDiseaseData*>& d) {
    // The braces build a new list of pointers; the records themselves are not copied.
    CoopLibrary().SetDiseases({d.begin(), d.end()});
}

void CoopDiseaseExternal::SetCountries(const std::vector<CoopCountryData*>& c) {
    CoopLibrary().SetCountries({c.begin(), c.end()});
}

void CoopDiseaseExternal::SetLocalDiseases(const std::vector<CoopLocalDiseaseData*>& ld) {
    CoopLibrary().SetLocalDiseases({ld.begin(), ld.end()});
}

MultiDiseaseFields* CoopDiseaseExternal::GetPointer(const CoopDiseaseData* d, bool ignoreError) {
    return CoopLibrary().GetPointer(d, ignoreError);
}

void CoopDiseaseExternal::Cleanup() {
    CoopLibrary().Cleanup();
}

void CoopDiseaseExternal::DiseasePostLocalUpdate(CoopDiseaseData& d, std::int64_t totalPop, std::int64_t infectedPop,
                                                 std::int64_t deadPop) {
    // Looked up once, on the first call, and reused for every disease after that.
    static NativeEntry<void(MultiDiseaseFields*, std::int64_t, std::int64_t, std::int64_t)> entry(
        CoopLibrary().library, "DiseasePostLocalUpdate");
    // Without an address for the record the entry is skipped.
    if (MultiDiseaseFields* address = CoopLibrary().GetPointer(&d, false)) {
        entry(address, totalPop, infectedPop, deadPop);
    }
}
