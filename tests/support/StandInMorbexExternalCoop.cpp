// A small stand-in for the co-operative simulation library, for tests: every entry the model calls, with a plain
// spread, death and cure per disease that moves people through the model's transfer callback. It knows the records
// only through its own declarations, so that the model's layout checks compare two independent views.
#include "StandInMorbexExternalCoopRecords.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// C linkage keeps the names unmangled, so a caller can look them up as written; default visibility
// exports them even in a build that hides symbols.
#define QM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
using DebugFn = void (*)(const char*);
using DoubleRandFn = double (*)(double, double);
using IntRandFn = int (*)(int, int);
using TransferFn = double (*)(int, double, int, int, int);
using LethalFn = void (*)(int, double, int);
using CountryDiseaseFn = void (*)(int, int);

IntRandFn intRandFn = nullptr;
TransferFn transferFn = nullptr;

// The lists hold pointers to the caller's records, not copies, so the records must outlive the
// calls that walk these lists.
std::vector<Disease*> diseases;
std::vector<Country*> countries;
std::vector<LocalDisease*> locals;

// These values go to the transfer callback as plain integers, so renumbering them would change
// what the caller is told.
enum Group { HEALTHY = 0, INFECTED = 1, DEAD = 2 };

// Without registered callbacks the library still runs, on a fixed sequence.
int Roll(int min, int max) {
    return intRandFn != nullptr ? intRandFn(min, max) : min;
}

std::int64_t Infected(const LocalDisease& ld) {
    return ld._controlledInfected + ld.uncontrolledInfected;
}

double Fraction(std::int64_t part, std::int64_t whole) {
    // A share from 0 to 1, not a percentage; a whole of zero gives 0 instead of a division by
    // zero.
    return whole > 0 ? double(part) / double(whole) : 0.0;
}

// Changes no record itself: the callback is asked to move the people, and without one the counts
// stay as they are.
void Move(const LocalDisease& ld, double number, Group from, Group to) {
    if (transferFn != nullptr && number > 0) {
        transferFn(ld.countryNumber, number, from, ld.diseaseID, to);
    }
}

// The disease crosses to a destination it has not reached from a source where it has infected, with the chance
// `percent` in 100.
int Crossing(const LocalDisease* from, const LocalDisease* to, int percent) {
    // The roll comes only after these checks, so a crossing that cannot happen uses up no random
    // number.
    if (from == nullptr || to == nullptr || Infected(*from) < 1 || Infected(*to) > 0) {
        return 0;
    }
    // A chance of 100 or more passes for every roll from 0 to 99. Without a random callback the
    // roll is 0, so every positive chance passes.
    return Roll(0, 99) < percent ? 1 : 0;
}
} // namespace

QM_EXPORT int GetHandshake() {
    return 7;
}
// The setters with empty bodies accept a callback and drop it, since nothing here calls one of
// that kind.
QM_EXPORT void SetDebugFunction(DebugFn) {}
QM_EXPORT void SetDoubleRandFunction(DoubleRandFn) {}
QM_EXPORT void SetIntRandFunction(IntRandFn fn) {
    intRandFn = fn;
}
QM_EXPORT void SetTransferPopulationFunction(TransferFn fn) {
    transferFn = fn;
}
QM_EXPORT void SetLethalAttackFunction(LethalFn) {}
QM_EXPORT void SetImmuneShockFunction(CountryDiseaseFn) {}
QM_EXPORT void SetBenignMimicFunction(CountryDiseaseFn) {}

QM_EXPORT void SetDiseases(Disease** d, int num) {
    // Replaces the earlier list; a negative count is treated as zero and leaves it empty.
    diseases.assign(d, d + std::max(num, 0));
}
QM_EXPORT void SetCountries(Country** c, int num) {
    countries.assign(c, c + std::max(num, 0));
}
// A disease has infected nobody yet: everyone alive is uninfected by it.
QM_EXPORT void SetLocalDiseases(LocalDisease** ld, int num) {
    locals.assign(ld, ld + std::max(num, 0));
    for (LocalDisease* local : locals) {
        // The country number is an index into the country list, so SetCountries has to run first.
        // A record whose number is out of range keeps the uninfected count it came with.
        if (local != nullptr && local->countryNumber >= 0 && std::size_t(local->countryNumber) < countries.size()) {
            const Country* c = countries[std::size_t(local->countryNumber)];
            local->uninfectedPopulation = c->originalPopulation - c->deadPopulation - Infected(*local);
        }
    }
}

