#pragma once
#include "editor/pickers/PickerParams.h"
#include "editor/pickers/UIScenarioEditor_ListPicker_Window.h"

/// A list picker that only fills its rows and answers a tap in its own way. (A macro, not a template: each picker
/// is a type of its own to the templates, and moc reads no class templates.)
#define LIST_PICKER(Name)                                                                                              \
    class Name : public TypedWindow<Name##Params, UIScenarioEditor_ListPicker_Window> {                                \
        Q_OBJECT                                                                                                       \
                                                                                                                       \
    public:                                                                                                            \
        QString Heading() const override;                                                                              \
                                                                                                                       \
    protected:                                                                                                         \
        void FillFromParams() override { Draw(); }                                                                     \
        std::vector<Entry> Entries() const override;                                                                   \
        void Item_onClick(int index, const QString& val) override;                                                     \
    };

// One country, technology or government action for a selection property, or the default language among the
// scenario's translations. Choosing closes the picker.
LIST_PICKER(UIScenarioEditor_Comp_Selection_Window)

// A month of a date, or a status or news colour.
LIST_PICKER(UIScenarioEditor_Comp_SmallSelection_Window)

// The colour of a technology's hex.
LIST_PICKER(UIScenarioEditor_Comp_HexType_Window)

// One active ability of the scenario's disease family, or none. Choosing closes the picker.
LIST_PICKER(UIScenarioEditor_Comp_ActiveAbilityList_Window)

// Switches the scenario's language tags on and off among its translations; stays open.
LIST_PICKER(UIScenarioEditor_Comp_LanguageTagSelection_Window)

// The difficulties a scenario is locked to, switched on and off in the order tapped; stays open.
LIST_PICKER(UIScenarioEditor_Comp_DifficultyList_Window)

// Any set of disease types, by member name, switched on and off in the order tapped; stays open. No screen opens
// it: the disease-list widget uses the disease chooser.
LIST_PICKER(UIScenarioEditor_Comp_DiseaseList_Window)

// The technologies of a requirement list, by title, switched on and off; stays open.
LIST_PICKER(UIScenarioEditor_Comp_TechList_Window)

#undef LIST_PICKER

/// The scenario's main language, set once after a confirmation: the language then becomes the main and default
/// language of the translations.
class UIScenarioEditor_MainLanguageSelection_Window
    : public TypedWindow<UIScenarioEditor_MainLanguageSelection_WindowParams, UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT
    Q_PROPERTY(bool canSet READ CanSet NOTIFY drawn)

public:
    QString Heading() const override;
    Q_INVOKABLE void ClickSetLanguage();
    bool CanSet() const { return !chosen.isEmpty(); }

protected:
    void FillFromParams() override { Draw(); }
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;

private:
    QString chosen;
};
