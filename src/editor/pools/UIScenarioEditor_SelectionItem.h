#pragma once
#include "platform/Multicast.h"
#include "platform/ui/AutoTranslateLabel.h"

#include <QPointer>
#include <QQuickItem>

class QQmlComponent;

/// One row of a picker: a value with its shown label and a selected state. A tap flips the state and then tells
/// the window that placed the row, which may redraw from inside the handler. Rows live in the editor's pools.
class UIScenarioEditor_SelectionItem : public QQuickItem {
    Q_OBJECT

public:
    /// Makes the row and its look from the kit's list row.
    explicit UIScenarioEditor_SelectionItem(QQmlComponent& look, QQuickItem* parent = nullptr);

    void Init(int index, const QString& val, const QString& label, bool isSelected);
    void Refresh();
    void SetSelected(bool value);
    Q_INVOKABLE void Click();
    /// Drops every click handler and makes the row take taps again.
    void Reset();
    void Disable();

    int Index() const { return index; }
    QString Val() const { return val; }
    bool IsSelected() const { return isSelected; }
    QQuickItem* MainButton() const { return mainBtn; }
    AutoTranslateLabel* MainLabel() const { return mainLbl; }

    Multicast<int, QString> onClick;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void FollowParentWidth();

    QQuickItem* mainBtn = nullptr;
    AutoTranslateLabel* mainLbl = nullptr;
    int index = 0;
    QString val;
    bool isSelected = false;
    QMetaObject::Connection widthFollow;
};
