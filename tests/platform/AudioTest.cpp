#include "platform/Audio.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
/// Opens audio with one SDL driver and puts the environment back afterwards.
class Driver {
public:
    explicit Driver(const char* name) : previous(qgetenv("SDL_AUDIODRIVER")) { qputenv("SDL_AUDIODRIVER", name); }
    ~Driver() { qputenv("SDL_AUDIODRIVER", previous); }

private:
    QByteArray previous;
};
} // namespace

TEST(Audio, WithoutADeviceEveryCallIsSilentAndHarmless) {
    Driver driver("no-such-driver");
    testenv::ManualTime time;
    Audio audio;
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_TRUE(audio.HasClip("buttonclick")); // clips are known without a device
    EXPECT_FALSE(audio.HasClip("no-such-clip"));
    EXPECT_EQ(audio.PlayEffect("buttonclick", 1), 0);
    EXPECT_EQ(audio.ClipLength("buttonclick"), 0);
    audio.PlayMusic(0, "buttonclick", true);
    EXPECT_FALSE(audio.IsMusicPlaying(0));
    audio.CrossfadeTo("buttonclick", true, 0.5f, 0.5);
    time.Pass(1.2);
    EXPECT_FALSE(audio.IsCrossfading());
    EXPECT_EQ(audio.CurrentMusicChannel(), 1);
    EXPECT_FLOAT_EQ(audio.MusicVolume(1), 0.5f);
    audio.PlayMusic(7, "buttonclick", true); // no such channel
    // The test environment fails on any warning; the device's absence is told at info level only.
}

TEST(Audio, PlaysEffectsAndMusicOnADevice) {
    Driver driver("dummy");
    Audio audio;
    ASSERT_TRUE(audio.HasDevice());
    const double click = audio.PlayEffect("buttonclick", 0.5f);
    EXPECT_NEAR(click, 0.045, 0.002);
    EXPECT_DOUBLE_EQ(audio.ClipLength("buttonclick"), click);
    EXPECT_EQ(audio.PlayEffect("no-such-clip", 1), 0);
    EXPECT_EQ(audio.ClipLength("no-such-clip"), 0);

    audio.PlayMusic(0, "buttonclick", true);
    EXPECT_TRUE(audio.IsMusicPlaying(0));
    EXPECT_EQ(audio.MusicClip(0), "buttonclick");
    // Effects never take the music channels, however many are asked for at once.
    for (int i = 0; i < 40; ++i)
        audio.PlayEffect("buttonclick", 1);
    EXPECT_TRUE(audio.IsMusicPlaying(0));
    EXPECT_EQ(audio.MusicClip(0), "buttonclick");

    audio.PlayMusic(1, "no-such-clip", true);
    EXPECT_FALSE(audio.IsMusicPlaying(1));
    audio.StopMusic(0);
    EXPECT_FALSE(audio.IsMusicPlaying(0));
}

TEST(Audio, CrossfadeFadesOutThenInAndANewerOneTakesOver) {
    Driver driver("dummy");
    testenv::ManualTime time;
    Audio audio;
    ASSERT_TRUE(audio.HasDevice());
    audio.PlayMusic(0, "buttonclick", true);
    audio.SetMusicVolume(0, 1);

    audio.CrossfadeTo("buttonclick", true, 0.8f, 0.5);
    time.Pass(0.25);
    EXPECT_NEAR(audio.MusicVolume(0), 0.5, 0.05);
    EXPECT_FALSE(audio.IsMusicPlaying(1));
    time.Pass(0.5);
    EXPECT_EQ(audio.CurrentMusicChannel(), 1);
    EXPECT_FALSE(audio.IsMusicPlaying(0));
    EXPECT_TRUE(audio.IsMusicPlaying(1));
    EXPECT_LT(audio.MusicVolume(1), 0.8f);
    time.Pass(0.5);
    EXPECT_FLOAT_EQ(audio.MusicVolume(1), 0.8f);
    EXPECT_FALSE(audio.IsCrossfading());

    // Halfway through fading channel 1 out, a newer switch starts from the volume reached.
    audio.CrossfadeTo("buttonclick", false, 0.6f, 0.5);
    time.Pass(0.25);
    const float reached = audio.MusicVolume(1);
    EXPECT_NEAR(reached, 0.4, 0.05);
    audio.CrossfadeTo("buttonclick", true, 0.3f, 0.5);
    time.Frames(1);
    EXPECT_LE(audio.MusicVolume(1), reached);
    time.Pass(1.2);
    EXPECT_EQ(audio.CurrentMusicChannel(), 0);
    EXPECT_FLOAT_EQ(audio.MusicVolume(0), 0.3f);
    EXPECT_TRUE(audio.IsMusicPlaying(0));
    EXPECT_FALSE(audio.IsMusicPlaying(1));
    time.Pass(1.2);
    EXPECT_FLOAT_EQ(audio.MusicVolume(0), 0.3f); // the cancelled one never comes back
}
