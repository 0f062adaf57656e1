#pragma once
#include <QQuickItem>

class QQmlComponent;
class QQmlContext;

/// Makes pooled rows and widgets from their templates. A copy made hidden exists hidden from its first moment, so it
/// lays nothing out and draws nothing until it is lent.
class SceneObjectExt {
public:
    /// A new item from `component` in `context` (when null, the owner's, the template's, or else its engine's root
    /// context), owned by and placed in `owner`; null, with the reason logged, when the template makes no item.
    static QQuickItem* CustomInstantiate(QQuickItem* owner, QQmlComponent& component, bool isInitiallyVisible,
                                         QQmlContext* context = nullptr);
};

/// Operations on an item's place in the scene. The app's scene is flat, so an item's layer is its stacking order `z`
/// and its rotation is about the axis out of the screen.
class TransformExtensions {
public:
    /// Sets the layer of `trans` and, depth first, of every item below it.
    static void SetLayer(QQuickItem* trans, int layer);
    /// The rotation in degrees that turns `trans` from its scene position towards `targetPos` (scene coordinates),
    /// or 0 when the two are closer than the square root of 0.1.
    static qreal LookRotation(const QQuickItem* trans, QPointF targetPos);
    static void ResetToParent(QQuickItem* trans);
    /// A copy of the template, visible, as a child of `trans`, reset to it.
    static QQuickItem* InstantiateChild(QQuickItem* trans, QQmlComponent& component);

    /// The T of `trans` itself or of its nearest ancestor that is one; null when none is.
    template <typename T>
    static T* FindAncestor(QQuickItem* trans) {
        for (QQuickItem* item = trans; item; item = item->parentItem())
            if (auto* found = qobject_cast<T*>(item))
                return found;
        return nullptr;
    }

    /// Follows `path`, object names separated by ".", one child at a time from `trans`; the T reached, or null.
    template <typename T>
    static T* FindChild(QQuickItem* trans, const QString& path) {
        return qobject_cast<T*>(Follow(trans, path));
    }

    /// As FindChild, but logs a path that leads nowhere, and gives the object reached a T when it is none and has
    /// none among its own objects.
    template <typename T>
    static T* FindChildOrInject(QQuickItem* trans, const QString& path) {
        QQuickItem* reached = Follow(trans, path);
        if (!reached) {
            LogNotFound(path);
            return nullptr;
        }
        if (auto* found = qobject_cast<T*>(reached))
            return found;
        if (auto* own = reached->findChild<T*>(QString(), Qt::FindDirectChildrenOnly))
            return own;
        return new T(reached);
    }

private:
    static QQuickItem* Follow(QQuickItem* trans, const QString& path);
    static void LogNotFound(const QString& path);
};
