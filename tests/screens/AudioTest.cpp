/*
 * Checks that a scenario track without a known clip is started once and then left alone. The
 * fixture builds a manager on silent players, passes time until the menu has faded in, and puts
 * the shared instance and the stored switches back afterwards.
 */
#include "platform/Settings.h"
#include "shell/audio/AudioManager.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {
/// A manager on silent players whose known clips all last ten seconds.
struct Music : testing::Test {
    testenv::ManualTime time;
    // Remembered before Start replaces the shared instance.
    AudioManager* previous = AudioManager::instance;
    SilentPlayer* one = nullptr;
    SilentPlayer* two = nullptr;
    SilentPlayer* effects = nullptr;
    std::unique_ptr<AudioManager> audio;

    void SetUp() override {
        Settings::DeleteKey(AudioManager::MUSIC_FLAG);
        Settings::DeleteKey(AudioManager::SOUND_FLAG);
    }
    void TearDown() override {
        // The manager goes first, so that the restored instance is the last one set.
        audio.reset();
        AudioManager::instance = previous;
        Settings::DeleteKey(AudioManager::MUSIC_FLAG);
        Settings::DeleteKey(AudioManager::SOUND_FLAG);
    }
    void Start(std::vector<AudioManager::AudioMusicClip> tracks = {{"a", 1.f}, {"b", 0.5f}, {"c", 0.25f}}) {
        const QHash<QString, double> lengths = {{"menu", 60}, {"a", 10}, {"b", 10}, {"c", 10}, {"buttonclick", 0.2}};
        auto first = std::make_unique<SilentPlayer>(lengths);
        auto second = std::make_unique<SilentPlayer>(lengths);
        auto sfx = std::make_unique<SilentPlayer>(lengths);
        one = first.get();
        two = second.get();
        effects = sfx.get();
        audio = std::make_unique<AudioManager>(AudioManager::Setup{"menu", std::move(tracks), {"buttonclick"}},
                                               std::move(first), std::move(second), std::move(sfx));
        time.Pass(1.2);
    }
    // The cast holds because Start hands the manager nothing but silent players.
    SilentPlayer& Current() { return static_cast<SilentPlayer&>(audio->CurrentSource()); }
};

TEST_F(Music, AMissingTrackIsSilenceNotASpin) {
    Start({{"missing", 1.f}});
    audio->SwitchMusic(AudioManager::MusicMode::Scenario);
    time.Pass(3);
    // A clip of no length is over as soon as it begins, so a manager that simply went on to the
    // next track would start it again and again during these 3 seconds.
    EXPECT_EQ(Current().starts, 1);
}
} // namespace