QM_EXPORT void DiseaseTest(Disease* d) {
    d->totalInfected += 57000;
    d->totalFlaskEmpty += 666;
    d->infectedCountryCount += 777;
    d->zombiesThisTurn += 93;
    // The float constant is widened on purpose of the sum: double(0.34f) is not exactly 0.34, so
    // dropping the cast and suffix would change the result.
    d->hordeWaterSpeed += double(0.34f);
    d->nexusMinInfect += double(0.123f);
    d->_nexusBonus = 1;
    d->totalControlledInfected += 67;
    d->diseaseType = 8;
    d->fortDifficultyModifier = 0.5;
    d->_isScenario = 1;
    d->cheatFlags |= 1 << 3;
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
    c->publicOrder = 0.6300099864602089;
    c->_airport = 1;
    c->labDailyResearch += 19;
    c->apeColonyStatus = 2;
    c->localDanger -= 2;
}

// The fields are packed, so they are changed one by one, never through pointers.
// clang-format off
#define QM_EACH_GROWN(X)                                                                                               \
    X(killedPopulation) X(zombie) X(uncontrolledInfected) X(prevKilled) X(prevInfected) X(prevZombie)                  \
    X(prevInfectedApes) X(originalPopulation) X(uninfectedPopulation) X(turnsSinceBluePlane) X(flaskBroken)            \
    X(flaskResearched) X(flaskEmpty)
// Fields listed here are multiplied, those in the list above are increased; a name added to either
// list is changed by LocalDiseaseTest without further code.
#define QM_EACH_SCALED(X)                                                                                              \
    X(localPriority) X(localBonusPriority) X(localCureResearch) X(cureResearchAllocation) X(localPriorityCounter)      \
    X(localInfectiousness) X(localSeverity) X(localLethality) X(localCorpseTransmission) X(localInfectedPercent)       \
    X(deadPercent) X(infectedPercent) X(zombiePercent) X(infectedPopulationOverride) X(deadPopulationOverride)         \
    X(maxDeadChangePerTurn) X(H2I) X(I2D) X(D2Z) X(I2Z) X(H2Z) X(H2D) X(Z2D) X(D2ZOverride) X(I2ZOverride)             \
    X(H2ZOverride) X(H2DOverride) X(Z2DOverride) X(cureRollout) X(borderStatusValue) X(I2DAdditional)
// clang-format on

QM_EXPORT void LocalDiseaseTest(LocalDisease* ld) {
    const double factor = double(2.45f);
    ld->countryNumber += 1024;
    ld->diseaseID += 2048;
#define QM_GROW(name) ld->name += 1024;
#define QM_SCALE(name) ld->name *= factor;
    // Each list expands to one statement per field, so zombie becomes "ld->zombie += 1024;".
    QM_EACH_GROWN(QM_GROW)
    QM_EACH_SCALED(QM_SCALE)
#undef QM_GROW
#undef QM_SCALE
    ld->_controlledInfected = ld->_controlledInfected < 9223372036854774784 ? ld->_controlledInfected + 1024 : 0;
    // Every addend differs, so fields that start out equal end up distinct and a swapped pair
    // shows.
    ld->gemBonusInfectivity += 31.01;
    ld->gemBonusSeverity += 31.02;
    ld->gemBonusLethality += 31.03;
    ld->gemBonusInfectivityMultiplier += 31.04;
    ld->gemBonusSeverityMultiplier += 31.05;
    ld->gemBonusLethalityMultiplier += 31.06;
    ld->gemBonusLocalConditionMultiplierMin += 31.07;
    ld->gemBonusLocalConditionMultiplierMax += 31.08;
    ld->_isSuperCureCountry = 0;
    ld->_isNexus = 0;
}

