#include "shell/audio/AudioToggle.h"

#include "platform/QmlType.h"

QML_TYPE(AudioToggle)

void AudioToggle::Toggle(bool value) {
    if (isOn == value)
        return;
    isOn = value;
    Q_EMIT isOnChanged();
}

void AudioToggle::Choose(bool value) {
    // Choosing the part that is already chosen changes nothing, as with any two-part switch.
    if (isOn == value)
        return;
    Toggle(value);
    onToggle.Raise(isOn);
}
