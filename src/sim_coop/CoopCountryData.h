#pragma once
#include "sim_coop/CoopRecordFields.h"

#include <cstddef>

// The fields of a co-operative country record, naturally aligned, in the order the co-operative library reads.
// clang-format off
#define QM_COOP_COUNTRY_DATA_FIELDS(X)                                                                               \
    X(P, Int, Int, countryNumber)                                                                                    \
    X(P, Double, Float, closedBorderOpacity)                                                                         \
    X(F, Int, Bool, airport)                                                                                         \
    X(P, Int, Int, startCountryEvoBonus)                                                                             \
    X(P, Long, Long, currentPopulation)                                                                              \
    X(P, Long, Long, originalPopulation)                                                                             \
    X(P, Long, Long, healthyPopulation)                                                                              \
    X(P, Long, Long, deadPopulation)                                                                                 \
    X(P, Double, Float, publicOrder)                                                                                 \
    X(P, Double, Float, importance)                                                                                  \
    X(P, Double, Float, medicalBudget)                                                                               \
    X(P, Double, Float, basePopulationDensity)                                                                       \
    X(F, Int, Bool, isDestroyed)                                                                                     \
    X(F, Int, Bool, wealthy)                                                                                         \
    X(F, Int, Bool, poverty)                                                                                         \
    X(F, Int, Bool, urban)                                                                                           \
    X(F, Int, Bool, rural)                                                                                           \
    X(F, Int, Bool, hot)                                                                                             \
    X(F, Int, Bool, cold)                                                                                            \
    X(F, Int, Bool, humid)                                                                                           \
    X(F, Int, Bool, arid)                                                                                            \
    X(P, Double, Float, localHumanCombatStrength)                                                                    \
    X(P, Double, Float, localHumanCombatStrengthMax)                                                                 \
    X(P, Double, Float, battleVictoryCount)                                                                          \
    X(F, Int, Bool, fortWasDestroyed)                                                                                \
    X(F, Int, Bool, fortPlaneSpawned)                                                                                \
    X(P, EFortState, EFortState, fortState)                                                                          \
    X(P, Double, Float, govLocalInfectiousness)                                                                      \
    X(P, Double, Float, govLocalCorpseTransmission)                                                                  \
    X(P, Double, Float, govLocalLethality)                                                                           \
    X(P, Double, Float, govLocalSeverity)                                                                            \
    X(P, Double, Float, govPublicOrder)                                                                              \
    X(F, Int, Bool, borderStatus)                                                                                    \
    X(F, Int, Bool, airportStatus)                                                                                   \
    X(F, Int, Bool, portStatus)                                                                                      \
    X(F, Int, Bool, govActionsAllowed)                                                                               \
    X(P, Double, Float, deadPercent)                                                                                 \
    X(P, Double, Float, infectedPercent)                                                                             \
    X(P, Double, Float, zombiePercent)                                                                               \
    X(P, Double, Float, healthyPercent)                                                                              \
    X(F, Int, Bool, hasPorts)                                                                                        \
    X(P, Long, Long, totalZombie)                                                                                    \
    X(P, Long, Long, totalInfected)                                                                                  \
    X(P, Long, Long, healthyPopulationSusceptible)                                                                   \
    X(P, Long, Long, healthyPopulationImmune)                                                                        \
    X(P, Long, Long, apeOriginalPopulation)                                                                          \
    X(P, EApeLabState, EApeLabState, apeLabStatus)                                                                   \
    X(P, EApeColonyState, EApeColonyState, apeColonyStatus)                                                          \
    X(P, Int, Int, apeNumDestroyedLabs)                                                                              \
    X(P, Int, Int, apeNumDestroyedColonies)                                                                          \
    X(F, Int, Bool, apeHordeMoving)                                                                                  \
    X(P, Double, Float, labDayCount)                                                                                 \
    X(P, Double, Float, labCapacity)                                                                                 \
    X(P, Double, Float, labDailyResearch)                                                                            \
    X(P, Double, Float, govLocalApeInfectiousness)                                                                   \
    X(P, Double, Float, govLocalApeLethality)                                                                        \
    X(P, Double, Float, localDanger)                                                                                 \
    X(P, Int, Int, infectBoostCount)                                                                                 \
    X(P, Int, Int, lethalBoostCount)                                                                                 \
    X(P, Bool, Bool, doubleInfected)                                                                                 \
    X(P, ECoopLabState, ECoopLabState, coopLabStatus)                                                                \
    X(P, Int, Int, coopLabDiseaseId)                                                                                 \
    X(P, Bool, Bool, isNuclear)                                                                                      \
    X(N, Text, String, id)
// clang-format on

/// The numbers of one co-operative country, read and written in place by the co-operative library.
struct CoopCountryData {
    QM_COOP_COUNTRY_DATA_FIELDS(QM_COOP_FIELD)

    CoopCountryData() { countryNumber = -1; }

    QM_COOP_COUNTRY_DATA_FIELDS(QM_COOP_FLAG)
    double zombieOrDeadPercent() const { return zombiePercent + deadPercent; }
    bool hasAirport() const { return _airport != 0; }
    std::int64_t totalHealthy() const { return healthyPopulation; }
    bool hasApeLab() const {
        return apeLabStatus == EApeLabState::APE_LAB_INACTIVE || apeLabStatus == EApeLabState::APE_LAB_ACTIVE;
    }
    bool hasApeColony() const { return apeColonyStatus == EApeColonyState::APE_COLONY_ALIVE; }
};

static_assert(sizeof(CoopCountryData) == 408);
static_assert(offsetof(CoopCountryData, closedBorderOpacity) == 8);
static_assert(offsetof(CoopCountryData, coopLabStatus) == 388);
static_assert(offsetof(CoopCountryData, id) == 400);
