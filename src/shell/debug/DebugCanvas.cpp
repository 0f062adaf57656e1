/*
 * Centres a marker on the latest press anywhere in the window, seen through an event filter.
 * itemChange keeps the filter on the window the item is in, componentComplete decides from the
 * release type whether to watch, and eventFilter passes left clicks and first touch points to
 * Press.
 */
#include "shell/debug/DebugCanvas.h"

#include "platform/QmlType.h"
#include "shell/Quillmere.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

QML_TYPE(DebugCanvas)

DebugCanvas::DebugCanvas(QQuickItem* parent) : QQuickItem(parent) {
    // The marker never takes a press itself: presses reach it through the window.
    setAcceptedMouseButtons(Qt::NoButton);
}

void DebugCanvas::componentComplete() {
    QQuickItem::componentComplete();
    watching = Quillmere::instance && Quillmere::instance->releaseType == Quillmere::ReleaseType::Development;
    if (!watching && debugTap)
        debugTap->setVisible(false);
}

void DebugCanvas::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // Left in place, the filter would go on reporting presses from a window the item has left.
    if (window)
        window->removeEventFilter(this);
    window = data.window;
    if (window)
        window->installEventFilter(this);
}

bool DebugCanvas::eventFilter(QObject*, QEvent* event) {
    if (!watching)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton)
            Press(press->scenePosition());
    } else if (event->type() == QEvent::TouchBegin) {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (!touch->points().isEmpty())
            Press(touch->points().first().scenePosition());
    }
    // False lets the press travel on to the item beneath.
    return false;
}

void DebugCanvas::Press(QPointF scenePosition) {
    if (!watching || !debugTap || !debugTap->parentItem())
        return;
    const QPointF local = debugTap->parentItem()->mapFromScene(scenePosition);
    // Half the size comes off so that the centre meets the press: a marker 40 wide and high,
    // pressed at (100, 60), moves to (80, 40).
    debugTap->setPosition(local - QPointF(debugTap->width() / 2, debugTap->height() / 2));
    debugTap->setVisible(true);
}
