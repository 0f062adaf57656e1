/*
 * Drives the audio manager on silent players and simulated time, then the device player on SDL's
 * dummy driver. The manager tests share one pattern: Start builds a manager and keeps raw pointers
 * to its players, time is passed by hand until a fade is over, and the players' clip, volume and
 * counters are read. In these tests the menu comes up on the second player and the first scenario
 * track on the first.
 */
#include "shell/audio/AudioManager.h"
#include "platform/Audio.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "shell/audio/DevicePlayer.h"
#include "support/TestEnvironment.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace {
// Lengths in seconds. Tracks of 0.3 let a whole pass of three end within a short stretch of
// simulated time.
const QHash<QString, double> lengths{{"menu", 2.0}, {"track1", 0.3}, {"track2", 0.3}, {"track3", 0.3}, {"click", 0.1}};

// The three tracks have different volumes, so that a volume taken from the wrong track shows.
AudioManager::Setup TestClips() {
    return {QStringLiteral("menu"), {{"track1", 0.5f}, {"track2", 0.6f}, {"track3", 0.7f}}, {"click"}};
}

/// A manager on three silent players that the test can look into.
class AudioManagerTest : public testing::Test {
protected:
    // With both switches deleted a test begins as a first start does, and the fixed seed makes the
    // random choices repeat from run to run.
    void SetUp() override {
        Settings::DeleteKey(AudioManager::MUSIC_FLAG);
        Settings::DeleteKey(AudioManager::SOUND_FLAG);
        randomness::Seed(5);
    }

    std::unique_ptr<AudioManager> Start() {
        auto one = std::make_unique<SilentPlayer>(lengths);
        auto two = std::make_unique<SilentPlayer>(lengths);
        auto sfx = std::make_unique<SilentPlayer>(lengths);
        // The pointers are taken before the players are moved into the manager, and are for use
        // while that manager lives. A second Start points them at the new players.
        source1 = one.get();
        source2 = two.get();
        effects = sfx.get();
        return std::make_unique<AudioManager>(TestClips(), std::move(one), std::move(two), std::move(sfx));
    }

    testenv::ManualTime time;
    SilentPlayer* source1 = nullptr;
    SilentPlayer* source2 = nullptr;
    SilentPlayer* effects = nullptr;
};

// A mono 16-bit WAV of silence, so that a clip's length is known exactly.
QByteArray Silence(double seconds) {
    // Two bytes a sample: half a second gives 11025 samples and 22050 bytes of data.
    const quint32 rate = 22050, samples = quint32(seconds * rate), data = samples * 2;
    // The header takes 44 bytes. Zero bytes are silence in signed 16-bit samples, so the data
    // needs no filling in.
    QByteArray wav(44, 0);
    const auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, wav.data() + at); };
    const auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, wav.data() + at); };
    memcpy(wav.data(), "RIFF", 4);
    // The size stored here leaves out the first 8 bytes of the file, hence 44 - 8 = 36 plus the
    // data: 22086 for half a second.
    put32(4, 36 + data);
    memcpy(wav.data() + 8, "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    // The rate is followed by the bytes a second, 22050 * 2 = 44100, then the bytes a frame and
    // the bits a sample. The four must agree for the length to come out right.
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    memcpy(wav.data() + 36, "data", 4);
    put32(40, data);
    return wav + QByteArray(qsizetype(data), 0);
}
} // namespace

TEST_F(AudioManagerTest, FirstStartTurnsBothOnStoresThemAndFadesTheMenuIn) {
    auto manager = Start();
    EXPECT_EQ(AudioManager::instance, manager.get());
    EXPECT_TRUE(manager->isMusicOn);
    EXPECT_TRUE(manager->isSoundOn);
    // The default of -1 tells a switch that was never stored from one stored as off.
    EXPECT_EQ(Settings::GetInt(AudioManager::MUSIC_FLAG, -1), 1);
    EXPECT_EQ(Settings::GetInt(AudioManager::SOUND_FLAG, -1), 1);
    // Long enough for the fade-in to be over, so the volume below is the final one.
    time.Pass(1.1);
    EXPECT_EQ(&manager->CurrentSource(), source2);
    EXPECT_EQ(source2->clip, "menu");
    EXPECT_TRUE(source2->loop && source2->playing);
    EXPECT_FLOAT_EQ(source2->volume, 1);
}

