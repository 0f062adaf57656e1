#pragma once
#include "editor/pools/IconDictionaries.h"
#include "platform/Multicast.h"

#include <QQuickItem>

/// One tile of the icon chooser: a built-in image, bright when it is the chosen one and dimmed otherwise. A tap
/// only tells the window that placed it; the window decides what is chosen.
class UIScenarioEditor_IconHolder : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source NOTIFY changed)
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(bool isSelected READ IsSelected NOTIFY changed)

public:
    using QQuickItem::QQuickItem;

    void Init(const BuiltInIcon& icon, bool isSelected);
    void Refresh();
    void Select();
    void Deselect();
    Q_INVOKABLE void Click() { onClick.Raise(this); }
    /// Drops every tap handler, as the pool does when it takes the tile back.
    void Reset() { onClick = {}; }

    const BuiltInIcon& Icon() const { return icon; }
    QString Source() const { return icon.Source(); }
    QString Name() const { return icon.name; }
    bool IsSelected() const { return isSelected; }

    Multicast<UIScenarioEditor_IconHolder*> onClick;

Q_SIGNALS:
    void changed();

private:
    BuiltInIcon icon;
    bool isSelected = false;
};
