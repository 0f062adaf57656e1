/*
 * Converts labels, texts, numbers and selections between file text, editor text and a typed value.
 * Init sets the type code and the starting value, ImportValue reads file text silently, and
 * SetValue stores an edit and ends in OnUpdated. A bad number in the file becomes 0 for integer,
 * long and double but throws for float; in an edit it throws for all four. With isSwitchNegative
 * the sign is flipped on import and back on export, so the editor works with the opposite sign of
 * the file.
 */
#include "document/properties/ValueProperties.h"
#include "document/properties/LabText.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "shell/text/CUtils.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {
template <typename T>
std::unique_ptr<T> Fresh(const Property& source) {
    return std::make_unique<T>(source.id);
}

// The lab format holds one value a line, so a stray line break in a single-line text becomes a blank.
QString OnOneLine(const QString& text) {
    QString result = text;
    // The pair goes first; replaced one by one, "a\r\nb" would end up with two blanks instead of
    // one.
    result.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar c : {QChar(u'\r'), QChar(u'\n'), QChar(0x2028), QChar(0x2029)})
        result.replace(c, u' ');
    return result;
}

// Casting a double that does not fit into an integer is undefined, so NaN becomes 0 and values out
// of range stop at the nearest limit: 2.9 gives 2, -2.9 gives -2 and 1e30 the largest long.
std::int64_t TruncateToLong(double value) {
    if (std::isnan(value))
        return 0;
    // The bound is 2 to the 63rd, one above the largest long, which a double cannot hold exactly;
    // hence >= and not >.
    if (value >= 9.2233720368547758e18)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -9.2233720368547758e18)
        return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(value);
}

QString PlainDigits(float value) {
    QString text = numbers::FormatFloat(value, 7);
    if (!text.contains(u'E'))
        return text;
    // Keep the seven significant digits of the general form, spelled out without an exponent.
    const double rounded = numbers::ParseDouble(text).value_or(0);
    // Ample room: a float's magnitude runs from about 1e-45 to 3.4e38, which with seven digits
    // stays well under 100 characters.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed);
    // to_chars writes no terminating zero, so the length has to come from result.ptr.
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}
} // namespace

void LabelProperty::Init() {
    type = Type::Label;
    value.clear();
    // Init runs after the schema line was built, so a label stays out of the export without a
    // NoExport in its table.
    isExport = false;
}
void LabelProperty::SetValue(const QString& text) {
    value = text;
    OnUpdated();
}
std::unique_ptr<Property> LabelProperty::Clone() const {
    auto clone = Fresh<LabelProperty>(*this);
    clone->value = value;
    PopulateClone(*clone);
    return clone;
}

void TextProperty::Init() {
    type = Type::Text;
    value = defaultValue;
}
void TextProperty::SetValue(const QString& text) {
    value = text;
    OnUpdated();
}
// Only the file text is put on one line; the held value keeps its breaks until it is read back.
QString TextProperty::GenerateExportValue(bool) {
    return OnOneLine(value);
}
// Shared by the Clone methods of the text classes. A field that a subclass adds must be copied by
// that subclass.
void TextProperty::CopyInto(TextProperty& clone) const {
    clone.value = value;
    clone.limit = limit;
    PopulateClone(clone);
}
std::unique_ptr<Property> TextProperty::Clone() const {
    auto clone = Fresh<TextProperty>(*this);
    CopyInto(*clone);
    return clone;
}

void LongTextProperty::Init() {
    type = Type::LongText;
    value = defaultValue;
}
// Long text goes through CUtils instead of OnOneLine. This call and the one in GenerateExportValue
// are two halves of one conversion and have to change together.
void LongTextProperty::ImportValue(const QString& text) {
    value = CUtils::DesanitiseString(text);
}
QString LongTextProperty::GenerateExportValue(bool) {
    return CUtils::SanitiseString(value);
}
std::unique_ptr<Property> LongTextProperty::Clone() const {
    auto clone = Fresh<LongTextProperty>(*this);
    CopyInto(*clone);
    return clone;
}

