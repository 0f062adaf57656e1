#pragma once
#include "platform/QmlType.h"

#include <QQuickItem>

class ExpressionEditorSubpanel;

/// One row of an expression side in a template: the target of the row's buttons, which it hands to the panel
/// around it with its position.
class ExpressionEditorRow : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(int rowIndex MEMBER rowIndex NOTIFY rowIndexChanged)

public:
    using QQuickItem::QQuickItem;

    Q_INVOKABLE void ClickChangeOperator();
    Q_INVOKABLE void ClickChangeOpenBracket();
    Q_INVOKABLE void ClickChangeClosedBracket();
    Q_INVOKABLE void ClickChangeVariable();
    Q_INVOKABLE void ClickChooseVariable();
    Q_INVOKABLE void ClickTooltip();
    Q_INVOKABLE void ClickedDeleteRow();
    Q_INVOKABLE void ClickedMoveRowUp();
    Q_INVOKABLE void ClickedMoveRowDown();
    Q_INVOKABLE void EditLiteral(const QString& text);
    Q_INVOKABLE void EditRandom(const QString& minimum, const QString& maximum);

Q_SIGNALS:
    void rowIndexChanged();

private:
    ExpressionEditorSubpanel* Panel() const;
    void TakeFocus();

    int rowIndex = 0;
};
