/*
 * Plays the menu track or the scenario playlist on one of two music players, and effects on a
 * third. SwitchMusic starts a routine that fades the current player out, moves current to the
 * other player and fades that one in. For the playlist, a second routine waits out each clip and
 * draws the next. Both routines and the music switch share current and musicVolume, the level that
 * counts as full for the music now playing, so a switch cancels the playlist routine before it
 * touches either.
 */
#include "shell/audio/AudioManager.h"

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/ui/Controls.h"
#include "shell/audio/DevicePlayer.h"

#include <algorithm>

// Set by the constructor and cleared by the destructor. It owns nothing: the manager made by
// EnsureCreated belongs to Created().
AudioManager* AudioManager::instance = nullptr;

namespace {
std::unique_ptr<AudioManager>& Created() {
    static std::unique_ptr<AudioManager> created;
    return created;
}
} // namespace

AudioManager::Setup AudioManager::DefaultSetup() {
    return {QStringLiteral("menu_theme"),
            {{QStringLiteral("scenario_theme_1"), 1.f},
             {QStringLiteral("scenario_theme_2"), 0.8f},
             {QStringLiteral("scenario_theme_3"), 0.8f}},
            {QStringLiteral("buttonclick"), QStringLiteral("UI_Click")}};
}

void AudioManager::EnsureCreated() {
    // Set on every call, even when a manager exists. The handler looks up instance at each click,
    // so it does nothing after DestroyCreated. The fixed 0.5 is still silent with sound off,
    // because the effects player multiplies it by its own volume: 0.5 * 0 = 0.
    ui::ControlSounds::click = [] {
        if (instance)
            instance->PlayOneShotById(QStringLiteral("buttonclick"), 0.5f);
    };
    // A manager constructed elsewhere counts too; Created() then stays empty and DestroyCreated
    // leaves that manager alone.
    if (instance)
        return;
    Audio& output = Audio::Shared();
    Created() = std::make_unique<AudioManager>(DefaultSetup(), DevicePlayer::Music(output, 0),
                                               DevicePlayer::Music(output, 1), DevicePlayer::Effects(output));
}

void AudioManager::DestroyCreated() {
    Created().reset();
}

AudioManager::AudioManager(Setup value, std::unique_ptr<AudioPlayer> source1, std::unique_ptr<AudioPlayer> source2,
                           std::unique_ptr<AudioPlayer> sfx)
    : setup(std::move(value)), audioSource1(std::move(source1)), audioSource2(std::move(source2)),
      sfxSource(std::move(sfx)), current(audioSource1.get()) {
    instance = this;
    setup.audioClips.removeDuplicates();
    // On means exactly 1; a missing switch is on. Both are read before either is applied, since applying one
    // stores both.
    const bool musicOn = Settings::GetInt(MUSIC_FLAG, 1) == 1;
    const bool soundOn = Settings::GetInt(SOUND_FLAG, 1) == 1;
    UpdateMusic(musicOn);
    UpdateSound(soundOn);
    musicMode = MusicMode::Scenario; // so that the switch below runs
    SwitchMusic(MusicMode::Menu);
}

AudioManager::~AudioManager() {
    // Both routines reach the players through this object, so they end before its members do.
    switching.Cancel();
    currentPlayClipCo.Cancel();
    // A manager constructed later may have taken over instance, and its pointer must survive this
    // one.
    if (instance == this)
        instance = nullptr;
}

void AudioManager::SwitchMusic(MusicMode mode) {
    if (mode == musicMode)
        return;
    // A newer switch replaces one still fading; it fades out from wherever the music stands.
    switching = SwitchMusicCo(mode);
}

Routine AudioManager::SwitchMusicCo(MusicMode mode) {
    // Set before the first wait, so that SwitchMusic compares with the target of a fade still
    // under way.
    musicMode = mode;
    // Otherwise a clip ending during the fade would start the next track on the fading player and
    // change musicVolume under it.
    currentPlayClipCo.Cancel();
    AudioPlayer* next = current == audioSource1.get() ? audioSource2.get() : audioSource1.get();
    // The share of full volume still to fade. Replacing a switch at volume 0.4 with musicVolume
    // 0.8 gives 0.5, so the fade-out takes half of crossfadeTime. With music off it is 0 and the
    // loop is skipped.
    float amount = musicVolume > 0 ? std::clamp(current->Volume() / musicVolume, 0.f, 1.f) : 0.f;
    double last = Scheduler::Instance().Now();
    // Gives the seconds since its last call, so a fade lasts as long at any frame rate: a frame of
    // 0.05 s moves amount by 0.1 when crossfadeTime is 0.5.
    const auto step = [&last] {
        const double now = Scheduler::Instance().Now();
        const double dt = now - last;
        last = now;
        return static_cast<float>(dt);
    };
    while (amount > 0) {
        current->SetVolume(amount * musicVolume);
        co_await NextFrame();
        amount -= step() / crossfadeTime;
    }
    current->SetVolume(0);
    current->Stop();
    // Moved only once the old player is silent, so a switch that interrupts the fade-out still
    // finds the audible player in current.
    current = next;
    if (mode == MusicMode::Scenario) {
        // PlayClipCo times the end of each clip itself; a looping player would start the old clip
        // again.
        current->SetLoop(false);
        RestartScenarioMusic();
        PlayNextScenarioMusicClip();
    } else {
        current->SetLoop(true);
        current->SetClip(setup.menuMusic);
        current->Play();
    }
    amount = 0;
    while (amount < 1) {
        // musicVolume is read anew on each frame, so switching music off during the fade silences
        // the frames that follow.
        current->SetVolume(amount * musicVolume);
        co_await NextFrame();
        amount += step() / crossfadeTime;
    }
    // The loop ends without applying its last amount, which may have passed 1.
    current->SetVolume(musicVolume);
}

