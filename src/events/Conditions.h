#pragma once
#include "events/ParameterCondition.h"

#include <algorithm>

/// The disease types an event is meant for, in the order they were added.
struct TypeCondition {
    std::vector<EDiseaseType> types;

    /// Adds a type unless it is there already, as a set does.
    void Add(EDiseaseType type) {
        if (std::find(types.begin(), types.end(), type) == types.end())
            types.push_back(type);
    }
};

/// The disease-level ("global") condition of an event or an outcome.
struct DiseaseCondition {
    /// TechResearched passes when any one listed technology is evolved, instead of all.
    bool anyTechResearched = false;
    bool anyEventFired = false;
    /// A final random gate: a draw from 0 to randomRoll passes below randomChance; none unless both are 1 or more.
    std::int32_t randomChance = 0;
    std::int32_t randomRoll = 0;
    std::optional<std::vector<ParameterCondition>> parameterConditions;
    std::optional<std::vector<QString>> techNotResearched;
    /// An empty list, unlike an absent one, requires that no technology is evolved at all.
    std::optional<std::vector<QString>> techResearched;
    std::optional<std::vector<QString>> preemptiveTech;
    std::optional<std::vector<QString>> eventsNotFired;
    std::optional<std::vector<QString>> eventsFired;
};

/// The condition tested on each country to pick the event's country.
struct CountryCondition {
    std::optional<std::vector<ParameterCondition>> parameterConditions;
};

/// The condition tested on the disease's local state in each candidate country.
struct LocalCondition {
    std::int32_t randomChance = 0;
    std::int32_t randomRoll = 0;
    std::optional<std::vector<ParameterCondition>> parameterConditions;
};
