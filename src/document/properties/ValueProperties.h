#pragma once
#include <QString>
#include <cstdint>
#include <functional>

#include "document/properties/Property.h"

/// A display-only text; never written.
class LabelProperty : public Property {
public:
    using Property::Property;
    void Init() override;
    void ImportValue(const QString& text) override { value = text; }
    void SetValue(const QString& text) override;
    QString GetValue() const override { return value; }
    QString GenerateExportValue(bool) override { return value; }
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "LabelProperty"; }

    QString value;
};

/// A single-line text, written as it stands but for line breaks, which the lab format cannot hold.
class TextProperty : public Property {
public:
    using Property::Property;
    void Init() override;
    void SetToDefault() override { value = defaultValue; }
    void ImportValue(const QString& text) override { value = text; }
    void SetValue(const QString& text) override;
    QString GetValue() const override { return value; }
    QString GenerateExportValue(bool isSave) override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "TextProperty"; }

    enum class Validation { None, EmailAddress };
    /// When set, the field takes only a text it accepts, and otherwise shows the property's help.
    std::function<bool(const QString& candidate)> accepts;
    QString value;
    QString defaultValue;
    int limit = 0;
    Validation validation = Validation::None;
    QString placeholderTextId;

protected:
    void CopyInto(TextProperty& clone) const;
};

/// A multi-line text, escaped in the file.
class LongTextProperty : public TextProperty {
public:
    using TextProperty::TextProperty;
    void Init() override;
    void ImportValue(const QString& text) override;
    QString GenerateExportValue(bool isSave) override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "LongTextProperty"; }
};

/// A 32-bit whole number. `isSwitchNegative` keeps the negative of the shown value in the file.
class IntegerProperty : public Property {
public:
    using Property::Property;
    void Init() override;
    void ImportValue(const QString& text) override;
    void SetValue(const QString& text) override;
    void SetValue(int newValue);
    /// Clamps the value into [minimum, maximum], then reports the change.
    void CheckBounds();
    int CheckBounds(int candidate) const;
    QString GetValue() const override;
    QString GenerateExportValue(bool isSave) override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "IntegerProperty"; }

    std::function<bool(IntegerProperty& prop, int val)> customValidate;
    std::function<int(IntegerProperty& prop, int val)> customValidateBounds;
    int value = 0;
    int defaultValue = 0;
    int minimum = 0;
    int maximum = 0;
    bool isSwitchNegative = false;
    bool doesCheckBounds = false;
};

/// A 64-bit whole number; a real number in the file is truncated toward zero.
class LongProperty : public Property {
public:
    using Property::Property;
    void Init() override;
    void ImportValue(const QString& text) override;
    void SetValue(const QString& text) override;
    void SetValue(std::int64_t newValue);
    QString GetValue() const override;
    QString GenerateExportValue(bool isSave) override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "LongProperty"; }

    std::int64_t value = 0;
    std::int64_t defaultValue = 0;
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    bool isSwitchNegative = false;
};

/// A double-precision number with 15 significant digits.
class DoubleProperty : public Property {
public:
    using Property::Property;
    void Init() override;
    void ImportValue(const QString& text) override;
    void SetValue(const QString& text) override;
    void SetValue(double newValue);
    QString GetValue() const override;
    QString GenerateExportValue(bool isSave) override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "DoubleProperty"; }

    double value = 0;
    double defaultValue = 0;
    double minimum = 0;
    double maximum = 0;
    bool isSwitchNegative = false;
};

/// A single-precision number, written with at most seven significant digits. Its bounds are advisory.
class FloatProperty : public Property {
public:
    using Property::Property;
    void Init() override;
    void ImportValue(const QString& text) override;
    void SetValue(const QString& text) override;
    void SetValue(float newValue);
    QString GetValue() const override;
    QString GenerateExportValue(bool isSave) override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "FloatProperty"; }

    float value = 0;
    float defaultValue = 0;
    float minimum = 0;
    float maximum = 0;
    int limit = 0;
    /// Written without an exponent (seven significant digits, then zeros), for readers that stop at the point.
    bool isPlainDigits = false;
};

/// A choice from a picker (a country, disease, technology, government action or language), held as its id.
class SelectionProperty : public Property {
public:
    enum class SelectionType : std::int32_t { Country = 0, Disease = 1, Tech = 2, GovAction = 3, Language = 4 };
    using CustomGetValueFunc = std::function<QString()>;

    using Property::Property;
    void Init() override;
    void SetToDefault() override { value = defaultValue; }
    void ImportValue(const QString& text) override { value = text; }
    void SetValue(const QString& text) override;
    QString GetValue() const override { return customGetValue ? customGetValue() : value; }
    QString GenerateExportValue(bool) override { return value; }
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "SelectionProperty"; }

    SelectionType selectionType = SelectionType::Country;
    QString value;
    QString defaultValue;
    bool canClear = true;
    CustomGetValueFunc customGetValue;
};
