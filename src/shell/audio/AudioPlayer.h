#pragma once
#include <QHash>
#include <QString>

/// One player of named clips, as the music players and the effects player are. The platform's sound output
/// implements it; without a device every call is harmless.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    virtual void SetClip(const QString& clip) = 0;
    virtual QString Clip() const = 0;
    virtual void SetLoop(bool loop) = 0;
    /// Starts the clip from its beginning.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;
    /// Plays a clip once beside whatever plays, at `volume` times the player's own volume.
    virtual void PlayOneShot(const QString& clip, float volume) = 0;
    /// The clip's length in seconds; 0 for a clip that is missing.
    virtual double Length(const QString& clip) const = 0;
};

/// A player that makes no sound and remembers what it was told; the lengths are those it is given.
class SilentPlayer : public AudioPlayer {
public:
    explicit SilentPlayer(QHash<QString, double> lengths = {}) : lengths(std::move(lengths)) {}

    void SetClip(const QString& value) override { clip = value; }
    QString Clip() const override { return clip; }
    void SetLoop(bool value) override { loop = value; }
    void Play() override {
        playing = true;
        ++starts;
    }
    void Stop() override { playing = false; }
    void SetVolume(float value) override { volume = value; }
    float Volume() const override { return volume; }
    void PlayOneShot(const QString& shot, float scale) override {
        lastShot = shot;
        lastShotVolume = scale * volume;
    }
    double Length(const QString& name) const override { return lengths.value(name, 0.0); }

    QHash<QString, double> lengths;
    QString clip;
    bool loop = false;
    bool playing = false;
    int starts = 0;
    float volume = 1;
    QString lastShot;
    float lastShotVolume = 0;
};
