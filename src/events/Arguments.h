#pragma once
#include "events/EventEnums.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

/// A random number from min to max, both inclusive; a whole number unless isFloat.
struct RandomVal {
    bool isFloat = false;
    float min = 0;
    float max = 0;
};

/// A literal number of a condition leaf.
struct LiteralVal {
    std::optional<QString> dataType;
    std::optional<QString> val;
};

/// A model field or property, combined by `op` with a value, random numbers or further fields.
struct FieldVal {
    std::optional<QString> val;
    std::optional<std::vector<RandomVal>> randoms;
    std::optional<std::vector<FieldVal>> fields;
    std::optional<QString> fieldName;
    EOperator op = EOperator::SET;
    EReflectionTarget target = EReflectionTarget::SELF;
    /// A remembered disease to read instead of the current one.
    std::optional<QString> reference;
};

/// Whether a technology is (triggered) or is not evolved.
struct TechVal {
    bool triggered = false;
    std::optional<QString> techID;
};

/// Whether an event has (triggered) or has not fired for the disease.
struct EventVal {
    bool triggered = false;
    std::optional<QString> eventID;
};

/// One operand of a condition leaf. The abstract base of the file format has no value of its own, so a file that
/// names it cannot be read.
using BaseArgument = std::variant<LiteralVal, FieldVal, RandomVal, EventVal, TechVal>;
