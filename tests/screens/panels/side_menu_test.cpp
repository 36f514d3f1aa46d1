/*
 * Opens the side menu by key or by event and checks that there is one at most, how it closes and
 * what its entries do in the lobby, at the table and on the settlement screen. The menu shares the
 * back history with the screen beneath it, so several tests make sure that closing the menu
 * neither sets off nor loses that screen's own question about leaving.
 */
#include "screens/screen_test.h"

namespace brivo {
namespace {

struct SideMenuPanel : InLobby {
    // The support entry's picture occurs once in a menu, so its count is the number of menus.
    std::size_t menus() const { return images("img/menu/support.png").size(); }
};

TEST_F(SideMenuPanel, OpensOnceAndClosesByTheBackKeyOrATouchBesideIt) {
    pressMenu();
    pressMenu();
    screenshot("side_menu");
    // This point must leave the menu open, unlike the one tapOutside() uses at the same distance
    // from the left edge.
    tapAt({20, 1000});
    EXPECT_EQ(menus(), 1);
    pressBack();
    EXPECT_EQ(menus(), 0);

    game().events.showMenu.emit();
    settle();
    EXPECT_EQ(menus(), 1);
    // The touch lands on a lobby button beside the menu, and it closes the menu.
    tapImage("img/lobby/btn_setting.png");
    EXPECT_EQ(menus(), 0);

    tapImage("img/lobby/btn_topup.png");
    pressMenu();
    EXPECT_EQ(menus(), 0);
}

TEST_F(SideMenuPanel, CanBeClosedWhenANewerScreenHasComeUpUnderIt) {
    pressMenu();
    // Puts another back record in place while the menu is open. Closing the menu must not act on
    // that record, so its question stays away.
    game().backHistory.setBackHistory({BackRecord::SceneName{scene::LOBBY}, "確定要離開?"});
    tapOutside();
    EXPECT_EQ(menus(), 0);
    EXPECT_FALSE(showsText("確定要離開?"));
}

TEST_F(SideMenuPanel, ChangesTheSettingsAndContactsSupport) {
    player().setPlayerMusic(0);
    // Opening the menu turns the odd 300 ms into slow at once and stores it as 500, whereas the
    // settings window shows 300 as medium.
    player().setPlayerSpeed(300ms);
    pressMenu();
    EXPECT_EQ(player().getPlayerSpeed(), 500ms);
    // Each tap moves one switch a single step; speed goes round from slow to medium.
    for (const char* label : {"音樂︰ 關閉", "音效︰ 開啟", "速度︰ 慢"}) tapText(label);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"音樂︰ 開啟", "音效︰ 關閉", "速度︰ 中"}));
    EXPECT_EQ(player().getPlayerMusic(), 1);
    EXPECT_EQ(player().getEffectVolume(), 0);

    tapText("聯絡客服");
    EXPECT_THAT(plugin->calls, testing::Contains(testing::StartsWith("contactCS Name=")));
    EXPECT_EQ(menus(), 0);
    pressMenu();
    // Opening the menu again must keep the medium speed, 200 ms, as it is one of the menu's own
    // states.
    EXPECT_EQ(player().getPlayerSpeed(), 200ms);
}

TEST_F(SideMenuPanel, AsksAboveItselfBeforeEndingTheGame) {
    pressMenu();
    tapText("離開遊戲");
    screenshot("side_menu_exit");
    // The label lies under the question, so this tap must not switch the music off.
    tapText("音樂︰ 開啟");
    EXPECT_EQ(player().getPlayerMusic(), 1);
    tapText("取消");
    EXPECT_FALSE(device.hasExited);

    tapText("離開遊戲");
    pressBack();
    EXPECT_FALSE(showsText("確定"));
    // Works whether the back key closed just the question or the menu too, as a second press never
    // adds another menu.
    pressMenu();
    tapText("離開遊戲");
    tapText("確定");
    EXPECT_TRUE(device.hasExited);
}

TEST_F(SideMenuPanel, LeavesTheTableAfterAskingAndTheSettlementAtOnce) {
    sitDown();
    pressMenu();
    tapText("歷史紀錄");
    EXPECT_TRUE(showsText("請返回大廳再查詢紀錄。"));
    EXPECT_EQ(menus(), 0);

    pressMenu();
    tapText("返回大廳");
    EXPECT_TRUE(showsText("確定要離開牌局，回到大廳嗎?"));
    EXPECT_EQ(sceneName(), scene::TABLE);
    tapText("確定");
    EXPECT_EQ(sceneName(), scene::LOBBY);

    // The settlement screen has no hand to lose, so the same entry leads to the lobby without a
    // question.
    goTo(scene::FINAL_SETTLEMENT);
    pressMenu();
    tapText("返回大廳");
    EXPECT_EQ(sceneName(), scene::LOBBY);
    EXPECT_EQ(menus(), 0);

    pressBack();
    tapText("確定");
    EXPECT_TRUE(device.hasExited) << "the lobby has kept its own back record";
}

}  // namespace
}  // namespace brivo
