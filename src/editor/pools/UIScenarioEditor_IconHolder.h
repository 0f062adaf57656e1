#pragma once
#include "editor/pools/IconDictionaries.h"
#include "editor/pools/PooledRow.h"
#include "platform/Multicast.h"

/// One tile of the icon chooser: a built-in image, bright when it is the chosen one and dimmed otherwise. A tap
/// only tells the window that placed it; the window decides what is chosen. Unlike a list row, a tile keeps its own
/// size.
class UIScenarioEditor_IconHolder : public PooledRow {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source NOTIFY changed)
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(bool isSelected READ IsSelected NOTIFY changed)

public:
    UIScenarioEditor_IconHolder(QQmlComponent& look, QQuickItem* parent) : PooledRow(look, parent) {}

    void Init(const BuiltInIcon& icon, bool isSelected);
    void Refresh();
    void Select();
    void Deselect();
    void Click() override { onClick.Raise(this); }
    /// Drops every tap handler, as the pool does when it takes the tile back.
    void Reset() override { onClick = {}; }

    const BuiltInIcon& Icon() const { return icon; }
    QString Source() const { return icon.Source(); }
    QString Name() const { return icon.name; }

    Multicast<UIScenarioEditor_IconHolder*> onClick;

Q_SIGNALS:
    void changed();

protected:
    void LookMade() override;
    bool FollowsHolderWidth() const override { return false; }

private:
    BuiltInIcon icon;
};
