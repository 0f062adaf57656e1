#pragma once
#include "model/vocabulary/Enumerations.h"

#include <QPointF>
#include <QString>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace datalist {
/// The declared type of a member, which decides how its text converts.
enum class Kind { Bool, Int, Long, Float, Double, Text, Vector2, Enum };
/// A converted value; an enumeration's is the member's index as an Int.
using Value = std::variant<bool, std::int32_t, std::int64_t, float, double, QString, QPointF>;

/// One member that a data list can set, as looking it up at run time would find it.
struct Member {
    QString name;
    bool property = false;
    Kind kind = Kind::Text;
    /// The type's name, as "int" or "Disease::EDiseaseType", for messages.
    QString typeName;
    std::span<const std::string_view> enumNames;
};

/// What the readers need of one object: its class's names and members, and a way to set one.
class Target {
public:
    virtual ~Target() = default;
    virtual QString FullTypeName() const = 0;
    virtual QString ShortTypeName() const = 0;
    /// A field of that exact name, else a property; null for neither.
    virtual const Member* Find(const QString& name) const = 0;
    virtual void Set(const Member& member, const Value& value) = 0;
};
} // namespace datalist

/// The public fields and properties of a class that data lists set by name, with their declared types: the table
/// that stands in for looking members up at run time. A class offers it as `static const DataListMembers<T>&
/// DataListFields()`.
template <typename T>
class DataListMembers {
public:
    DataListMembers(QString fullName, QString shortName)
        : fullName(std::move(fullName)), shortName(std::move(shortName)) {}

    template <typename M>
    DataListMembers& Field(QString name, M T::*member) {
        Add<M>(std::move(name), false, [member](T& object, M value) { object.*member = std::move(value); });
        return *this;
    }
    template <typename M>
    DataListMembers& Property(QString name, std::function<void(T&, M)> setter) {
        Add<M>(std::move(name), true, std::move(setter));
        return *this;
    }

    const QString& FullName() const { return fullName; }
    const QString& ShortName() const { return shortName; }
    const datalist::Member* Find(const QString& name) const {
        const datalist::Member* property = nullptr;
        for (const auto& entry : entries) {
            if (entry.member.name != name)
                continue;
            if (!entry.member.property)
                return &entry.member;
            if (!property)
                property = &entry.member;
        }
        return property;
    }
    void Set(T& object, const datalist::Member& member, const datalist::Value& value) const {
        for (const auto& entry : entries)
            if (&entry.member == &member)
                entry.set(object, value);
    }

private:
    struct Entry {
        datalist::Member member;
        std::function<void(T&, const datalist::Value&)> set;
    };

    template <typename M, typename Setter>
    void Add(QString name, bool property, Setter setter) {
        datalist::Member member{std::move(name), property, KindOf<M>(), TypeName<M>(), {}};
        if constexpr (std::is_enum_v<M>)
            member.enumNames = enums::Names<M>();
        entries.push_back({std::move(member), [setter](T& object, const datalist::Value& value) {
                               if constexpr (std::is_enum_v<M>)
                                   setter(object, static_cast<M>(std::get<std::int32_t>(value)));
                               else
                                   setter(object, std::get<M>(value));
                           }});
    }

    template <typename M>
    static constexpr datalist::Kind KindOf() {
        using datalist::Kind;
        if constexpr (std::is_same_v<M, bool>)
            return Kind::Bool;
        else if constexpr (std::is_same_v<M, std::int32_t>)
            return Kind::Int;
        else if constexpr (std::is_same_v<M, std::int64_t>)
            return Kind::Long;
        else if constexpr (std::is_same_v<M, float>)
            return Kind::Float;
        else if constexpr (std::is_same_v<M, double>)
            return Kind::Double;
        else if constexpr (std::is_same_v<M, QString>)
            return Kind::Text;
        else if constexpr (std::is_same_v<M, QPointF>)
            return Kind::Vector2;
        else {
            static_assert(std::is_enum_v<M>, "a data list sets flags, numbers, texts, 2D vectors and enumerations");
            return Kind::Enum;
        }
    }

    template <typename M>
    static QString TypeName() {
        if constexpr (std::is_enum_v<M>)
            return QString::fromLatin1(EnumInfo<M>::typeName.data(), qsizetype(EnumInfo<M>::typeName.size()));
        else if constexpr (std::is_same_v<M, bool>)
            return QStringLiteral("bool");
        else if constexpr (std::is_same_v<M, std::int32_t>)
            return QStringLiteral("int");
        else if constexpr (std::is_same_v<M, std::int64_t>)
            return QStringLiteral("long");
        else if constexpr (std::is_same_v<M, float>)
            return QStringLiteral("float");
        else if constexpr (std::is_same_v<M, double>)
            return QStringLiteral("double");
        else if constexpr (std::is_same_v<M, QString>)
            return QStringLiteral("text");
        else
            return QStringLiteral("2D vector");
    }

    QString fullName;
    QString shortName;
    std::vector<Entry> entries;
};
