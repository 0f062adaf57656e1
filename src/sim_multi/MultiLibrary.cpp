/*
 * Carries calls between the model and one native simulation library, in both directions. The three
 * Set methods keep a table of record addresses here and hand the same addresses to the library.
 * Most later calls look their records up in these tables first and skip the entry when a record
 * isn't the one registered. In the other direction, the free functions are callbacks the library
 * calls; they find the live country and disease through World::instance and act on them. So the
 * tables must be set, and the callbacks registered, before the game steps.
 */
#include "sim_multi/MultiLibrary.h"

#include "model/ModelUtils.h"
#include "model/World.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "sim_multi/MultiCountry.h"
#include "sim_multi/MultiDisease.h"

#include <exception>

namespace {
// Keeps the order, since a record's position in the table is its index. The returned array lives
// only until the calling Set method ends; only the addresses in it stay valid after that.
template <typename T>
std::vector<void*> AddressesOf(const std::vector<T*>& records) {
    return std::vector<void*>(records.begin(), records.end());
}

/// The country and disease a callback names, or the error that both callbacks share, with nothing found.
bool Find(int countryNumber, int diseaseID, MultiCountry*& country, MultiDisease*& disease) {
    Country* c = nullptr;
    Disease* d = nullptr;
    World* w = World::instance;
    // A country number out of range is logged, not a crash.
    if (w != nullptr && countryNumber >= 0 && countryNumber < w->countries.size()) {
        c = w->GetCountry(countryNumber);
    }
    if (w != nullptr) {
        d = w->GetDisease(diseaseID);
    }
    // Both outputs are written even on failure, so one of them may be non-null; callers must go by
    // the returned result.
    country = dynamic_cast<MultiCountry*>(c);
    disease = dynamic_cast<MultiDisease*>(d);
    // Both must be of the one variant whose library is running the game.
    const bool ours = country != nullptr && disease != nullptr && &country->library == &disease->library;
    // The message prints what the plain lookups gave, before the casts. An empty "c:" or "d:"
    // tells which lookup missed; if both are filled, the objects were of the wrong class or
    // belonged to different libraries.
    if (!ours) {
        qCCritical(logModel).noquote() << "Attempt to transfer with null country or disease: " +
                                              numbers::FormatInt(countryNumber) +
                                              " disease: " + numbers::FormatInt(diseaseID) +
                                              " c: " + (c != nullptr ? c->ToString() : QString()) +
                                              " d: " + (d != nullptr ? d->ToString() : QString());
    }
    return ours;
}

// The callbacks are free functions because the library takes plain function pointers, which can
// carry no object.
double DoubleRand(double min, double max) {
    return ModelUtils::DoubleRand(min, max);
}
int IntRand(int min, int max) {
    return ModelUtils::IntRand(min, max);
}
// Runs inside a library entry, so the country's populations can change before that entry returns.
// Returns 0 when the country or disease isn't found, which tells the library that nobody moved.
double ExternalTransferPopulation(int countryNumber, double number, int from, int diseaseID, int to) {
    MultiCountry* c = nullptr;
    MultiDisease* d = nullptr;
    if (!Find(countryNumber, diseaseID, c, d)) {
        return 0;
    }
    return c->TransferPopulation(number, static_cast<EPopulationType>(from), d, static_cast<EPopulationType>(to), 0);
}
void ExternalLethalAttack(int countryNumber, double number, int diseaseID) {
    MultiCountry* c = nullptr;
    MultiDisease* d = nullptr;
    if (Find(countryNumber, diseaseID, c, d)) {
        c->CountryLethalAttack(number, d);
    }
}
void ExternalImmuneShock(int countryNumber, int diseaseID) {
    MultiCountry* c = nullptr;
    MultiDisease* d = nullptr;
    if (Find(countryNumber, diseaseID, c, d)) {
        c->CountryImmuneShock(d);
    }
}
void ExternalBenignMimic(int countryNumber, int diseaseID) {
    MultiCountry* c = nullptr;
    MultiDisease* d = nullptr;
    if (Find(countryNumber, diseaseID, c, d)) {
        c->CountryBenignMimic(d);
    }
}
} // namespace

/// The table addresses of one transfer's records; the library is not asked when one is missing.
struct MultiLibrary::Addresses {
    MultiDiseaseFields* d;
    MultiLocalDiseaseFields* ld;
    MultiCountryFields* source;
    MultiLocalDiseaseFields* td;
    MultiCountryFields* destination;
    // All five are needed: one null is enough to drop the transfer.
    bool Complete() const {
        return d != nullptr && ld != nullptr && source != nullptr && td != nullptr && destination != nullptr;
    }
};

