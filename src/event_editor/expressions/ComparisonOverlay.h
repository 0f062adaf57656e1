#pragma once
#include "event_editor/expressions/CatalogueContext.h"
#include "event_editor/expressions/EventEditorWidgets.h"
#include "event_editor/expressions/ExpressionParams.h"
#include "event_editor/expressions/NonNumericExpressionEditorSubpanel.h"
#include "event_editor/syntax/ComparisonEditor.h"
#include "shell/windows/QuillmereWindow.h"

/// The box in which the author edits one comparison of a condition or one assignment of an outcome. It edits a
/// copy of the tree it was opened with and hands it back only on Apply, which it offers only once the tree is
/// complete; the preview says in one line what the tree reads.
class ComparisonOverlay : public QuillmereWindow {
    Q_OBJECT
    TEMPLATE_FIELD(UIScenarioEditor_Comp_Event_Comparison, comparatorDrp)
    TEMPLATE_FIELD(NonNumericExpressionEditorSubpanel, nonNumericExpression)
    Q_PROPERTY(QString title READ Title NOTIFY edited)
    Q_PROPERTY(bool nonNumeric READ NonNumeric NOTIFY edited)
    Q_PROPERTY(QString preview READ Preview NOTIFY edited)
    Q_PROPERTY(bool complete READ Complete NOTIFY edited)
    Q_PROPERTY(QString hint READ Hint NOTIFY edited)

public:
    /// The tree as the author has it now.
    EventNode SyntaxTree() const { return editor->SyntaxTree(); }
    void SetSyntaxTree(const EventNode& tree);
    /// The comparison picker's choice.
    void SelectedComparator(const QString& comparator);
    const ComparisonEditor& Editor() const { return *editor; }

    QString Title() const { return title; }
    bool NonNumeric() const { return editor->GetMode() == ComparisonEditor::Mode::NonNumeric; }
    QString Preview() const;
    bool Complete() const { return Hint().isEmpty(); }
    /// Why Apply is not offered yet, or the empty text.
    virtual QString Hint() const { return editor->Incomplete(); }

    Q_INVOKABLE void ClickApply();
    Q_INVOKABLE void ClickCancel() { CloseSelf(); }
    Q_INVOKABLE void ClickClose() { CloseSelf(); }
    void NavigateBack() override { ClickCancel(); }

Q_SIGNALS:
    void edited();

protected:
    ComparisonOverlay(ComparisonEditor::Purpose purpose, QQuickItem* parent);
    /// Takes the record, gives the panels their rows and loads the tree. `valueScope` is where the value's
    /// variables come from.
    void Start(const ExpressionOverlayParams& params, ExpressionMenu::Scope valueScope, const QString& titleTag);
    virtual void AttachPanels(ExpressionMenu::Scope valueScope, bool localEvent) = 0;

    CatalogueContext context;
    std::unique_ptr<ComparisonEditor> editor;

private:
    void Update();
    /// A stored yes-or-no value may read "1", "0" or "true": the switch shows it as True or False.
    void NormaliseFlag();

    bool assignment;
    std::function<void(const EventNode&)> onApply;
    QString title;
    bool applied = false;
    Subscription subscription;
};
