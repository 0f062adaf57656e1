#pragma once
#include "platform/Multicast.h"

#include <QQuickItem>

/// An on/off switch of the settings: its template's two parts call DoClickOn and DoClickOff, and a change made by
/// a click is raised through onToggle. Toggle sets the state quietly, as when a window shows the stored value.
class AudioToggle : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ IsOn NOTIFY isOnChanged)

public:
    explicit AudioToggle(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    bool IsOn() const { return isOn; }
    void Toggle(bool value);
    Q_INVOKABLE void DoClickOn() { Choose(true); }
    Q_INVOKABLE void DoClickOff() { Choose(false); }

    Multicast<bool> onToggle;

Q_SIGNALS:
    void isOnChanged();

private:
    void Choose(bool value);

    bool isOn = false;
};
