#include "editor/pools/FixedPool.h"

#include <QQmlComponent>
#include <QQmlEngine>

PoolTemplate::PoolTemplate(QQuickItem* home, const QString& url) : home(home), url(url) {}

PoolTemplate::~PoolTemplate() {
    // The engine owns the template too, so that one that goes first leaves nothing dangling here.
    delete component.data();
}

QQmlComponent* PoolTemplate::Component() {
    if (!component)
        if (QQmlEngine* engine = qmlEngine(home))
            component = new QQmlComponent(engine, QUrl(url), engine);
    return component;
}
