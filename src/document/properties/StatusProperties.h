/*
 * Keeps enumeration values as typed properties that the file holds as numbers and the editor shows
 * by name. EnumProperty does the converting: ImportValue and GenerateExportValue deal in numbers
 * for the file, SetValue and GetValue in member names for the editor. The small classes fix the
 * enumeration, the type code and the class name, and make their clones through CloneAs.
 */
#pragma once
#include "document/properties/Game.h"
#include "document/properties/LabText.h"
#include "document/properties/Property.h"

/// An enumeration value written as its number and edited by member name: the statuses of government actions and
/// news, and the unlocks of an active ability. The number is taken as it is, named or not.
template <typename E, Property::Type Code>
class EnumProperty : public Property {
public:
    using Property::Property;
    void Init() override {
        type = Code;
        value = defaultValue;
    }
    // Text that is not a whole number throws before the assignment, so the old value stays.
    void ImportValue(const QString& text) override {
        auto number = numbers::ParseInt(text);
        if (!number)
            throw labtext::ParseError(QStringLiteral("not a whole number for %1: %2").arg(id, text));
        // There is no check against the members: a 7 from the file is held as 7 and written as 7
        // again even if no member has that number, so it survives a load and save.
        value = static_cast<E>(*number);
    }
    void SetValue(const QString& text) override {
        value = labtext::ParseEnum<E>(text);
        OnUpdated();
    }
    // For callers that already hold the enumeration value; it skips the name lookup but still
    // counts as an edit.
    void SetValue(E newValue) {
        value = newValue;
        OnUpdated();
    }
    QString GetValue() const override { return EnumUtil::GetName(value); }
    QString GenerateExportValue(bool) override { return numbers::FormatInt(static_cast<long long>(value)); }

    E value{};
    E defaultValue{};

protected:
    // Self has to be the concrete class, so that the clone keeps its ClassName and its own Clone.
    // The default is not copied: running Init on a clone would set it to E{}.
    template <typename Self>
    std::unique_ptr<Property> CloneAs() const {
        auto clone = std::make_unique<Self>(id);
        clone->value = value;
        PopulateClone(*clone);
        return clone;
    }
};

class BorderStatusProperty : public EnumProperty<Game::BorderStatus, Property::Type::BorderStatus> {
public:
    using EnumProperty::EnumProperty;
    std::unique_ptr<Property> Clone() const override { return CloneAs<BorderStatusProperty>(); }
    const char* ClassName() const override { return "BorderStatusProperty"; }
};

class AllowedStatusProperty : public EnumProperty<Game::AllowedStatus, Property::Type::AllowedStatus> {
public:
    using EnumProperty::EnumProperty;
    std::unique_ptr<Property> Clone() const override { return CloneAs<AllowedStatusProperty>(); }
    const char* ClassName() const override { return "AllowedStatusProperty"; }
};

class IgnoredStatusProperty : public EnumProperty<Game::IgnoredStatus, Property::Type::IgnoredStatus> {
public:
    using EnumProperty::EnumProperty;
    std::unique_ptr<Property> Clone() const override { return CloneAs<IgnoredStatusProperty>(); }
    const char* ClassName() const override { return "IgnoredStatusProperty"; }
};

class NewsPriorityProperty : public EnumProperty<Game::NewsPriority, Property::Type::NewsPriority> {
public:
    using EnumProperty::EnumProperty;
    std::unique_ptr<Property> Clone() const override { return CloneAs<NewsPriorityProperty>(); }
    const char* ClassName() const override { return "NewsPriorityProperty"; }
};

/// No lab creates one; it carries the border-status code for want of a widget of its own.
class GrevikAAUnlocksProperty : public EnumProperty<Game::GrevikAAUnlocks, Property::Type::BorderStatus> {
public:
    using EnumProperty::EnumProperty;
    // The clone keeps this class although its type code is that of a border status, so the code
    // alone cannot tell the two apart.
    std::unique_ptr<Property> Clone() const override { return CloneAs<GrevikAAUnlocksProperty>(); }
    const char* ClassName() const override { return "GrevikAAUnlocksProperty"; }
};
