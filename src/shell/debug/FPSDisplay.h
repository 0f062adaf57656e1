#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

/// Shows the smoothed frame time and frame rate in a corner, for development builds. It measures the frames the
/// scene draws anyway and never asks for one, so an idle scene stays idle.
class FPSDisplay : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)

public:
    explicit FPSDisplay(QQuickItem* parent = nullptr);

    /// Takes one frame's time step in seconds; the shown text follows a moment later.
    void Step(double frameTime);
    double DeltaTime() const { return deltaTime; }
    QString Text() const;

Q_SIGNALS:
    void textChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    double deltaTime = 0;
    qint64 lastFrame = 0;
    bool showing = false; // the frame about to be drawn is the one that shows the new text
    QTimer* show;
    QPointer<QQuickWindow> watched;
};
