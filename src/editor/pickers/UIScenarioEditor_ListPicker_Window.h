#pragma once
#include "platform/Multicast.h"
#include "platform/QmlType.h"
#include "shell/windows/QuillmereWindow.h"

#include <QPointer>
#include <vector>

class PooledRow;

/// The one list picker behind the editor's pickers: a titled box of pooled rows, each a value with its label and
/// mark, on selection rows unless a kind of picker has rows of its own. A kind of picker says which rows it shows
/// and what a tap does; the marks always show what is stored, whatever look a tapped row gave itself.
class UIScenarioEditor_ListPicker_Window : public QuillmereWindow {
    Q_OBJECT
    TEMPLATE_FIELD(QQuickItem, itemHolder)
    Q_PROPERTY(QString heading READ Heading NOTIFY drawn)
    Q_PROPERTY(bool empty READ Empty NOTIFY drawn)

public:
    using QuillmereWindow::QuillmereWindow;

    struct Entry {
        QString val;
        QString label;
        bool marked = false;
        int index = -1; // the row's index; its position in the list when left at -1
    };

    Q_INVOKABLE void ClickClose() { CloseSelf(); }
    void NavigateBack() override { ClickClose(); }
    const std::vector<QPointer<PooledRow>>& Items() const { return items; }
    virtual QString Heading() const = 0;
    bool Empty() const { return items.empty(); }

Q_SIGNALS:
    void drawn();

protected:
    /// The rows, in order.
    virtual std::vector<Entry> Entries() const = 0;
    /// A row was tapped.
    virtual void Item_onClick(int index, const QString& val) = 0;

    /// Lends the row that shows `entry` as row `index`, placed in `itemHolder`, its tap wired with `WireTap`.
    virtual PooledRow* LendRow(const Entry& entry, int index);
    /// Shows a lent row marked or not.
    virtual void MarkRow(PooledRow* row, bool marked);
    /// Hands back every row this picker lent.
    virtual void ReturnRows();
    /// Has a tap on a lent row, reported by `tapped`, reach `Item_onClick` with the row's index and value.
    template <typename... Args>
    void WireTap(Multicast<Args...>& tapped, int index, const QString& val) {
        clicks.push_back(tapped.Add([window = QPointer(this), index, val](const Args&...) {
            if (window)
                window->Tapped(index, val);
        }));
    }

    /// Takes the rows from the pool and shows the entries on them.
    void Draw();
    void Refresh() override { Draw(); }
    /// Marks every row as the entries now say.
    void RefreshMarks();
    /// Closes after a choice; a second tap while closing chooses nothing more.
    void Chosen();
    bool IsClosing() const { return closing; }
    void FinaliseDestroy() override;

private:
    void Tapped(int index, const QString& val);

    std::vector<QPointer<PooledRow>> items;
    std::vector<Subscription> clicks;
    bool closing = false;
};
