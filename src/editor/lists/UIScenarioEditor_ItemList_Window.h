#pragma once
#include "editor/home/EditorScreen.h"

#include <QStringList>

/// A lab's list of items by title, one of which can be chosen: the base of the government actions, custom events
/// and technology lists. The lab's own list is sorted, and rows are named by id, so a choice survives every redraw.
class UIScenarioEditor_ItemList_Window : public EditorScreen {
    Q_OBJECT
    Q_PROPERTY(QString title READ Title NOTIFY rowsChanged)
    Q_PROPERTY(QStringList rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(int selectedRow READ SelectedRow NOTIFY rowsChanged)
    Q_PROPERTY(bool hasSelection READ HasSelection NOTIFY rowsChanged)
    Q_PROPERTY(bool canAdd READ CanAdd NOTIFY rowsChanged)
    Q_PROPERTY(bool empty READ Empty NOTIFY rowsChanged)

public:
    /// Taps the row at `index`.
    Q_INVOKABLE void ClickRow(int index);
    Q_INVOKABLE virtual void ClickBack() = 0;
    void NavigateBack() override { ClickBack(); }
    void Refresh() override { Draw(); }

    QString Title() const { return title; }
    QStringList Rows() const { return labels; }
    int SelectedRow() const { return selectedItemIndex; }
    bool HasSelection() const { return selectedItemIndex >= 0; }
    virtual bool CanAdd() const { return true; }
    bool Empty() const { return labels.isEmpty(); }
    /// The id of the chosen row's item; empty when none is chosen.
    QString SelectedId() const { return HasSelection() ? ids.value(selectedItemIndex) : QString(); }
    /// Forgets the preset item and the choice and redraws, as after a deletion.
    void ClearChoice();

Q_SIGNALS:
    void rowsChanged();
    /// Asks the template to bring the row into view.
    void scrollTo(int index);

protected:
    struct Row {
        QString id;
        QString label;
    };
    /// The lab's items in the order shown, sorting the lab's own list first where the list is sorted.
    virtual std::vector<Row> Items() = 0;

    /// Redraws from the lab, choosing the row of `presetId` when it is shown.
    void Draw();
    /// Redraws with `id` chosen and brings its row into view.
    void DrawAndShow(const QString& id);
    /// Asks `message` and runs `yes` once the question has gone, on this window if it is still there.
    void Ask(const QString& message, std::function<void(UIScenarioEditor_ItemList_Window*)> yes);

    QString title;
    QString presetId;
    int selectedItemIndex = -1;

private:
    QStringList labels;
    QStringList ids;
};
