#pragma once
#include "model/ModelObject.h"

#include <QImage>
#include <functional>
#include <type_traits>

/// One member of an object as the text readers reach it: its declared type and a way to store a value of that type.
struct TextMember {
    TypeInfo type;
    bool isField = true;
    std::function<bool(const ModelValue&)> set;
};
using MemberFinder = std::function<std::optional<TextMember>(const QString& name)>;

namespace recordmembers {
template <typename T>
constexpr TypeInfo InfoOf() {
    if constexpr (std::is_same_v<T, std::int32_t>)
        return mt::Int::info;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return mt::Long::info;
    else if constexpr (std::is_same_v<T, float>)
        return mt::Float::info;
    else if constexpr (std::is_same_v<T, double>)
        return mt::Double::info;
    else if constexpr (std::is_same_v<T, bool>)
        return mt::Bool::info;
    else if constexpr (std::is_same_v<T, QString>)
        return mt::String::info;
    else if constexpr (std::is_enum_v<T>)
        return mt::Enum<T>::info;
    else
        return TypeInfo{ValueKind::Record, "object"};
}

template <typename T>
bool Assign(T& target, const ModelValue& value) {
    if constexpr (std::is_enum_v<T>) {
        if (const auto* v = std::get_if<EnumValue>(&value)) {
            target = static_cast<T>(v->value);
            return true;
        }
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                         std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, bool> ||
                         std::is_same_v<T, QString>) {
        if (const auto* v = std::get_if<T>(&value)) {
            target = *v;
            return true;
        }
    }
    return false;
}

/// The members of a model object, through its class's accessors.
inline MemberFinder Of(ModelObject& object) {
    return [&object](const QString& name) -> std::optional<TextMember> {
        const MemberHandle handle = modelaccess::Find(object.Class(), name);
        if (!handle)
            return std::nullopt;
        return TextMember{handle.type(), handle.member().kind == MemberKind::Field,
                          [handle, &object](const ModelValue& v) { return handle.Set(object, v); }};
    };
}
} // namespace recordmembers

// A finder for a plain record whose fields come from a FIELD(name, type, init) list.
#define QM_RECORD_FINDER_ENTRY(name, T, init)                                                                          \
    if (key == QLatin1String(#name))                                                                                   \
        return TextMember{recordmembers::InfoOf<std::remove_cvref_t<decltype(record.name)>>(), true,                   \
                          [&record](const ModelValue& v) { return recordmembers::Assign(record.name, v); }};
