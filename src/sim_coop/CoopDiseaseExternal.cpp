#include "sim_coop/CoopDiseaseExternal.h"

#include "platform/Log.h"
#include "platform/Numbers.h"
#include "sim_coop/CoopLibrary.h"
#include "sim_multi/NativeEntry.h"

#define QM_COOP_DISEASE_ENTRY(name, result, params, args)                                                              \
    QM_NATIVE_RAW_ENTRY(CoopLibrary(), CoopDiseaseExternal, name, result, params, args)

QM_COOP_DISEASE_ENTRY(SetDiseases, void, (CoopDiseaseData * *d, int num), (d, num))
QM_COOP_DISEASE_ENTRY(SetCountries, void, (CoopCountryData * *c, int num), (c, num))
QM_COOP_DISEASE_ENTRY(SetLocalDiseases, void, (CoopLocalDiseaseData * *ld, int num), (ld, num))
QM_COOP_DISEASE_ENTRY(DiseaseTest, void, (CoopDiseaseData * d), (d))
QM_COOP_DISEASE_ENTRY(DiseaseInitialise, void, (CoopDiseaseData * d), (d))
QM_COOP_DISEASE_ENTRY(DiseaseUpdate, void, (CoopDiseaseData * d, std::int64_t totalPop), (d, totalPop))
QM_COOP_DISEASE_ENTRY(DiseasePostLocalUpdate, void,
                      (CoopDiseaseData * d, std::int64_t totalPop, std::int64_t infectedPop, std::int64_t deadPop),
                      (d, totalPop, infectedPop, deadPop))
QM_COOP_DISEASE_ENTRY(GetGeneticDriftCost, int, (CoopDiseaseData * d, int cost), (d, cost))
QM_COOP_DISEASE_ENTRY(SetEvoPoints, void, (CoopDiseaseData * d, int points), (d, points))
QM_COOP_DISEASE_ENTRY(SetTurn, void, (CoopDiseaseData * d, int turn), (d, turn))

void CoopDiseaseExternal::SetDiseases(const std::vector<CoopDiseaseData*>& d) {
    diseasePointers = d;
    SetDiseases(diseasePointers.data(), int(diseasePointers.size()));
}

void CoopDiseaseExternal::SetCountries(const std::vector<CoopCountryData*>& c) {
    countryPointers = c;
    SetCountries(countryPointers.data(), int(countryPointers.size()));
}

void CoopDiseaseExternal::SetLocalDiseases(const std::vector<CoopLocalDiseaseData*>& ld) {
    localDiseasePointers = ld;
    SetLocalDiseases(localDiseasePointers.data(), int(localDiseasePointers.size()));
}

int CoopDiseaseExternal::GetGeneticDriftCost(CoopDiseaseData& d, int cost) {
    CoopDiseaseData* pointer = GetPointer(&d, false);
    if (pointer == nullptr) {
        qCCritical(logModel).noquote() << "NULL ERROR IN GENETIC DRIFT - NO POINTER FOR CoopDiseaseData (ID: " +
                                              numbers::FormatInt(d.id);
        return cost;
    }
    return GetGeneticDriftCost(pointer, cost);
}

void CoopDiseaseExternal::SetEvoPoints(CoopDiseaseData& d, int points) {
    CoopDiseaseData* pointer = GetPointer(&d, true);
    SetEvoPoints(pointer != nullptr ? pointer : &d, points);
}

CoopDiseaseData* CoopDiseaseExternal::GetPointer(const CoopDiseaseData* d, bool ignoreError) {
    // The table is looked up by id, but only the record's own address counts: a record of another game, or a copy,
    // must not reach the library as the one held under its id.
    if (d != nullptr && d->id >= 0 && std::size_t(d->id) < diseasePointers.size() && diseasePointers[d->id] == d) {
        return diseasePointers[d->id];
    }
    if (!ignoreError) {
        qCCritical(logModel).noquote() << "Unable to get pointer for: " + numbers::FormatInt(d ? d->id : -1);
    }
    return nullptr;
}

CoopLocalDiseaseData* CoopDiseaseExternal::GetPointer(const CoopLocalDiseaseData& ld) {
    const std::size_t index = std::size_t(ld.diseaseID) * countryPointers.size() + std::size_t(ld.countryNumber);
    if (ld.diseaseID < 0 || ld.countryNumber < 0 || index >= localDiseasePointers.size() ||
        localDiseasePointers[index] != &ld) {
        return nullptr;
    }
    return localDiseasePointers[index];
}

CoopCountryData* CoopDiseaseExternal::GetPointer(const CoopCountryData& c) {
    if (c.countryNumber < 0 || std::size_t(c.countryNumber) >= countryPointers.size() ||
        countryPointers[c.countryNumber] != &c) {
        return nullptr;
    }
    return countryPointers[c.countryNumber];
}

void CoopDiseaseExternal::Cleanup() {
    diseasePointers.clear();
    countryPointers.clear();
    localDiseasePointers.clear();
}
