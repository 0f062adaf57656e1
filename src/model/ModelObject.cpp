/*
 * Makes object members readable and writable by name at run time. Register ties a class to its
 * accessor tables, Find pairs a described member with the accessor at the same position, and the
 * resulting handle checks the object's class before each use.
 */
#include "model/ModelObject.h"

#include <QByteArray>
#include <map>

namespace {
struct Registered {
    std::span<const MemberAccess> fields;
    std::span<const MemberAccess> properties;
};

// Created at the first call, so classes can register during static initialisation whatever the
// order of the source files.
std::map<const ClassInfo*, Registered>& Registry() {
    static std::map<const ClassInfo*, Registered> registry;
    return registry;
}
} // namespace

QString ModelObject::ToString() const {
    return QString::fromLatin1(Class().name.data(), qsizetype(Class().name.size()));
}

bool ModelObject::IsA(const ClassInfo& cls) const {
    // Compares addresses, so each class needs a single ClassInfo object.
    for (const ClassInfo* c = &Class(); c; c = c->base)
        if (c == &cls)
            return true;
    return false;
}

std::optional<ModelValue> MemberHandle::Get(const ModelObject& object, QString* error) const {
    // The member is tested first, since the owner may be dereferenced only when one was found.
    if (!found.member || !object.IsA(*found.owner)) {
        if (error)
            *error = QStringLiteral("%1 has no member %2")
                         .arg(object.ToString(), QString::fromUtf8(found.member ? found.member->name.data() : ""));
        return std::nullopt;
    }
    if (!access || !access->get) {
        if (error)
            *error = QStringLiteral("%1 cannot be read").arg(QString::fromUtf8(found.member->name.data()));
        return std::nullopt;
    }
    return access->get(object);
}

bool MemberHandle::Set(ModelObject& object, const ModelValue& value, QString* error) const {
    if (!found.member || !object.IsA(*found.owner)) {
        if (error)
            *error = QStringLiteral("%1 has no member %2")
                         .arg(object.ToString(), QString::fromUtf8(found.member ? found.member->name.data() : ""));
        return false;
    }
    if (!access || !access->set) {
        if (error)
            *error = QStringLiteral("%1 cannot be written").arg(QString::fromUtf8(found.member->name.data()));
        return false;
    }
    // The setter itself rejects a value of the wrong type.
    if (!access->set(object, value)) {
        if (error)
            *error = QStringLiteral("%1 is not a value of type %2")
                         .arg(modelvalue::Text(value), QString::fromUtf8(found.member->type.name.data()));
        return false;
    }
    return true;
}

namespace modelaccess {
void Register(const ClassInfo& cls, std::span<const MemberAccess> fields, std::span<const MemberAccess> properties) {
    Q_ASSERT(fields.size() == cls.fields.size() && properties.size() == cls.properties.size());
    // Keeps spans and copies no tables, so the arrays must stay alive. A second registration
    // replaces the first.
    Registry()[&cls] = {fields, properties};
}

MemberHandle Find(const ClassInfo& cls, QStringView name) {
    const FoundMember found = members::Find({&cls}, name);
    if (!found)
        return {};
    const auto it = Registry().find(found.owner);
    // The member exists but its class has no tables; the handle is still valid, and Get and Set
    // report that access is not possible.
    if (it == Registry().end())
        return {found, nullptr};
    const bool field = found.member->kind == MemberKind::Field;
    const auto list = field ? found.owner->fields : found.owner->properties;
    // The distance from the start of the owner's list selects the accessor: the third property has
    // index 2. This relies on both lists having the same order.
    const auto index = std::size_t(found.member - list.data());
    return {found, &(field ? it->second.fields : it->second.properties)[index]};
}
} // namespace modelaccess
