/*
 * Drives a live window on a hand-stepped clock and sends it mouse, touch and key events. A search
 * starts at the top window: its visible items are gathered in tree order, filtered down to
 * controls, then matched by operation, caption or field text. The item found can go to a tap or
 * touch, which maps its centre to scene coordinates. Frames advance while settling and dragging.
 */
#include "support/Stage.h"

#include <QCoreApplication>
#include <QTest>

Stage::Stage(QSize size) : scene(size) {
    window.show();
    QCoreApplication::processEvents();
}

Stage::~Stage() = default;

void Stage::Resize(QSize size) {
    scene.Resize(size);
    QCoreApplication::processEvents();
}

bool Stage::Settle(int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        QCoreApplication::processEvents();
        // Objects released with deleteLater() outlive processEvents() when no event loop is
        // running, so they are deleted here explicitly, before the stack is judged idle.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Long waits, such as the autosave timer, are not part of settling.
        if (!Manager().Busy() && !Manager().HasPendingActions() && Scheduler::Instance().NextDue() > 5)
            return true;
        time.Frames(1);
    }
    return false;
}

namespace {
void Collect(QQuickItem* item, std::vector<QQuickItem*>& out) {
    // A hidden or fully transparent item takes its whole subtree with it.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    out.push_back(item);
    for (QQuickItem* child : item->childItems())
        Collect(child, out);
}
} // namespace

std::vector<QQuickItem*> Stage::Controls() {
    std::vector<QQuickItem*> items;
    if (auto* top = Top())
        Collect(top, items);
    // A missing property reads as an empty string, so plain containers drop out here. Their
    // children were collected beforehand and are kept on their own merits.
    std::erase_if(items, [](QQuickItem* item) {
        return item->property("operation").toString().isEmpty() && item->property("shownText").toString().isEmpty() &&
               !IsField(item);
    });
    return items;
}

QQuickItem* Stage::Find(const QString& operationOrText) {
    // Separate passes give an operation match anywhere precedence over a caption that comes
    // earlier in the tree.
    const auto items = Controls();
    for (QQuickItem* item : items)
        if (item->property("operation").toString() == operationOrText)
            return item;
    for (QQuickItem* item : items)
        if (item->property("shownText").toString() == operationOrText) {
            // A caption stands for the button around it.
            for (QQuickItem* up = item; up; up = up->parentItem())
                if (!up->property("operation").toString().isEmpty())
                    return up;
            return item;
        }
    for (QQuickItem* item : items)
        if (IsField(item)) {
            // A field with the placeholder "Name" and the text "Bob" is found by "Bob" only.
            const QString shown = Shown(item);
            if (shown == operationOrText ||
                (shown.isEmpty() && item->property("placeholder").toString() == operationOrText))
                return item;
        }
    return nullptr;
}

namespace {
QQuickItem* DrawnText(QQuickItem* item) {
    if (item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput"))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = DrawnText(child))
            return found;
    return nullptr;
}
} // namespace

QString Stage::Shown(QQuickItem* control) {
    if (!IsField(control))
        return control->property("shownText").toString();
    QQuickItem* drawn = DrawnText(control);
    return drawn ? drawn->property("text").toString() : QString();
}

void Stage::Tap(QQuickItem* item) {
    // Layouts settle when a frame is drawn, which a test clock does not wait for: draw one before aiming.
    window.grabWindow();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

void Stage::TapAt(QPointF point) {
    window.grabWindow();
    QTest::mouseClick(&window, Qt::LeftButton, {}, point.toPoint());
}

void Stage::Touch(QQuickItem* item) {
    // Static, so one touch device serves every stage in the process.
    static QPointingDevice* screen = QTest::createTouchDevice();
    window.grabWindow();
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    // Each temporary sequence sends its event when it is destroyed at the end of its statement, so
    // the press goes out before the release.
    QTest::touchEvent(&window, screen).press(0, centre, &window);
    QTest::touchEvent(&window, screen).release(0, centre, &window);
}

void Stage::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&window, key, modifiers);
}

void Stage::Drag(QPointF from, QPointF to) {
    QTest::mousePress(&window, Qt::LeftButton, {}, from.toPoint());
    constexpr int steps = 8;
    // Moves evenly and ends exactly on the target: a drag from x = 0 to 80 stops at 10, 20 and so
    // on to 80, with a frame between moves.
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(&window, (from + (to - from) * i / steps).toPoint());
        time.Frames(1);
    }
    QTest::mouseRelease(&window, Qt::LeftButton, {}, to.toPoint());
}

QImage Stage::Shot() {
    return window.grabWindow();
}
