/*
 * Converts between tick counts, QDateTime and the text of the file, with zero ticks as the unset
 * date in every direction. Setters store the count and then call OnUpdated, while ImportValue
 * stores it silently.
 */
#include "document/properties/DateProperty.h"
#include "document/properties/LabText.h"
#include "platform/Numbers.h"

namespace {
constexpr std::int64_t ticksPerMs = 10000;
constexpr std::int64_t unixEpochTicks = 621355968000000000LL;
} // namespace

QDateTime DateProperty::ToDateTime(std::int64_t ticks) {
    // The division drops anything finer than a millisecond, so a count taken through QDateTime and
    // back may lose its last four digits.
    return QDateTime::fromMSecsSinceEpoch((ticks - unixEpochTicks) / ticksPerMs, Qt::UTC);
}

std::int64_t DateProperty::ToTicks(const QDateTime& date) {
    // The wall-clock reading counts, whatever zone the date came from.
    const QDateTime utc(date.date(), date.time(), Qt::UTC);
    return utc.toMSecsSinceEpoch() * ticksPerMs + unixEpochTicks;
}

void DateProperty::Init() {
    type = Type::DateTime;
    value = defaultValue;
}

void DateProperty::ImportValue(const QString& text) {
    // Cleared first, so "-1", unreadable text and a date out of range all leave the property
    // unset.
    value = 0;
    if (text == u"-1")
        return;
    const auto ticks = numbers::ParseLong(text);
    if (!ticks)
        return;
    if (*ticks < 0 || *ticks > maxTicks)
        throw labtext::ParseError(QStringLiteral("date out of range for %1: %2").arg(id, text));
    value = *ticks;
}

void DateProperty::SetValue(const QString& text) {
    // A ParseError passes through here, and OnUpdated is then not called.
    ImportValue(text);
    OnUpdated();
}

void DateProperty::SetValue(std::int64_t ticks) {
    value = ticks;
    OnUpdated();
}

void DateProperty::SetValue(const QDateTime& date) {
    SetValue(ToTicks(date));
}

void DateProperty::SetMonth(int month) {
    const QDate day = ToDateTime(value).date();
    // 31 January moved to month 2 is invalid and leaves the value alone.
    const QDate moved(day.year(), month, day.day());
    if (!moved.isValid())
        return;
    SetValue(ToTicks(QDateTime(moved, QTime(0, 0), Qt::UTC)));
}

QString DateProperty::GetValue() const {
    return ToDateTime(value).toString(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
}

QString DateProperty::GenerateExportValue(bool) {
    return value == 0 ? QStringLiteral("-1") : numbers::FormatInt(value);
}

std::unique_ptr<Property> DateProperty::Clone() const {
    auto clone = std::make_unique<DateProperty>(id);
    clone->value = value;
    PopulateClone(*clone);
    return clone;
}