QM_EXPORT void SetEvoPoints(Disease* d, int points) {
    if (d != nullptr) {
        d->_evoPoints = points;
    }
}
QM_EXPORT void SetTurn(Disease* d, int turn) {
    if (d != nullptr) {
        d->_turnNumber = turn;
    }
}
QM_EXPORT int GetGeneticDriftCost(Disease* d, int cost) {
    // The conversion cuts off the fraction: a drift of 2.9 adds 2 to the cost.
    return cost + int(d->geneticDrift);
}

QM_EXPORT void DiseaseInitialise(Disease* d) {
    // DiseaseUpdate adds research as a share of this product; while it is 0, no research is added.
    d->cureRequirements = d->cureRequirementBase * d->cureBaseMultiplier;
}

// Research starts once a hundredth of the world is infected or dead; the cure then rolls out everywhere.
QM_EXPORT void DiseaseUpdate(Disease* d, std::int64_t) {
    if (d == nullptr) {
        return;
    }
    // The shares come from the last DiseasePostLocalUpdate. Once set, the flag is not cleared
    // here, even if the shares fall again, and research begins in the same call.
    if (d->_diseaseNoticed == 0 && d->globalInfectedPercent + d->globalDeadPercent > 0.01) {
        d->_diseaseNoticed = 1;
    }
    // The dead weigh double: shares of 0.1 infected and 0.05 dead give a priority of 20.
    d->globalPriority = (d->globalInfectedPercent + 2 * d->globalDeadPercent) * 100;
    if (d->_diseaseNoticed != 0 && d->_cureFlag == 0) {
        // Each turn adds 4% of the requirement at a multiplier of 0, so a cure takes about 25
        // turns; at 0.5 it adds 6% and takes 17.
        d->globalCureResearchThisTurn = d->cureRequirements * 0.04 * (1 + d->researchInefficiencyMultiplier);
        d->globalCureResearch += d->globalCureResearchThisTurn;
        // The floor of 1 avoids dividing by zero, and the cap keeps the share from passing 1.
        d->cureCompletePercent = std::min(1.0, d->globalCureResearch / std::max(d->cureRequirements, 1.0));
        if (d->cureCompletePercent >= 1) {
            d->_cureFlag = 1;
        }
    }
}

// The totals of the turn, from the disease's local records.
QM_EXPORT void DiseasePostLocalUpdate(Disease* d, std::int64_t totalPop, std::int64_t, std::int64_t deadPop) {
    if (d == nullptr) {
        return;
    }
    // Read before the totals are cleared on the next line, since the turn's change is measured
    // against it.
    const std::int64_t before = d->totalInfected;
    d->totalInfected = d->totalControlledInfected = d->totalKilled = d->totalHealthy = d->totalUninfected = 0;
    for (const LocalDisease* ld : locals) {
        // The list mixes the records of all diseases, so only those carrying this disease's id are
        // counted.
        if (ld == nullptr || ld->diseaseID != d->id) {
            continue;
        }
        d->totalInfected += Infected(*ld);
        d->totalControlledInfected += ld->_controlledInfected;
        d->totalKilled += ld->killedPopulation;
        d->totalUninfected += ld->uninfectedPopulation;
    }
    // Healthy people are counted per country, not per disease, so this total does not depend on
    // which disease is passed.
    for (const Country* c : countries) {
        d->totalHealthy += c->healthyPopulation;
    }
    d->totalDead = deadPop;
    // A net change, which turns negative when the count falls: from 500 to 450 gives -50.
    d->infectedThisTurn = d->totalInfected - before;
    d->globalInfectedPercent = Fraction(d->totalInfected, totalPop);
    d->globalDeadPercent = Fraction(d->totalDead, totalPop);
    d->globalHealthyPercent = Fraction(d->totalHealthy, totalPop);
    d->globalUninfectedPercent = Fraction(d->totalUninfected, totalPop);
    d->globalKilledPercent = Fraction(d->totalKilled, totalPop);
}

