#pragma once
#include "editor/pickers/PickerParams.h"
#include "editor/pickers/UIScenarioEditor_ListPicker_Window.h"

/// One country, technology or government action for a selection property, or the default language among the
/// scenario's translations. Choosing closes the picker.
class UIScenarioEditor_Comp_Selection_Window
    : public TypedWindow<UIScenarioEditor_Comp_Selection_WindowParams, UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override { Draw(); }
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
};

/// A month of a date, or a status or news colour.
class UIScenarioEditor_Comp_SmallSelection_Window
    : public TypedWindow<UIScenarioEditor_Comp_SmallSelection_WindowParams, UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override { Draw(); }
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
};

/// The colour of a technology's hex.
class UIScenarioEditor_Comp_HexType_Window
    : public TypedWindow<UIScenarioEditor_Comp_HexType_WindowParams, UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override { Draw(); }
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
};

/// Switches the scenario's language tags on and off among its translations; stays open.
class UIScenarioEditor_Comp_LanguageTagSelection_Window
    : public TypedWindow<UIScenarioEditor_Comp_LanguageTagSelection_WindowParams, UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override { Draw(); }
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
};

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
