#pragma once
#include "event_editor/expressions/EventEditorWidgets.h"
#include "event_editor/expressions/ExpressionParams.h"
#include "event_editor/expressions/NonNumericExpressionEditorSubpanel.h"
#include "event_editor/syntax/ComparisonEditor.h"
#include "event_editor/windows/EventCatalogueContext.h"

/// The box in which the author edits one comparison of a condition or one assignment of an outcome. OK is
/// offered only once the tree is complete; the preview says in one line what the tree reads, and the hint what
/// is still missing.
class ComparisonOverlay : public HandleEditorOverlay {
    Q_OBJECT
    TEMPLATE_FIELD(UIScenarioEditor_Comp_Event_Comparison, comparatorDrp)
    TEMPLATE_FIELD(NonNumericExpressionEditorSubpanel, nonNumericExpression)
    Q_PROPERTY(bool nonNumeric READ NonNumeric NOTIFY treeChanged)
    Q_PROPERTY(QString preview READ Preview NOTIFY treeChanged)
    Q_PROPERTY(QString hint READ Hint NOTIFY treeChanged)
    Q_PROPERTY(QString caution READ Caution NOTIFY treeChanged)

public:
    EventNode SyntaxTree() const override { return editor->SyntaxTree(); }
    void SetSyntaxTree(const EventNode& tree) override;
    bool CanApply() const override { return Hint().isEmpty(); }
    /// The comparison picker's choice.
    void SelectedComparator(const QString& comparator);
    const ComparisonEditor& Editor() const { return *editor; }

    bool NonNumeric() const { return editor->GetMode() == ComparisonEditor::Mode::NonNumeric; }
    QString Preview() const;
    /// Why OK is not offered yet, or the empty text.
    virtual QString Hint() const { return Translated(editor->Incomplete()); }
    /// A word on what the game makes of a complete tree, or the empty text.
    QString Caution() const { return Translated(editor->Caution()); }

    Q_INVOKABLE void ClickApply() { ClickedApply(); }
    Q_INVOKABLE void ClickCancel() { ClickedClose(); }
    Q_INVOKABLE void ClickClose() { ClickedClose(); }

protected:
    ComparisonOverlay(ComparisonEditor::Purpose purpose, QQuickItem* parent);
    /// Gives the panels their rows before the tree is loaded. `valueScope` is where the value's variables come
    /// from.
    void Attach(const ExpressionOverlayParams& params, ExpressionMenu::Scope valueScope);
    virtual void AttachPanels(ExpressionMenu::Scope valueScope, bool eventIsLocal) = 0;
    /// The author's language for the editor's reasons, which it gives in English.
    static QString Translated(const QString& reason);

    EventCatalogueContext context;
    std::unique_ptr<ComparisonEditor> editor;

private:
    void Update();
    /// A stored yes-or-no value may read "1", "0" or "true": the switch shows it as True or False.
    void NormaliseFlag();

    bool assignment;
    Subscription subscription;
};
