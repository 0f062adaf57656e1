#pragma once
#include "event_editor/overlays/ExpressionMenu.h"
#include "platform/Multicast.h"
#include "platform/QmlType.h"

#include <QQuickItem>
#include <QVariantList>

class EventNode;
class ExpressionRows;
class EventCatalogueContext;

/// One side of an expression as the author edits it: a row an operand, each with its operator and, in advanced
/// mode, its brackets. The rows themselves are the overlay's; this item draws them and opens the pickers that
/// change them.
class ExpressionEditorSubpanel : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int count READ Count NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY changed)
    Q_PROPERTY(bool advanced READ Advanced NOTIFY changed)
    Q_PROPERTY(bool canAddRow READ CanAddRow NOTIFY changed)

public:
    using QQuickItem::QQuickItem;

    /// `nonNumericFirst`: the first operand may be a variable that is no number (the left side of a condition).
    void Attach(ExpressionRows* rows, const EventCatalogueContext* context, ExpressionMenu::Scope scope,
                bool eventIsLocal, bool nonNumericFirst);

    int Count() const;
    /// What each row shows: operator, brackets, the operand's kind and texts, and which buttons it offers.
    QVariantList Rows() const;
    bool Advanced() const;
    bool CanAddRow() const;

    Q_INVOKABLE void ClickedNewRow();
    Q_INVOKABLE void ToggleAdvanced();

    void ChangeOperator(int row);
    void ChangeBracket(int row, bool open);
    /// Asks what the operand is to be; a variable is then chosen in the variable chooser.
    void ChangeOperand(int row);
    void ChooseVariable(int row);
    /// The help text of the row's variable.
    void ShowVariableHelp(int row);
    void SetLiteral(int row, const QString& text);
    void SetRandom(int row, const QString& minimum, const QString& maximum);
    void DeleteRow(int row);
    void MoveRowUp(int row);
    void MoveRowDown(int row);

Q_SIGNALS:
    void changed();

private:
    bool Valid(int row) const;
    QString HelpTag(const EventNode& operand) const;

    ExpressionRows* rows = nullptr;
    const EventCatalogueContext* context = nullptr;
    ExpressionMenu::Scope scope = ExpressionMenu::Scope::Local;
    bool eventIsLocal = false;
    bool nonNumericFirst = false;
    Subscription subscription;
};
