#include "sim_coop/CoopPluginManager.h"

#include "model/ModelUtils.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "sim_coop/CoopCountry.h"
#include "sim_coop/CoopDisease.h"
#include "sim_coop/CoopLibrary.h"
#include "sim_multi/NativeEntry.h"

QM_NATIVE_RAW_ENTRY(CoopLibrary(), CoopPluginManager, GetHandshake, int, (), ())
QM_NATIVE_RAW_ENTRY(CoopLibrary(), CoopPluginManager, SetDebugFunction, void, (ExternalDebug callback), (callback))
QM_NATIVE_RAW_ENTRY(CoopLibrary(), CoopPluginManager, SetDoubleRandFunction, void,
                    (ExternalDoubleRandProvider callback), (callback))
QM_NATIVE_RAW_ENTRY(CoopLibrary(), CoopPluginManager, SetIntRandFunction, void, (ExternalIntRandProvider callback),
                    (callback))
QM_NATIVE_RAW_ENTRY(CoopLibrary(), CoopPluginManager, SetTransferPopulationFunction, void,
                    (ExternalTransferPopulationProvider callback), (callback))
QM_NATIVE_RAW_ENTRY(CoopLibrary(), CoopPluginManager, SetLethalAttackFunction, void,
                    (ExternalLethalAttackProvider callback), (callback))
QM_NATIVE_RAW_ENTRY(CoopLibrary(), CoopPluginManager, SetImmuneShockFunction, void,
                    (ExternalImmuneShockProvider callback), (callback))
QM_NATIVE_RAW_ENTRY(CoopLibrary(), CoopPluginManager, SetBenignMimicFunction, void,
                    (ExternalBenignMimicProvider callback), (callback))

namespace {
double DoubleRandCallback(double min, double max) {
    return ModelUtils::DoubleRand(min, max);
}
int IntRandCallback(int min, int max) {
    return ModelUtils::IntRand(min, max);
}

struct Target {
    Country* country = nullptr;
    Disease* disease = nullptr;
};

// The country and disease a callback names. A number outside the world's lists finds nothing, which the caller
// reports; the library only knows the numbers it was given, but a wrong one must not reach past the lists.
Target Find(int countryNumber, int diseaseID) {
    World* world = World::instance;
    if (world == nullptr) {
        return {};
    }
    return {world->GetCountry(countryNumber), world->GetDisease(diseaseID)};
}

void ReportMissing(int countryNumber, int diseaseID, const Target& t) {
    qCCritical(logModel).noquote() << "Attempt to transfer with null country or disease: " +
                                          numbers::FormatInt(countryNumber) +
                                          " disease: " + numbers::FormatInt(diseaseID) +
                                          " c: " + (t.country ? t.country->ToString() : QString()) +
                                          " d: " + (t.disease ? t.disease->ToString() : QString());
}
} // namespace

void CoopPluginManager::InitialisePluginCallbacks() {
    doubleRandCallback = &DoubleRandCallback;
    SetDoubleRandFunction(doubleRandCallback);
    intRandCallback = &IntRandCallback;
    SetIntRandFunction(intRandCallback);
    transferPopulationCallback = &ExternalTransferPopulation;
    SetTransferPopulationFunction(transferPopulationCallback);
    lethalAttackCallback = &ExternalLethalAttack;
    SetLethalAttackFunction(lethalAttackCallback);
    immuneShockCallback = &ExternalImmuneShock;
    SetImmuneShockFunction(immuneShockCallback);
    benignMimicCallback = &ExternalBenignMimic;
    SetBenignMimicFunction(benignMimicCallback);
    qCInfo(logModel).noquote() << "/HS/  MorbexExternalCoop Plugin Handshake [" + numbers::FormatInt(GetHandshake()) +
                                      "]";
}

double CoopPluginManager::ExternalTransferPopulation(int countryNumber, double number, int PT_from, int diseaseID,
                                                     int PT_to) {
    const Target t = Find(countryNumber, diseaseID);
    if (t.country == nullptr || t.disease == nullptr) {
        ReportMissing(countryNumber, diseaseID, t);
        return 0;
    }
    return t.country->TransferPopulation(number, EPopulationType(PT_from), t.disease, EPopulationType(PT_to), 0);
}

void CoopPluginManager::ExternalLethalAttack(int countryNumber, double number, int diseaseID) {
    const Target t = Find(countryNumber, diseaseID);
    auto* country = dynamic_cast<CoopCountry*>(t.country);
    if (country == nullptr || t.disease == nullptr) {
        ReportMissing(countryNumber, diseaseID, t);
        return;
    }
    country->CountryLethalAttack(number, t.disease);
}

void CoopPluginManager::ExternalImmuneShock(int countryNumber, int diseaseID) {
    const Target t = Find(countryNumber, diseaseID);
    auto* country = dynamic_cast<CoopCountry*>(t.country);
    if (country == nullptr || t.disease == nullptr) {
        ReportMissing(countryNumber, diseaseID, t);
        return;
    }
    country->CountryImmuneShock(t.disease);
}

void CoopPluginManager::ExternalBenignMimic(int countryNumber, int diseaseID) {
    const Target t = Find(countryNumber, diseaseID);
    auto* country = dynamic_cast<CoopCountry*>(t.country);
    if (country == nullptr || dynamic_cast<CoopDisease*>(t.disease) == nullptr) {
        ReportMissing(countryNumber, diseaseID, t);
        return;
    }
    country->CountryBenignMimic(t.disease);
}
