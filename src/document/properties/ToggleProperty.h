#pragma once
#include <cstdint>

#include "document/properties/Property.h"

/// An on/off value. Its toggle type decides the file texts, which differ from file to file.
class ToggleProperty : public Property {
public:
    enum class ToggleType : std::int32_t { Default = 0, Negative = 1, Word = 2, OppositeWord = 3 };
    enum class DisplayType : std::int32_t { OnOff = 0, YesNo = 1 };

    using Property::Property;
    void Init() override;
    void ImportValue(const QString& text) override;
    void SetValue(const QString& text) override;
    void SetValue(bool on);
    bool GetActualValue() const { return value; }
    QString GetValue() const override;
    QString GenerateExportValue(bool isSave) override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "ToggleProperty"; }

    ToggleType toggleType = ToggleType::Default;
    DisplayType displayType = DisplayType::OnOff;
    bool value = false;
    bool defaultValue = false;
};

/// One translation language of the translations lab; the toggle starts off whatever its default says.
class LanguageEntryProperty : public ToggleProperty {
public:
    using ToggleProperty::ToggleProperty;
    void Init() override { type = Type::LanguageEntry; }
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "LanguageEntryProperty"; }

    QString language;
};
