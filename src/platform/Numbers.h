#pragma once
#include <QString>
#include <optional>

/// Locale-independent numbers: the user's locale never changes what is written or read.
namespace numbers {
/// Real to integer, saturating at the int range; NaN gives 0.
int SaturatingToInt(double value);
/// Rounds to the nearest integer, halves to the even neighbour, saturating.
int RoundToInt(double value);
/// The shortest general form with at most `digits` significant digits: 0.1, 0.3333333, 1E-06.
QString FormatFloat(double value, int digits = 7);
/// The same digits in fixed point, never with an exponent, and without trailing zeros: 20000000, 123456800,
/// 0.0000001; zero shows as 0 whatever its sign. For the author's eyes, not for files.
QString FormatFixed(double value, int digits = 7);
QString FormatInt(long long value);
std::optional<int> ParseInt(const QString& text);
std::optional<long long> ParseLong(const QString& text);
std::optional<float> ParseFloat(const QString& text);
std::optional<double> ParseDouble(const QString& text);
} // namespace numbers
