#pragma once
#include <QStringView>

/// The one form in which the game reads a literal number of an event: an optional leading "-", then digits with at
/// most one separator, "," or ".". Anything else reads as NaN, so an event that holds it is never true.
namespace literalnumber {
/// The game's reading of the text; NaN for any other form and for the empty text.
double Parse(QStringView text);
/// Whether the game reads the text as the number it shows: the form above with at least one digit, which the
/// reading gives as exactly as a double holds it.
bool Readable(QStringView text);
/// The integer power that the reading divides by; exact up to 10 to the 15th.
double Pow(int num, int exp);
} // namespace literalnumber
