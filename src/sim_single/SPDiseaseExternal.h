/*
 * Offers the disease entries as two sets of static overloads with the same names: pointer forms
 * defined in the source file, and inline reference forms that pass the addresses on. The class
 * holds no data of its own. In a vampire turn, SPDisease::GameUpdate_Vampire calls the update
 * first, then the preparation of totals, the step after the countries and, once the local turns
 * have run, the step after those.
 */
#pragma once
#include "sim_single/SPCountryData.h"
#include "sim_single/SPDiseaseData.h"
#include "sim_single/SPLocalDiseaseData.h"

#include <cstdint>

/// The single-player library's entries over a disease record: turn phases, costs, evolution points and turn counter.
/// Each has a raw form over record addresses, as the library takes it, and a form over the records. A missing library
/// or entry throws NativeLibraryError.
class SPDiseaseExternal {
public:
    static void DiseaseTest(SPDiseaseData* d);
    static void DiseaseInitialise(SPDiseaseData* d);
    static void DiseaseUpdate(SPDiseaseData* d);
    static void DiseasePrepareTotals(SPDiseaseData* d);
    static void DiseaseCountryUpdate(SPDiseaseData* d, SPCountryData* c, SPLocalDiseaseData* ld);
    // GameUpdate_Vampire fills the same arguments of the _Vampire form with the size of the
    // world's country list and the world's total population, which is 64 bits wide because a world
    // population can exceed a 32-bit int.
    static void DiseasePostCountryUpdate(SPDiseaseData* d, int countryCount, std::int64_t totalPop);
    static void DiseasePostLocalUpdate(SPDiseaseData* d, std::int64_t totalPop);
    // The one entry with a result; the others return void.
    static int GetGeneticDriftCost(SPDiseaseData* d, int cost);
    // SPDiseaseData::evoPoints(int) ends up here, so the setter on the record and a direct call do
    // the same thing.
    static void SetEvoPoints(SPDiseaseData* d, int points);
    static void SetTurn(SPDiseaseData* d, int turn);
    static void DiseaseUpdate_Vampire(SPDiseaseData* d);
    static void DiseasePrepareTotals_Vampire(SPDiseaseData* d);
    static void DiseaseCountryUpdate_Vampire(SPDiseaseData* d, SPCountryData* c, SPLocalDiseaseData* ld);
    static void DiseasePostCountryUpdate_Vampire(SPDiseaseData* d, int countryCount, std::int64_t totalPop);
    static void DiseasePostLocalUpdate_Vampire(SPDiseaseData* d, std::int64_t totalPop);

    // &d is a pointer, so overload resolution picks the raw form and the call does not recurse.
    // The other reference forms rely on the same thing.
    static void DiseaseTest(SPDiseaseData& d) { DiseaseTest(&d); }
    static void DiseaseInitialise(SPDiseaseData& d) { DiseaseInitialise(&d); }
    static void DiseaseUpdate(SPDiseaseData& d) { DiseaseUpdate(&d); }
    static void DiseasePrepareTotals(SPDiseaseData& d) { DiseasePrepareTotals(&d); }
    static void DiseaseCountryUpdate(SPDiseaseData& d, SPCountryData& c, SPLocalDiseaseData& ld) {
        DiseaseCountryUpdate(&d, &c, &ld);
    }
    static void DiseasePostCountryUpdate(SPDiseaseData& d, int countryCount, std::int64_t totalPop) {
        DiseasePostCountryUpdate(&d, countryCount, totalPop);
    }
    static void DiseasePostLocalUpdate(SPDiseaseData& d, std::int64_t totalPop) {
        DiseasePostLocalUpdate(&d, totalPop);
    }
    static int GetGeneticDriftCost(SPDiseaseData& d, int cost) { return GetGeneticDriftCost(&d, cost); }
    static void SetEvoPoints(SPDiseaseData& d, int points) { SetEvoPoints(&d, points); }
    static void SetTurn(SPDiseaseData& d, int turn) { SetTurn(&d, turn); }
    static void DiseaseUpdate_Vampire(SPDiseaseData& d) { DiseaseUpdate_Vampire(&d); }
    static void DiseasePrepareTotals_Vampire(SPDiseaseData& d) { DiseasePrepareTotals_Vampire(&d); }
    static void DiseaseCountryUpdate_Vampire(SPDiseaseData& d, SPCountryData& c, SPLocalDiseaseData& ld) {
        DiseaseCountryUpdate_Vampire(&d, &c, &ld);
    }
    static void DiseasePostCountryUpdate_Vampire(SPDiseaseData& d, int countryCount, std::int64_t totalPop) {
        DiseasePostCountryUpdate_Vampire(&d, countryCount, totalPop);
    }
    static void DiseasePostLocalUpdate_Vampire(SPDiseaseData& d, std::int64_t totalPop) {
        DiseasePostLocalUpdate_Vampire(&d, totalPop);
    }
};
