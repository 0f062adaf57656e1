#pragma once
#include "event_editor/overlays/ExpressionMenu.h"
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

/// The kind of block that Add puts into a condition list or the outcome chain. The opener says what its list
/// allows; `onChoose` runs with the choice once the picker has gone.
struct UIScenarioEditor_Comp_Event_SelectConditionType_WindowParams : WindowParams {
    enum class Type {
        AddAndCondition,
        AddOrCondition,
        AddOutcome,
        AddIfCondition,
        AddElseIfCondition,
        AddElseCondition,
        AddEffect
    };
    ExpressionMenu::Scope Scope = ExpressionMenu::Scope::Local;
    /// A condition list has a group for an alternative, or the chain has an if for an else-if or an else.
    bool elsesValid = false;
    /// The chain has an outcome for an effect.
    bool effectValid = false;
    /// Simple mode offers no if, else-if or else.
    bool simpleMode = false;
    std::function<void(Type)> onChoose;
};

/// What an empty condition (`forEffect` false: a comparison, event triggers or technology triggers) or an empty
/// effect (an assignment, or the outcome's popup and news while it has none) is to hold. `onChoose` runs with
/// the choice once the picker has gone, so that the next overlay opens on a quiet stack.
struct UIScenarioEditor_Comp_Event_ConditionType_WindowParams : WindowParams {
    bool forEffect = false;
    bool newsValid = true;
    std::function<void(EditorOverlayType)> onChoose;
};

/// The ids of one trigger list, switched on and off in place; the list is handed back when the picker closes.
struct UIScenarioEditor_Event_Condition_SelectEventTriggers_WindowParams : WindowParams {
    QStringList eventIdList;
    bool isTriggered = true;
    std::function<void(const QStringList&)> onDone;
};

struct UIScenarioEditor_Event_Condition_SelectTechTriggers_WindowParams : WindowParams {
    QStringList techIdList;
    bool isTriggered = true;
    std::function<void(const QStringList&)> onDone;
};
