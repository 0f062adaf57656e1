// A small stand-in for the single-player simulation library, for tests: every entry the model calls, with a plain
// spread, death and cure that are enough for a game to start, run and end. It knows the records only through its own
// declarations, so that the model's layout checks compare two independent views.
#include "StandInMorbexExternalRecords.h"

#include <algorithm>
#include <cstdint>

#define QM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
using DebugFn = void (*)(const char*);
using FloatRandFn = float (*)(float, float);
using IntRandFn = int (*)(int, int);

DebugFn debugFn = nullptr;
FloatRandFn floatRandFn = nullptr;
IntRandFn intRandFn = nullptr;

// Without registered callbacks the library still runs, on a fixed sequence.
int Roll(int min, int max) {
    if (intRandFn != nullptr) {
        return intRandFn(min, max);
    }
    return min;
}

std::int64_t Infected(const LocalDisease& ld) {
    return ld._controlledInfected + ld.uncontrolledInfected;
}

float Fraction(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? float(double(part) / double(whole)) : 0.0f;
}

// The disease crosses to an uninfected destination from an infected source with the chance `percent` in 100.
int Crossing(const LocalDisease& from, const LocalDisease& to, int percent) {
    if (Infected(from) < 1 || Infected(to) > 0) {
        return 0;
    }
    return Roll(0, 99) < percent ? 1 : 0;
}
} // namespace

QM_EXPORT void SetDebugFunction(DebugFn fn) {
    debugFn = fn;
}
QM_EXPORT void SetFloatRandFunction(FloatRandFn fn) {
    floatRandFn = fn;
}
QM_EXPORT void SetIntRandFunction(IntRandFn fn) {
    intRandFn = fn;
}

QM_EXPORT void DiseaseTest(Disease* d) {
    d->totalInfected += 57000;
    d->totalFlaskEmpty += 666;
    d->infectedCountryCount += 777;
    d->zombiesThisTurn += 93;
    d->hordeWaterSpeed += 0.34f;
    d->nexusMinInfect += 0.123f;
    d->_nexusBonus = 1;
    d->totalControlledInfected += 67;
    d->diseaseType = 8;
    d->fortDifficultyModifier = 0.5f;
    d->_isScenario = 1;
    d->cheatFlags |= 1 << 3;
    d->populationImmunity += 19.0f;
    d->apeBonusPriorityGlobal += 50.0f;
    d->fendorNarrativePath += 2;
    d->superCureCountryNumber += 1;
    d->vampireConversionPotTrigger += 43;
    d->vampHealSacrificeMod += 43.27f;
    d->korrithDestroyed += 245;
    d->brexitExecute += 7;
}

QM_EXPORT void CountryTest(Country* c) {
    c->_airport = 1;
    c->totalZombie /= 10;
    c->battleVictoryCount = 0.6f;
    c->publicOrder = 0.63001f;
    c->labDailyResearch = 143.0f;
    c->localDanger = 18.0f;
    c->_urban = 0;
    c->apeColonyStatus = 2;
}

QM_EXPORT void LocalDiseaseTest(LocalDisease* ld) {
    ld->flaskEmpty = 8;
    ld->localZombieCombatStrength = 0.567f;
    ld->cureRollout = 0.511f;
    ld->localCorpseTransmission = 2.394f;
    ld->prevInfected /= 2;
    ld->apeSuitability = 2.36f;
    ld->apePopMod = 2.9f;
    ld->localVampireActivity = 34.8f;
    ld->daysTillActive = 28;
    ld->_castleBubbleShowing = 1;
}

QM_EXPORT void SetEvoPoints(Disease* d, int points) {
    d->_evoPoints = points;
}
QM_EXPORT void SetTurn(Disease* d, int turn) {
    d->_turnNumber = turn;
}
QM_EXPORT int GetGeneticDriftCost(Disease* d, int cost) {
    return cost + int(d->geneticDrift);
}

QM_EXPORT void DiseaseInitialise(Disease* d) {
    d->cureRequirements = d->cureRequirementBase * d->cureBaseMultiplier;
    d->fortDifficultyModifier = 1.0f;
    d->zdayLength = 8;
}

