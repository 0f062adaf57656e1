#pragma once
#include "sim_multi/RecordFields.h"

#include <cstddef>

// The fields of a country record, naturally aligned, in the order the single-player library reads.
// clang-format off
#define QM_SP_COUNTRY_DATA_FIELDS(X)                                                                                   \
    X(Int, countryNumber)                                                                                              \
    X(Float, closedBorderOpacity)                                                                                      \
    X(Int, _airport)                                                                                                   \
    X(Int, startCountryEvoBonus)                                                                                       \
    X(Long, currentPopulation)                                                                                         \
    X(Long, originalPopulation)                                                                                        \
    X(Long, healthyPopulation)                                                                                         \
    X(Long, deadPopulation)                                                                                            \
    X(Float, publicOrder)                                                                                              \
    X(Float, importance)                                                                                               \
    X(Float, medicalBudget)                                                                                            \
    X(Float, basePopulationDensity)                                                                                    \
    X(Int, _isDestroyed)                                                                                               \
    X(Int, _wealthy)                                                                                                   \
    X(Int, _poverty)                                                                                                   \
    X(Int, _urban)                                                                                                     \
    X(Int, _rural)                                                                                                     \
    X(Int, _hot)                                                                                                       \
    X(Int, _cold)                                                                                                      \
    X(Int, _humid)                                                                                                     \
    X(Int, _arid)                                                                                                      \
    X(Float, localHumanCombatStrength)                                                                                 \
    X(Float, localHumanCombatStrengthMax)                                                                              \
    X(Float, battleVictoryCount)                                                                                       \
    X(Int, _fortWasDestroyed)                                                                                          \
    X(Int, _fortPlaneSpawned)                                                                                          \
    X(EFortState, fortState)                                                                                           \
    X(Float, govLocalInfectiousness)                                                                                   \
    X(Float, govLocalCorpseTransmission)                                                                               \
    X(Float, govLocalLethality)                                                                                        \
    X(Float, govLocalSeverity)                                                                                         \
    X(Float, govPublicOrder)                                                                                           \
    X(Int, _borderStatus)                                                                                              \
    X(Int, _airportStatus)                                                                                             \
    X(Int, _portStatus)                                                                                                \
    X(Int, _govActionsAllowed)                                                                                         \
    X(Float, deadPercent)                                                                                              \
    X(Float, infectedPercent)                                                                                          \
    X(Float, zombiePercent)                                                                                            \
    X(Float, healthyPercent)                                                                                           \
    X(Int, _hasPorts)                                                                                                  \
    X(Long, totalZombie)                                                                                               \
    X(Long, totalInfected)                                                                                             \
    X(Long, healthyPopulationSusceptible)                                                                              \
    X(Long, healthyPopulationImmune)                                                                                   \
    X(Long, apeOriginalPopulation)                                                                                     \
    X(EApeLabState, apeLabStatus)                                                                                      \
    X(EApeColonyState, apeColonyStatus)                                                                                \
    X(Int, apeNumDestroyedLabs)                                                                                        \
    X(Int, apeNumDestroyedColonies)                                                                                    \
    X(Int, _apeHordeMoving)                                                                                            \
    X(Float, labDayCount)                                                                                              \
    X(Float, labCapacity)                                                                                              \
    X(Float, labDailyResearch)                                                                                         \
    X(Float, govLocalApeInfectiousness)                                                                                \
    X(Float, govLocalApeLethality)                                                                                     \
    X(Float, localDanger)                                                                                              \
    X(Text, id)

#define QM_SP_COUNTRY_DATA_FLAGS(X)                                                                                    \
    X(airport) X(isDestroyed) X(wealthy) X(poverty) X(urban) X(rural) X(hot) X(cold) X(humid) X(arid)                  \
    X(fortWasDestroyed) X(fortPlaneSpawned) X(borderStatus) X(airportStatus) X(portStatus) X(govActionsAllowed)        \
    X(hasPorts) X(apeHordeMoving)
// clang-format on

/// The numbers of one single-player country, read and written in place by the simulation library.
struct SPCountryData {
    QM_SP_COUNTRY_DATA_FIELDS(QM_RECORD_FIELD)

    SPCountryData() { countryNumber = -1; }

    QM_SP_COUNTRY_DATA_FLAGS(QM_RECORD_FLAG)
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
