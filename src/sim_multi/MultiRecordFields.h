#pragma once
#include "sim_multi/GameRecordFields.h"

#include <cstddef>
#include <utility>

// The fields that the versus and the co-operative records share, in the order, widths and packing both libraries
// read. Each variant's record starts with these and adds its own after them.
// clang-format off
#define QM_MULTI_DISEASE_DATA_FIELDS(X)                                                                                \
    QM_GAME_DISEASE_FIELDS(X, Double)                                                                                  \
    X(N, Double, incomeRemainder)                                                                                      \
    X(N, Double, infectedIncome)                                                                                       \
    X(N, Double, infectedIncomeTurnDNA)                                                                                \
    X(N, Double, corpseIncome)                                                                                         \
    X(N, Double, corpseIncomeTurnDNA)                                                                                  \
    X(N, Double, corpseIncomeMultiplier)                                                                               \
    X(P, Double, globalDeadPriority)                                                                                   \
    X(P, Double, researchFocusPriority)                                                                                \
    X(P, Double, researchFocusMod)

#define QM_MULTI_COUNTRY_DATA_FIELDS(X)                                                                                \
    QM_GAME_COUNTRY_FIELDS(X, Double)

#define QM_MULTI_LOCAL_DISEASE_DATA_FIELDS(X)                                                                          \
    QM_GAME_LOCAL_DISEASE_HEAD_FIELDS(X, Double, N)                                                                    \
    X(N, Double, diseaseSpecificLocalInfectiousness)                                                                   \
    X(N, Double, diseaseSpecificLocalLethality)                                                                        \
    QM_GAME_LOCAL_DISEASE_FIELDS(X, Double)                                                                            \
    X(N, Double, gemBonusInfectivity)                                                                                  \
    X(N, Double, gemBonusSeverity)                                                                                     \
    X(N, Double, gemBonusLethality)                                                                                    \
    X(N, Double, gemBonusInfectivityMultiplier)                                                                        \
    X(N, Double, gemBonusSeverityMultiplier)                                                                           \
    X(N, Double, gemBonusLethalityMultiplier)                                                                          \
    X(N, Double, gemBonusLocalConditionMultiplierMin)                                                                  \
    X(N, Double, gemBonusLocalConditionMultiplierMax)                                                                  \
    X(N, Int, immuneShockCounter)                                                                                      \
    X(N, Int, unscheduledFlightCounter)                                                                                \
    X(N, Int, benignMimicCounter)
// clang-format on

#pragma pack(push, 4)
/// The shared head of a multiplayer disease record. Fields are packed, so they are read and written by value only.
struct MultiDiseaseFields : GameDiseaseAnswers<MultiDiseaseFields> {
    QM_MULTI_DISEASE_DATA_FIELDS(QM_RECORD_FIELD)

    MultiDiseaseFields() {
        nexusCountryNumber = -1;
        superCureCountryNumber = -1;
    }

    QM_MULTI_DISEASE_DATA_FIELDS(QM_RECORD_FLAG)
};

/// The shared head of a multiplayer local disease record, packed like the disease record.
struct MultiLocalDiseaseFields : GameLocalDiseaseAnswers<MultiLocalDiseaseFields> {
    QM_MULTI_LOCAL_DISEASE_DATA_FIELDS(QM_RECORD_FIELD)

    MultiLocalDiseaseFields() { borderStatusValue = 1.0; }

    QM_MULTI_LOCAL_DISEASE_DATA_FIELDS(QM_RECORD_FLAG)
};
#pragma pack(pop)

/// The shared head of a multiplayer country record, naturally aligned; each variant appends its id and flags.
struct MultiCountryFields : GameCountryAnswers<MultiCountryFields> {
    QM_MULTI_COUNTRY_DATA_FIELDS(QM_RECORD_FIELD)

    MultiCountryFields() { countryNumber = -1; }

    QM_MULTI_COUNTRY_DATA_FIELDS(QM_RECORD_FLAG)
};

static_assert(sizeof(MultiDiseaseFields) == 1548);
static_assert(offsetof(MultiDiseaseFields, diseaseType) == 1016);
static_assert(sizeof(MultiLocalDiseaseFields) == 748);
static_assert(offsetof(MultiLocalDiseaseFields, originalPopulation) == 384);
static_assert(sizeof(MultiCountryFields) == 376);
static_assert(offsetof(MultiCountryFields, closedBorderOpacity) == 8);
static_assert(offsetof(MultiCountryFields, labDayCount) == 328);

// Overrides of a model class's properties over the fields of its record `Fields()`, each with the type that the
// model base `RecordOwner` declares: a float property over a double field narrows on read and widens on write.
#define QM_MULTI_PROPERTY_TYPE(name) decltype(std::declval<const RecordOwner&>().name())
#define QM_MULTI_OVERRIDE(kind, T, name) QM_MULTI_OVERRIDE_##kind(T, name)
#define QM_MULTI_OVERRIDE_N(T, name)
#define QM_MULTI_OVERRIDE_P(T, name)                                                                                   \
    QM_MULTI_PROPERTY_TYPE(name) name() const override {                                                               \
        return static_cast<QM_MULTI_PROPERTY_TYPE(name)>(Fields().name);                                               \
    }                                                                                                                  \
    void name(QM_MULTI_PROPERTY_TYPE(name) value) override {                                                           \
        Fields().name = static_cast<record_field::T>(value);                                                           \
    }
#define QM_MULTI_OVERRIDE_F(T, name)                                                                                   \
    bool name() const override {                                                                                       \
        return Fields()._##name != 0;                                                                                  \
    }                                                                                                                  \
    void name(bool value) override {                                                                                   \
        Fields()._##name = value ? 1 : 0;                                                                              \
    }
