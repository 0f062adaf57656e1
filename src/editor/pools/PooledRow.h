#pragma once
#include "platform/ui/AutoTranslateLabel.h"

#include <QQuickItem>

class QQmlComponent;

/// The common body of the editor's pooled rows and menu buttons: a look made from a template, its text label and
/// its selected state, and a width that follows the list the row is placed in. A row is hidden from the moment it
/// is made until a window shows it.
class PooledRow : public QQuickItem {
    Q_OBJECT

public:
    /// Makes the row under `parent` and its look from `look`, a template with a `selected` property and a `label`
    /// (or an AutoTranslateLabel named "mainLbl").
    PooledRow(QQmlComponent& look, QQuickItem* parent);

    /// The row's button, as the template calls it.
    Q_INVOKABLE virtual void Click() = 0;
    /// Drops every tap handler; the pool calls it when it takes rows back.
    virtual void Reset() = 0;

    QQuickItem* MainButton() const { return mainBtn; }
    AutoTranslateLabel* MainLabel() const { return mainLbl; }
    bool IsSelected() const { return isSelected; }

protected:
    /// Stores the state and shows it: the look's selected group when on, its unselected group when off.
    void ShowSelected(bool selected);
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    QQuickItem* mainBtn = nullptr;
    AutoTranslateLabel* mainLbl = nullptr;
    bool isSelected = false;

private:
    void FollowParentWidth();

    QMetaObject::Connection widthFollow;
};