// Keeps a reference to the rules, so they must outlive this object. The entries bind to `library`
// in their member initialisers, which works because `library` is declared before them.
MultiLibrary::MultiLibrary(const MultiRules& rules) : rules(rules), library(QString::fromLatin1(rules.libraryName)) {}

// The record with id n must stand at position n, or GetPointer refuses it.
void MultiLibrary::SetDiseases(const std::vector<MultiDiseaseFields*>& d) {
    diseases = d;
    std::vector<void*> addresses = AddressesOf(diseases);
    setDiseases(addresses.data(), int(addresses.size()));
}

void MultiLibrary::SetCountries(const std::vector<MultiCountryFields*>& c) {
    countries = c;
    std::vector<void*> addresses = AddressesOf(countries);
    setCountries(addresses.data(), int(addresses.size()));
}

// Expects one block per disease, each holding one record per country in country order. The lookup
// takes the block length from the country table, so that table must match this one.
void MultiLibrary::SetLocalDiseases(const std::vector<MultiLocalDiseaseFields*>& ld) {
    localDiseases = ld;
    std::vector<void*> addresses = AddressesOf(localDiseases);
    setLocalDiseases(addresses.data(), int(addresses.size()));
}

// Empties the model's side only; the library isn't called. Afterwards each lookup misses, so the
// entries that depend on one are skipped until the tables are set again.
void MultiLibrary::Cleanup() {
    diseases.clear();
    countries.clear();
    localDiseases.clear();
}

MultiDiseaseFields* MultiLibrary::GetPointer(const MultiDiseaseFields* d, bool ignoreError) {
    // Comparing the address as well as the id refuses copies: a copy of the record with id 2 finds
    // the original's address in slot 2 and gets null.
    if (d != nullptr && d->id >= 0 && std::size_t(d->id) < diseases.size() && diseases[std::size_t(d->id)] == d) {
        return diseases[std::size_t(d->id)];
    }
    if (!ignoreError) {
        qCCritical(logModel).noquote() << "Unable to get pointer for: " + numbers::FormatInt(d != nullptr ? d->id : -1);
    }
    return nullptr;
}

MultiLocalDiseaseFields* MultiLibrary::GetPointer(const MultiLocalDiseaseFields& ld) const {
    // With 50 countries, disease 2 in country 5 is at 2 * 50 + 5 = 105. The product is widened
    // first so that it can't overflow an int. A country number outside its block could land on a
    // neighbouring disease's slot; the address comparison then rejects it. A miss here isn't
    // logged.
    const std::int64_t index = std::int64_t(ld.diseaseID) * std::int64_t(countries.size()) + ld.countryNumber;
    const bool hit =
        index >= 0 && std::size_t(index) < localDiseases.size() && localDiseases[std::size_t(index)] == &ld;
    return hit ? localDiseases[std::size_t(index)] : nullptr;
}

MultiCountryFields* MultiLibrary::GetPointer(const MultiCountryFields& c) const {
    const bool hit = c.countryNumber >= 0 && std::size_t(c.countryNumber) < countries.size() &&
                     countries[std::size_t(c.countryNumber)] == &c;
    return hit ? countries[std::size_t(c.countryNumber)] : nullptr;
}

// On a miss the entry isn't called and the record stays unchanged; the lookup has already logged
// it.
void MultiLibrary::DiseaseUpdate(MultiDiseaseFields& d, std::int64_t totalPop) {
    if (MultiDiseaseFields* address = GetPointer(&d, false)) {
        diseaseUpdate(address, totalPop);
    }
}

// A miss gives back the cost passed in, so the caller can still use the result. It leaves two log
// lines, one from the lookup and this one, which names the disease class.
int MultiLibrary::GetGeneticDriftCost(MultiDiseaseFields& d, int cost) {
    MultiDiseaseFields* address = GetPointer(&d, false);
    if (address == nullptr) {
        qCCritical(logModel).noquote() << QStringLiteral("NULL ERROR IN GENETIC DRIFT - NO POINTER FOR %1Data (ID: %2")
                                              .arg(QLatin1String(rules.diseaseClass))
                                              .arg(d.id);
        return cost;
    }
    return getGeneticDriftCost(address, cost);
}

// Unlike the other setters, this one also works for a record that isn't in the table: it passes
// the record's own address, and so the miss isn't logged.
void MultiLibrary::SetEvoPoints(MultiDiseaseFields& d, int points) {
    MultiDiseaseFields* address = GetPointer(&d, true);
    setEvoPoints(address != nullptr ? address : &d, points);
}

void MultiLibrary::SetTurn(MultiDiseaseFields& d, int turn) {
    if (MultiDiseaseFields* address = GetPointer(&d, false)) {
        setTurn(address, turn);
    }
}

