#pragma once
#include "editor/pools/PooledRow.h"
#include "platform/Multicast.h"

/// One row of a picker: a value with its shown label and a selected state. A tap flips the state and then tells
/// the window that placed the row, which may redraw from inside the handler. Rows live in the editor's pools.
class UIScenarioEditor_SelectionItem : public PooledRow {
    Q_OBJECT

public:
    /// Makes the row and its look from the kit's list row.
    UIScenarioEditor_SelectionItem(QQmlComponent& look, QQuickItem* parent) : PooledRow(look, parent) {}

    void Init(int index, const QString& val, const QString& label, bool isSelected);
    void Refresh();
    void SetSelected(bool value);
    void Click() override;
    /// Drops every click handler and makes the row take taps again.
    void Reset() override;
    void Disable();

    int Index() const { return index; }
    QString Val() const { return val; }

    Multicast<int, QString> onClick;

private:
    int index = 0;
    QString val;
};
