#pragma once
#include "editor/pickers/UIScenarioEditor_ListPicker_Window.h"
#include "event_editor/overlays/EventPickerParams.h"

/// The complexity levels of the variable browser behind it, switched on and off; it stays open until closed.
class UIScenarioEditor_Comp_Event_FilterComplexity_Window
    : public TypedWindow<UIScenarioEditor_Comp_Event_FilterComplexity_WindowParams,
                         UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override { Draw(); }
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
};

/// The kinds of block that Add can put into the list shown. Choosing closes the picker.
class UIScenarioEditor_Comp_Event_SelectConditionType_Window
    : public TypedWindow<UIScenarioEditor_Comp_Event_SelectConditionType_WindowParams,
                         UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT

public:
    using Type = UIScenarioEditor_Comp_Event_SelectConditionType_WindowParams::Type;
    QString Heading() const override;
    static QString TypeTag(Type type);
    static QString TypeName(Type type);

protected:
    void FillFromParams() override { Draw(); }
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
};

/// What an empty condition or effect is to hold. Choosing closes the picker, then opens the matching editor.
class UIScenarioEditor_Comp_Event_ConditionType_Window
    : public TypedWindow<UIScenarioEditor_Comp_Event_ConditionType_WindowParams, UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override { Draw(); }
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
};

/// The scenario's custom events, switched on and off for one trigger list; stays open until closed.
class UIScenarioEditor_Event_Condition_SelectEventTriggers_Window
    : public TypedWindow<UIScenarioEditor_Event_Condition_SelectEventTriggers_WindowParams,
                         UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override;
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
    void FinaliseDestroy() override;

private:
    QStringList missing;
};

/// The scenario's technologies, switched on and off for one trigger list; stays open until closed.
class UIScenarioEditor_Event_Condition_SelectTechTriggers_Window
    : public TypedWindow<UIScenarioEditor_Event_Condition_SelectTechTriggers_WindowParams,
                         UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override;
    std::vector<Entry> Entries() const override;
    void Item_onClick(int index, const QString& val) override;
    void FinaliseDestroy() override;

private:
    QStringList missing;
};
