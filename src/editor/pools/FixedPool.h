#pragma once
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QString>
#include <vector>

/// The template of the looks of one pool's rows, compiled once a pool when the first row is made.
class PoolTemplate {
public:
    PoolTemplate(QQuickItem* home, const QString& url);
    ~PoolTemplate();
    PoolTemplate(const PoolTemplate&) = delete;
    PoolTemplate& operator=(const PoolTemplate&) = delete;

    /// The template, or null when `home` is in no engine yet.
    QQmlComponent* Component();

private:
    QQuickItem* home;
    QString url;
    QPointer<QQmlComponent> component;
};

/// One of the editor's pools of rows, tiles or buttons: made at once with its count, then lent one row to one
/// owner at a time; a row that has a look of its own gets it when it is first lent. An owner takes rows one after
/// another and hands back only its own; a pool that has no idle row left grows by one, so that a long list never shows
/// a row twice.
template <typename Row>
class FixedPool {
public:
    /// The pool's `count` rows are made from the template at `url` and wait hidden under `home`.
    FixedPool(QQuickItem* home, const QString& url, int count) : home(home), look(home, url), count(count) {}
    FixedPool(const FixedPool&) = delete;
    FixedPool& operator=(const FixedPool&) = delete;

    /// Makes the rows when the pool has none; true when it made them in this call.
    bool Fill() {
        if (!slots.empty())
            return false;
        slots.reserve(static_cast<std::size_t>(count));
        while (static_cast<int>(slots.size()) < count) {
            Row* row = Make();
            if (!row)
                break;
            slots.push_back({row, {}, false});
        }
        return !slots.empty();
    }

    /// The first idle row, lent to `owner` and placed, still hidden, under `holder`; the caller fills and shows it.
    /// A row whose owner went without handing it back is idle again. Null only when `home` is in no engine.
    Row* Take(QObject* owner, QQuickItem* holder) {
        Slot* free = nullptr;
        for (auto& slot : slots) {
            if (slot.lent && !slot.owner)
                Release(slot);
            if (!slot.lent) {
                free = &slot;
                break;
            }
        }
        if (!free) {
            Row* row = Make();
            if (!row)
                return nullptr;
            slots.push_back({row, {}, false});
            free = &slots.back();
        }
        // A row's look is made when a window first takes it: most rows of a pool are never shown in a run.
        if constexpr (requires(Row & made) { made.MakeLook(); })
            free->row->MakeLook();
        free->lent = true;
        free->owner = owner;
        free->row->setParentItem(holder);
        free->row->setScale(1);
        return free->row;
    }

    /// Clears the tap handlers of every row that no other owner holds, and takes back every row of `owner`: those
    /// still showing go hidden under the pool's home again. Rows lent to other owners stay as they are.
    void Reset(QObject* owner) {
        for (auto& slot : slots) {
            const bool other = slot.lent && slot.owner && slot.owner != owner;
            if (other)
                continue;
            if (slot.lent)
                Release(slot);
            else
                slot.row->Reset();
        }
    }

    /// Whether `row` is lent to `owner` now.
    bool IsLentTo(const Row* row, const QObject* owner) const {
        for (const auto& slot : slots)
            if (slot.row == row)
                return slot.lent && slot.owner == owner;
        return false;
    }

    std::size_t Size() const { return slots.size(); }
    bool Empty() const { return slots.empty(); }
    Row* At(std::size_t index) const { return index < slots.size() ? slots[index].row : nullptr; }
    /// How many rows the pool is made with.
    int Count() const { return count; }
    /// How many of the rows it is made with have been given their look; rows it grew by are not counted.
    std::size_t Looks() const {
        std::size_t made = 0;
        for (std::size_t i = 0; i < slots.size() && i < static_cast<std::size_t>(count); ++i) {
            if constexpr (requires(const Row& row) { row.HasLook(); })
                made += slots[i].row->HasLook() ? 1 : 0;
            else
                ++made;
        }
        return made;
    }

private:
    struct Slot {
        Row* row;
        QPointer<QObject> owner;
        bool lent;
    };

    Row* Make() {
        QQmlComponent* component = look.Component();
        return component ? new Row(*component, home) : nullptr;
    }

    void Release(Slot& slot) {
        slot.lent = false;
        slot.owner = nullptr;
        slot.row->Reset();
        if (slot.row->isVisible() || slot.row->parentItem() != home) {
            slot.row->setVisible(false);
            slot.row->setParentItem(home);
        }
    }

    QQuickItem* home;
    PoolTemplate look;
    int count;
    std::vector<Slot> slots;
};
