// A small stand-in for the multiplayer simulation libraries, for tests: every entry the two-player models call, with
// a plain spread, death and cure of two diseases over shared people, enough for a game to start, run and end. Built
// as is, it is the versus library; with QM_STANDIN_COOP it is the co-operative one, whose records are longer and
// whose post-local update takes the dead as well. It knows the records only through its own declarations.
#include "StandInMorbexExternalMPRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#define QM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
using DebugFn = void (*)(const char*);
using DoubleRandFn = double (*)(double, double);
using IntRandFn = int (*)(int, int);
using TransferFn = double (*)(int countryNumber, double number, int from, int diseaseID, int to);
using LethalFn = void (*)(int, double, int);
using ShockFn = void (*)(int, int);

// Population groups as the model numbers them.
constexpr int HEALTHY = 0, INFECTED = 1, DEAD = 2;

DebugFn debugFn = nullptr;
DoubleRandFn doubleRandFn = nullptr;
IntRandFn intRandFn = nullptr;
TransferFn transferFn = nullptr;
LethalFn lethalFn = nullptr;
ShockFn immuneShockFn = nullptr, benignMimicFn = nullptr;

Disease** diseases = nullptr;
int diseaseCount = 0;
Country** countries = nullptr;
int countryCount = 0;
LocalDisease** locals = nullptr;
int localCount = 0;

// Without registered callbacks the library still runs, on a fixed sequence.
int Roll(int min, int max) {
    return intRandFn != nullptr ? intRandFn(min, max) : min;
}

std::int64_t Infected(const LocalDisease& ld) {
    return ld._controlledInfected + ld.uncontrolledInfected;
}

Country* CountryOf(const LocalDisease& ld) {
    return ld.countryNumber >= 0 && ld.countryNumber < countryCount ? countries[ld.countryNumber] : nullptr;
}

// People alive and not yet carrying this disease: what the model's transfers may still infect.
void Refresh(LocalDisease& ld) {
    Country* c = CountryOf(ld);
    if (c == nullptr) {
        return;
    }
    ld.originalPopulation = c->originalPopulation;
    ld.uninfectedPopulation = std::max<std::int64_t>(c->originalPopulation - c->deadPopulation - Infected(ld), 0);
    const double original = c->originalPopulation > 0 ? double(c->originalPopulation) : 1.0;
    ld.infectedPercent = double(Infected(ld)) / original;
    ld.deadPercent = double(c->deadPopulation) / original;
}

double Move(const LocalDisease& ld, double number, int from, int to) {
    if (transferFn == nullptr || number <= 0) {
        return 0;
    }
    return transferFn(ld.countryNumber, number, from, ld.diseaseID, to);
}

// The disease crosses to an uninfected destination from an infected source with the chance `percent` in 100.
int Crossing(const LocalDisease* from, const LocalDisease* to, int percent) {
    if (from == nullptr || to == nullptr || Infected(*from) < 1 || Infected(*to) > 0) {
        return 0;
    }
    return Roll(0, 99) < percent ? 1 : 0;
}

template <typename T>
void Store(T**& table, int& count, void** addresses, int num) {
    table = reinterpret_cast<T**>(addresses);
    count = num;
}
} // namespace

QM_EXPORT int GetHandshake() {
#ifdef QM_STANDIN_COOP
    return 2002;
#else
    return 1001;
#endif
}
QM_EXPORT void SetDebugFunction(DebugFn fn) {
    debugFn = fn;
}
QM_EXPORT void SetDoubleRandFunction(DoubleRandFn fn) {
    doubleRandFn = fn;
}
QM_EXPORT void SetIntRandFunction(IntRandFn fn) {
    intRandFn = fn;
}
QM_EXPORT void SetTransferPopulationFunction(TransferFn fn) {
    transferFn = fn;
}
QM_EXPORT void SetLethalAttackFunction(LethalFn fn) {
    lethalFn = fn;
}
QM_EXPORT void SetImmuneShockFunction(ShockFn fn) {
    immuneShockFn = fn;
}
QM_EXPORT void SetBenignMimicFunction(ShockFn fn) {
    benignMimicFn = fn;
}

// The model's address arrays live only for the call: the tables are copied.
QM_EXPORT void SetDiseases(void** addresses, int num) {
    static Disease* table[64];
    std::copy_n(addresses, std::min(num, 64), reinterpret_cast<void**>(table));
    Store(diseases, diseaseCount, reinterpret_cast<void**>(table), std::min(num, 64));
}
QM_EXPORT void SetCountries(void** addresses, int num) {
    static Country* table[512];
    std::copy_n(addresses, std::min(num, 512), reinterpret_cast<void**>(table));
    Store(countries, countryCount, reinterpret_cast<void**>(table), std::min(num, 512));
}
QM_EXPORT void SetLocalDiseases(void** addresses, int num) {
    static LocalDisease* table[1024];
    std::copy_n(addresses, std::min(num, 1024), reinterpret_cast<void**>(table));
    Store(locals, localCount, reinterpret_cast<void**>(table), std::min(num, 1024));
    for (int i = 0; i < localCount; ++i) {
        Refresh(*locals[i]);
    }
}