bool AudioManager::UpdateMusic(bool isOn) {
    // Applied before storing, because Save writes the values held in isMusicOn and isSoundOn.
    ApplyMusic(isOn);
    return StoreOrRevert();
}

bool AudioManager::UpdateSound(bool isOn) {
    qCInfo(logAudio) << "UpdateSound - isOn:" << (isOn ? "True" : "False");
    ApplySound(isOn);
    return StoreOrRevert();
}

void AudioManager::ApplyMusic(bool isOn) {
    isMusicOn = isOn;
    musicVolume = isOn ? FindMusicVolume(current->Clip()) : 0.f;
    current->SetVolume(musicVolume);
}

void AudioManager::ApplySound(bool isOn) {
    isSoundOn = isOn;
    sfxSource->SetVolume(isOn ? 1.f : 0.f);
}

bool AudioManager::StoreOrRevert() {
    if (Save())
        return true;
    // On means exactly 1; a missing switch is on.
    ApplyMusic(Settings::GetInt(MUSIC_FLAG, 1) == 1);
    ApplySound(Settings::GetInt(SOUND_FLAG, 1) == 1);
    return false;
}

float AudioManager::FindMusicVolume(const QString& clip) const {
    for (const auto& track : setup.scenarioMusics)
        if (track.clip == clip)
            return track.volume;
    // Clips outside the playlist, such as the menu track, play at full volume.
    return 1.f;
}

bool AudioManager::Save() const {
    // Once one write has failed the other is not tried, so that what is stored is the old pair or the new one.
    return Settings::SetInt(MUSIC_FLAG, isMusicOn ? 1 : 0) && Settings::SetInt(SOUND_FLAG, isSoundOn ? 1 : 0);
}

double AudioManager::PlayOneShotById(const QString& id, float volume) {
    // Names must match exactly, case included, so a new effect has to be listed in the setup
    // before it can play.
    if (!setup.audioClips.contains(id)) {
        qCWarning(logAudio).noquote() << "SFX not found: " + id;
        return 0;
    }
    sfxSource->PlayOneShot(id, volume);
    // The length is the same with sound off, so callers that wait for an effect keep their timing.
    return sfxSource->Length(id);
}

void AudioManager::RestartScenarioMusic() {
    // A copy, since PickNextScenarioClip erases what it draws and setup has to keep the full
    // playlist.
    currentScenarioMusicTracks = setup.scenarioMusics;
}

void AudioManager::PlayNextScenarioMusicClip() {
    // The pick is made before the routine is created, so musicVolume already fits the new track
    // when the fade-in reads it.
    currentPlayClipCo = PlayClipCo(PickNextScenarioClip());
}

// Draws without putting back: each entry is used once before the list is refilled. An empty result
// means the playlist has no entries, and it ends PlayClipCo.
QString AudioManager::PickNextScenarioClip() {
    if (currentScenarioMusicTracks.empty())
        RestartScenarioMusic();
    if (currentScenarioMusicTracks.empty())
        return {};
    std::size_t picked = 0;
    // Draws again on an empty name or the clip just played, which can come up after a refill. The
    // limit lets a playlist of one track repeat: after 50 refusals the last draw stands.
    for (int attempt = 0; attempt < 50; ++attempt) {
        picked = static_cast<std::size_t>(randomness::Range(0, static_cast<int>(currentScenarioMusicTracks.size())));
        musicVolume = isMusicOn ? currentScenarioMusicTracks[picked].volume : 0.f;
        if (!currentScenarioMusicTracks[picked].clip.isEmpty() &&
            currentScenarioMusicTracks[picked].clip != lastPlayedClip)
            break;
    }
    const QString clip = currentScenarioMusicTracks[picked].clip;
    currentScenarioMusicTracks.erase(currentScenarioMusicTracks.begin() + static_cast<std::ptrdiff_t>(picked));
    return clip;
}

// The clip is taken by value, so the routine keeps its own copy across the wait.
Routine AudioManager::PlayClipCo(QString clip) {
    while (!clip.isEmpty()) {
        lastPlayedClip = clip;
        current->SetClip(clip);
        current->Play();
        const double length = current->Length(clip);
        // A missing clip is silence until the next switch, rather than a playlist that spins through its tracks.
        if (length <= 0)
            co_return;
        co_await Seconds(length);
        clip = PickNextScenarioClip();
    }
}
