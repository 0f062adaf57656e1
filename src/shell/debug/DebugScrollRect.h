#pragma once
#include <QMouseEvent>
#include <QQuickItem>

/// Takes the presses and drags that land on it, so that a scroll view beneath does not start scrolling there.
class DebugScrollRect : public QQuickItem {
    Q_OBJECT

public:
    explicit DebugScrollRect(QQuickItem* parent = nullptr) : QQuickItem(parent) {
        setAcceptedMouseButtons(Qt::LeftButton);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
};