QM_EXPORT void DiseaseTest(Disease* d) {
    d->totalInfected += 57000;
    d->totalFlaskEmpty += 666;
    d->infectedCountryCount += 777;
    d->zombiesThisTurn += 93;
    d->hordeWaterSpeed += double(0.34f);
    d->nexusMinInfect += double(0.123f);
    d->_nexusBonus = 1;
    d->totalControlledInfected += 67;
    d->diseaseType = 8;
    d->fortDifficultyModifier = 0.5;
    d->_isScenario = 1;
    d->cheatFlags |= 8;
    d->populationImmunity += 19;
    d->apeBonusPriorityGlobal += 50;
    d->fendorNarrativePath += 2;
    d->superCureCountryNumber += 1;
    d->recomputePathsFlag = 1;
}

QM_EXPORT void CountryTest(Country* c) {
    c->totalZombie /= 10;
    c->battleVictoryCount += double(0.1f);
    c->_urban = 0;
    c->publicOrder -= double(0.06999f);
    c->_airport = 1;
    c->labDailyResearch += 19;
    c->apeColonyStatus = 2;
    c->localDanger -= 2;
}

QM_EXPORT void LocalDiseaseTest(LocalDisease* ld) {
    // The record is packed, so each field is changed in place by name, never through a pointer to it.
    const double scale = double(2.45f);
    ld->countryNumber += 1024;
    ld->diseaseID += 2048;
    // clang-format off
#define QM_ADDED(X)                                                                                                    \
    X(killedPopulation) X(_controlledInfected) X(zombie) X(uncontrolledInfected) X(prevKilled) X(prevInfected)         \
    X(prevZombie) X(prevInfectedApes) X(originalPopulation) X(uninfectedPopulation) X(turnsSinceBluePlane)             \
    X(flaskBroken) X(flaskResearched) X(flaskEmpty)
#define QM_SCALED(X)                                                                                                   \
    X(localPriority) X(localBonusPriority) X(localCureResearch) X(cureResearchAllocation) X(localPriorityCounter)       \
    X(localInfectiousness) X(localSeverity) X(localLethality) X(localCorpseTransmission) X(localInfectedPercent)        \
    X(deadPercent) X(infectedPercent) X(zombiePercent) X(infectedPopulationOverride) X(deadPopulationOverride)         \
    X(maxDeadChangePerTurn) X(H2I) X(I2D) X(D2Z) X(I2Z) X(H2Z) X(H2D) X(Z2D) X(D2ZOverride) X(I2ZOverride)             \
    X(H2ZOverride) X(H2DOverride) X(Z2DOverride) X(cureRollout) X(borderStatusValue) X(I2DAdditional)
#define QM_ADD(field) ld->field += 1024;
#define QM_SCALE(field) ld->field *= scale;
    QM_ADDED(QM_ADD)
    QM_SCALED(QM_SCALE)
    // clang-format on
#undef QM_ADD
#undef QM_SCALE
    ld->_isSuperCureCountry = 0;
    ld->_isNexus = 0;
    ld->gemBonusInfectivity = 31.01;
    ld->gemBonusSeverity = 31.02;
    ld->gemBonusLethality = 31.03;
    ld->gemBonusInfectivityMultiplier = 31.04;
    ld->gemBonusSeverityMultiplier = 31.05;
    ld->gemBonusLethalityMultiplier = 31.06;
    ld->gemBonusLocalConditionMultiplierMin = 31.07;
    ld->gemBonusLocalConditionMultiplierMax = 31.08;
}

QM_EXPORT void DiseaseInitialise(Disease* d) {
    d->cureRequirements = d->cureRequirementBase * d->cureBaseMultiplier;
}

// The rates follow the maxima that technologies raise; the turn's counters start again.
QM_EXPORT void DiseaseUpdate(Disease* d, std::int64_t) {
    if (d == nullptr) {
        return;
    }
    d->globalInfectiousness = d->globalInfectiousnessMax;
    d->globalSeverity = d->globalSeverityMax;
    d->globalLethality = d->globalLethalityMax;
    d->cureRequirements = d->cureRequirementBase * d->cureBaseMultiplier;
}

QM_EXPORT int GetGeneticDriftCost(Disease*, int cost) {
    return cost;
}
QM_EXPORT void SetEvoPoints(Disease* d, int points) {
    d->_evoPoints = points;
}
QM_EXPORT void SetTurn(Disease* d, int turn) {
    if (d != nullptr) {
        d->_turnNumber = turn;
    }
}

