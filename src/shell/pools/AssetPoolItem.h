#pragma once
#include <QQuickItem>

/// The base of pooled list rows. A row is made once, hidden, and lent to one list at a time: Activate places and
/// shows it, Deactivate hides it when the pool takes it back. Rows that hold callbacks drop them in Deactivate.
class AssetPoolItem : public QQuickItem {
    Q_OBJECT

public:
    explicit AssetPoolItem(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    /// Puts the row under `parent` at its origin, unrotated and at unit scale, then shows it.
    void Activate(QQuickItem* parent);
    virtual void Activate() { setVisible(true); }
    virtual void Deactivate() { setVisible(false); }
};