enum : int32_t { Grevik = 8, Fendor = 9, FortAlive = 1 };

// Research starts once a hundredth of the world is infected or dead; the cure then rolls out everywhere.
QM_EXPORT void DiseaseUpdate(Disease* d) {
    if (d->_diseaseNoticed == 0 && d->globalInfectedPercent + d->globalDeadPercent > 0.01f) {
        d->_diseaseNoticed = 1;
    }
    if (d->_diseaseNoticed != 0 && d->_cureFlag == 0) {
        d->globalCureResearchThisTurn = d->cureRequirements * 0.04f * (1.0f + d->researchInefficiencyMultiplier);
        d->globalCureResearch += d->globalCureResearchThisTurn;
        d->cureCompletePercent = std::min(1.0f, d->globalCureResearch / std::max(d->cureRequirements, 1.0f));
        if (d->cureCompletePercent >= 1.0f) {
            d->_cureFlag = 1;
        }
    }
    // A zombie disease raises the dead once it has spread; an ape disease sets the labs and drones to work.
    if (d->diseaseType == Grevik && d->_zday == 0 && d->_zdayDone == 0 && d->globalInfectedPercent > 0.02f) {
        d->_zday = 1;
    }
    if (d->diseaseType == Fendor && d->_diseaseNoticed != 0) {
        d->tessikWorking = 2;
        d->droneAttackFlag = d->apeTotalInfected > 0 ? 1 : 0;
        d->globalPriority = 10.0f;
        d->publicOrderAverage = 1.0f;
    }
}

QM_EXPORT void DiseasePrepareTotals(Disease* d) {
    d->totalInfected = 0;
    d->totalControlledInfected = 0;
    d->totalDead = 0;
    d->totalKilled = 0;
    d->totalZombie = 0;
    d->totalHealthy = 0;
    d->totalUninfected = 0;
    d->infectedThisTurn = 0;
    d->deadThisTurn = 0;
    d->zombiesThisTurn = 0;
    d->infectedApesThisTurn = 0;
    d->apeTotalHealthy = d->apeTotalInfected = d->apeTotalDead = 0;
}

QM_EXPORT void DiseaseCountryUpdate(Disease* d, Country* c, LocalDisease* ld) {
    d->totalInfected += Infected(*ld);
    d->totalControlledInfected += ld->_controlledInfected;
    d->totalDead += c->deadPopulation;
    d->totalKilled += ld->killedPopulation;
    d->totalZombie += ld->zombie;
    d->totalHealthy += c->healthyPopulation;
    if (Infected(*ld) < 1) {
        d->totalUninfected += c->healthyPopulation;
    }
    d->apeTotalHealthy += float(ld->apeHealthyPopulation);
    d->apeTotalInfected += float(ld->apeInfectedPopulation);
    d->apeTotalDead += float(ld->apeDeadPopulation);
}

QM_EXPORT void DiseasePostCountryUpdate(Disease* d, int, std::int64_t totalPop) {
    d->globalInfectedPercent = Fraction(d->totalInfected, totalPop);
    d->globalDeadPercent = Fraction(d->totalDead, totalPop);
    d->globalHealthyPercent = Fraction(d->totalHealthy, totalPop);
    d->globalUninfectedPercent = Fraction(d->totalUninfected, totalPop);
    d->globalKilledPercent = Fraction(d->totalKilled, totalPop);
    d->globalZombiePercent = Fraction(d->totalZombie, totalPop);
}

QM_EXPORT void DiseasePostLocalUpdate(Disease*, std::int64_t) {}

QM_EXPORT void LocalDiseaseUpdate(LocalDisease* ld, Country* c, Disease*) {
    ld->infectedPercent = Fraction(Infected(*ld), c->originalPopulation);
    ld->localInfectedPercent = ld->infectedPercent;
    ld->deadPercent = Fraction(c->deadPopulation, c->originalPopulation);
}

