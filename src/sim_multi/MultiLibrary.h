#pragma once
#include "sim_multi/MultiRecordFields.h"
#include "sim_multi/MultiRules.h"
#include "sim_multi/NativeEntry.h"

#include <cstdint>
#include <vector>

// The callbacks a multiplayer library may call during its entries. Population types travel as their int values.
using ExternalDebug = void (*)(const char* text);
using ExternalDoubleRandProvider = double (*)(double min, double max);
using ExternalIntRandProvider = int (*)(int min, int max);
using ExternalTransferPopulationProvider = double (*)(int countryNumber, double number, int PT_from, int diseaseID,
                                                      int PT_to);
using ExternalLethalAttackProvider = void (*)(int countryNumber, double number, int diseaseID);
using ExternalImmuneShockProvider = void (*)(int countryNumber, int diseaseID);
using ExternalBenignMimicProvider = void (*)(int countryNumber, int diseaseID);

/// One multiplayer simulation library: its entries, the tables of record addresses it keeps for a game, and the
/// model's callbacks. The versus and the co-operative library have the same shape; each variant has one of these.
/// Records go over as the address of their first field, which is where the shared head of each record starts.
class MultiLibrary {
public:
    explicit MultiLibrary(const MultiRules& rules);
    MultiLibrary(const MultiLibrary&) = delete;
    MultiLibrary& operator=(const MultiLibrary&) = delete;

    const MultiRules& rules;
    NativeLibrary library;

    // Each table is replaced whole; the library may keep the addresses until the next Set of that kind or Cleanup.
    void SetDiseases(const std::vector<MultiDiseaseFields*>& d);
    void SetCountries(const std::vector<MultiCountryFields*>& c);
    void SetLocalDiseases(const std::vector<MultiLocalDiseaseFields*>& ld);
    void Cleanup();

    /// The table address of this very record: none, logged unless `ignoreError`, when the table has no entry at the
    /// record's id or that entry is another record.
    MultiDiseaseFields* GetPointer(const MultiDiseaseFields* d, bool ignoreError);
    MultiLocalDiseaseFields* GetPointer(const MultiLocalDiseaseFields& ld) const;
    MultiCountryFields* GetPointer(const MultiCountryFields& c) const;

    const std::vector<MultiDiseaseFields*>& diseasePointers() const { return diseases; }
    const std::vector<MultiCountryFields*>& countryPointers() const { return countries; }
    const std::vector<MultiLocalDiseaseFields*>& localDiseasePointers() const { return localDiseases; }

    void DiseaseTest(MultiDiseaseFields& d) { diseaseTest(&d); }
    void DiseaseInitialise(MultiDiseaseFields& d) { diseaseInitialise(&d); }
    /// Passes a null address, as the games do, when the record is missing from the table.
    void DiseaseUpdate(MultiDiseaseFields& d, std::int64_t totalPop);
    int GetGeneticDriftCost(MultiDiseaseFields& d, int cost);
    void SetEvoPoints(MultiDiseaseFields& d, int points);
    void SetTurn(MultiDiseaseFields& d, int turn);
    void CountryTest(MultiCountryFields& c) { countryTest(&c); }
    double GetPublicOrderEffect(MultiLocalDiseaseFields& ld);
    void UpdatePublicOrder(MultiCountryFields& c, double infectedPublicOrder, double difficultyVariable);
    void LocalDiseaseTest(MultiLocalDiseaseFields& ld) { localDiseaseTest(&ld); }
    void LocalDiseaseUpdate(MultiLocalDiseaseFields& ld, MultiCountryFields& c, MultiDiseaseFields& d);
    void LocalDiseaseUpdateSecond(MultiLocalDiseaseFields& ld, MultiCountryFields& c, MultiDiseaseFields& d);
    bool SeaTransfer(MultiDiseaseFields& d, MultiLocalDiseaseFields& ld, MultiCountryFields& source,
                     MultiLocalDiseaseFields& td, MultiCountryFields& destination);
    bool AirTransfer(MultiDiseaseFields& d, MultiLocalDiseaseFields& ld, MultiCountryFields& source,
                     MultiLocalDiseaseFields& td, MultiCountryFields& destination);
    bool LandTransfer(MultiDiseaseFields& d, MultiLocalDiseaseFields& ld, MultiCountryFields& source,
                      MultiLocalDiseaseFields& td, MultiCountryFields& destination, int landRoutesMult);

