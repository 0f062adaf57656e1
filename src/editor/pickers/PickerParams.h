#pragma once
#include "document/properties/Game.h"
#include "shell/windows/WindowParams.h"

#include <QString>
#include <functional>

class Property;
class HexTypeProperty;
class LanguageTagListProperty;
class DifficultyListProperty;
class DiseaseListProperty;
class TechListProperty;
class ActiveAbilityListProperty;
class IconProperty;
class Tech;

// The records the property widgets open their pickers with. A picker is an overlay above the page that lent the
// property, and nothing swaps the scenario beneath an open overlay, so the property outlives the picker.

struct UIScenarioEditor_Comp_Selection_WindowParams : WindowParams {
    Property* property = nullptr; // a SelectionProperty or the DefaultLanguageProperty
};

struct UIScenarioEditor_ChooseDisease_WindowParams : WindowParams {
    Property* diseaseProperty = nullptr; // a DiseaseListProperty, or a SelectionProperty of one disease type
};

struct UIScenarioEditor_Comp_SmallSelection_WindowParams : WindowParams {
    Property* property = nullptr; // a DateProperty's month, or one of the four status properties
};

struct UIScenarioEditor_Comp_HexType_WindowParams : WindowParams {
    HexTypeProperty* property = nullptr;
};

struct UIScenarioEditor_Comp_LanguageTagSelection_WindowParams : WindowParams {
    LanguageTagListProperty* tags = nullptr;
};

struct UIScenarioEditor_MainLanguageSelection_WindowParams : WindowParams {
    std::function<void(const QString& language)> onSelect;
};

// The list pickers write the property's list through its setter, so that a change marks the scenario.
struct UIScenarioEditor_Comp_DifficultyList_WindowParams : WindowParams {
    DifficultyListProperty* property = nullptr;
};

struct UIScenarioEditor_Comp_DiseaseList_WindowParams : WindowParams {
    DiseaseListProperty* property = nullptr;
};

struct UIScenarioEditor_Comp_TechList_WindowParams : WindowParams {
    TechListProperty* property = nullptr;
};

struct UIScenarioEditor_Comp_ActiveAbilityList_WindowParams : WindowParams {
    ActiveAbilityListProperty* property = nullptr;
};

/// The image of an icon property, or the four image layers of a technology's hex (with `iconType` Tech).
struct UIScenarioEditor_ChooseIcon_WindowParams : WindowParams {
    Game::IconType iconType = Game::IconType::Scenario;
    IconProperty* iconProperty = nullptr;
    Tech* tech = nullptr;
};