// The rates of the turn: infection in proportion to the healthy share, deaths to the lethality; after the cure,
// a quarter of the infected recover each turn.
QM_EXPORT void LocalDiseaseUpdateSecond(LocalDisease* ld, Country* c, Disease* d) {
    const auto infected = float(Infected(*ld));
    if (d->_cureFlag != 0) {
        ld->cureRollout = 1.0f;
        ld->H2I = -(infected * 0.25f + 1.0f);
        ld->I2D = 0.0f;
        return;
    }
    const float healthyShare = Fraction(c->healthyPopulation, std::max<std::int64_t>(c->currentPopulation, 1));
    ld->H2I = infected * d->globalInfectiousness * healthyShare;
    ld->I2D = infected * d->globalLethality;
    // After zombie day the zombies bite the living and slowly decay; a fort holding out wins battles.
    if (d->_zdayDone != 0) {
        ld->H2Z = float(ld->zombie) * 0.03f * healthyShare;
        ld->Z2D = float(ld->zombie) * d->zombieDecay * d->globalZombieDecayMultiplier * d->zombieDecayTechMultiplier;
    }
    if (c->fortState == FortAlive && ld->zombie > 0) {
        c->battleVictoryCount += 0.3f;
    }
}

// Apes catch the disease from infected people, spread it among themselves and die of it.
QM_EXPORT void LocalFendorUpdateSecond(LocalDisease* ld, Country*, Disease*, int) {
    const int64_t apes = ld->apeHealthyPopulation + ld->apeInfectedPopulation;
    ld->apeTotalAlivePopulation = float(apes);
    ld->apeHealthyPercent = Fraction(ld->apeHealthyPopulation, std::max<int64_t>(apes + ld->apeDeadPopulation, 1));
    ld->apeH2I =
        float(ld->apeInfectedPopulation) * 0.5f * Fraction(ld->apeHealthyPopulation, std::max<int64_t>(apes, 1));
    if (ld->apeInfectedPopulation < 1 && ld->apeHealthyPopulation >= 1 && Infected(*ld) >= 1) {
        ld->apeH2I = 1.0f;
    }
    ld->apeI2D = float(ld->apeInfectedPopulation) * 0.05f;
    ld->apePopMod = 1.0f;
    ld->apePriorityLevelLocal = 50.0f;
}
QM_EXPORT void LocalDiseaseApeLabUpdate(LocalDisease* ld, Country* c, Disease*, int) {
    c->labDailyResearch = 10.0f;
    ld->localCureResearch += 100.0f;
}
QM_EXPORT void LocalDiseaseApeActivityUpdate(LocalDisease* ld, Country*, Disease*, int) {
    ld->apeActivityLevel += 0.01f;
}
// A rampage heads for the lab and wears it down.
QM_EXPORT void LocalDiseaseApeRampageUpdate(LocalDisease* ld, Country* c, Disease*) {
    if (ld->apeRampageMission == 0) {
        ld->apeRampageMission = 1;
    }
    c->labDayCount -= 5.0f;
}

QM_EXPORT float GetPublicOrderEffect(LocalDisease* ld) {
    return ld->infectedPercent * 0.5f + ld->deadPercent;
}
QM_EXPORT void UpdatePublicOrder(Country* c, float infectedPublicOrder, float difficultyVariable) {
    c->publicOrder = std::max(0.0f, 1.0f - infectedPublicOrder * (1.0f + 0.1f * difficultyVariable));
}

QM_EXPORT int SeaTransfer(Disease* d, LocalDisease* ld, Country*, LocalDisease* td, Country*) {
    return Crossing(*ld, *td, int(d->globalSeaRate * 100.0f) + 10);
}
QM_EXPORT int AirTransfer(Disease* d, LocalDisease* ld, Country*, LocalDisease* td, Country*) {
    return Crossing(*ld, *td, int(d->globalAirRate * 100.0f) + 20);
}
// The uninfected country comes first here: it catches the disease from its infected neighbour.
QM_EXPORT int LandTransfer(Disease* d, LocalDisease* ld, Country*, LocalDisease* td, Country*, int landRoutesMult) {
    return Crossing(*td, *ld, int(d->globalLandRate * 100.0f) + 30 * std::max(landRoutesMult, 1));
}
QM_EXPORT int ZombieTransfer(Disease*, LocalDisease* ld, Country*, LocalDisease* td, Country*) {
    return td->zombie >= 1 && ld->zombie < 1 && Roll(0, 99) < 30 ? 1 : 0;
}
QM_EXPORT int ApeTransfer(Disease*, LocalDisease* ld, Country*, LocalDisease* td, Country*) {
    return td->apeInfectedPopulation >= 1 && ld->apeInfectedPopulation < 1 && Roll(0, 99) < 30 ? 1 : 0;
}

