#pragma once
#include "model/vocabulary/MemberTypes.h"

#include <QStringView>
#include <initializer_list>
#include <span>
#include <string_view>

/// The public members of the model classes, by name, from the member lists. A list line is one of
///   FIELD(name, type, value after construction), NULLABLE(name, type) for a collection that starts absent,
///   STATIC(name, type) for a class-level field;
///   ABSTRACT(name, type) stored by the variant, STORED(name, type) kept in the base object, VIRTUAL(name, type,
///   access) with a base body the variant may replace, ALIAS(name, type, other property), COMPUTED(name, type, access);
/// where access is RW, RO (get only) or WO (set only).
enum class MemberKind : std::uint8_t { Field, Property };
enum class Storage : std::uint8_t { Field, Static, Abstract, Stored, Virtual, Alias, Computed };

struct Member {
    std::string_view name;
    MemberKind kind;
    Storage storage;
    TypeInfo type;
    bool readable = true;
    bool writable = true;

    constexpr bool IsStatic() const { return storage == Storage::Static; }
};

/// One class: its own members in declaration order, fields and properties apart, and the class it derives from.
struct ClassInfo {
    std::string_view name;
    const ClassInfo* base;
    std::span<const Member> fields;
    std::span<const Member> properties;
};

/// A member found by name, with the class that declares it.
struct FoundMember {
    const ClassInfo* owner = nullptr;
    const Member* member = nullptr;

    explicit operator bool() const { return member != nullptr; }
};

namespace members {
const ClassInfo& Disease();
const ClassInfo& LocalDisease();
const ClassInfo& Country();
const ClassInfo& World();

/// Searches the classes in the given order, each with its bases: every field of every one before any property, as a
/// run-time class lookup does (`{&variant}`) and as the event-variable catalogue does with its fallback class
/// (`{&World(), &Disease()}`). Names are exact.
FoundMember Find(std::initializer_list<const ClassInfo*> classes, std::string_view name);
FoundMember Find(std::initializer_list<const ClassInfo*> classes, QStringView name);
} // namespace members
