/*
 * Times the gap between swapped frames of the window the item is in, smooths it and turns it into
 * text. Each measured frame goes through Step, which starts a timer; when that fires, textChanged
 * makes bindings read Text again. The flag `showing` links the two paths, so that the frame
 * following a text change is left out.
 */
#include "shell/debug/FPSDisplay.h"

#include "platform/QmlType.h"

#include <QDateTime>
#include <QQuickWindow>
#include <cmath>

QML_TYPE(FPSDisplay)

FPSDisplay::FPSDisplay(QQuickItem* parent) : QQuickItem(parent), show(new QTimer(this)) {
    show->setSingleShot(true);
    show->setInterval(250);
    connect(show, &QTimer::timeout, this, [this] {
        showing = true;
        Q_EMIT textChanged();
    });
}

void FPSDisplay::Step(double frameTime) {
    // Each frame moves the average a tenth of the way: from 0.010 s, a frame of 0.020 s gives
    // 0.011 s.
    deltaTime += (frameTime - deltaTime) * 0.1;
    // A running timer is left alone; restarting it on each frame would keep putting off the update
    // while the scene draws steadily.
    if (!show->isActive())
        show->start();
}

QString FPSDisplay::Text() const {
    // An average of 0.016 s reads "16.0 ms (63 fps)", since 62.5 rounds up; before the first
    // measurement the rate is 0, which avoids dividing by zero.
    const double fps = deltaTime > 0 ? 1.0 / deltaTime : 0.0;
    return QStringLiteral("%1 ms (%2 fps)").arg(deltaTime * 1000, 0, 'f', 1).arg(std::round(fps), 0, 'f', 0);
}

void FPSDisplay::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    // The old window's frames must stop counting before the new one is connected, or both would
    // feed the same average.
    if (watched)
        disconnect(watched, nullptr, this, nullptr);
    watched = data.window;
    if (!watched)
        return;
    // The frame that shows the new text is not measured, so that the display alone never keeps the scene drawing.
    connect(watched, &QQuickWindow::frameSwapped, this, [this] {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // The first frame has no predecessor, so it only sets the starting time.
        if (lastFrame != 0 && !showing)
            Step(static_cast<double>(now - lastFrame) / 1000.0);
        showing = false;
        // Also updated for a skipped frame, so that the next interval starts at that frame and not
        // before it.
        lastFrame = now;
    });
}
