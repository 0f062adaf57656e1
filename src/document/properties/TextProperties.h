#pragma once
#include "document/properties/ValueProperties.h"

class Tech;

/// The hex colour of a technology, held as a Game::HexType member name.
class HexTypeProperty : public TextProperty {
public:
    using TextProperty::TextProperty;
    void Init() override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "HexTypeProperty"; }
};

/// The icon of a technology; its widget previews the technology's icon layers.
class TechIconProperty : public TextProperty {
public:
    using TextProperty::TextProperty;
    void Init() override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "TechIconProperty"; }

    Tech* tech = nullptr;
};

/// The main language of the translations lab.
class MainLanguageProperty : public TextProperty {
public:
    using TextProperty::TextProperty;
    void Init() override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "MainLanguageProperty"; }
};

/// Places the default-language widget; an edit goes to the scenario settings' default language.
class DefaultLanguageProperty : public TextProperty {
public:
    using TextProperty::TextProperty;
    void Init() override;
    void SetValue(const QString& text) override;
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "DefaultLanguageProperty"; }
};

/// The title row of an active ability; never written.
class ActiveAbilityHeaderProperty : public LabelProperty {
public:
    using LabelProperty::LabelProperty;
    void Init() override { type = Type::ActiveAbilityHeader; }
    std::unique_ptr<Property> Clone() const override;
    const char* ClassName() const override { return "ActiveAbilityHeaderProperty"; }
};