TEST_F(AudioManagerTest, StoredSwitchesAreReadAndOnlyOneMeansOn) {
    struct Case {
        int music, sound;
        bool musicOn, soundOn;
    } cases[] = {{1, 0, true, false}, {2, 1, false, true}, {0, 0, false, false}};
    for (const auto& c : cases) {
        // The switches are stored before Start, because the manager reads them as it is built.
        Settings::SetInt(AudioManager::MUSIC_FLAG, c.music);
        Settings::SetInt(AudioManager::SOUND_FLAG, c.sound);
        auto manager = Start();
        EXPECT_EQ(manager->isMusicOn, c.musicOn) << c.music << c.sound;
        EXPECT_EQ(manager->isSoundOn, c.soundOn) << c.music << c.sound;
        // The value is also written back in its plain form: a stored 2 counts as off and becomes
        // 0.
        EXPECT_EQ(Settings::GetInt(AudioManager::MUSIC_FLAG), c.musicOn ? 1 : 0);
        EXPECT_EQ(Settings::GetInt(AudioManager::SOUND_FLAG), c.soundOn ? 1 : 0);
        time.Pass(1.1);
        EXPECT_FLOAT_EQ(manager->CurrentSource().Volume(), c.musicOn ? 1 : 0);
        // A silent effect still plays, at no volume, and tells its length.
        EXPECT_DOUBLE_EQ(manager->PlayOneShotById("click"), 0.1);
        EXPECT_EQ(effects->lastShot, "click");
        EXPECT_FLOAT_EQ(effects->lastShotVolume, c.soundOn ? 1 : 0);
    }
}

TEST_F(AudioManagerTest, SwitchingModesFadesOnceAndPlaysEveryTrackOfAPass) {
    auto manager = Start();
    time.Pass(1.1);
    // Asking for the mode that is already playing must start no fade.
    manager->SwitchMusic(AudioManager::MusicMode::Menu);
    EXPECT_FALSE(manager->Switching());

    manager->SwitchMusic(AudioManager::MusicMode::Scenario);
    time.Pass(0.25);
    // The same request again, 0.25 seconds into the fade, must not begin it anew: by 0.55 seconds
    // the players are expected to have changed over.
    manager->SwitchMusic(AudioManager::MusicMode::Scenario);
    time.Pass(0.3);
    EXPECT_EQ(&manager->CurrentSource(), source1);
    EXPECT_FALSE(source1->loop);
    QStringList played{source1->clip};
    // A step of 0.05 is shorter than a track, so no track slips by between two looks. The cap of
    // 200 steps, 10 simulated seconds, ends the loop if the music sticks.
    for (int step = 0; step < 200 && played.size() < 3; ++step) {
        time.Pass(0.05);
        if (source1->clip != played.back())
            played << source1->clip;
    }
    ASSERT_EQ(played.size(), 3);
    // The order of a pass is random, so the names are sorted and only the set of tracks counts.
    played.sort();
    EXPECT_EQ(played, QStringList({"track1", "track2", "track3"}));
    EXPECT_FALSE(source2->playing);
}

