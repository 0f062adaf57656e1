#pragma once
#include <QQuickItem>

/// Hides the item it is placed in as soon as that item is made: for parts of a template that stay out of sight
/// until code shows them.
class AutoHide : public QQuickItem {
    Q_OBJECT

public:
    explicit AutoHide(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

protected:
    void componentComplete() override;
};
