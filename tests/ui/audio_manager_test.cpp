/*
 * Checks which sounds reach the audio layer, on which channels and how loud, by reading what the
 * test's audio object has recorded.
 */
#include <gtest/gtest.h>

#include "support/framework_driver.h"

namespace brivo {
namespace {

class Sounds : public testing::Test, public FrameworkDriver {
protected:
    AudioManager& sounds = context.audioManager;
};

TEST_F(Sounds, MusicGoesOnAndEachVolumeMovesItsOwnKind) {
    sounds.setEffectVolume(0.4);
    sounds.play("lobby_bgm");
    sounds.play("lobby_bgm");
    const int tap = sounds.play("tap")->channel;
    // The music asked for twice is started once, but two taps in a row sound on separate channels.
    EXPECT_NE(sounds.play("tap")->channel, tap);
    sounds.setMusicVolume(-0.2);
    EXPECT_EQ(audio.played, (std::vector<std::string>{"get_outside", "tap", "tap"}));
    // A volume of -0.2 is raised to 0. The tap stays at 0.2, half the effect volume of 0.4,
    // untouched by the music's change.
    EXPECT_EQ(audio.volumes[Audio::MUSIC_CHANNEL], 0);
    EXPECT_EQ(audio.volumes[tap], 0.2);
}

TEST_F(Sounds, EveryRegisteredFileIsBuiltAndAMissingOneIsNoCrash) {
    for (const char* name :
         {"tap_light", "dice", "fengju11", "fengju23", "fengju44", "discard", "chi", "peng", "gang",
          "ting", "hu", "zi_mo", "huang_zhuang", "replace"}) {
        EXPECT_TRUE(sounds.play(name)) << name;
    }
    sounds.registerSound("lost", {.path = "mp3/lost.mp3"});
    // A registered sound whose file is missing gives an empty result, while a name never
    // registered throws.
    EXPECT_FALSE(sounds.play("lost"));
    EXPECT_THROW(sounds.play("unknown"), std::logic_error);
}

}  // namespace
}  // namespace brivo
