#include "events/LiteralNumber.h"

#include <cmath>
#include <cstdint>

namespace literalnumber {
double Pow(int num, int exp) {
    double result = 1;
    while (exp > 0) {
        if (exp % 2 == 1)
            result *= num;
        num = int(std::uint32_t(num) * std::uint32_t(num));
        exp /= 2;
    }
    return result;
}

double Parse(QStringView text) {
    if (text.isEmpty())
        return std::nan("");
    qsizetype i = 0;
    const bool negative = text.startsWith(u'-');
    if (negative)
        i = 1;
    double digits = 0;
    int afterSeparator = 0;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' || c == u',') {
            if (separator)
                return std::nan("");
            separator = true;
        } else if (c >= u'0' && c <= u'9') {
            digits = digits * 10 + (c.unicode() - u'0');
            if (separator)
                ++afterSeparator;
        } else {
            return std::nan("");
        }
    }
    const double value = digits / Pow(10, afterSeparator);
    return negative ? -value : value;
}

bool Readable(QStringView text) {
    bool digit = false;
    for (const QChar c : text)
        digit = digit || (c >= u'0' && c <= u'9');
    return digit && !std::isnan(Parse(text));
}
} // namespace literalnumber
