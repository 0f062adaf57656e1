/*
 * Turns the member lists into constant tables and searches them by name. Each list is expanded
 * twice over, once for fields and once for properties, with macros that make every line one Member
 * entry; a ClassInfo then ties a class's two tables together. The accessors hand out these
 * ClassInfo objects, and Find walks them and returns pointers into the tables. Nothing is built at
 * run time or changed later, so those pointers stay valid for the whole program.
 */
#include "model/vocabulary/Members.h"
#include "model/vocabulary/CountryMembers.h"
#include "model/vocabulary/DiseaseMembers.h"
#include "model/vocabulary/LocalDiseaseMembers.h"
#include "model/vocabulary/WorldMembers.h"

#include <QByteArray>

namespace {
// Index 0 fills Member::readable and index 1 Member::writable. The names must match the access
// words of the lists, which the macros below index directly.
constexpr bool RW[] = {true, true};
constexpr bool RO[] = {true, false};
constexpr bool WO[] = {false, true};

// The start value is dropped: FIELD(landRoutesMult, Int, 11) becomes an entry with the name, the
// kind, the storage and mt::Int::info. The trailing comma separates it from the next entry.
#define QM_FIELD(name, T, init) Member{#name, MemberKind::Field, Storage::Field, mt::T::info},
#define QM_NULLABLE(name, T) Member{#name, MemberKind::Field, Storage::Field, mt::T::info},
#define QM_STATIC(name, T) Member{#name, MemberKind::Field, Storage::Static, mt::T::info},
#define QM_ABSTRACT(name, T) Member{#name, MemberKind::Property, Storage::Abstract, mt::T::info},
#define QM_STORED(name, T) Member{#name, MemberKind::Property, Storage::Stored, mt::T::info},
#define QM_VIRTUAL(name, T, access)                                                                                    \
    Member{#name, MemberKind::Property, Storage::Virtual, mt::T::info, access[0], access[1]},
// The target is dropped too, so the table tells that a property is an alias but not of what.
#define QM_ALIAS(name, T, target) Member{#name, MemberKind::Property, Storage::Alias, mt::T::info},
#define QM_COMPUTED(name, T, access)                                                                                   \
    Member{#name, MemberKind::Property, Storage::Computed, mt::T::info, access[0], access[1]},
// Passes the macros by position, so their order must match the parameter order of every list.
#define QM_FIELDS(LIST) LIST(QM_FIELD, QM_NULLABLE, QM_STATIC)
#define QM_PROPERTIES(LIST) LIST(QM_ABSTRACT, QM_STORED, QM_VIRTUAL, QM_ALIAS, QM_COMPUTED)

// A list needs at least one line, because C++ has no arrays of length zero.
constexpr Member diseaseFields[] = {QM_FIELDS(QM_DISEASE_FIELDS)};
constexpr Member diseaseProperties[] = {QM_PROPERTIES(QM_DISEASE_PROPERTIES)};
constexpr Member localDiseaseFields[] = {QM_FIELDS(QM_LOCAL_DISEASE_FIELDS)};
constexpr Member localDiseaseProperties[] = {QM_PROPERTIES(QM_LOCAL_DISEASE_PROPERTIES)};
constexpr Member countryFields[] = {QM_FIELDS(QM_COUNTRY_FIELDS)};
constexpr Member countryProperties[] = {QM_PROPERTIES(QM_COUNTRY_PROPERTIES)};
constexpr Member worldFields[] = {QM_FIELDS(QM_WORLD_FIELDS)};
constexpr Member worldProperties[] = {QM_PROPERTIES(QM_WORLD_PROPERTIES)};

constexpr ClassInfo disease{"Disease", nullptr, diseaseFields, diseaseProperties};
constexpr ClassInfo localDisease{"LocalDisease", nullptr, localDiseaseFields, localDiseaseProperties};
constexpr ClassInfo country{"Country", nullptr, countryFields, countryProperties};
constexpr ClassInfo world{"World", nullptr, worldFields, worldProperties};

// Returns the first match in declaration order, or null.
const Member* FindIn(std::span<const Member> list, std::string_view name) {
    for (const auto& member : list)
        if (member.name == name)
            return &member;
    return nullptr;
}
} // namespace

namespace members {
const ClassInfo& Disease() {
    return disease;
}
const ClassInfo& LocalDisease() {
    return localDisease;
}
const ClassInfo& Country() {
    return country;
}
const ClassInfo& World() {
    return world;
}

// The kind is the outer loop, so a field of the last class, or of its bases, wins over a property
// of the same name in the first class.
FoundMember Find(std::initializer_list<const ClassInfo*> classes, std::string_view name) {
    for (auto kind : {MemberKind::Field, MemberKind::Property}) {
        for (const ClassInfo* start : classes) {
            // A null class pointer is skipped. The owner returned is the class whose table held
            // the name, which may be a base of the one passed in.
            for (const ClassInfo* cls = start; cls; cls = cls->base) {
                const auto list = kind == MemberKind::Field ? cls->fields : cls->properties;
                if (const Member* member = FindIn(list, name))
                    return {cls, member};
            }
        }
    }
    return {};
}

FoundMember Find(std::initializer_list<const ClassInfo*> classes, QStringView name) {
    // Must be a named variable, as the view passed on points into its buffer. The result points
    // only into the tables, so it may outlive this text.
    const QByteArray utf8 = name.toUtf8();
    return Find(classes, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}
} // namespace members