QM_EXPORT void LocalDiseaseUpdate(LocalDisease* ld, Country* c, Disease*) {
    if (ld == nullptr || c == nullptr) {
        return;
    }
    // People who carry only another disease still count as uninfected by this one. The floor
    // matters when the counts overlap: 1000 people with 100 dead and 950 infected give 0, not -50.
    ld->uninfectedPopulation = std::max<std::int64_t>(c->originalPopulation - c->deadPopulation - Infected(*ld), 0);
    // Measured against the original population, so deaths do not shrink the divisor and inflate
    // the share.
    ld->infectedPercent = Fraction(Infected(*ld), c->originalPopulation);
    ld->localInfectedPercent = ld->infectedPercent;
    ld->deadPercent = Fraction(c->deadPopulation, c->originalPopulation);
}

// The people of the turn: infection in proportion to those not yet infected, deaths to the lethality; after the
// cure, a quarter of the infected recover each turn.
QM_EXPORT void LocalDiseaseUpdateSecond(LocalDisease* ld, Country* c, Disease* d) {
    if (ld == nullptr || c == nullptr || d == nullptr) {
        return;
    }
    // Taken once, so the deaths below are worked out from the same number as the infections, even
    // if the first transfer changes the record.
    const double infected = double(Infected(*ld));
    if (infected < 1) {
        return;
    }
    if (d->_cureFlag != 0) {
        // The extra 1 keeps the last few cases from dwindling by ever smaller fractions: 100
        // infected ask for 26 recoveries, 2 ask for 1.5.
        Move(*ld, infected * 0.25 + 1, INFECTED, HEALTHY);
        return;
    }
    const double alive = double(std::max<std::int64_t>(c->originalPopulation - c->deadPopulation, 1));
    // With 100 infected, an infectiousness of 0.5 and 600 of 1000 living people uninfected, 30
    // catch the disease. The uninfected count is the one LocalDiseaseUpdate stored, so that call
    // belongs before this one.
    Move(*ld, infected * d->globalInfectiousness * double(ld->uninfectedPopulation) / alive, HEALTHY, INFECTED);
    Move(*ld, infected * d->globalLethality, INFECTED, DEAD);
}

QM_EXPORT double GetPublicOrderEffect(LocalDisease* ld) {
    // Infection counts half as much as death: shares of 0.4 and 0.1 give 0.3.
    return ld->infectedPercent * 0.5 + ld->deadPercent;
}
QM_EXPORT void UpdatePublicOrder(Country* c, double infectedPublicOrder, double difficultyVariable) {
    // An effect of 0.3 at difficulty 2 leaves 1 - 0.3 * 1.2 = 0.64; large effects stop at 0.
    c->publicOrder = std::max(0.0, 1 - infectedPublicOrder * (1 + 0.1 * difficultyVariable));
}

QM_EXPORT int SeaTransfer(Disease* d, LocalDisease* ld, Country*, LocalDisease* td, Country*) {
    // The rate adds to a base chance of 10, so a rate of 0.25 gives 35 in 100 and a rate of 0
    // still lets the disease cross.
    return d != nullptr ? Crossing(ld, td, int(d->globalSeaRate * 100) + 10) : 0;
}
QM_EXPORT int AirTransfer(Disease* d, LocalDisease* ld, Country*, LocalDisease* td, Country*) {
    return d != nullptr ? Crossing(ld, td, int(d->globalAirRate * 100) + 20) : 0;
}
// The uninfected country comes first here: it catches the disease from its infected neighbour.
QM_EXPORT int LandTransfer(Disease* d, LocalDisease* ld, Country*, LocalDisease* td, Country*, int landRoutesMult) {
    // The arguments are swapped so that td is the source. A route multiplier of 0 counts as 1 and
    // adds 30; a multiplier of 4 adds 120, which makes the crossing certain when the rate is not
    // negative.
    return d != nullptr ? Crossing(td, ld, int(d->globalLandRate * 100) + 30 * std::max(landRoutesMult, 1)) : 0;
}
