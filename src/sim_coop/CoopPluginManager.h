#pragma once

/// The callbacks the co-operative library may call while one of its entries runs: random draws, and moves of people
/// in a country, by country number and disease id.
using ExternalDebug = void (*)(const char* text);
using ExternalDoubleRandProvider = double (*)(double min, double max);
using ExternalIntRandProvider = int (*)(int min, int max);
using ExternalTransferPopulationProvider = double (*)(int countryNumber, double number, int PT_from, int diseaseID,
                                                      int PT_to);
using ExternalLethalAttackProvider = void (*)(int countryNumber, double number, int diseaseID);
using ExternalImmuneShockProvider = void (*)(int countryNumber, int diseaseID);
using ExternalBenignMimicProvider = void (*)(int countryNumber, int diseaseID);

/// Registers the model's draws and population callbacks with the co-operative library, and logs its handshake.
class CoopPluginManager {
public:
    static int GetHandshake();
    static void SetDebugFunction(ExternalDebug callback);
    static void SetDoubleRandFunction(ExternalDoubleRandProvider callback);
    static void SetIntRandFunction(ExternalIntRandProvider callback);
    static void SetTransferPopulationFunction(ExternalTransferPopulationProvider callback);
    static void SetLethalAttackFunction(ExternalLethalAttackProvider callback);
    static void SetImmuneShockFunction(ExternalImmuneShockProvider callback);
    static void SetBenignMimicFunction(ExternalBenignMimicProvider callback);

    /// Registers the six callbacks in the library's order; the debug line stays unregistered.
    static void InitialisePluginCallbacks();
    static void ExternalDebugCallback(const char*) {}
    static double ExternalTransferPopulation(int countryNumber, double number, int PT_from, int diseaseID, int PT_to);
    static void ExternalLethalAttack(int countryNumber, double number, int diseaseID);
    static void ExternalImmuneShock(int countryNumber, int diseaseID);
    static void ExternalBenignMimic(int countryNumber, int diseaseID);

    static inline ExternalDebug debugCallback = nullptr;
    static inline ExternalDoubleRandProvider doubleRandCallback = nullptr;
    static inline ExternalIntRandProvider intRandCallback = nullptr;
    static inline ExternalTransferPopulationProvider transferPopulationCallback = nullptr;
    static inline ExternalLethalAttackProvider lethalAttackCallback = nullptr;
    static inline ExternalImmuneShockProvider immuneShockCallback = nullptr;
    static inline ExternalBenignMimicProvider benignMimicCallback = nullptr;
};