// The vampire phases reuse the plain model. V-day comes once the disease has spread, the shadow day once a fifth of
// the world is dead; vampires wear down a fort they share a country with, and a fort fights back.
QM_EXPORT void DiseaseUpdate_Vampire(Disease* d) {
    DiseaseUpdate(d);
    if (d->_vday == 0 && d->_vdayDone == 0 && d->globalInfectedPercent > 0.02f) {
        d->_vday = 1;
        d->numberOfFortsToSpawn = 2.0f;
    }
    if (d->_vday != 0 && d->vdayCounter > 3) {
        d->_vdayDone = 1;
    }
    if (d->_vdayDone != 0 && d->_shadowDay == 0 && d->_shadowDayDone == 0 && d->globalDeadPercent > 0.2f) {
        d->_shadowDay = 1;
    }
}
QM_EXPORT void DiseasePrepareTotals_Vampire(Disease* d) {
    DiseasePrepareTotals(d);
}
QM_EXPORT void DiseaseCountryUpdate_Vampire(Disease* d, Country* c, LocalDisease* ld) {
    DiseaseCountryUpdate(d, c, ld);
}
QM_EXPORT void DiseasePostCountryUpdate_Vampire(Disease* d, int countryCount, std::int64_t totalPop) {
    DiseasePostCountryUpdate(d, countryCount, totalPop);
}
QM_EXPORT void DiseasePostLocalUpdate_Vampire(Disease* d, std::int64_t totalPop) {
    DiseasePostLocalUpdate(d, totalPop);
}
QM_EXPORT void LocalDiseaseUpdate_Vampire(LocalDisease* ld, Country* c, Disease* d) {
    LocalDiseaseUpdate(ld, c, d);
}
// Vampires, counted as the zombies here, feed on the living and pass the disease on.
QM_EXPORT void LocalDiseaseUpdateSecond_Vampire(LocalDisease* ld, Country* c, Disease* d) {
    LocalDiseaseUpdateSecond(ld, c, d);
    if (d->_cureFlag == 0) {
        ld->H2I +=
            float(ld->zombie) * 3.0f * Fraction(c->healthyPopulation, std::max<int64_t>(c->currentPopulation, 1));
    }
}
QM_EXPORT void LocalDiseaseUpdateThird_Vampire(LocalDisease* ld, Country*, Disease*) {
    if (ld->zombie > 0) {
        ld->vampirePresenceCounter += 1.0f;
    }
}
QM_EXPORT void LocalDiseaseUpdateFourth_Vampire(LocalDisease* ld, Country* c, Disease*, float, float, float) {
    if (c->fortState == FortAlive && ld->zombie > 0) {
        ld->fortHealth -= 10.0f * float(ld->zombie);
        ld->vampireHealthDamage = 5.0f;
        ld->_peopleAttackVampire = 1;
    }
}
QM_EXPORT int SeaTransfer_Vampire(Disease* d, LocalDisease* ld, Country* s, LocalDisease* td, Country* t) {
    return SeaTransfer(d, ld, s, td, t);
}
QM_EXPORT int AirTransfer_Vampire(Disease* d, LocalDisease* ld, Country* s, LocalDisease* td, Country* t) {
    return AirTransfer(d, ld, s, td, t);
}
QM_EXPORT int LandTransfer_Vampire(Disease* d, LocalDisease* ld, Country* s, LocalDisease* td, Country* t, int m) {
    return LandTransfer(d, ld, s, td, t, m);
}
