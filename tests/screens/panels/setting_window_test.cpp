/*
 * Works the settings window in the lobby and at the table and checks each change on the screen and
 * in the saved record. Its switches step through a fixed list of states and start again after the
 * last. An odd stored value is shown as the nearest state, and the button for leaving depends on
 * where the window was opened.
 */
#include "screens/panels/round_button.h"
#include "screens/screen_test.h"

namespace brivo {
namespace {

struct SettingsPanel : InLobby {
    void open() { tapImage("img/lobby/btn_setting.png"); }
    // Reads the saved record and not the running player, so a change that was not written is
    // noticed.
    Json savedSetting(const char* key) const { return savedRecord()["player_setting"][key]; }
};

TEST_F(SettingsPanel, SwitchesGoRoundAndEveryChangeIsSaved) {
    // One tap: the label to tap, the label and picture it must turn into, and the key and value
    // expected in the record.
    struct Press {
        const char *before, *after, *image, *key;
        double stored;
    };
    open();
    screenshot("settings");
    // The order matters, since each tap starts from the state the earlier ones left: speed goes
    // from medium to fast, stored as 0, and then round to slow, stored as 500. Labels are matched
    // character by character, and the sound's 開啓 is not written like the music's 開啟.
    for (const Press& press : {Press{"音樂︰ 開啟", "音樂︰ 關閉", "music-off", "music", 0},
                               {"音效︰ 開啓", "音效︰ 關閉", "volume-mute", "effect", 0},
                               {"音樂︰ 關閉", "音樂︰ 開啟", "music-on", "music", 1},
                               {"速度︰ 中", "速度︰ 快", "speed_3", "speed", 0},
                               {"速度︰ 快", "速度︰ 慢", "speed_1", "speed", 500}}) {
        SCOPED_TRACE(press.before);
        tapText(press.before);
        EXPECT_TRUE(showsText(press.after));
        EXPECT_TRUE(showsImage(std::string("img/menu/") + press.image + ".png"));
        EXPECT_EQ(savedSetting(press.key).number(), press.stored);
    }
    // The speed has to reach the running game too, not just the record.
    EXPECT_EQ(game().globals.AI_SPEED, 500ms);
}

TEST_F(SettingsPanel, OpensOnTheNearestStateOfAnOddSetting) {
    player().setPlayerMusic(0.7);
    player().setEffectVolume(0.2);
    // With medium at 200 ms, 300 is 100 away from it and 200 away from slow at 500, so medium is
    // shown. Likewise 0.7 is nearer to on and 0.2 nearer to off.
    player().setPlayerSpeed(300ms);
    open();
    EXPECT_THAT(texts(), testing::IsSupersetOf({"音樂︰ 開啟", "音效︰ 關閉", "速度︰ 中"}));
    // A switch with a single state cannot start in state 3; it throws instead of choosing another.
    EXPECT_THROW(newSwitch(stage.root(), RoundStyle::Settings, {.states = {{0}}, .state = 3}),
                 std::invalid_argument);
}

TEST_F(SettingsPanel, ContactsSupportAndLeavesTheGameWithTheLastChangeSaved) {
    player().setDiamond(12);
    open();
    EXPECT_FALSE(showsText("回到大廳"));
    tapText("聯絡我們");
    EXPECT_THAT(plugin->calls,
                testing::Contains("contactCS Name=" + player().getName() + " Coins=30000 Gems=12"));
    tapText("離開遊戲");
    tapText("取消");
    EXPECT_FALSE(device.hasExited);

    tapText("離開遊戲");
    EXPECT_TRUE(showsText("確定要離開遊戲嗎?"));
    // Changed while the question is already up, so the 77 can be in the record only if the game
    // saves on its way out.
    player().setDiamond(77);
    tapAt(findText("確定").bounds.centre());
    EXPECT_TRUE(device.hasExited);
    EXPECT_EQ(savedRecord()["player_info"]["diamond"].integer(), 77);
}

TEST_F(SettingsPanel, AtTheTableLeadsBackToTheLobby) {
    sitDown();
    tapImage("img/game_menu_btn.png");
    EXPECT_FALSE(showsText("離開遊戲"));
    // The cancelled question leaves the settings window open, so its button can be tapped again
    // below.
    tapText("回到大廳");
    tapText("取消");
    EXPECT_EQ(sceneName(), scene::TABLE);

    tapText("回到大廳");
    EXPECT_TRUE(showsText("確定要離開牌局回到大廳嗎？"));
    tapText("確定");
    EXPECT_EQ(sceneName(), scene::LOBBY);
    EXPECT_FALSE(device.hasExited);
    // A game left in the middle of a hand adds nothing to the battle log.
    EXPECT_TRUE(player().getBattleLogs().empty());
}

}  // namespace
}  // namespace brivo
