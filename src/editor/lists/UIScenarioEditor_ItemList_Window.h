#pragma once
#include "editor/home/EditorScreen.h"
#include "platform/Multicast.h"
#include "platform/QmlType.h"

#include <QPointer>
#include <QStringList>

/// A lab's list of items by title, one of which can be chosen: the base of the government actions, custom events
/// and technology lists. The lab's own list is sorted, and rows are named by id, so a choice survives every redraw.
/// Each kind of list shows its items on its own pooled rows, placed in `itemHolder`, and hands back only those.
class UIScenarioEditor_ItemList_Window : public EditorScreen {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, itemHolder)
    Q_PROPERTY(QString title READ Title NOTIFY rowsChanged)
    Q_PROPERTY(bool hasSelection READ HasSelection NOTIFY rowsChanged)
    Q_PROPERTY(bool canAdd READ CanAdd NOTIFY rowsChanged)
    Q_PROPERTY(bool empty READ Empty NOTIFY rowsChanged)

public:
    /// The row at `index` was tapped: it becomes the chosen one, and stays chosen when tapped again.
    void ClickRow(int index);
    Q_INVOKABLE virtual void ClickBack() = 0;
    void NavigateBack() override { ClickBack(); }
    void Refresh() override { Draw(); }

    /// Worded when asked, so that a change of language shows at the next redraw.
    virtual QString Title() const = 0;
    /// The rows' texts, in the order shown.
    QStringList Rows() const { return labels; }
    int SelectedRow() const { return selectedItemIndex; }
    bool HasSelection() const { return selectedItemIndex >= 0; }
    virtual bool CanAdd() const { return true; }
    bool Empty() const { return labels.isEmpty(); }
    /// The id of the chosen row's item; empty when none is chosen.
    QString SelectedId() const { return HasSelection() ? ids.value(selectedItemIndex) : QString(); }
    /// The row showing the item at `index`, while it is lent to this list.
    QQuickItem* RowItem(int index) const;
    /// Forgets the preset item and the choice and redraws, as after a deletion.
    void ClearChoice();

Q_SIGNALS:
    void rowsChanged();

protected:
    struct Row {
        QString id;
        QString label;
    };
    /// The lab's items in the order shown, sorting the lab's own list first where the list is sorted.
    virtual std::vector<Row> Items() = 0;
    /// Lends the row for the item at `index`, places it in `itemHolder` drawn as `selected`, and has its tap call
    /// `ClickRow(index)`.
    virtual QQuickItem* LendRow(int index, bool selected) = 0;
    /// Shows a lent row chosen or not.
    virtual void MarkRow(QQuickItem* row, bool selected) = 0;
    /// Hands back every row this list lent.
    virtual void ReturnRows() = 0;

    /// Redraws from the lab, choosing the row of `presetId` when it is shown.
    void Draw();
    /// Redraws with `id` chosen and brings its row into view.
    void DrawAndShow(const QString& id);
    /// Asks `message`, whose yes deletes, and runs `yes` once the question has gone, on this window if it is still
    /// there.
    void Ask(const QString& message, std::function<void(UIScenarioEditor_ItemList_Window*)> yes);
    void FinaliseDestroy() override;
    /// Has a tap on a lent row, reported by `tapped`, choose the item at `index`, until the rows go back.
    template <typename... Args>
    void WireTap(Multicast<Args...>& tapped, int index) {
        taps.push_back(tapped.Add([self = QPointer(this), index](const Args&...) {
            if (self)
                self->ClickRow(index);
        }));
    }

    QString presetId;
    int selectedItemIndex = -1;

private:
    QStringList labels;
    QStringList ids;
    std::vector<QPointer<QQuickItem>> shown;
    std::vector<Subscription> taps;
};
