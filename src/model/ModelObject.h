#pragma once
#include "model/ModelValue.h"
#include "model/vocabulary/Members.h"

#include <QString>
#include <span>

/// The root of the model classes: what a run-time class lookup by name needs of an object.
class ModelObject {
public:
    virtual ~ModelObject() = default;
    /// The object's run-time class, whose base chain holds every public member it has.
    virtual const ClassInfo& Class() const = 0;
    /// The object as events' messages name it.
    virtual QString ToString() const;

    bool IsA(const ClassInfo& cls) const;
};

/// Reads and writes one member of the model objects that have it. Either function is null when the member cannot be
/// read or written that way.
struct MemberAccess {
    ModelValue (*get)(const ModelObject&) = nullptr;
    bool (*set)(ModelObject&, const ModelValue&) = nullptr;
};

/// A member found by name with the functions that reach it: what event nodes cache. It checks, at every use, that the
/// object it is given has the member.
class MemberHandle {
public:
    MemberHandle() = default;
    MemberHandle(FoundMember found, const MemberAccess* access) : found(found), access(access) {}

    explicit operator bool() const { return found.member != nullptr; }
    const Member& member() const { return *found.member; }
    const ClassInfo& owner() const { return *found.owner; }
    const TypeInfo& type() const { return found.member->type; }

    /// The value, or nothing with a reason when the object lacks the member or it cannot be read.
    std::optional<ModelValue> Get(const ModelObject& object, QString* error = nullptr) const;
    /// Stores a value of the member's exact type; false with a reason otherwise.
    bool Set(ModelObject& object, const ModelValue& value, QString* error = nullptr) const;

private:
    FoundMember found;
    const MemberAccess* access = nullptr;
};

namespace modelaccess {
/// Makes the members of a class reachable; the accessor lists are in the order of its member lists.
void Register(const ClassInfo& cls, std::span<const MemberAccess> fields, std::span<const MemberAccess> properties);
/// Finds a public member by exact name on the class and its bases: fields of the whole chain before any property.
MemberHandle Find(const ClassInfo& cls, QStringView name);
} // namespace modelaccess
