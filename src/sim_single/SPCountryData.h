#pragma once
#include "sim_multi/RecordFields.h"

#include <cstddef>

// The fields of a country record, naturally aligned, in the order the single-player library reads.
// clang-format off
#define QM_SP_COUNTRY_DATA_FIELDS(X)                                                                                   \
    X(P, Int, countryNumber)                                                                                           \
    X(P, Float, closedBorderOpacity)                                                                                   \
    X(F, Int, airport)                                                                                                 \
    X(P, Int, startCountryEvoBonus)                                                                                    \
    X(P, Long, currentPopulation)                                                                                      \
    X(P, Long, originalPopulation)                                                                                     \
    X(P, Long, healthyPopulation)                                                                                      \
    X(P, Long, deadPopulation)                                                                                         \
    X(P, Float, publicOrder)                                                                                           \
    X(P, Float, importance)                                                                                            \
    X(P, Float, medicalBudget)                                                                                         \
    X(P, Float, basePopulationDensity)                                                                                 \
    X(F, Int, isDestroyed)                                                                                             \
    X(F, Int, wealthy)                                                                                                 \
    X(F, Int, poverty)                                                                                                 \
    X(F, Int, urban)                                                                                                   \
    X(F, Int, rural)                                                                                                   \
    X(F, Int, hot)                                                                                                     \
    X(F, Int, cold)                                                                                                    \
    X(F, Int, humid)                                                                                                   \
    X(F, Int, arid)                                                                                                    \
    X(P, Float, localHumanCombatStrength)                                                                              \
    X(P, Float, localHumanCombatStrengthMax)                                                                           \
    X(P, Float, battleVictoryCount)                                                                                    \
    X(F, Int, fortWasDestroyed)                                                                                        \
    X(F, Int, fortPlaneSpawned)                                                                                        \
    X(P, EFortState, fortState)                                                                                        \
    X(P, Float, govLocalInfectiousness)                                                                                \
    X(P, Float, govLocalCorpseTransmission)                                                                            \
    X(P, Float, govLocalLethality)                                                                                     \
    X(P, Float, govLocalSeverity)                                                                                      \
    X(P, Float, govPublicOrder)                                                                                        \
    X(F, Int, borderStatus)                                                                                            \
    X(F, Int, airportStatus)                                                                                           \
    X(F, Int, portStatus)                                                                                              \
    X(F, Int, govActionsAllowed)                                                                                       \
    X(P, Float, deadPercent)                                                                                           \
    X(P, Float, infectedPercent)                                                                                       \
    X(P, Float, zombiePercent)                                                                                         \
    X(P, Float, healthyPercent)                                                                                        \
    X(F, Int, hasPorts)                                                                                                \
    X(P, Long, totalZombie)                                                                                            \
    X(P, Long, totalInfected)                                                                                          \
    X(P, Long, healthyPopulationSusceptible)                                                                           \
    X(P, Long, healthyPopulationImmune)                                                                                \
    X(P, Long, apeOriginalPopulation)                                                                                  \
    X(P, EApeLabState, apeLabStatus)                                                                                   \
    X(P, EApeColonyState, apeColonyStatus)                                                                             \
    X(P, Int, apeNumDestroyedLabs)                                                                                     \
    X(P, Int, apeNumDestroyedColonies)                                                                                 \
    X(F, Int, apeHordeMoving)                                                                                          \
    X(P, Float, labDayCount)                                                                                           \
    X(P, Float, labCapacity)                                                                                           \
    X(P, Float, labDailyResearch)                                                                                      \
    X(P, Float, govLocalApeInfectiousness)                                                                             \
    X(P, Float, govLocalApeLethality)                                                                                  \
    X(P, Float, localDanger)                                                                                           \
    X(N, Text, id)
// clang-format on

/// The numbers of one single-player country, read and written in place by the simulation library.
struct SPCountryData {
    QM_SP_COUNTRY_DATA_FIELDS(QM_RECORD_FIELD)

    SPCountryData() { countryNumber = -1; }

    QM_SP_COUNTRY_DATA_FIELDS(QM_RECORD_FLAG)
    float zombieOrDeadPercent() const { return zombiePercent + deadPercent; }
    bool hasAirport() const { return _airport != 0; }
    std::int64_t totalHealthy() const { return healthyPopulation; }
    bool hasApeLab() const {
        return apeLabStatus == EApeLabState::APE_LAB_INACTIVE || apeLabStatus == EApeLabState::APE_LAB_ACTIVE;
    }
    bool hasApeColony() const { return apeColonyStatus == EApeColonyState::APE_COLONY_ALIVE; }
};

static_assert(sizeof(SPCountryData) == 280);
static_assert(offsetof(SPCountryData, _apeHordeMoving) == 240);
static_assert(offsetof(SPCountryData, totalZombie) == 184); // after 4 bytes of padding
static_assert(offsetof(SPCountryData, id) == 272);
