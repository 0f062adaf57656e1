#pragma once
#include "events/ParameterCondition.h"

/// One assignment to an event variable. The value comes from the first source present, in the order parameters,
/// field, random, val; an effect with nested effects applies them instead, to this disease or across the world's.
struct ParameterEffect {
    using EOperator = ::EOperator;

    std::optional<RandomVal> random;
    std::optional<FieldVal> field;
    EMapOp mapOperation = EMapOp::SELF;
    /// Applies the effect to the remembered disease of that name instead of the acting one.
    std::optional<QString> mapReference;
    EReflectionTarget target = EReflectionTarget::SELF;
    /// With popTo: moves the value's number of people from one population of the country to the other.
    std::optional<EPopulationType> popFrom;
    std::optional<EPopulationType> popTo;
    std::optional<std::vector<ParameterCondition>> parameters;
    std::optional<std::vector<ParameterEffect>> effects;
    std::optional<QString> fieldName;
    EOperator op = EOperator::SET;
    std::optional<QString> val;
};

/// What an outcome does to the disease.
struct DiseaseEffect {
    std::optional<std::vector<ParameterEffect>> parameterEffects;
    bool evolveRandomTech = false;
    bool deEvolveRandomTech = false;
    /// Candidate technology ids for evolveRandomTech.
    std::optional<std::vector<QString>> randomTech;
    /// A game function of the disease, called by name.
    std::optional<QString> function;
};

/// What an outcome does to the event's country.
struct CountryEffect {
    std::optional<std::vector<ParameterEffect>> parameterEffects;
    std::optional<EApeLabState> apeLabStatus;
};

/// What an outcome does to the disease's local state in the event's country.
struct LocalEffect {
    std::optional<std::vector<ParameterEffect>> parameterEffects;
};
