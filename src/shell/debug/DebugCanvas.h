#pragma once
#include <QPointer>
#include <QQuickItem>

/// In development builds, moves its marker to every press on the scene, so that screenshots and recordings show
/// where a finger went. In release builds the marker stays hidden and nothing is watched.
class DebugCanvas : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* debugTap MEMBER debugTap)

public:
    explicit DebugCanvas(QQuickItem* parent = nullptr);

    /// Moves the marker to a press at `scenePosition`.
    void Press(QPointF scenePosition);
    bool Watching() const { return watching; }

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickItem* debugTap = nullptr;
    QPointer<QQuickWindow> window;
    bool watching = false;
};
