#pragma once
#include "platform/ui/AutoTranslateLabel.h"

#include <QPointer>
#include <QQuickItem>

class QQmlComponent;

/// The common body of the editor's pooled rows and menu buttons: a look made from a template, its text label and
/// its selected state, and a width that follows the list the row is placed in. A row is hidden from the moment it
/// is made until a window shows it. The pools make their rows at boot but each row's look only when a window first
/// takes the row: the looks are most of a row's cost, and most rows are never shown in a run.
class PooledRow : public QQuickItem {
    Q_OBJECT

public:
    /// Makes the row under `parent`; its look comes from `look`, a template with a `selected` property and a
    /// `label` (or an AutoTranslateLabel named "mainLbl"), which must outlive the row.
    PooledRow(QQmlComponent& look, QQuickItem* parent);
    ~PooledRow() override;

    /// Makes the row's look when it has none yet; the pool calls it when it lends the row. False when the template
    /// makes nothing.
    bool MakeLook();
    bool HasLook() const { return mainBtn != nullptr; }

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
    /// Runs once the look is made, for rows that read more of it.
    virtual void LookMade() {}
    /// Whether the row takes the width of the item it is placed in, as list rows do; tiles keep their own.
    virtual bool FollowsHolderWidth() const { return true; }

    QQuickItem* mainBtn = nullptr;
    AutoTranslateLabel* mainLbl = nullptr;
    bool isSelected = false;

private:
    void FollowParentWidth();

    QPointer<QQmlComponent> look;
    QMetaObject::Connection widthFollow;
    QMetaObject::Connection heightFollow;
};
