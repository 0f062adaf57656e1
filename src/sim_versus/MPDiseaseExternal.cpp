/*
 * Forwards the versus world's record tables and lookups to the one library object that
 * VersusLibrary() returns.
 */
#include "sim_versus/MPDiseaseExternal.h"

#include "sim_versus/VersusLibrary.h"

void MPDiseaseExternal::SetDiseases(const std::vector<MPDiseaseData*>& d) {
    // A vector of versus record pointers does not convert to one of base pointers, so the pointers
    // are copied one by one; the records are not.
    VersusLibrary().SetDiseases({d.begin(), d.end()});
}

void MPDiseaseExternal::SetCountries(const std::vector<MPCountryData*>& c) {
    VersusLibrary().SetCountries({c.begin(), c.end()});
}

void MPDiseaseExternal::SetLocalDiseases(const std::vector<MPLocalDiseaseData*>& ld) {
    VersusLibrary().SetLocalDiseases({ld.begin(), ld.end()});
}

MultiDiseaseFields* MPDiseaseExternal::GetPointer(const MPDiseaseData* d, bool ignoreError) {
    return VersusLibrary().GetPointer(d, ignoreError);
}

void MPDiseaseExternal::Cleanup() {
    VersusLibrary().Cleanup();
}
