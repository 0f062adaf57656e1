#pragma once
#include "model/ModelTypes.h"

#include <variant>

class ModelObject;

/// The value of an enumeration-typed member, with its enumeration.
struct EnumValue {
    const TypeInfo* type = nullptr;
    std::int32_t value = 0;
    bool operator==(const EnumValue& other) const { return *type == *other.type && value == other.value; }
};

/// A reference to a model object, possibly none.
struct ObjectRef {
    ModelObject* object = nullptr;
    bool operator==(const ObjectRef&) const = default;
};

/// A member that events can hold but not compute with (a list, a record); `present` is false when it is absent.
struct OpaqueValue {
    const TypeInfo* type = nullptr;
    bool present = false;
    bool operator==(const OpaqueValue&) const = default;
};

/// A member's value with its exact declared type. A null QString is an absent text.
using ModelValue = std::variant<std::monostate, std::int32_t, std::int64_t, float, double, bool, QString, EnumValue,
                                ObjectRef, OpaqueValue>;

namespace modelvalue {
/// Whether the value is absent: nothing, a null text, a null reference or an absent record.
bool IsAbsent(const ModelValue& value);
/// The value as text for messages: numbers in the invariant form, enumerations by name, "null" for absent ones.
QString Text(const ModelValue& value);
/// A number as a double; nullopt for anything else.
std::optional<double> ToDouble(const ModelValue& value);
/// A map point from its text "x,y". A value holds no point, so the text readers hand the text to a point member.
std::optional<Vec2> PointFromText(const QString& text);
} // namespace modelvalue
