/*
 * Gives text-like properties their own type codes and clones of their own class. Each class needs
 * its own Clone, because an inherited one would create the base class; CopyInto or PopulateClone
 * then fills in the shared fields.
 */
#include "document/properties/TextProperties.h"
#include "document/CustomScenario.h"
#include "document/labs/ScenarioData.h"

void HexTypeProperty::Init() {
    value = defaultValue;
    type = Type::HexType;
}
std::unique_ptr<Property> HexTypeProperty::Clone() const {
    auto clone = std::make_unique<HexTypeProperty>(id);
    CopyInto(*clone);
    return clone;
}

void TechIconProperty::Init() {
    value = defaultValue;
    type = Type::TechIcon;
}
std::unique_ptr<Property> TechIconProperty::Clone() const {
    auto clone = std::make_unique<TechIconProperty>(id);
    // CopyInto sees only the TextProperty part, so `tech` is null in the clone until someone sets
    // it.
    CopyInto(*clone);
    return clone;
}

void MainLanguageProperty::Init() {
    value = defaultValue;
    type = Type::MainLanguage;
}
std::unique_ptr<Property> MainLanguageProperty::Clone() const {
    auto clone = std::make_unique<MainLanguageProperty>(id);
    CopyInto(*clone);
    return clone;
}

void DefaultLanguageProperty::Init() {
    value = defaultValue;
    type = Type::DefaultLanguage;
}
void DefaultLanguageProperty::SetValue(const QString& text) {
    // The text is stored in the settings' property and this one's own value stays as it was.
    // Without a scenario or its settings data nothing is stored, yet OnUpdated still runs.
    if (scenario && scenario->scenarioData)
        scenario->scenarioData->defaultLanguage->SetValue(text);
    OnUpdated();
}
std::unique_ptr<Property> DefaultLanguageProperty::Clone() const {
    auto clone = std::make_unique<DefaultLanguageProperty>(id);
    CopyInto(*clone);
    return clone;
}

std::unique_ptr<Property> ActiveAbilityHeaderProperty::Clone() const {
    auto clone = std::make_unique<ActiveAbilityHeaderProperty>(id);
    clone->value = value;
    PopulateClone(*clone);
    return clone;
}
