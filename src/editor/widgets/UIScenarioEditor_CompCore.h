#pragma once
#include "document/properties/Property.h"
#include "platform/Multicast.h"
#include "platform/QmlType.h"

#include <QQuickItem>

/// The base of the property widgets: a pooled piece of a page that shows one property, lets the author change
/// it and writes it back through the property. It raises `onChange` only after a change that can alter what the
/// page shows, and never relies on surviving that notification: the page may redraw it away.
class UIScenarioEditor_CompCore : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString title READ Title NOTIFY shown)
    Q_PROPERTY(bool hasHelp READ HasHelp NOTIFY shown)

public:
    explicit UIScenarioEditor_CompCore(QQuickItem* parent = nullptr);

    virtual void Init(Property* property);
    /// Redraws the widget from its property.
    virtual void Refresh() { Q_EMIT shown(); }
    /// Back to the pool: nobody hears of its changes any more, and it shows nothing of its owner.
    virtual void Reset();
    Q_INVOKABLE virtual void ClickInfo();
    /// Writes what the author typed but has not committed yet; nothing when there is none.
    virtual void CommitPending() {}

    [[nodiscard]] Subscription AddOnChange(std::function<void(Property*)> handler) {
        return onChange.Add(std::move(handler));
    }
    Property* RootProperty() const { return rootProperty; }
    QString Title() const;
    bool HasHelp() const { return rootProperty && !rootProperty->helpId.isEmpty(); }

Q_SIGNALS:
    void shown();

protected:
    void TriggerOnChange();

private:
    Multicast<Property*> onChange;
    Property* rootProperty = nullptr;
};
