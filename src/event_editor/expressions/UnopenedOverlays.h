#pragma once
#include "event_editor/expressions/UIScenarioEditor_Event_Condition_Expression_Window.h"
#include "event_editor/expressions/UIScenarioEditor_Event_Outcome_Expression_Window.h"
#include "event_editor/overlays/UIScenarioEditor_Comp_Event_Select_Variable_Window.h"
#include "events/Effects.h"

struct EventOutcome;

// Overlays that no screen opens. They keep the live overlays' behaviour under the names that the converters are
// known by, and have no template of their own.

/// The comparison overlay under its older name; its converters are those of the condition handles.
class ExpressionEditorOverlay : public UIScenarioEditor_Event_Condition_Expression_Window {
    Q_OBJECT

public:
    using UIScenarioEditor_Event_Condition_Expression_Window::UIScenarioEditor_Event_Condition_Expression_Window;

    static ParameterCondition XMLFromTree(const EventNode& tree, const SyntaxContext& context);
    static std::optional<EventNode> TreeFromXML(const ParameterCondition& condition, const SyntaxContext& context);
    /// "=" over two empty sides.
    static EventNode BlankTree();
    static EventNode RandomTree();
};

/// The variable browser under its older name.
class zzz_VariableSelectOverlay : public UIScenarioEditor_Comp_Event_Select_Variable_Window {
    Q_OBJECT

public:
    using UIScenarioEditor_Comp_Event_Select_Variable_Window::UIScenarioEditor_Comp_Event_Select_Variable_Window;
};

/// The assignment overlay under its older name, with the converters of the effect handles.
class OutcomeExpressionEditorOverlay : public UIScenarioEditor_Event_Outcome_Expression_Window {
    Q_OBJECT

public:
    using UIScenarioEditor_Event_Outcome_Expression_Window::UIScenarioEditor_Event_Outcome_Expression_Window;

    static ParameterEffect XMLFromTree(const EventNode& tree, const SyntaxContext& context);
    static EventNode TreeFromXML(const ParameterEffect& effect, const SyntaxContext& context);
    /// "=" with neither a target nor a value.
    static EventNode BlankTree();
};

/// Edits the popup and news of one outcome given by `SetData`, as a "news" tree.
class OutcomeNewsOverlay : public HandleEditorOverlay {
    Q_OBJECT

public:
    using HandleEditorOverlay::HandleEditorOverlay;

    /// The outcome whose popup and news the tree stands for; it must outlive the overlay.
    void SetData(EventOutcome* outcome) { outcomeRoot = outcome; }
    EventNode SyntaxTree() const override;
    void SetSyntaxTree(const EventNode& tree) override;

    static EventNode TreeFromXML(const EventOutcome& outcome);
    static void XMLFromTree(const EventNode& news, EventOutcome& outcome);

private:
    EventOutcome* outcomeRoot = nullptr;
};

class UIScenarioEditor_Event_NewsOverlay_Window : public OutcomeNewsOverlay {
    Q_OBJECT

public:
    using OutcomeNewsOverlay::OutcomeNewsOverlay;
};

class UIScenarioEditor_Event_VariableOverlay_Window : public OutcomeNewsOverlay {
    Q_OBJECT

public:
    using OutcomeNewsOverlay::OutcomeNewsOverlay;
};
