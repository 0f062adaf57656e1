/*
 * Makes items from QML components and works on the item tree: stacking order, rotation towards a
 * point and lookup by object name. InstantiateChild builds on CustomInstantiate and then resets
 * the copy's place. Follow is the walk behind the header's FindChild templates.
 */
#include "shell/windows/SceneObjectExt.h"

#include "platform/Log.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtMath>
#include <cmath>

QQuickItem* SceneObjectExt::CustomInstantiate(QQuickItem* owner, QQmlComponent& component, bool isInitiallyVisible,
                                              QQmlContext* context) {
    if (!context && owner)
        context = qmlContext(owner);
    if (!context)
        context = component.creationContext();
    // Owners and templates made in code have no context of their own: they are made in their engine's.
    if (!context && component.engine())
        context = component.engine()->rootContext();
    QObject* made = context ? component.beginCreate(context) : nullptr;
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        qCWarning(logWindows).noquote() << "Could not make" << component.url().fileName() << component.errorString();
        // An object that is no item was still begun, so its creation is completed before it is
        // deleted.
        if (made)
            component.completeCreate();
        delete made;
        return nullptr;
    }
    // Visibility and parents are set between beginCreate and completeCreate, so the item already
    // has them when its creation completes. setParent gives ownership, setParentItem the place in
    // the scene.
    item->setVisible(isInitiallyVisible);
    item->setParent(owner);
    item->setParentItem(owner);
    component.completeCreate();
    return item;
}

void TransformExtensions::SetLayer(QQuickItem* trans, int layer) {
    trans->setZ(layer);
    for (QQuickItem* child : trans->childItems())
        SetLayer(child, layer);
}

qreal TransformExtensions::LookRotation(const QQuickItem* trans, QPointF targetPos) {
    const QPointF delta = targetPos - trans->mapToScene(QPointF());
    // The dot product is the squared distance, hence no square root. A target straight below gives
    // 90, as y grows downwards.
    if (QPointF::dotProduct(delta, delta) <= 0.1)
        return 0;
    return qRadiansToDegrees(std::atan2(delta.y(), delta.x()));
}

void TransformExtensions::ResetToParent(QQuickItem* trans) {
    trans->setPosition({});
    trans->setRotation(0);
    trans->setScale(1);
}

QQuickItem* TransformExtensions::InstantiateChild(QQuickItem* trans, QQmlComponent& component) {
    QQuickItem* child = SceneObjectExt::CustomInstantiate(trans, component, true);
    if (child)
        ResetToParent(child);
    return child;
}

QQuickItem* TransformExtensions::Follow(QQuickItem* trans, const QString& path) {
    QQuickItem* reached = trans;
    for (const QString& part : path.split(u'.')) {
        QQuickItem* next = nullptr;
        // The first child with the name is taken for good: for "a.b", a second child named "a" is
        // not tried when the first has no "b".
        for (QQuickItem* child : reached->childItems())
            if (child->objectName() == part) {
                next = child;
                break;
            }
        if (!next)
            return nullptr;
        reached = next;
    }
    return reached;
}

void TransformExtensions::LogNotFound(const QString& path) {
    qCWarning(logWindows).noquote() << "No object found at" << path;
}
