#pragma once
#include "shell/audio/AudioPlayer.h"

#include <memory>

class Audio;

/// An AudioPlayer on the device's sound output: one music channel of the platform's Audio, or its effects. Without
/// a device it remembers what it is told and stays silent.
class DevicePlayer : public AudioPlayer {
public:
    static std::unique_ptr<DevicePlayer> Music(Audio& audio, int channel);
    static std::unique_ptr<DevicePlayer> Effects(Audio& audio);

    void SetClip(const QString& value) override { clip = value; }
    QString Clip() const override { return clip; }
    void SetLoop(bool value) override { loop = value; }
    void Play() override;
    void Stop() override;
    void SetVolume(float value) override;
    float Volume() const override { return volume; }
    void PlayOneShot(const QString& shot, float scale) override;
    double Length(const QString& name) const override;

private:
    DevicePlayer(Audio& audio, int channel) : audio(audio), channel(channel) {}
    QString File(const QString& name) const;

    Audio& audio;
    int channel; // -1 for the effects player
    QString clip;
    bool loop = false;
    float volume = 1;
};
