#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <span>

#include "document/properties/LabText.h"
#include "platform/Numbers.h"

/// The member names of an enumeration, for the files and pickers that name members rather than numbers.
template <typename E>
struct EnumMember {
    E value;
    const char16_t* name;
};

namespace enumnames {

template <typename E>
QString Name(std::span<const EnumMember<E>> members, E value) {
    for (const auto& m : members)
        if (m.value == value)
            return QString::fromUtf16(m.name);
    // A number without a name stays a number.
    return numbers::FormatInt(static_cast<long long>(value));
}

template <typename E>
std::optional<E> FindByName(std::span<const EnumMember<E>> members, const QString& text) {
    const QString name = text.trimmed();
    for (const auto& m : members)
        if (name.compare(QString::fromUtf16(m.name), Qt::CaseInsensitive) == 0)
            return m.value;
    return std::nullopt;
}

/// A member name in any letter case, a decimal number (named or not), or names joined by "," for their union.
/// Anything else is a ParseError.
template <typename E>
E Parse(std::span<const EnumMember<E>> members, const QString& text) {
    using U = std::underlying_type_t<E>;
    if (auto number = numbers::ParseInt(text))
        return static_cast<E>(*number);
    if (auto found = FindByName(members, text))
        return *found;
    const QStringList pieces = text.split(u',');
    if (pieces.size() > 1) {
        U bits = 0;
        for (const auto& piece : pieces) {
            auto found = FindByName(members, piece);
            if (!found)
                throw labtext::ParseError(QStringLiteral("no member named '%1'").arg(text));
            bits = U(bits | static_cast<U>(*found));
        }
        return static_cast<E>(bits);
    }
    throw labtext::ParseError(QStringLiteral("no member named '%1'").arg(text));
}

} // namespace enumnames
