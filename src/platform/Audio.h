#pragma once
#include "platform/Routine.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <functional>
#include <optional>

struct Mix_Chunk;

/// Music on two channels that crossfade, and one-shot effects, by clip name under "Audio/" in the built-in files.
/// Without an audio device it stays silent: every call still keeps its state, nothing sounds, nothing fails.
class Audio {
public:
    static constexpr int MUSIC_CHANNELS = 2;

    /// The app's one audio output, opened on first use.
    static Audio& Shared();

    /// Where clips come from: by default the built-in files under "Audio/", by name with or without extension.
    using ClipReader = std::function<std::optional<QByteArray>(const QString& clip)>;

    explicit Audio(ClipReader reader = {});
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    bool HasDevice() const { return open; }
    /// Whether a clip of that name exists, device or not.
    bool HasClip(const QString& clip) const;

    /// Starts a clip on a music channel from the start; a clip that is not there leaves the channel silent.
    void PlayMusic(int channel, const QString& clip, bool loop);
    void StopMusic(int channel);
    void SetMusicVolume(int channel, float volume);
    float MusicVolume(int channel) const;
    QString MusicClip(int channel) const;
    bool IsMusicPlaying(int channel) const;
    int CurrentMusicChannel() const { return current; }

    /// Fades the current music channel out, then starts `clip` on the other and fades it in to `volume`, each over
    /// `seconds` of the scheduler's clock. A newer crossfade cancels an older one and fades on from where it stood.
    void CrossfadeTo(const QString& clip, bool loop, float volume, double seconds);
    bool IsCrossfading() { return fading.Busy(); }

    /// Plays an effect once at `volume` (0 to 1) and gives its length in seconds; 0 for a clip that is not there.
    double PlayEffect(const QString& clip, float volume);
    /// The length of a clip in seconds; 0 when it is not there or nothing can be played.
    double ClipLength(const QString& clip);

private:
    struct Channel {
        QString clip;
        Mix_Chunk* chunk = nullptr;
        float volume = 1;
        bool loop = false;
    };
    static Routine Fade(Audio* audio, QString clip, bool loop, float volume, double seconds);
    Mix_Chunk* Load(const QString& clip);
    double Length(const Mix_Chunk* chunk) const;
    void ReleaseChannel(int channel);

    ClipReader reader;
    std::function<bool(const QString&)> exists;
    bool open = false;
    int frequency = 0;
    int bytesPerFrame = 0;
    std::array<Channel, MUSIC_CHANNELS> music;
    int current = 0;
    QHash<QString, Mix_Chunk*> effects; // loaded once, kept for the run
    Routines fading;
};
