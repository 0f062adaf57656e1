/*
 * Turns a written member name back into its position in a name table, by a linear scan that stops
 * at the first match.
 */
#include "model/vocabulary/Enumerations.h"

namespace enums {
// The position returned doubles as the member's value, because the tables are built in value
// order. An empty table runs no iterations and gives -1.
int FindName(std::span<const std::string_view> names, QStringView text, Qt::CaseSensitivity cs) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The table entry is wrapped with its explicit length and is not copied, since a
        // string_view carries no promise of a terminating zero.
        const auto name = QLatin1String(names[i].data(), static_cast<qsizetype>(names[i].size()));
        // The whole text has to match, so a prefix such as "VAMP" does not find "VAMPIRE". With
        // names DEAD and CURED, "CURED" fails at i = 0 and returns 1 at i = 1; "cured" returns 1
        // only when `cs` is Qt::CaseInsensitive.
        if (text.compare(name, cs) == 0)
            return static_cast<int>(i);
    }
    // An empty `text` also ends here, since no member has an empty name.
    return -1;
}
} // namespace enums
