#include "platform/Audio.h"

#include "platform/Log.h"
#include "platform/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>

namespace {
constexpr int EFFECT_GROUP = 1;
constexpr int CHANNEL_COUNT = 16;
// The built-in clips' own rate and layout. The device plays at them, so that a clip decodes without being resampled:
// resampling half a minute of music to 44.1 kHz stereo took longer than the rest of the boot, and held four times the
// memory. The sound system converts for the speakers as it plays.
constexpr int CLIP_FREQUENCY = 22050;
constexpr int CLIP_CHANNELS = 1;
constexpr int BUFFER_FRAMES = 1024; // about 46 ms

int MixerVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool Valid(int channel) {
    return channel >= 0 && channel < Audio::MUSIC_CHANNELS;
}
} // namespace

Audio& Audio::Shared() {
    Scheduler::Instance(); // made first, so that it outlives the fades that wait on it
    static Audio audio;
    return audio;
}

Audio::Audio(ClipReader clipReader) : reader(std::move(clipReader)) {
    if (!reader) {
        reader = [](const QString& clip) { return resources::Read(u"Audio/" + clip); };
        // Asked before every play: the built-in files answer without reading the clip.
        exists = [](const QString& clip) { return resources::Exists(u"Audio/" + clip); };
    }
    // The app handles SIGINT and SIGTERM itself; SDL must not take them over.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        qCInfo(logAudio).noquote() << u"No audio device, so the app stays silent: " + QString::fromUtf8(SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(CLIP_FREQUENCY, MIX_DEFAULT_FORMAT, CLIP_CHANNELS, BUFFER_FRAMES) != 0) {
        qCInfo(logAudio).noquote() << u"The audio device could not be opened, so the app stays silent: " +
                                          QString::fromUtf8(Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    bytesPerFrame = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    Mix_AllocateChannels(CHANNEL_COUNT);
    // The music channels are never handed to effects.
    Mix_ReserveChannels(MUSIC_CHANNELS);
    Mix_GroupChannels(MUSIC_CHANNELS, CHANNEL_COUNT - 1, EFFECT_GROUP);
    open = true;
}

Audio::~Audio() {
    fading.CancelAll();
    if (!open)
        return;
    Mix_HaltChannel(-1);
    for (int channel = 0; channel < MUSIC_CHANNELS; ++channel)
        ReleaseChannel(channel);
    for (Mix_Chunk* chunk : std::as_const(effects))
        if (chunk)
            Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Audio::Load(const QString& clip) {
    if (!open)
        return nullptr;
    const auto bytes = clip.isEmpty() ? std::nullopt : reader(clip);
    if (!bytes) {
        qCDebug(logAudio).noquote() << u"No clip named " + clip;
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->constData(), int(bytes->size())), 1);
    if (!chunk)
        qCInfo(logAudio).noquote() << u"The clip " + clip + u" could not be decoded: " +
                                          QString::fromUtf8(Mix_GetError());
    return chunk;
}

bool Audio::HasClip(const QString& clip) const {
    return !clip.isEmpty() && (exists ? exists(clip) : reader(clip).has_value());
}

double Audio::Length(const Mix_Chunk* chunk) const {
    if (!chunk || frequency <= 0 || bytesPerFrame <= 0)
        return 0;
    return double(chunk->alen) / bytesPerFrame / frequency;
}

void Audio::ReleaseChannel(int channel) {
    Channel& state = music[size_t(channel)];
    if (open)
        Mix_HaltChannel(channel); // before the chunk goes, so the mixer no longer reads it
    if (state.chunk)
        Mix_FreeChunk(state.chunk);
    state.chunk = nullptr;
}

void Audio::PlayMusic(int channel, const QString& clip, bool loop) {
    if (!Valid(channel))
        return;
    ReleaseChannel(channel);
    Channel& state = music[size_t(channel)];
    state.clip = clip;
    state.loop = loop;
    state.chunk = Load(clip);
    if (!state.chunk)
        return;
    Mix_Volume(channel, MixerVolume(state.volume));
    Mix_PlayChannel(channel, state.chunk, loop ? -1 : 0);
}

void Audio::StopMusic(int channel) {
    if (!Valid(channel))
        return;
    ReleaseChannel(channel);
    music[size_t(channel)].clip.clear();
}

void Audio::SetMusicVolume(int channel, float volume) {
    if (!Valid(channel))
        return;
    music[size_t(channel)].volume = std::clamp(volume, 0.0f, 1.0f);
    if (open)
        Mix_Volume(channel, MixerVolume(volume));
}

float Audio::MusicVolume(int channel) const {
    return Valid(channel) ? music[size_t(channel)].volume : 0;
}

QString Audio::MusicClip(int channel) const {
    return Valid(channel) ? music[size_t(channel)].clip : QString();
}

bool Audio::IsMusicPlaying(int channel) const {
    return open && Valid(channel) && music[size_t(channel)].chunk && Mix_Playing(channel) != 0;
}

void Audio::CrossfadeTo(const QString& clip, bool loop, float volume, double seconds) {
    fading.CancelAll();
    fading.Start(Fade(this, clip, loop, volume, seconds));
}

Routine Audio::Fade(Audio* audio, QString clip, bool loop, float volume, double seconds) {
    // The routine belongs to the Audio it changes and is cancelled with it.
    const int from = audio->current;
    const int to = 1 - from;
    const float start = audio->MusicVolume(from);
    auto& scheduler = Scheduler::Instance();
    double last = scheduler.Now();
    for (double amount = 1; amount > 0;) {
        audio->SetMusicVolume(from, float(amount) * start);
        co_await NextFrame();
        const double now = scheduler.Now();
        amount -= seconds > 0 ? (now - last) / seconds : 1;
        last = now;
    }
    audio->SetMusicVolume(from, 0);
    audio->StopMusic(from);
    audio->SetMusicVolume(to, 0);
    audio->PlayMusic(to, clip, loop);
    audio->current = to;
    for (double amount = 0; amount < 1;) {
        audio->SetMusicVolume(to, float(amount) * volume);
        co_await NextFrame();
        const double now = scheduler.Now();
        amount += seconds > 0 ? (now - last) / seconds : 1;
        last = now;
    }
    audio->SetMusicVolume(to, volume);
}

double Audio::PlayEffect(const QString& clip, float volume) {
    if (!open)
        return 0;
    auto found = effects.find(clip);
    if (found == effects.end())
        found = effects.insert(clip, Load(clip));
    Mix_Chunk* chunk = *found;
    if (!chunk)
        return 0;
    int channel = Mix_GroupAvailable(EFFECT_GROUP);
    if (channel < 0) {
        channel = Mix_GroupOldest(EFFECT_GROUP);
        Mix_HaltChannel(channel);
    }
    // The volume is set before the clip starts, so its first samples are not heard at the old one.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
    return Length(chunk);
}

double Audio::ClipLength(const QString& clip) {
    if (!open)
        return 0;
    if (const auto found = effects.constFind(clip); found != effects.cend())
        return Length(*found);
    for (const Channel& channel : music)
        if (channel.chunk && channel.clip == clip)
            return Length(channel.chunk);
    // Measured and let go: music is too large to keep for a question.
    Mix_Chunk* chunk = Load(clip);
    const double length = Length(chunk);
    if (chunk)
        Mix_FreeChunk(chunk);
    return length;
}
