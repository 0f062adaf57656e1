#pragma once
#include "editor/pickers/PickerParams.h"
#include "editor/pickers/UIScenarioEditor_ListPicker_Window.h"

/// The difficulties a scenario is locked to, switched on and off in the order tapped; stays open.
class UIScenarioEditor_Comp_DifficultyList_Window
    : public TypedWindow<UIScenarioEditor_Comp_DifficultyList_WindowParams, UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override { Draw(); }
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
};

/// Any set of disease types, by member name, switched on and off in the order tapped; stays open. No screen opens
/// it: the disease-list widget uses the disease chooser.
class UIScenarioEditor_Comp_DiseaseList_Window
    : public TypedWindow<UIScenarioEditor_Comp_DiseaseList_WindowParams, UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override { Draw(); }
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
};

/// The technologies of a requirement list, by title, switched on and off; stays open.
class UIScenarioEditor_Comp_TechList_Window
    : public TypedWindow<UIScenarioEditor_Comp_TechList_WindowParams, UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override { Draw(); }
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
};

/// One active ability of the scenario's disease family, or none. Choosing closes the picker.
class UIScenarioEditor_Comp_ActiveAbilityList_Window
    : public TypedWindow<UIScenarioEditor_Comp_ActiveAbilityList_WindowParams, UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override { Draw(); }
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
};
