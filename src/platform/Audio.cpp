#include "platform/Audio.h"

#include "platform/Log.h"
#include "platform/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <dlfcn.h>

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

// SDL and its mixer are opened on first use, after the app's first frame, rather than linked: with their codecs and
// sound servers they are a third of the libraries that the app loads, and loading them held up every start.
struct Mixer {
    bool loaded = false;
    decltype(&::SDL_SetHint) SetHint = nullptr;
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&::Mix_Init) Init = nullptr;
    decltype(&::Mix_Quit) Quit = nullptr;
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_ReserveChannels) ReserveChannels = nullptr;
    decltype(&::Mix_GroupChannels) GroupChannels = nullptr;
    decltype(&::Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&::Mix_GroupOldest) GroupOldest = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
};

const Mixer& Sdl() {
    static const Mixer mixer = [] {
        Mixer m;
        // Kept open for the run: chunks and the device belong to it until the end.
        void* library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            qCInfo(logAudio).noquote() << u"No audio library, so the app stays silent: " +
                                              QString::fromLocal8Bit(dlerror());
            return m;
        }
        bool found = true;
        auto bind = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            found = found && function;
        };
        bind(m.SetHint, "SDL_SetHint");
        bind(m.InitSubSystem, "SDL_InitSubSystem");
        bind(m.QuitSubSystem, "SDL_QuitSubSystem");
        bind(m.GetError, "SDL_GetError");
        bind(m.RWFromConstMem, "SDL_RWFromConstMem");
        bind(m.Init, "Mix_Init");
        bind(m.Quit, "Mix_Quit");
        bind(m.OpenAudio, "Mix_OpenAudio");
        bind(m.CloseAudio, "Mix_CloseAudio");
        bind(m.QuerySpec, "Mix_QuerySpec");
        bind(m.AllocateChannels, "Mix_AllocateChannels");
        bind(m.ReserveChannels, "Mix_ReserveChannels");
        bind(m.GroupChannels, "Mix_GroupChannels");
        bind(m.GroupAvailable, "Mix_GroupAvailable");
        bind(m.GroupOldest, "Mix_GroupOldest");
        bind(m.LoadWAV_RW, "Mix_LoadWAV_RW");
        bind(m.FreeChunk, "Mix_FreeChunk");
        bind(m.PlayChannel, "Mix_PlayChannel");
        bind(m.HaltChannel, "Mix_HaltChannel");
        bind(m.Playing, "Mix_Playing");
        bind(m.Volume, "Mix_Volume");
        m.loaded = found;
        if (!found)
            qCInfo(logAudio) << "The audio library lacks a function, so the app stays silent";
        return m;
    }();
    return mixer;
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
    const Mixer& sdl = Sdl();
    if (!sdl.loaded)
        return;
    // The app handles SIGINT and SIGTERM itself; SDL must not take them over.
    sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
        qCInfo(logAudio).noquote() << u"No audio device, so the app stays silent: " + QString::fromUtf8(sdl.GetError());
        return;
    }
    sdl.Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (sdl.OpenAudio(CLIP_FREQUENCY, MIX_DEFAULT_FORMAT, CLIP_CHANNELS, BUFFER_FRAMES) != 0) {
        qCInfo(logAudio).noquote() << u"The audio device could not be opened, so the app stays silent: " +
                                          QString::fromUtf8(sdl.GetError());
        sdl.Quit();
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    int channels = 0;
    sdl.QuerySpec(&frequency, &format, &channels);
    bytesPerFrame = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    sdl.AllocateChannels(CHANNEL_COUNT);
    // The music channels are never handed to effects.
    sdl.ReserveChannels(MUSIC_CHANNELS);
    sdl.GroupChannels(MUSIC_CHANNELS, CHANNEL_COUNT - 1, EFFECT_GROUP);
    open = true;
}

Audio::~Audio() {
    const Mixer& sdl = Sdl();
    fading.CancelAll();
    if (!open)
        return;
    sdl.HaltChannel(-1);
    for (int channel = 0; channel < MUSIC_CHANNELS; ++channel)
        ReleaseChannel(channel);
    for (Mix_Chunk* chunk : std::as_const(effects))
        if (chunk)
            sdl.FreeChunk(chunk);
    sdl.CloseAudio();
    sdl.Quit();
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Audio::Load(const QString& clip) {
    const Mixer& sdl = Sdl();
    if (!open)
        return nullptr;
    const auto bytes = clip.isEmpty() ? std::nullopt : reader(clip);
    if (!bytes) {
        qCDebug(logAudio).noquote() << u"No clip named " + clip;
        return nullptr;
    }
    Mix_Chunk* chunk = sdl.LoadWAV_RW(sdl.RWFromConstMem(bytes->constData(), int(bytes->size())), 1);
    if (!chunk)
        qCInfo(logAudio).noquote() << u"The clip " + clip + u" could not be decoded: " +
                                          QString::fromUtf8(sdl.GetError());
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
    const Mixer& sdl = Sdl();
    Channel& state = music[size_t(channel)];
    if (open)
        sdl.HaltChannel(channel); // before the chunk goes, so the mixer no longer reads it
    if (state.chunk)
        sdl.FreeChunk(state.chunk);
    state.chunk = nullptr;
}

void Audio::PlayMusic(int channel, const QString& clip, bool loop) {
    const Mixer& sdl = Sdl();
    if (!Valid(channel))
        return;
    ReleaseChannel(channel);
    Channel& state = music[size_t(channel)];
    state.clip = clip;
    state.loop = loop;
    state.chunk = Load(clip);
    if (!state.chunk)
        return;
    sdl.Volume(channel, MixerVolume(state.volume));
    sdl.PlayChannel(channel, state.chunk, loop ? -1 : 0);
}

void Audio::StopMusic(int channel) {
    if (!Valid(channel))
        return;
    ReleaseChannel(channel);
    music[size_t(channel)].clip.clear();
}

void Audio::SetMusicVolume(int channel, float volume) {
    const Mixer& sdl = Sdl();
    if (!Valid(channel))
        return;
    music[size_t(channel)].volume = std::clamp(volume, 0.0f, 1.0f);
    if (open)
        sdl.Volume(channel, MixerVolume(volume));
}

float Audio::MusicVolume(int channel) const {
    return Valid(channel) ? music[size_t(channel)].volume : 0;
}

QString Audio::MusicClip(int channel) const {
    return Valid(channel) ? music[size_t(channel)].clip : QString();
}

bool Audio::IsMusicPlaying(int channel) const {
    const Mixer& sdl = Sdl();
    return open && Valid(channel) && music[size_t(channel)].chunk && sdl.Playing(channel) != 0;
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
    const Mixer& sdl = Sdl();
    if (!open)
        return 0;
    auto found = effects.find(clip);
    if (found == effects.end())
        found = effects.insert(clip, Load(clip));
    Mix_Chunk* chunk = *found;
    if (!chunk)
        return 0;
    int channel = sdl.GroupAvailable(EFFECT_GROUP);
    if (channel < 0) {
        channel = sdl.GroupOldest(EFFECT_GROUP);
        sdl.HaltChannel(channel);
    }
    // The volume is set before the clip starts, so its first samples are not heard at the old one.
    sdl.Volume(channel, MixerVolume(volume));
    sdl.PlayChannel(channel, chunk, 0);
    return Length(chunk);
}

double Audio::ClipLength(const QString& clip) {
    const Mixer& sdl = Sdl();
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
        sdl.FreeChunk(chunk);
    return length;
}