void IntegerProperty::Init() {
    type = Type::Integer;
    value = defaultValue;
}
void IntegerProperty::ImportValue(const QString& text) {
    // The result of customImport is final: no sign switch, no change to maximum, and 0 without a
    // warning if it is not a number.
    if (customImport) {
        value = numbers::ParseInt(customImport(text)).value_or(0);
        return;
    }
    const auto parsed = numbers::ParseInt(text);
    if (!parsed) {
        value = 0;
        qCWarning(logDocument).noquote() << QStringLiteral("parsing failed for integer[%1]:%2").arg(id, text);
        return;
    }
    value = *parsed;
    if (isSwitchNegative) {
        // The flipped value may lie above the schema's maximum; lifting the bound keeps a later
        // CheckBounds from cutting it down.
        maximum = std::numeric_limits<int>::max();
        // A file value of -5 is held as 5. The lowest int has no positive counterpart, so it
        // becomes 2147483647 instead of overflowing.
        value = value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -value;
    }
}
// Throws before anything is stored, so a bad edit leaves the value as it was and raises no change.
void IntegerProperty::SetValue(const QString& text) {
    const auto parsed = numbers::ParseInt(text);
    if (!parsed)
        throw labtext::ParseError(QStringLiteral("not a whole number for %1: %2").arg(id, text));
    SetValue(*parsed);
}
// Stores the number without clamping; keeping it in range is up to a call of CheckBounds.
void IntegerProperty::SetValue(int newValue) {
    value = newValue;
    OnUpdated();
}
// Counts as an edit even when the value was already in range.
void IntegerProperty::CheckBounds() {
    value = CheckBounds(value);
    OnUpdated();
}
// With bounds 0 and 10, 15 gives 10 and -3 gives 0. If the bounds cross, minimum wins.
int IntegerProperty::CheckBounds(int candidate) const {
    return std::max(minimum, std::min(maximum, candidate));
}
QString IntegerProperty::GetValue() const {
    return numbers::FormatInt(value);
}
QString IntegerProperty::GenerateExportValue(bool) {
    // Widened before negating, because the negative of the lowest int does not fit into an int.
    return numbers::FormatInt(isSwitchNegative ? -static_cast<long long>(value) : value);
}
std::unique_ptr<Property> IntegerProperty::Clone() const {
    auto clone = Fresh<IntegerProperty>(*this);
    clone->value = value;
    clone->minimum = minimum;
    clone->maximum = maximum;
    PopulateClone(*clone);
    return clone;
}

void LongProperty::Init() {
    type = Type::Long;
    value = defaultValue;
}
void LongProperty::ImportValue(const QString& text) {
    // Whole numbers are tried first because a double is exact only up to 2 to the 53rd:
    // 9007199254740993 would come back as 9007199254740992. The second attempt takes a text such
    // as "12.7" and keeps 12.
    if (const auto parsed = numbers::ParseLong(text)) {
        value = *parsed;
    } else if (const auto real = numbers::ParseDouble(text)) {
        value = TruncateToLong(*real);
    } else {
        value = 0;
        qCWarning(logDocument).noquote() << QStringLiteral("parsing failed for long[%1]:%2").arg(id, text);
    }
    if (isSwitchNegative)
        value = value == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -value;
    // Each import lifts the upper bound, also one that failed or has no sign switch; minimum keeps
    // its schema value.
    maximum = std::numeric_limits<std::int64_t>::max();
}
void LongProperty::SetValue(const QString& text) {
    const auto parsed = numbers::ParseLong(text);
    if (!parsed)
        throw labtext::ParseError(QStringLiteral("not a whole number for %1: %2").arg(id, text));
    SetValue(std::int64_t(*parsed));
}
void LongProperty::SetValue(std::int64_t newValue) {
    value = newValue;
    OnUpdated();
}
QString LongProperty::GetValue() const {
    return numbers::FormatInt(value);
}
QString LongProperty::GenerateExportValue(bool) {
    // The lowest long cannot be negated without overflow, so it is written as it stands.
    if (isSwitchNegative)
        return value == std::numeric_limits<std::int64_t>::min() ? numbers::FormatInt(value)
                                                                 : numbers::FormatInt(-value);
    return numbers::FormatInt(value);
}
std::unique_ptr<Property> LongProperty::Clone() const {
    auto clone = Fresh<LongProperty>(*this);
    clone->value = value;
    clone->minimum = minimum;
    clone->maximum = maximum;
    PopulateClone(*clone);
    return clone;
}