QM_EXPORT double GetPublicOrderEffect(LocalDisease* ld) {
    return ld->infectedPercent * 0.1;
}
QM_EXPORT void UpdatePublicOrder(Country* c, double infectedPublicOrder, double) {
    c->publicOrder = std::max(0.0, 1.0 - infectedPublicOrder);
}

// Infected infect a share of the people left, die at the lethality's rate and, once the cure is out, recover.
QM_EXPORT void LocalDiseaseUpdate(LocalDisease* ld, Country* c, Disease* d) {
    Refresh(*ld);
    const std::int64_t infected = Infected(*ld);
    if (infected < 1 || c->originalPopulation <= 0) {
        return;
    }
    if (d->_cureFlag != 0) {
        Move(*ld, double(ld->_controlledInfected) * 0.2 + 5, INFECTED, HEALTHY);
        Refresh(*ld);
        return;
    }
    const double left = double(ld->uninfectedPopulation) / double(c->originalPopulation);
    Move(*ld, double(infected) * d->globalInfectiousness * 0.25 * left + 5, HEALTHY, INFECTED);
    Refresh(*ld);
    if (d->globalLethality > 0) {
        const double deaths = double(Infected(*ld)) * d->globalLethality * 0.3 + 1;
        Move(*ld, deaths, INFECTED, DEAD);
        // People the other disease controls die through the model's lethal attack.
        if (lethalFn != nullptr && ld->uncontrolledInfected > 0) {
            lethalFn(ld->countryNumber, deaths, ld->diseaseID);
        }
    }
    Refresh(*ld);
}

QM_EXPORT void LocalDiseaseUpdateSecond(LocalDisease* ld, Country*, Disease*) {
    Refresh(*ld);
}

// Land: the first pair receives from the second. Air and sea: the first pair sends to the second.
QM_EXPORT int LandTransfer(Disease*, LocalDisease* ld, Country*, LocalDisease* td, Country*, int) {
    return Crossing(td, ld, 30);
}
QM_EXPORT int AirTransfer(Disease*, LocalDisease* ld, Country*, LocalDisease* td, Country*) {
    return Crossing(ld, td, 50);
}
QM_EXPORT int SeaTransfer(Disease*, LocalDisease* ld, Country*, LocalDisease* td, Country*) {
    return Crossing(ld, td, 50);
}

// The totals of one disease from its local records. Once the disease is noticed the cure advances by 2.5% a turn
// times `researchInefficiencyMultiplier`, which the model leaves at 0, so that a test sets the pace.
#ifdef QM_STANDIN_COOP
namespace {
std::int64_t lastInfectedPop = 0;
}
// Not an entry of the real library: lets a test see what the model handed over.
QM_EXPORT std::int64_t StandInLastInfectedPop() {
    return lastInfectedPop;
}
QM_EXPORT void DiseasePostLocalUpdate(Disease* d, std::int64_t totalPop, std::int64_t infectedPop, std::int64_t)
#else
QM_EXPORT void DiseasePostLocalUpdate(Disease* d, std::int64_t totalPop, std::int64_t)
#endif
{
#ifdef QM_STANDIN_COOP
    lastInfectedPop = infectedPop;
#endif
    if (d == nullptr) {
        return;
    }
    std::int64_t infected = 0, controlled = 0, dead = 0, uninfected = 0, healthy = 0;
    for (int i = 0; i < localCount; ++i) {
        const LocalDisease& ld = *locals[i];
        if (ld.diseaseID != d->id) {
            continue;
        }
        infected += Infected(ld);
        controlled += ld._controlledInfected;
        dead += ld.killedPopulation;
        uninfected += ld.uninfectedPopulation;
    }
    for (int i = 0; i < countryCount; ++i) {
        healthy += countries[i]->healthyPopulation;
    }
    d->infectedThisTurn = infected - d->totalInfected;
    d->deadThisTurn = dead - d->totalDead;
    d->totalInfected = infected;
    d->totalControlledInfected = controlled;
    d->totalDead = dead;
    d->totalKilled = dead;
    d->totalHealthy = healthy;
    d->totalUninfected = uninfected;
    const double population = totalPop > 0 ? double(totalPop) : 1.0;
    d->globalInfectedPercent = double(infected) / population;
    d->globalDeadPercent = double(dead) / population;
    if (infected > 1000 || dead > 0) {
        d->_diseaseNoticed = 1;
    }
    if (d->_diseaseNoticed != 0 && d->cureRequirements > 0) {
        d->globalCureResearch += d->cureRequirements * 0.025 * d->researchInefficiencyMultiplier;
        d->cureCompletePercent = std::min(d->globalCureResearch / d->cureRequirements, 1.0);
        if (d->cureCompletePercent >= 1) {
            d->_cureFlag = 1;
        }
    }
}
