#pragma once
#include "platform/Routine.h"
#include "shell/audio/AudioPlayer.h"

#include <QStringList>
#include <memory>
#include <vector>

/// The app's music and sound effects. The menus loop one track; editing plays a shuffled playlist; a switch
/// between them fades the old music out over half a second and the new one in. Effects are short clips played
/// once by name. Both switches are stored.
class AudioManager {
public:
    enum class MusicMode { Menu = 0, Scenario = 1 };
    struct AudioMusicClip {
        QString clip;
        float volume = 1;
    };
    struct Setup {
        QString menuMusic;
        std::vector<AudioMusicClip> scenarioMusics;
        QStringList audioClips;
    };

    AudioManager(Setup setup, std::unique_ptr<AudioPlayer> source1, std::unique_ptr<AudioPlayer> source2,
                 std::unique_ptr<AudioPlayer> sfx);
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    static AudioManager* instance;
    /// The app's clips: the menu track, the scenario playlist and the effects.
    static Setup DefaultSetup();
    /// Makes the app's manager on the device's sound output unless one exists; without a device it stays silent.
    static void EnsureCreated();
    static void DestroyCreated();

    static inline const QString MUSIC_FLAG = QStringLiteral("isMusicOn");
    static inline const QString SOUND_FLAG = QStringLiteral("isSoundOn");

    /// Starts a fade to the other music unless that music already plays or is on its way.
    void SwitchMusic(MusicMode mode);
    /// Each stores both switches; false when they could not be stored, and then the stored switches apply.
    bool UpdateMusic(bool isOn);
    bool UpdateSound(bool isOn);
    float FindMusicVolume(const QString& clip) const;
    bool Save() const;
    /// Plays an effect once and gives its length in seconds; 0, and an error line, for an unknown name.
    double PlayOneShotById(const QString& id, float volume);
    double PlayOneShotById(const QString& id) { return PlayOneShotById(id, isSoundOn ? 1.f : 0.f); }
    void RestartScenarioMusic();
    void PlayNextScenarioMusicClip();

    AudioPlayer& CurrentSource() { return *current; }
    AudioPlayer& EffectsSource() { return *sfxSource; }
    MusicMode Mode() const { return musicMode; }
    bool Switching() { return !switching.Done(); }

    bool isMusicOn = true;
    bool isSoundOn = true;
    float musicVolume = 1;
    float crossfadeTime = 0.5f;

private:
    void ApplyMusic(bool isOn);
    void ApplySound(bool isOn);
    bool StoreOrRevert();
    Routine SwitchMusicCo(MusicMode mode);
    Routine PlayClipCo(QString clip);
    QString PickNextScenarioClip();

    Setup setup;
    std::unique_ptr<AudioPlayer> audioSource1;
    std::unique_ptr<AudioPlayer> audioSource2;
    std::unique_ptr<AudioPlayer> sfxSource;
    AudioPlayer* current = nullptr;
    MusicMode musicMode = MusicMode::Menu;
    std::vector<AudioMusicClip> currentScenarioMusicTracks;
    QString lastPlayedClip;
    Routine switching;
    Routine currentPlayClipCo;
};
