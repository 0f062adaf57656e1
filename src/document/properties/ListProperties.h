#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "document/properties/DiseaseType.h"
#include "document/properties/Game.h"
#include "document/properties/Property.h"

class Tech;
class ActiveAbilityData;

/// The disease types a scenario is played with, written as upper-case member names joined by ",".
class DiseaseListProperty : public Property {
public:
    using Property::Property;
    void Init() override;
    void SetToDefault() override { values = defaultValues; }
    /// Empty pieces are skipped; a piece that names no type is a ParseError, the earlier ones kept.
    void ImportValue(const QString& text) override;
    void SetValue(const QString& text) override;
    void SetValue(std::vector<DiseaseType> list);
    QString GetValue() const override;
    QString GenerateExportValue(bool isSave) override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "DiseaseListProperty"; }
    bool Contains(DiseaseType type) const;

    std::vector<DiseaseType> values;
    std::vector<DiseaseType> defaultValues;
};

/// The difficulties a scenario is locked to: casual, normal, brutal, mega-brutal.
class DifficultyListProperty : public Property {
public:
    using Property::Property;
    void Init() override { type = Type::DifficultyList; }
    void SetToDefault() override { values.clear(); }
    void ImportValue(const QString& text) override;
    void SetValue(const QString& text) override;
    void SetValue(std::vector<Game::Difficulty> list);
    QString GetValue() const override;
    QString GenerateExportValue(bool isSave) override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "DifficultyListProperty"; }

    std::vector<Game::Difficulty> values;
};

/// A list of record ids joined by ","; "0" and empty pieces are no ids.
class IdListProperty : public Property {
public:
    using Property::Property;
    void ImportValue(const QString& text) override;
    void SetValue(const QString& text) override;
    void SetValue(QStringList list);
    QString GetValue() const override { return values.join(u','); }
    QString GenerateExportValue(bool isSave) override;

    QStringList values;
    QStringList defaultValues;
};

class TechListProperty : public IdListProperty {
public:
    using IdListProperty::IdListProperty;
    using IdListProperty::SetValue;
    void Init() override;
    void SetValue(const std::vector<Tech*>& techs);
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "TechListProperty"; }
};

class ActiveAbilityListProperty : public IdListProperty {
public:
    using IdListProperty::IdListProperty;
    using IdListProperty::SetValue;
    void Init() override;
    void SetValue(const std::vector<ActiveAbilityData*>& abilities);
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "ActiveAbilityListProperty"; }
};

/// The scenario's language tags; empty pieces are kept as they are.
class LanguageTagListProperty : public Property {
public:
    using Property::Property;
    void Init() override { type = Type::LanguageTagList; }
    void ImportValue(const QString& text) override;
    void SetValue(const QString& text) override;
    void SetValue(QStringList list);
    QString GetValue() const override { return values.join(u','); }
    QString GenerateExportValue(bool isSave) override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "LanguageTagListProperty"; }

    QStringList values;
};
