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
