/*
 * Carries AudioPlayer calls to the platform's Audio, where channel picks a music channel or, when
 * negative, the effects. Names go through File on their way, so callers may leave out the file
 * type. Audio is held by reference and must outlive the player.
 */
#include "shell/audio/DevicePlayer.h"

#include "platform/Audio.h"

#include <algorithm>

QString DevicePlayer::File(const QString& name) const {
    // Callers name clips without their file type, as "buttonclick"; the built-in files keep it.
    if (name.isEmpty() || audio.HasClip(name))
        return name;
    // When both types exist, the .ogg file wins.
    for (const char* type : {".ogg", ".wav"})
        if (audio.HasClip(name + QLatin1String(type)))
            return name + QLatin1String(type);
    return name;
}

std::unique_ptr<DevicePlayer> DevicePlayer::Music(Audio& audio, int channel) {
    return std::unique_ptr<DevicePlayer>(new DevicePlayer(audio, std::clamp(channel, 0, Audio::MUSIC_CHANNELS - 1)));
}

std::unique_ptr<DevicePlayer> DevicePlayer::Effects(Audio& audio) {
    return std::unique_ptr<DevicePlayer>(new DevicePlayer(audio, -1));
}

void DevicePlayer::Play() {
    if (channel < 0)
        audio.PlayEffect(File(clip), volume);
    else
        audio.PlayMusic(channel, File(clip), loop);
}

// Effects already started are not cut off: without a music channel this does nothing.
void DevicePlayer::Stop() {
    if (channel >= 0)
        audio.StopMusic(channel);
}

void DevicePlayer::SetVolume(float value) {
    // Clip() and Volume() answer from this object, so Volume() gives the clamped value: 1.3 reads
    // back as 1.
    volume = std::clamp(value, 0.0f, 1.0f);
    if (channel >= 0)
        audio.SetMusicVolume(channel, volume);
}

void DevicePlayer::PlayOneShot(const QString& shot, float scale) {
    audio.PlayEffect(File(shot), scale * volume);
}

double DevicePlayer::Length(const QString& name) const {
    return audio.ClipLength(File(name));
}