void DoubleProperty::Init() {
    type = Type::Double;
    value = defaultValue;
}
void DoubleProperty::ImportValue(const QString& text) {
    const auto parsed = numbers::ParseDouble(text);
    // Returns early, so a failed import leaves maximum untouched.
    if (!parsed) {
        value = 0;
        qCWarning(logDocument).noquote() << QStringLiteral("parsing failed for double[%1]:%2").arg(id, text);
        return;
    }
    value = isSwitchNegative ? -*parsed : *parsed;
    maximum = std::numeric_limits<double>::max();
}
void DoubleProperty::SetValue(const QString& text) {
    const auto parsed = numbers::ParseDouble(text);
    if (!parsed)
        throw labtext::ParseError(QStringLiteral("not a number for %1: %2").arg(id, text));
    SetValue(*parsed);
}
void DoubleProperty::SetValue(double newValue) {
    value = newValue;
    OnUpdated();
}
QString DoubleProperty::GetValue() const {
    // Fifteen significant digits are what a double reliably carries, so 0.1 shows as 0.1 without
    // trailing noise.
    return numbers::FormatFloat(value, 15);
}
QString DoubleProperty::GenerateExportValue(bool) {
    return numbers::FormatFloat(isSwitchNegative ? -value : value, 15);
}
std::unique_ptr<Property> DoubleProperty::Clone() const {
    auto clone = Fresh<DoubleProperty>(*this);
    clone->value = value;
    clone->minimum = minimum;
    clone->maximum = maximum;
    PopulateClone(*clone);
    return clone;
}

void FloatProperty::Init() {
    type = Type::Float;
    value = defaultValue;
}
void FloatProperty::ImportValue(const QString& text) {
    // The converted text is what gets parsed, while the error below quotes the text from the file.
    const QString source = customImport ? customImport(text) : text;
    const auto parsed = numbers::ParseFloat(source);
    if (!parsed)
        throw labtext::ParseError(QStringLiteral("not a number for %1: %2").arg(id, text));
    value = *parsed;
}
void FloatProperty::SetValue(const QString& text) {
    const auto parsed = numbers::ParseFloat(text);
    if (!parsed)
        throw labtext::ParseError(QStringLiteral("not a number for %1: %2").arg(id, text));
    SetValue(*parsed);
}
void FloatProperty::SetValue(float newValue) {
    value = newValue;
    OnUpdated();
}
QString FloatProperty::GetValue() const {
    // Seven digits suit a float's precision; more would show 0.1 as 0.100000001.
    return numbers::FormatFloat(value, 7);
}
QString FloatProperty::GenerateExportValue(bool) {
    // isPlainDigits is for values that must be written without an exponent.
    return isPlainDigits ? PlainDigits(value) : numbers::FormatFloat(value, 7);
}
std::unique_ptr<Property> FloatProperty::Clone() const {
    auto clone = Fresh<FloatProperty>(*this);
    clone->value = value;
    clone->minimum = minimum;
    clone->maximum = maximum;
    clone->limit = limit;
    PopulateClone(*clone);
    return clone;
}

void SelectionProperty::Init() {
    type = Type::Selection;
    // A selection starts out empty; Init applies no default.
    value.clear();
}
void SelectionProperty::SetValue(const QString& text) {
    value = text;
    OnUpdated();
}
std::unique_ptr<Property> SelectionProperty::Clone() const {
    auto clone = Fresh<SelectionProperty>(*this);
    clone->value = value;
    // PopulateClone covers only the fields of Property, so the selection type has to be copied
    // here.
    clone->selectionType = selectionType;
    PopulateClone(*clone);
    return clone;
}
