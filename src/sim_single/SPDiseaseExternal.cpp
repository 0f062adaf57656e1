/*
 * Defines the raw entries of SPDiseaseExternal by naming each one once with its result, parameters
 * and arguments, and leaves the call into the single-player library to a shared macro. The two
 * SPDiseaseData setters at the end go through the same entries, so setting evolution points or the
 * turn on a record is a library call and not a plain field write.
 */
#include "sim_single/SPDiseaseExternal.h"

#include "sim_multi/NativeEntry.h"
#include "sim_single/SinglePlayerLibrary.h"

// The parameter and argument lists come in parentheses so that their commas do not split them into
// further macro arguments. The parameters must match the raw declaration in the class.
#define QM_SP_DISEASE_ENTRY(name, result, params, args)                                                                \
    QM_NATIVE_RAW_ENTRY(SinglePlayerLibrary(), SPDiseaseExternal, name, result, params, args)

QM_SP_DISEASE_ENTRY(DiseaseTest, void, (SPDiseaseData * d), (d))
QM_SP_DISEASE_ENTRY(DiseaseInitialise, void, (SPDiseaseData * d), (d))
QM_SP_DISEASE_ENTRY(DiseaseUpdate, void, (SPDiseaseData * d), (d))
QM_SP_DISEASE_ENTRY(DiseasePrepareTotals, void, (SPDiseaseData * d), (d))
QM_SP_DISEASE_ENTRY(DiseaseCountryUpdate, void, (SPDiseaseData * d, SPCountryData* c, SPLocalDiseaseData* ld),
                    (d, c, ld))
QM_SP_DISEASE_ENTRY(DiseasePostCountryUpdate, void, (SPDiseaseData * d, int countryCount, std::int64_t totalPop),
                    (d, countryCount, totalPop))
QM_SP_DISEASE_ENTRY(DiseasePostLocalUpdate, void, (SPDiseaseData * d, std::int64_t totalPop), (d, totalPop))
QM_SP_DISEASE_ENTRY(GetGeneticDriftCost, int, (SPDiseaseData * d, int cost), (d, cost))
QM_SP_DISEASE_ENTRY(SetEvoPoints, void, (SPDiseaseData * d, int points), (d, points))
QM_SP_DISEASE_ENTRY(SetTurn, void, (SPDiseaseData * d, int turn), (d, turn))
QM_SP_DISEASE_ENTRY(DiseaseUpdate_Vampire, void, (SPDiseaseData * d), (d))
QM_SP_DISEASE_ENTRY(DiseasePrepareTotals_Vampire, void, (SPDiseaseData * d), (d))
QM_SP_DISEASE_ENTRY(DiseaseCountryUpdate_Vampire, void, (SPDiseaseData * d, SPCountryData* c, SPLocalDiseaseData* ld),
                    (d, c, ld))
QM_SP_DISEASE_ENTRY(DiseasePostCountryUpdate_Vampire, void,
                    (SPDiseaseData * d, int countryCount, std::int64_t totalPop), (d, countryCount, totalPop))
QM_SP_DISEASE_ENTRY(DiseasePostLocalUpdate_Vampire, void, (SPDiseaseData * d, std::int64_t totalPop), (d, totalPop))

void SPDiseaseData::evoPoints(int value) {
    // Passing *this by reference picks the inline overload, which takes the address and calls the
    // raw entry.
    SPDiseaseExternal::SetEvoPoints(*this, value);
}

void SPDiseaseData::turnNumber(int value) {
    SPDiseaseExternal::SetTurn(*this, value);
}
