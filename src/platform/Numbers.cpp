/*
 * Turns reals into ints and text, and text back into numbers. The work rests on std::to_chars and
 * std::from_chars, with QString::number for whole numbers. Rounding ends in the saturating
 * conversion, fixed-point text falls back to the general form for NaN and the infinities, and the
 * parsers share one template that yields nothing unless the whole trimmed text is a number.
 */
#include "platform/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

namespace numbers {

// The range checks come before the cast because converting NaN or an out-of-range double to int is
// undefined. Within range the cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
int SaturatingToInt(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

int RoundToInt(double value) {
    return SaturatingToInt(std::nearbyint(value));
}

QString FormatFloat(double value, int digits) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    // Exponents as 1E-06, 1E+15: upper case with at least two digits.
    const int e = text.indexOf(u'e');
    if (e >= 0) {
        QString mantissa = text.left(e);
        QString exponent = text.mid(e + 1);
        const QChar sign = exponent[0];
        exponent = exponent.mid(1);
        while (exponent.size() < 2)
            exponent.prepend(u'0');
        text = mantissa + u'E' + sign + exponent;
    }
    return text;
}

// Takes the digits from the scientific form and places the point itself: with 7 digits 123456789
// becomes 1.234568e+08, so mantissa 1234568 and exponent 8 put the point after nine digits, giving
// 123456800.
QString FormatFixed(double value, int digits) {
    if (!std::isfinite(value))
        return FormatFloat(value, digits);
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, std::max(digits, 1) - 1);
    const std::string_view text(buffer, std::size_t(result.ptr - buffer));
    const std::size_t e = text.find('e');
    const bool negative = text.front() == '-';
    std::string mantissa;
    for (const char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
        if (c != '.')
            mantissa += c;
    int exponent = 0;
    const std::string_view power = text.substr(e + 1);
    // from_chars refuses a leading plus but takes a minus, so only the plus is skipped.
    std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(), exponent);
    // The point stands after exponent + 1 of the mantissa's digits, padded with zeros on either side.
    const int point = exponent + 1;
    std::string whole, fraction;
    if (point <= 0) {
        whole = "0";
        // For 1.000000e-07 the point is -6, so six zeros precede 1000000 and the trimming below
        // leaves 0.0000001.
        fraction = std::string(std::size_t(-point), '0') + mantissa;
    } else if (point >= int(mantissa.size())) {
        whole = mantissa + std::string(std::size_t(point) - mantissa.size(), '0');
    } else {
        whole = mantissa.substr(0, std::size_t(point));
        fraction = mantissa.substr(std::size_t(point));
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string out = (negative ? "-" : "") + whole;
    if (!fraction.empty())
        out += '.' + fraction;
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString FormatInt(long long value) {
    return QString::number(value);
}

template <typename T>
std::optional<T> Parse(const QString& text) {
    const QByteArray bytes = text.trimmed().toLatin1();
    const char* begin = bytes.constData();
    const char* end = begin + bytes.size();
    if (begin != end && *begin == '+')
        ++begin;
    T value{};
    const auto result = std::from_chars(begin, end, value);
    // Leftover characters, as in 12px, fail the parse, and so does a value too large for T:
    // 3000000000 is refused as an int but read as a long long.
    if (result.ec != std::errc() || result.ptr != end || begin == end)
        return std::nullopt;
    return value;
}

std::optional<int> ParseInt(const QString& text) {
    return Parse<int>(text);
}
std::optional<long long> ParseLong(const QString& text) {
    return Parse<long long>(text);
}
std::optional<float> ParseFloat(const QString& text) {
    return Parse<float>(text);
}
std::optional<double> ParseDouble(const QString& text) {
    return Parse<double>(text);
}

} // namespace numbers
