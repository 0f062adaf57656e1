#pragma once
#include "platform/Numbers.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <concepts>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// One named value of an enumeration.
template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

/// An enumeration takes part by offering its members through a function that argument-dependent lookup finds, in
/// its namespace or as a friend of its class:
///     constexpr std::span<const EnumMember<Month>> EnumMembers(Month);
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { *std::begin(EnumMembers(e)) } -> std::convertible_to<EnumMember<E>>;
};

/// Listing, naming and parsing of the enumerations that declare their members.
class EnumUtil {
public:
    EnumUtil() = delete;

    /// Every member, in ascending order of its value read as unsigned, so a member valued -1 comes last.
    template <NamedEnum E>
    static std::vector<E> GetValues() {
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<E>>;
        std::vector<E> values;
        for (const auto& member : EnumMembers(E{}))
            values.push_back(member.value);
        std::stable_sort(values.begin(), values.end(), [](E a, E b) { return Unsigned(a) < Unsigned(b); });
        return values;
    }

    /// The name of the first member with that value; the decimal number when none has it.
    template <NamedEnum E>
    static QString GetName(E value) {
        for (const auto& member : EnumMembers(E{}))
            if (member.value == value)
                return QString::fromLatin1(member.name.data(), qsizetype(member.name.size()));
        return numbers::FormatInt(static_cast<long long>(value));
    }

    /// A member name in any letter case with blanks around it, a decimal number (whether or not a member has that
    /// value), or several of these separated by "," for their bitwise union. Nothing for any other text.
    template <NamedEnum E>
    static std::optional<E> TryParseEnum(QStringView text) {
        using Underlying = std::underlying_type_t<E>;
        if (text.trimmed().isEmpty())
            return std::nullopt;
        Underlying result = 0;
        for (QStringView piece : text.split(u',')) {
            const auto value = ParsePiece<E>(piece.trimmed());
            if (!value)
                return std::nullopt;
            result = Underlying(result | Underlying(*value));
        }
        return E(result);
    }

    /// As TryParseEnum, but a text that names no value throws std::invalid_argument.
    template <NamedEnum E>
    static E ParseEnum(QStringView text) {
        if (auto value = TryParseEnum<E>(text))
            return *value;
        throw std::invalid_argument("Requested value '" + text.toString().toStdString() + "' was not found");
    }

private:
    template <NamedEnum E>
    static std::optional<E> ParsePiece(QStringView piece) {
        using Underlying = std::underlying_type_t<E>;
        if (piece.isEmpty())
            return std::nullopt;
        const QChar first = piece.front();
        if (first.isDigit() || first == u'-' || first == u'+') {
            const auto number = numbers::ParseLong(piece.toString());
            if (!number || *number < static_cast<long long>(std::numeric_limits<Underlying>::min()) ||
                (*number > 0 && static_cast<unsigned long long>(*number) >
                                    static_cast<unsigned long long>(std::numeric_limits<Underlying>::max())))
                return std::nullopt;
            return E(Underlying(*number));
        }
        for (const auto& member : EnumMembers(E{}))
            if (piece.compare(QLatin1StringView(member.name.data(), qsizetype(member.name.size())),
                              Qt::CaseInsensitive) == 0)
                return member.value;
        return std::nullopt;
    }
};
