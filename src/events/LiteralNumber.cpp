#include "events/LiteralNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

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
    const double read = Parse(text);
    if (!digit || std::isnan(read))
        return false;
    // The reading goes wrong past 15 digits after the separator, and a long run of digits may add up to another
    // number than the text's own: it must give what a correct reading of the text gives.
    std::string plain = text.toString().replace(u',', u'.').toStdString();
    double exact = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), exact);
    return error == std::errc() && end == plain.data() + plain.size() && exact == read;
}
} // namespace literalnumber