// Passes the record directly, without a table lookup. A standard exception from the entry is
// logged and counts as no effect.
double MultiLibrary::GetPublicOrderEffect(MultiLocalDiseaseFields& ld) {
    try {
        return getPublicOrderEffect(&ld);
    } catch (const std::exception& e) {
        qCCritical(logModel).noquote() << "Exception in unmanaged code: " + QString::fromUtf8(e.what());
        return 0;
    }
}

// If the entry throws, whatever it had already written to the country stays; nothing is rolled
// back.
void MultiLibrary::UpdatePublicOrder(MultiCountryFields& c, double infectedPublicOrder, double difficultyVariable) {
    try {
        updatePublicOrder(&c, infectedPublicOrder, difficultyVariable);
    } catch (const std::exception& e) {
        qCCritical(logModel).noquote() << "Exception in unmanaged code: " + QString::fromUtf8(e.what());
    }
}

// The three lookups all run before the test, so an unknown disease is logged even when another
// record is missing too.
void MultiLibrary::LocalDiseaseUpdate(MultiLocalDiseaseFields& ld, MultiCountryFields& c, MultiDiseaseFields& d) {
    MultiLocalDiseaseFields* l = GetPointer(ld);
    MultiCountryFields* country = GetPointer(c);
    MultiDiseaseFields* disease = GetPointer(&d, false);
    if (l != nullptr && country != nullptr && disease != nullptr) {
        localDiseaseUpdate(l, country, disease);
    }
}

void MultiLibrary::LocalDiseaseUpdateSecond(MultiLocalDiseaseFields& ld, MultiCountryFields& c, MultiDiseaseFields& d) {
    MultiLocalDiseaseFields* l = GetPointer(ld);
    MultiCountryFields* country = GetPointer(c);
    MultiDiseaseFields* disease = GetPointer(&d, false);
    if (l != nullptr && country != nullptr && disease != nullptr) {
        localDiseaseUpdateSecond(l, country, disease);
    }
}

// True only when the entry returns a positive number. This call moves nobody by itself; the caller
// acts on the answer. A missing record counts as no transfer.
bool MultiLibrary::SeaTransfer(MultiDiseaseFields& d, MultiLocalDiseaseFields& ld, MultiCountryFields& source,
                               MultiLocalDiseaseFields& td, MultiCountryFields& destination) {
    Addresses a{GetPointer(&d, false), GetPointer(ld), GetPointer(source), GetPointer(td), GetPointer(destination)};
    return a.Complete() && seaTransfer(a.d, a.ld, a.source, a.td, a.destination) > 0;
}

bool MultiLibrary::AirTransfer(MultiDiseaseFields& d, MultiLocalDiseaseFields& ld, MultiCountryFields& source,
                               MultiLocalDiseaseFields& td, MultiCountryFields& destination) {
    Addresses a{GetPointer(&d, false), GetPointer(ld), GetPointer(source), GetPointer(td), GetPointer(destination)};
    return a.Complete() && airTransfer(a.d, a.ld, a.source, a.td, a.destination) > 0;
}

bool MultiLibrary::LandTransfer(MultiDiseaseFields& d, MultiLocalDiseaseFields& ld, MultiCountryFields& source,
                                MultiLocalDiseaseFields& td, MultiCountryFields& destination, int landRoutesMult) {
    Addresses a{GetPointer(&d, false), GetPointer(ld), GetPointer(source), GetPointer(td), GetPointer(destination)};
    return a.Complete() && landTransfer(a.d, a.ld, a.source, a.td, a.destination, landRoutesMult) > 0;
}

// Must run before entries that draw random numbers or move people. The functions live as long as
// the program, so the library can keep the pointers.
void MultiLibrary::InitialisePluginCallbacks() {
    doubleRandCallback = &DoubleRand;
    setDoubleRandFunction(doubleRandCallback);
    intRandCallback = &IntRand;
    setIntRandFunction(intRandCallback);
    transferPopulationCallback = &ExternalTransferPopulation;
    setTransferPopulationFunction(transferPopulationCallback);
    lethalAttackCallback = &ExternalLethalAttack;
    setLethalAttackFunction(lethalAttackCallback);
    immuneShockCallback = &ExternalImmuneShock;
    setImmuneShockFunction(immuneShockCallback);
    benignMimicCallback = &ExternalBenignMimic;
    setBenignMimicFunction(benignMimicCallback);
    // The number is only logged; no decision here depends on it.
    qCInfo(logModel).noquote()
        << QStringLiteral("/HS/  %1 Plugin Handshake [%2]").arg(QLatin1String(rules.libraryName)).arg(getHandshake());
}
