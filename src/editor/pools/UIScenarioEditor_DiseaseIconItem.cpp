/*
 * Shows a disease type as a tile with its name, description and icon, all looked up again at each
 * Refresh.
 */
#include "editor/pools/UIScenarioEditor_DiseaseIconItem.h"

#include "document/properties/Game.h"
#include "editor/pools/UIScenarioEditor_CacheManager.h"
#include "platform/ui/AutoTranslateLabel.h"

// MakeLook calls this once mainBtn is set, so it needs no null check here. The width is read once
// from the template.
void UIScenarioEditor_DiseaseIconItem::LookMade() {
    descriptionLbl = mainBtn->property("description").value<AutoTranslateLabel*>();
    setWidth(mainBtn->implicitWidth());
}

void UIScenarioEditor_DiseaseIconItem::Init(DiseaseType type, bool selected) {
    diseaseType = type;
    isSelected = selected;
    Refresh();
}

void UIScenarioEditor_DiseaseIconItem::Refresh() {
    if (mainLbl)
        mainLbl->SetInitialText(Game::GetDiseaseName(diseaseType));
    // The description's fitting follows the language it is shown in.
    if (descriptionLbl)
        descriptionLbl->SetInitialText(Game::GetDiseaseDescription(diseaseType));
    auto* pools = UIScenarioEditor_CacheManager::instance;
    // With no manager or no matching icon the source becomes empty, which also clears the image of
    // the type shown before.
    icon = pools ? pools->GetDiseaseIcon(diseaseType) : std::nullopt;
    if (mainBtn)
        mainBtn->setProperty("iconSource", icon ? icon->Source() : QString());
    ShowSelected(isSelected);
    setVisible(true);
}

void UIScenarioEditor_DiseaseIconItem::ToggleSelected(bool isOn) {
    isSelected = isOn;
    Refresh();
}