TEST_F(AudioManagerTest, MusicVolumeFollowsTheTrackAndTheMenuKeepsTheLast) {
    auto manager = Start();
    time.Pass(1.1);
    manager->SwitchMusic(AudioManager::MusicMode::Scenario);
    time.Pass(1.05);
    const float trackVolume = manager->FindMusicVolume(source1->clip);
    EXPECT_FLOAT_EQ(source1->volume, trackVolume);

    manager->UpdateMusic(false);
    EXPECT_FLOAT_EQ(source1->volume, 0);
    EXPECT_EQ(Settings::GetInt(AudioManager::MUSIC_FLAG, -1), 0);
    manager->UpdateMusic(true);
    EXPECT_FLOAT_EQ(source1->volume, manager->FindMusicVolume(source1->clip));

    manager->SwitchMusic(AudioManager::MusicMode::Menu);
    // Read before time moves on, this is still the scenario track's volume, one of 0.5, 0.6 and
    // 0.7. The menu fades in to it, and comes back to 1 once the music is turned off and on again.
    const float last = manager->musicVolume;
    time.Pass(1.1);
    EXPECT_EQ(source2->clip, "menu");
    EXPECT_FLOAT_EQ(source2->volume, last);
    manager->UpdateMusic(false);
    manager->UpdateMusic(true);
    EXPECT_FLOAT_EQ(source2->volume, 1);
}

TEST_F(AudioManagerTest, ANewerSwitchCancelsTheOlderWithoutAJump) {
    auto manager = Start();
    time.Pass(1.1);
    manager->SwitchMusic(AudioManager::MusicMode::Scenario);
    time.Pass(0.2);
    const float faded = source2->volume;
    manager->SwitchMusic(AudioManager::MusicMode::Menu);
    // One frame after the newer switch the menu may hold its volume or go on fading, but a leap
    // back up to full would fail here.
    time.Frames(1);
    EXPECT_LE(source2->volume, faded);
    time.Pass(1.5);
    EXPECT_EQ(manager->Mode(), AudioManager::MusicMode::Menu);
    EXPECT_EQ(manager->CurrentSource().Clip(), "menu");
    EXPECT_FLOAT_EQ(manager->CurrentSource().Volume(), 1);
    EXPECT_EQ(source1->starts + source2->starts, 2); // the menu twice, and never a scenario track
}

TEST_F(AudioManagerTest, AnUnknownEffectIsSilenceWithAnError) {
    auto manager = Start();
    testenv::ExpectWarning("SFX not found: buttonclack");
    // The length returned is 0, and the effects player is never asked to play.
    EXPECT_EQ(manager->PlayOneShotById("buttonclack", 1), 0);
    EXPECT_TRUE(effects->lastShot.isEmpty());
}

TEST(DevicePlayer, DrivesTheDevicesChannelsAndEffects) {
    // SDL picks its driver from this variable as audio starts, so it is set before the device is
    // made. The block below ends the device's life before the variable changes again.
    qputenv("SDL_AUDIODRIVER", "dummy");
    {
        Audio audio([](const QString& clip) -> std::optional<QByteArray> {
            if (clip == u"song")
                return Silence(0.5);
            if (clip == u"click")
                return Silence(0.1);
            // Found by its full file name here, while the test asks for "tock".
            if (clip == u"tock.wav")
                return Silence(0.2);
            return std::nullopt;
        });
        ASSERT_TRUE(audio.HasDevice());
        auto music = DevicePlayer::Music(audio, 1);
        auto effects = DevicePlayer::Effects(audio);
        music->SetClip("song");
        music->SetLoop(true);
        music->SetVolume(0.4f);
        music->Play();
        EXPECT_TRUE(audio.IsMusicPlaying(1));
        EXPECT_FLOAT_EQ(audio.MusicVolume(1), 0.4f);
        EXPECT_NEAR(music->Length("song"), 0.5, 0.001);
        music->Stop();
        EXPECT_FALSE(audio.IsMusicPlaying(1));
        EXPECT_EQ(music->Clip(), "song");

        // A clip that cannot be loaded leaves the channel silent and has a length of 0.
        music->SetClip("missing");
        music->Play();
        EXPECT_FALSE(audio.IsMusicPlaying(1));
        EXPECT_EQ(music->Length("missing"), 0);

        effects->SetVolume(0);
        effects->PlayOneShot("click", 1);
        EXPECT_NEAR(effects->Length("click"), 0.1, 0.001);
        EXPECT_NEAR(effects->Length("tock"), 0.2, 0.001) << "a clip is named without its file type";
    }
    qputenv("SDL_AUDIODRIVER", "none");
}
