#pragma once
#include "sim_coop/CoopCountryData.h"
#include "sim_coop/CoopDiseaseData.h"
#include "sim_coop/CoopLocalDiseaseData.h"

#include <cstdint>
#include <vector>

/// The co-operative library's disease entries and the three tables of record addresses it keeps for a game. Each entry
/// has a raw form over addresses and a form over the records; a missing library or entry throws NativeLibraryError.
class CoopDiseaseExternal {
public:
    static void SetDiseases(CoopDiseaseData** d, int num);
    static void SetCountries(CoopCountryData** c, int num);
    static void SetLocalDiseases(CoopLocalDiseaseData** ld, int num);
    static void DiseaseTest(CoopDiseaseData* d);
    static void DiseaseInitialise(CoopDiseaseData* d);
    static void DiseaseUpdate(CoopDiseaseData* d, std::int64_t totalPop);
    static void DiseasePostLocalUpdate(CoopDiseaseData* d, std::int64_t totalPop, std::int64_t infectedPop,
                                       std::int64_t deadPop);
    static int GetGeneticDriftCost(CoopDiseaseData* d, int cost);
    static void SetEvoPoints(CoopDiseaseData* d, int points);
    static void SetTurn(CoopDiseaseData* d, int turn);

    /// Hold the records at their addresses for the library until the next call of the same kind or Cleanup.
    static void SetDiseases(const std::vector<CoopDiseaseData*>& d);
    static void SetCountries(const std::vector<CoopCountryData*>& c);
    static void SetLocalDiseases(const std::vector<CoopLocalDiseaseData*>& ld);
    static void DiseaseTest(CoopDiseaseData& d) { DiseaseTest(&d); }
    static void DiseaseInitialise(CoopDiseaseData& d) { DiseaseInitialise(&d); }
    static void DiseaseUpdate(CoopDiseaseData& d, std::int64_t totalPop) {
        DiseaseUpdate(GetPointer(&d, false), totalPop);
    }
    static void DiseasePostLocalUpdate(CoopDiseaseData& d, std::int64_t totalPop, std::int64_t infectedPop,
                                       std::int64_t deadPop) {
        DiseasePostLocalUpdate(GetPointer(&d, false), totalPop, infectedPop, deadPop);
    }
    /// The cost the library charges; the unchanged cost, with an error logged, for a record outside the table.
    static int GetGeneticDriftCost(CoopDiseaseData& d, int cost);
    /// Reaches the library even for a record outside the table.
    static void SetEvoPoints(CoopDiseaseData& d, int points);
    static void SetTurn(CoopDiseaseData& d, int turn) { SetTurn(GetPointer(&d, false), turn); }

    /// The table's address of this very record; null, logged unless `ignoreError`, when the table does not hold it.
    static CoopDiseaseData* GetPointer(const CoopDiseaseData* d, bool ignoreError);
    static CoopLocalDiseaseData* GetPointer(const CoopLocalDiseaseData& ld);
    static CoopCountryData* GetPointer(const CoopCountryData& c);
    /// Empties the three tables; the library must not use the addresses it was given any more.
    static void Cleanup();

    static inline std::vector<CoopDiseaseData*> diseasePointers;
    static inline std::vector<CoopCountryData*> countryPointers;
    static inline std::vector<CoopLocalDiseaseData*> localDiseasePointers;
};
