#include "platform/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace numbers {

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
