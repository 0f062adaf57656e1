/*
 * Wraps the co-operative library's raw country calls in forms that take records by reference and,
 * for the two public-order calls, log a thrown standard exception instead of passing it on.
 */
#include "sim_coop/CoopCountryExternal.h"

#include "platform/Log.h"
#include "sim_coop/CoopLibrary.h"
#include "sim_multi/NativeEntry.h"

QM_NATIVE_RAW_ENTRY(CoopLibrary(), CoopCountryExternal, CountryTest, void, (CoopCountryData * c), (c))
QM_NATIVE_RAW_ENTRY(CoopLibrary(), CoopCountryExternal, GetPublicOrderEffect, double, (CoopLocalDiseaseData * ld), (ld))
QM_NATIVE_RAW_ENTRY(CoopLibrary(), CoopCountryExternal, UpdatePublicOrder, void,
                    (CoopCountryData * c, double infectedPublicOrder, double difficultyVariable),
                    (c, infectedPublicOrder, difficultyVariable))

double CoopCountryExternal::GetPublicOrderEffect(CoopLocalDiseaseData& ld) {
    // Taking the address picks the pointer overload, the raw entry; passing `ld` itself would call
    // this wrapper again without end.
    try {
        return GetPublicOrderEffect(&ld);
    } catch (const std::exception& e) {
        qCCritical(logModel).noquote() << "Exception in unmanaged code: " + QString::fromUtf8(e.what());
        return 0;
    }
}

void CoopCountryExternal::UpdatePublicOrder(CoopCountryData& c, double infectedPublicOrder, double difficultyVariable) {
    // After a failure the record keeps whatever the library had already written.
    try {
        UpdatePublicOrder(&c, infectedPublicOrder, difficultyVariable);
    } catch (const std::exception& e) {
        qCCritical(logModel).noquote() << "Exception in unmanaged code: " + QString::fromUtf8(e.what());
    }
}
