#pragma once
#include "document/properties/Property.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <vector>

class UIScenarioEditor_CompCore;

/// The pools of property widgets, one for each kind of property, and of other pooled pieces made from a template
/// by name. A piece is lent to one owner at a time; an owner hands back only its own pieces, and all of them when
/// it goes. Pools grow when they run empty. The widget pools hold their places from the boot on, but a place's
/// widget is made only when the place is first lent: most kinds are never shown in a run.
class WidgetPools : public QObject {
    Q_OBJECT

public:
    /// One pool of property widgets: its kind, its widget's template and how many places it holds from the start.
    struct CacheItem {
        Property::Type type;
        QString widgetTemplate;
        int count;
    };

    /// Pieces wait hidden under `home`.
    explicit WidgetPools(QQuickItem* home);

    /// A pool for each kind of property that has a widget, in the order of the kinds.
    static const std::vector<CacheItem>& Definitions();

    /// The template of the widget for a kind of property; empty where none is built.
    static QString WidgetTemplate(Property::Type type);
    /// The kind's name as the code spells it, for the log.
    static QString TypeName(Property::Type type);

    /// A widget for the property's kind, lent to `owner`; null, with an error logged, where the kind has no widget.
    UIScenarioEditor_CompCore* GetComponentItem(Property::Type type, QObject* owner);
    /// A piece made from the template `name`, lent to `owner`.
    QQuickItem* Get(const QString& name, QObject* owner);
    /// Takes back every piece lent to `owner`: widgets are reset, and all wait hidden again.
    void ResetItems(QObject* owner);
    /// Gives each widget pool its definition's count of places, once; true when it did so in this call.
    bool Build();
    /// How many places the pool of a kind holds, lent or idle, made or not.
    int Size(Property::Type type) const;
    /// How many of the places that the widget pools hold from the start have their widget made; the places a pool
    /// grew by, and the pieces made by name, are not counted.
    std::size_t Made() const;

private:
    // A place whose widget is not made yet has no item and is idle.
    struct Piece {
        QQuickItem* item = nullptr;
        QPointer<QObject> owner;
        bool lent = false;
    };
    QQuickItem* Make(const QString& name);
    void TakeBack(Piece& piece);

    QQuickItem* home;
    QHash<QString, std::vector<Piece>> pools;
    bool built = false;
};
