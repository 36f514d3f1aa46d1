/*
 * Opens the panel that lists ways to get coins or diamonds and checks its tabs, where its rows
 * lead and how it closes. What is open and which rows are shown is told from the pictures on the
 * screen, so the file names of the pictures are part of what these tests rely on.
 */
#include "screens/panels/get_coin_view.h"

#include "screens/screen_test.h"

namespace brivo {
namespace {

struct GetCoinPanel : InLobby {
    static std::string picture(const std::string& name) {
        return "img/get_coin_view/" + name + ".png";
    }

    // Counts backgrounds, so that a second panel lying exactly over the first is noticed.
    std::size_t panels() const { return images(picture("bg")).size(); }

    /// The numbers of the rows' pictures, from the top.
    std::string rows() const {
        std::string numbers;
        for (const Sighting& seen : look()) {
            if (seen.image.starts_with("img/get_coin_view/row_bg_0")) {
                // The number is the last digit before the extension: row_bg_04.png adds a 4.
                numbers += seen.image[seen.image.rfind('.') - 1];
            }
        }
        return numbers;
    }

    // Opens a panel of its own each time, since the tap on a row's button has to close it.
    void choose(const std::string& button) {
        showGetCoinView(game());
        tapImage(picture(button));
        EXPECT_EQ(panels(), 0) << button;
    }
};

TEST_F(GetCoinPanel, TabsFilterTheRows) {
    // Row 7 belongs to both filters: diamonds show 1, 4 and 7, coins 2 and 7, and all of them
    // together 1, 2, 4 and 7.
    showGetCoinView(game(), GetCoinFilter::Diamond);
    EXPECT_TRUE(showsImage(picture("filter_diamond_on")));
    EXPECT_EQ(rows(), "147");
    // Each tab has an on and an off picture; finding the off one also proves that the tab was not
    // the chosen one.
    tapImage(picture("filter_coin_off"));
    EXPECT_EQ(rows(), "27");
    tapImage(picture("filter_all_off"));
    EXPECT_EQ(rows(), "1247");
    EXPECT_TRUE(showsImage(picture("filter_diamond_off")));
    screenshot("get_coin");
}

TEST_F(GetCoinPanel, EachRowClosesItAndLeadsOn) {
    choose("button04");
    EXPECT_THAT(plugin->calls, testing::Contains("showOfferWall"));
    choose("button07");
    EXPECT_TRUE(showsImage("img/sign_view/bg.png"));
    choose("button01");
    EXPECT_EQ(sceneName(), scene::DIAMOND_SHOP);
    // This panel is opened from the diamond shop, where the row before has led, and not from the
    // lobby.
    choose("button02");
    EXPECT_EQ(sceneName(), scene::COIN_SHOP);
}

TEST_F(GetCoinPanel, ThereIsOnlyOneAndATapOutsideDoesNotCloseIt) {
    showGetCoinView(game());
    showGetCoinView(game());
    tapOutside();
    EXPECT_EQ(panels(), 1);
    pressBack();
    EXPECT_EQ(panels(), 0);

    showGetCoinView(game());
    tapImage("img/close.png");
    EXPECT_EQ(panels(), 0);
    // Closing the panel must not bring up the lobby's own question about leaving.
    EXPECT_FALSE(showsText("確定"));
}

}  // namespace
}  // namespace brivo
