#pragma once
#include <QDateTime>
#include <cstdint>

#include "document/properties/Property.h"

/// A date and time held as its tick count: 100-nanosecond steps since 0001-01-01 00:00:00. Zero is the unset
/// date, written as "-1".
class DateProperty : public Property {
public:
    static constexpr std::int64_t maxTicks = 3155378975999999999LL;

    using Property::Property;
    void Init() override;
    void SetToDefault() override { value = defaultValue; }
    void ImportValue(const QString& text) override;
    void SetValue(const QString& text) override;
    void SetValue(std::int64_t ticks);
    void SetValue(const QDateTime& date);
    /// Same year and day in another month, at midnight; a day the month lacks changes nothing.
    void SetMonth(int month);
    bool IsSet() const { return value != 0; }
    QString GetValue() const override;
    QString GenerateExportValue(bool isSave) override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "DateProperty"; }

    static QDateTime ToDateTime(std::int64_t ticks);
    static std::int64_t ToTicks(const QDateTime& date);

    std::int64_t value = 0;
    std::int64_t defaultValue = 0;
};
