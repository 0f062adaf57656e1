/*
 * Maps an on/off value to and from the file texts of its toggle type. ImportValue and
 * GenerateExportValue are a pair: a change to a case in one needs the same change in the other.
 */
#include "document/properties/ToggleProperty.h"

void ToggleProperty::Init() {
    type = Type::Toggle;
    value = defaultValue;
}

void ToggleProperty::ImportValue(const QString& text) {
    switch (toggleType) {
    case ToggleType::Default:
        value = text == u"1";
        break;
    case ToggleType::Negative:
        // Off is written as "-1", but any text other than "0" reads as off.
        value = text == u"0";
        break;
    case ToggleType::Word:
        value = text == u"True";
        break;
    case ToggleType::OppositeWord:
        // The words and the digits are both read inverted: "False" gives true, which is written as
        // "False" again. Any other text leaves the value alone, so after Init the default stays.
        if (text == u"0" || text == u"False")
            value = true;
        else if (text == u"1" || text == u"True")
            value = false;
        break;
    }
}

// Expects the file text of the toggle type, so "1" turns a Default toggle on and "0" a Negative
// one.
void ToggleProperty::SetValue(const QString& text) {
    ImportValue(text);
    OnUpdated();
}

void ToggleProperty::SetValue(bool on) {
    value = on;
    OnUpdated();
}

QString ToggleProperty::GetValue() const {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString ToggleProperty::GenerateExportValue(bool) {
    switch (toggleType) {
    case ToggleType::Default:
        return value ? QStringLiteral("1") : QStringLiteral("0");
    case ToggleType::Negative:
        return value ? QStringLiteral("0") : QStringLiteral("-1");
    case ToggleType::Word:
        return value ? QStringLiteral("True") : QStringLiteral("False");
    case ToggleType::OppositeWord:
        return value ? QStringLiteral("False") : QStringLiteral("True");
    }
    // Reached only if toggleType holds none of the four values.
    return {};
}

std::unique_ptr<Property> ToggleProperty::Clone() const {
    auto clone = std::make_unique<ToggleProperty>(id);
    clone->value = value;
    clone->toggleType = toggleType;
    PopulateClone(*clone);
    return clone;
}

std::unique_ptr<Property> LanguageEntryProperty::Clone() const {
    auto clone = std::make_unique<LanguageEntryProperty>(id);
    clone->value = value;
    clone->toggleType = toggleType;
    clone->language = language;
    PopulateClone(*clone);
    return clone;
}
