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
/// it goes. Pools grow when they run empty.
class WidgetPools : public QObject {
    Q_OBJECT

public:
    /// Pieces wait hidden under `home`.
    explicit WidgetPools(QQuickItem* home);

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
    /// Makes `count` pieces of `name` ahead of their use.
    void Fill(const QString& name, int count);

private:
    struct Piece {
        QQuickItem* item;
        QPointer<QObject> owner;
        bool lent = false;
    };
    QQuickItem* Make(const QString& name);
    void TakeBack(Piece& piece);

    QQuickItem* home;
    QHash<QString, std::vector<Piece>> pools;
};