    /// Registers the model's draws and population callbacks, then logs the library's handshake number.
    void InitialisePluginCallbacks();

    ExternalDebug debugCallback = nullptr;
    ExternalDoubleRandProvider doubleRandCallback = nullptr;
    ExternalIntRandProvider intRandCallback = nullptr;
    ExternalTransferPopulationProvider transferPopulationCallback = nullptr;
    ExternalLethalAttackProvider lethalAttackCallback = nullptr;
    ExternalImmuneShockProvider immuneShockCallback = nullptr;
    ExternalBenignMimicProvider benignMimicCallback = nullptr;

    // The raw entries, as the library exports them.
    NativeEntry<void(void**, int)> setDiseases{library, "SetDiseases"};
    NativeEntry<void(void**, int)> setCountries{library, "SetCountries"};
    NativeEntry<void(void**, int)> setLocalDiseases{library, "SetLocalDiseases"};
    NativeEntry<void(MultiDiseaseFields*)> diseaseTest{library, "DiseaseTest"};
    NativeEntry<void(MultiDiseaseFields*)> diseaseInitialise{library, "DiseaseInitialise"};
    NativeEntry<void(MultiDiseaseFields*, std::int64_t)> diseaseUpdate{library, "DiseaseUpdate"};
    NativeEntry<int(MultiDiseaseFields*, int)> getGeneticDriftCost{library, "GetGeneticDriftCost"};
    NativeEntry<void(MultiDiseaseFields*, int)> setEvoPoints{library, "SetEvoPoints"};
    NativeEntry<void(MultiDiseaseFields*, int)> setTurn{library, "SetTurn"};
    NativeEntry<void(MultiCountryFields*)> countryTest{library, "CountryTest"};
    NativeEntry<double(MultiLocalDiseaseFields*)> getPublicOrderEffect{library, "GetPublicOrderEffect"};
    NativeEntry<void(MultiCountryFields*, double, double)> updatePublicOrder{library, "UpdatePublicOrder"};
    NativeEntry<void(MultiLocalDiseaseFields*)> localDiseaseTest{library, "LocalDiseaseTest"};
    NativeEntry<void(MultiLocalDiseaseFields*, MultiCountryFields*, MultiDiseaseFields*)> localDiseaseUpdate{
        library, "LocalDiseaseUpdate"};
    NativeEntry<void(MultiLocalDiseaseFields*, MultiCountryFields*, MultiDiseaseFields*)> localDiseaseUpdateSecond{
        library, "LocalDiseaseUpdateSecond"};
    using Transfer = int(MultiDiseaseFields*, MultiLocalDiseaseFields*, MultiCountryFields*, MultiLocalDiseaseFields*,
                         MultiCountryFields*);
    NativeEntry<Transfer> seaTransfer{library, "SeaTransfer"};
    NativeEntry<Transfer> airTransfer{library, "AirTransfer"};
    NativeEntry<int(MultiDiseaseFields*, MultiLocalDiseaseFields*, MultiCountryFields*, MultiLocalDiseaseFields*,
                    MultiCountryFields*, int)>
        landTransfer{library, "LandTransfer"};
    NativeEntry<int()> getHandshake{library, "GetHandshake"};
    NativeEntry<void(ExternalDebug)> setDebugFunction{library, "SetDebugFunction"};
    NativeEntry<void(ExternalDoubleRandProvider)> setDoubleRandFunction{library, "SetDoubleRandFunction"};
    NativeEntry<void(ExternalIntRandProvider)> setIntRandFunction{library, "SetIntRandFunction"};
    NativeEntry<void(ExternalTransferPopulationProvider)> setTransferPopulationFunction{
        library, "SetTransferPopulationFunction"};
    NativeEntry<void(ExternalLethalAttackProvider)> setLethalAttackFunction{library, "SetLethalAttackFunction"};
    NativeEntry<void(ExternalImmuneShockProvider)> setImmuneShockFunction{library, "SetImmuneShockFunction"};
    NativeEntry<void(ExternalBenignMimicProvider)> setBenignMimicFunction{library, "SetBenignMimicFunction"};

private:
    struct Addresses;
    std::vector<MultiDiseaseFields*> diseases;
    std::vector<MultiCountryFields*> countries;
    std::vector<MultiLocalDiseaseFields*> localDiseases;
};
