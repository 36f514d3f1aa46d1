/*
 * Renames the player through the lobby's window and follows the price through success, refusal,
 * delay and loss of the request. The first name is free and a later one costs 500 diamonds, taken
 * when the name is sent and given back if the server refuses it. Server faults are set up before
 * submit(), as they apply to requests that follow.
 */
#include "screens/screen_test.h"

namespace brivo {
namespace {

constexpr auto ACTION = "user_set_name";
// A point within the text field, which lies to the left of the centre and a little above it.
constexpr Point FIELD = SCREEN_CENTRE + Point{-186, -38};

struct RenamePanel : InLobby {
    bool isOpen() const { return showsImage("img/game_register_bg.png"); }
    void open() { tapImage("img/lobby/btn_rename.png"); }

    // The flag that a name has been set makes the next one cost diamonds; it is set before the
    // window opens, since the window shows the free and the paid case with different pictures.
    void openAsPayer(std::int64_t diamonds) {
        player().setPlayerHasSetName(true);
        player().setDiamond(diamonds);
        open();
    }

    // Typing has to replace what the field held, as several names are submitted one after another
    // in the same window.
    void submit(const std::string& name) {
        tapAt(FIELD);
        type(name);
        tapText("確定");
    }
};

TEST_F(RenamePanel, TheFirstNameIsFreeAndTheNextCostsFiveHundred) {
    open();
    screenshot("rename_first");
    EXPECT_TRUE(showsImage("img/game_register_first.png"));
    // Five Chinese characters of three UTF-8 bytes each make 15, just within the limit.
    submit("翠竹小霸王");
    settle();
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(showsText("設定成功"));
    EXPECT_TRUE(showsText("翠竹小霸王"));

    waitForToasts();
    player().setDiamond(500);
    open();
    screenshot("rename_second");
    EXPECT_TRUE(showsImage("img/game_register_second.png"));
    submit("Fifteen letters");
    // The game ends right after the answer to the name, without settling, and the record must
    // already hold the new name and 500 - 500 = 0 diamonds.
    device.exitNow();
    EXPECT_EQ(savedRecord()["player_info"]["name"].text(), "Fifteen letters");
    EXPECT_EQ(savedRecord()["player_info"]["diamond"].integer(), 0);
}

TEST_F(RenamePanel, EnterConfirmsUntilTheWindowCloses) {
    openAsPayer(1000);
    tapAt(FIELD);
    type("新名字");
    probe.pressKey("Return");
    // Stops as soon as the name has changed, while the window may still be closing. The text and
    // the Return that follow must neither rename nor charge again: 1000 - 500 leaves 500.
    advanceUntil([this] { return player().getName() == "新名字"; });
    type("另一個");
    EXPECT_FALSE(showsText("另一個"));
    probe.pressKey("Return");
    settle();

    EXPECT_FALSE(isOpen());
    EXPECT_EQ(player().getName(), "新名字");
    EXPECT_EQ(player().getDiamond(), 500);
}

TEST_F(RenamePanel, SendsNothingThatCannotSucceedOrChangesNothing) {
    // One diamond short of the price.
    openAsPayer(499);
    // Each name fails a different check: nothing typed, six characters of three bytes making 18
    // where 15 are allowed, and a valid name that cannot be paid for.
    for (const auto& [name, toast] : {std::pair{"", "請輸入名字"},
                                      {"六個中文字元", "名字長度需在 15 字元以內"},
                                      {"新名字", "寶石不足，無法更改名字"}}) {
        submit(name);
        EXPECT_TRUE(showsText(toast)) << toast;
    }
    // The present name closes the window without a request, even though the player could not pay
    // for a change.
    submit(player().getName());
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(server.sentOf(ACTION).empty());
    EXPECT_EQ(player().getDiamond(), 499);
}

TEST_F(RenamePanel, ARefusalGivesBackWhatWasTakenAndKeepsTheText) {
    open();
    // Reaches the server, which refuses the symbol. The free first name must then still be unused.
    submit("a+b");
    EXPECT_TRUE(showsText("名字不能使用符號"));
    EXPECT_EQ(player().getDiamond(), 0);
    EXPECT_FALSE(player().getPlayerHasSetName());
    tapOutside();

    openAsPayer(600);
    // A known code has its own message; another one is shown in brackets after a general one.
    for (const auto& [code, toast] :
         {std::pair{"user_set_name_2", "名字已經使用"}, {"common_1", "設定失敗 (common_1)"}}) {
        server.once(ACTION, Fault::error(code));
        submit("新名字");
        EXPECT_TRUE(showsText(toast));
        EXPECT_TRUE(showsText("新名字"));
        EXPECT_EQ(player().getDiamond(), 600);
    }
    server.once(ACTION, Fault::error("common_3"));
    submit("新名字");
    EXPECT_EQ(player().getDiamond(), 600);
    EXPECT_NE(player().getName(), "新名字");
}

TEST_F(RenamePanel, ASlowAnswerChargesOnceAndIsSettledAfterTheWindowHasClosed) {
    openAsPayer(1200);
    server.always(ACTION, Fault::delayAnswer(2500ms));
    submit("a+b");
    // The second name is submitted while the first is still unanswered and must be ignored: one
    // request, and 1200 - 500 = 700 rather than 200.
    submit("新名字");
    tapOutside();
    EXPECT_EQ(player().getDiamond(), 700);
    EXPECT_EQ(server.sentOf(ACTION).size(), 1);
    advance(2s);
    // The refusal arrives with the window long closed and still gives the 500 back.
    EXPECT_EQ(player().getDiamond(), 1200);

    open();
    submit("新名字");
    tapOutside();
    advance(2s);
    EXPECT_EQ(player().getName(), "新名字");
    EXPECT_EQ(player().getDiamond(), 700);
}

TEST_F(RenamePanel, APowerCutBeforeTheAnswerCostsNothing) {
    openAsPayer(500);
    server.always(ACTION, Fault::loseRequest());
    submit("新名字");
    EXPECT_EQ(player().getDiamond(), 0);
    // Launching again without an orderly exit stands for the power cut. The charge taken for the
    // unanswered request must not have outlived it.
    launch();
    EXPECT_EQ(player().getDiamond(), 500);
}

}  // namespace
}  // namespace brivo
