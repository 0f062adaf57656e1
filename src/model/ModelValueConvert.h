/*
 * Turns model members into ModelValue and back, choosing the conversion at compile time from the
 * member's type word. From takes members of all kinds but reduces lists, records and points to an
 * opaque presence flag; To accepts a value only if it fits the member's type and otherwise gives
 * nullopt. The access macros wrap the two in captureless lambdas, a getter and a setter for a
 * member, and the registration macro gathers these into one array for fields and one for
 * properties.
 */
#pragma once
// Conversions between members and ModelValue, for the accessor tables. Include after the model classes' headers.
#include "model/Country.h"
#include "model/Disease.h"
#include "model/LocalDisease.h"
#include "model/World.h"

#include <type_traits>

namespace modelvalue {
template <typename T>
struct IsEnumTag : std::false_type {};
template <typename E>
struct IsEnumTag<mt::Enum<E>> : std::true_type {};

// These words are stored as pointers to model objects. A word added here must be stored as a
// pointer to a class derived from ModelObject, because From casts it to that base and To casts it
// back with dynamic_cast.
template <typename Tag>
constexpr bool IsObjectTag = std::is_same_v<Tag, mt::Country> || std::is_same_v<Tag, mt::Disease> ||
                             std::is_same_v<Tag, mt::LocalDisease> || std::is_same_v<Tag, mt::World>;

// The storage type of these words is itself an alternative of ModelValue, so values pass in and
// out unchanged. To looks the type up with get_if, so a word whose storage type the variant lacks
// can't be added.
template <typename Tag>
constexpr bool IsPlainTag =
    std::is_same_v<Tag, mt::Int> || std::is_same_v<Tag, mt::Long> || std::is_same_v<Tag, mt::Float> ||
    std::is_same_v<Tag, mt::Double> || std::is_same_v<Tag, mt::Bool> || std::is_same_v<Tag, mt::String>;

// The order of the branches matters: object pointers can be compared with nullptr too, and would
// shrink to a presence flag if that test came before theirs. The tag can't be deduced from the
// argument, so callers have to name it.
template <typename Tag>
ModelValue From(const ModelType<Tag>& v) {
    if constexpr (IsPlainTag<Tag>) {
        return ModelValue(v);
    } else if constexpr (IsEnumTag<Tag>::value) {
        return EnumValue{&Tag::info, static_cast<std::int32_t>(v)};
    } else if constexpr (IsObjectTag<Tag>) {
        return ObjectRef{static_cast<ModelObject*>(v)};
    } else if constexpr (requires { v != nullptr; }) {
        // Takes the words stored as shared pointers, where a null pointer means that the record is
        // absent.
        return OpaqueValue{&Tag::info, v != nullptr};
    } else if constexpr (requires { v.has_value(); }) {
        return OpaqueValue{&Tag::info, v.has_value()};
    } else {
        // Lists, sets, maps and points have no absent state, so even an empty list is reported as
        // present.
        return OpaqueValue{&Tag::info, true};
    }
}

/// Whether members of this type can be written from a value.
template <typename Tag>
constexpr bool IsWritableTag =
    IsPlainTag<Tag> || IsEnumTag<Tag>::value || IsObjectTag<Tag> || std::is_same_v<Tag, mt::Point2>;

// Nullopt means that the value doesn't fit, which is not the same as a null text or a null object,
// both of which can be stored. Plain types must match exactly: a 32-bit integer is refused for a
// Long or a Double member, so a caller has to convert it first.
template <typename Tag>
std::optional<ModelType<Tag>> To(const ModelValue& value) {
    using T = ModelType<Tag>;
    if constexpr (IsPlainTag<Tag>) {
        if (const auto* v = std::get_if<T>(&value))
            return *v;
    } else if constexpr (IsEnumTag<Tag>::value) {
        // The enumerations are compared as well as the variant's alternative, so value 2 of one
        // enumeration isn't accepted by a member of another. The value's type pointer is
        // dereferenced and must be set.
        if (const auto* v = std::get_if<EnumValue>(&value); v && *v->type == Tag::info)
            return static_cast<T>(v->value);
    } else if constexpr (IsObjectTag<Tag>) {
        if (const auto* v = std::get_if<ObjectRef>(&value)) {
            // A null reference fits an object member of any class and clears it. It is handled
            // before the cast, because a failed dynamic_cast also gives null but has to end in a
            // refusal.
            if (!v->object)
                return T(nullptr);
            if (auto* cast = dynamic_cast<T>(v->object))
                return cast;
        }
    } else if constexpr (std::is_same_v<Tag, mt::Point2>) {
        // Points are written from text such as "0.5,1". What From returns for a point is opaque
        // and can't be written back.
        if (const auto* v = std::get_if<QString>(&value))
            return PointFromText(*v);
    }
    return std::nullopt;
}
} // namespace modelvalue

// Accessor tables from a member list, for class C: each entry reads or writes one member through its accessors.
#define QM_ACCESS_GET(C, expr, T)                                                                                      \
    [](const ModelObject& o) -> ModelValue { return modelvalue::From<mt::T>(static_cast<const C&>(o).expr); }
