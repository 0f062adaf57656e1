#pragma once
#include "editor/pools/PooledRow.h"
#include "platform/Multicast.h"

class EventVariable;

/// A category header of the event variable browser. It shows "--- " before its label while open and no selected
/// look; a tap flips it open or closed first, then tells the window, which usually draws the tree afresh.
class UIScenarioEditor_TreeCategoryItem : public PooledRow {
    Q_OBJECT

public:
    UIScenarioEditor_TreeCategoryItem(QQmlComponent& look, QQuickItem* parent) : PooledRow(look, parent) {}

    void Init(int index, const QString& val, const QString& label, bool isOpen);
    void Refresh();
    void SetOpen(bool value);
    void Click() override;
    /// Drops every tap handler and makes the row take taps again.
    void Reset() override;
    void Disable();

    int Index() const { return index; }
    QString Val() const { return val; }
    bool IsOpen() const { return isOpen; }

    Multicast<int, QString> onClick;

private:
    int index = 0;
    QString val;
    QString label;
    bool isOpen = false;
};

/// A variable of the event variable browser, under its open category, with a help button that shows the
/// variable's help text. A tap only tells the window, which decides what is chosen.
class UIScenarioEditor_TreeItem : public PooledRow {
    Q_OBJECT

public:
    UIScenarioEditor_TreeItem(QQmlComponent& look, QQuickItem* parent) : PooledRow(look, parent) {}

    void Init(int index, EventVariable* val, const QString& label, const QString& helpId, bool isSelected);
    void Refresh();
    void SetSelected(bool value);
    void Click() override { onClick.Raise(this); }
    /// Opens the help box with the text of `helpId`.
    Q_INVOKABLE void ClickHelp();
    /// Drops every tap handler and makes the row take taps again.
    void Reset() override;
    void Disable();

    int Index() const { return index; }
    /// The variable shown; it belongs to the catalogue.
    EventVariable* Val() const { return val; }
    QString HelpId() const { return helpId; }

    Multicast<UIScenarioEditor_TreeItem*> onClick;

private:
    int index = 0;
    EventVariable* val = nullptr;
    QString helpId;
};
