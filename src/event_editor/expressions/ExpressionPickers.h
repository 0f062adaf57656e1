#pragma once
#include "editor/pickers/UIScenarioEditor_ListPicker_Window.h"

/// What the expression editor's small pickers are opened with: the rows, and what a choice does. The choice runs
/// once the picker has closed, so that it may open the next box.
struct ExpressionChoice_WindowParams : WindowParams {
    QString headingTag;
    std::vector<UIScenarioEditor_ListPicker_Window::Entry> entries;
    std::function<void(const QString& value)> onChoose;
};

/// The editor's list picker for one choice of the expression editor; the kinds below differ only in their name,
/// which is their template's, and in what their openers list.
class ExpressionChoiceWindow : public TypedWindow<ExpressionChoice_WindowParams, UIScenarioEditor_ListPicker_Window> {
    Q_OBJECT

public:
    QString Heading() const override;

protected:
    void FillFromParams() override { Draw(); }
    std::vector<Entry> Entries() const override { return Params().entries; }
    void Item_onClick(int index, const QString& val) override;
};

/// What an operand is: a number typed in, a random range or a variable.
class UIScenarioEditor_Comp_Event_Expression_Numeric_Window : public ExpressionChoiceWindow {
    Q_OBJECT
};

/// The arithmetic operator in front of an operand.
class UIScenarioEditor_Comp_Event_Expression_OperatorSelection_Window : public ExpressionChoiceWindow {
    Q_OBJECT
};

/// How many brackets open before, or close after, an operand.
class UIScenarioEditor_Comp_Event_Expression_BracketSelection_Window : public ExpressionChoiceWindow {
    Q_OBJECT
};

/// How a condition compares its sides, or how an assignment changes its variable.
class UIScenarioEditor_Comp_Event_ComparisonSelection_Window : public ExpressionChoiceWindow {
    Q_OBJECT
};

/// The value of a variable that is no number: one of its options, or a country.
class UIScenarioEditor_Comp_Event_Expression_Selection_Window : public ExpressionChoiceWindow {
    Q_OBJECT
};

namespace expressionpickers {
/// Opens the picker of class T over the top window.
template <typename T>
void Open(QString headingTag, std::vector<UIScenarioEditor_ListPicker_Window::Entry> entries,
          std::function<void(const QString&)> onChoose);
} // namespace expressionpickers
