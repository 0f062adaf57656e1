#pragma once
#include "shell/windows/WindowParams.h"

#include <QPointer>
#include <QStringList>

class UIScenarioEditor_Comp_Event_Select_Variable_Window;

/// The complexity levels the variable browser shows, switched on and off; `options` are those on now.
struct UIScenarioEditor_Comp_Event_FilterComplexity_WindowParams : WindowParams {
    QPointer<UIScenarioEditor_Comp_Event_Select_Variable_Window> selectVariableWindow;
    QStringList allOptions;
    QStringList options;
};
