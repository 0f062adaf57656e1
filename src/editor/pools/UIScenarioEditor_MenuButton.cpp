/*
 * Binds a pooled menu button to its group and redraws its title and mark.
 */
#include "editor/pools/UIScenarioEditor_MenuButton.h"

#include "document/properties/LabSubSection.h"
#include "platform/ui/AutoTranslateLabel.h"

void UIScenarioEditor_MenuButton::Init(const LabSubSection* section, bool selected) {
    subSection = section;
    isSelected = selected;
    Refresh();
    // Only Init shows the button; ToggleSelected redraws a hidden one without making it visible.
    setVisible(true);
}

void UIScenarioEditor_MenuButton::Refresh() {
    if (mainLbl)
        mainLbl->SetTag(subSection ? subSection->id : QString());
    ShowSelected(isSelected);
}

void UIScenarioEditor_MenuButton::ToggleSelected(bool isOn) {
    isSelected = isOn;
    Refresh();
}