// The assign argument is an expression over the local names self and converted, so one macro
// serves both plain fields and setter calls. It runs only after the conversion succeeded, so a
// refused value leaves the object as it was. The static_cast checks nothing: the object passed in
// must be a C. The lambda isn't a template, so both branches have to compile for each word used.
#define QM_ACCESS_SET(C, name, T, assign)                                                                              \
    [](ModelObject& o, const ModelValue& v) -> bool {                                                                  \
        if constexpr (modelvalue::IsWritableTag<mt::T>) {                                                              \
            auto converted = modelvalue::To<mt::T>(v);                                                                 \
            if (!converted)                                                                                            \
                return false;                                                                                          \
            auto& self = static_cast<C&>(o);                                                                           \
            assign;                                                                                                    \
            return true;                                                                                               \
        } else {                                                                                                       \
            (void)o;                                                                                                   \
            (void)v;                                                                                                   \
            return false;                                                                                              \
        }                                                                                                              \
    }
// The trailing comma belongs to the entry, which lets a member list expand into an array
// initialiser without separators.
#define QM_ACCESS_FIELD(C, name, T)                                                                                    \
    MemberAccess{QM_ACCESS_GET(C, name, T), QM_ACCESS_SET(C, name, T, self.name = *converted)},
// Only the presence of a nullable field can be read; T supplies just the type description. The
// null setter marks the field as not writable.
#define QM_ACCESS_NULLABLE(C, name, T)                                                                                 \
    MemberAccess{[](const ModelObject& o) -> ModelValue {                                                              \
                     return OpaqueValue{&mt::T::info, static_cast<const C&>(o).name.has_value()};                      \
                 },                                                                                                    \
                 nullptr},
// The object argument is ignored, since the member is static: a write through one object shows in
// all of them.
#define QM_ACCESS_STATIC(C, name, T)                                                                                   \
    MemberAccess{[](const ModelObject&) -> ModelValue { return modelvalue::From<mt::T>(C::name); },                    \
                 [](ModelObject&, const ModelValue& v) -> bool {                                                       \
                     auto converted = modelvalue::To<mt::T>(v);                                                        \
                     if (converted)                                                                                    \
                         C::name = *converted;                                                                         \
                     return converted.has_value();                                                                     \
                 }},
// A property is a pair of overloads, name() to read and name(value) to write, so whatever the
// setter does besides storing also happens for writes through the table.
#define QM_ACCESS_PROPERTY_RW(C, name, T)                                                                              \
    MemberAccess{QM_ACCESS_GET(C, name(), T), QM_ACCESS_SET(C, name, T, self.name(*converted))},
// The missing side is a null pointer, not a function that reports failure, so users of the table
// must test it before the call.
#define QM_ACCESS_PROPERTY_RO(C, name, T) MemberAccess{QM_ACCESS_GET(C, name(), T), nullptr},
#define QM_ACCESS_PROPERTY_WO(C, name, T) MemberAccess{nullptr, QM_ACCESS_SET(C, name, T, self.name(*converted))},

// The accessor tables of the model class that QM_ACCESS_CLASS names, from its field and property lists, registered
// with its member list when the library loads: define QM_ACCESS_CLASS, use this at namespace scope, undefine it.
#define QM_ACCESS_F(name, T, init) QM_ACCESS_FIELD(QM_ACCESS_CLASS, name, T)
#define QM_ACCESS_N(name, T) QM_ACCESS_NULLABLE(QM_ACCESS_CLASS, name, T)
#define QM_ACCESS_S(name, T) QM_ACCESS_STATIC(QM_ACCESS_CLASS, name, T)
#define QM_ACCESS_P(name, T) QM_ACCESS_PROPERTY_RW(QM_ACCESS_CLASS, name, T)
// The access word is pasted onto the macro name, so RW, RO or WO selects one of the property
// macros above, and another word doesn't compile.
#define QM_ACCESS_V(name, T, access) QM_ACCESS_PROPERTY_##access(QM_ACCESS_CLASS, name, T)
// The target is dropped: reads and writes go through the accessors of the entry's own name.
#define QM_ACCESS_A(name, T, target) QM_ACCESS_PROPERTY_RW(QM_ACCESS_CLASS, name, T)
// Entries carry no member names, so an entry is tied to its member by position, and the expanded
// lists must keep the order of memberList. The comma expression discards the result of Register
// and yields true, which turns the call into an initialiser. The constants have fixed names, so a
// scope can hold one use.
#define QM_REGISTER_ACCESS(FIELDS, PROPERTIES, memberList)                                                             \
    const MemberAccess fieldAccess[] = {FIELDS(QM_ACCESS_F, QM_ACCESS_N, QM_ACCESS_S)};                                \
    const MemberAccess propertyAccess[] = {                                                                            \
        PROPERTIES(QM_ACCESS_P, QM_ACCESS_P, QM_ACCESS_V, QM_ACCESS_A, QM_ACCESS_V)};                                  \
    const bool registered = (modelaccess::Register(memberList, fieldAccess, propertyAccess), true);
