/*
 * Changes the player's coins, diamonds, counters and history and checks what is announced, written
 * to disk and sent to the server. Changes are collected for a moment before they are written, so
 * the tests let time pass before they look at the record or the requests. Suspending or leaving
 * the game writes at once. Several tests relaunch to see that a value survives being saved and
 * read, and the last one covers the seats around the table.
 */
#include "app/services.h"
#include "services/logged_in.h"
#include "services/seats/game_manager.h"

namespace brivo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Player = LoggedIn;

TEST_F(Player, EveryChangeIsAnnouncedAndABurstIsWrittenOnce) {
    int announcements = 0;
    int writes = 0;
    const auto listening = game().events.info_changed.listen([&] { ++announcements; });
    files.allowsWrite = [&](const std::string& name) {
        // Adds one for the player's record and, through the comma operator, allows the write
        // whatever its name.
        return writes += name == "data.json", true;
    };
    server.sent.clear();

    player().setMoney(1'250'000);
    advance(99ms);
    player().setPlayCount(57);
    advance(99ms);
    // The second change came 99 ms after the first and another 99 ms have passed, yet both are
    // still waiting for their common write.
    EXPECT_EQ(writes, 0);
    settle();

    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(writes, 1);
    ASSERT_EQ(server.sent.size(), 1);
    EXPECT_EQ(server.sent[0].payload["data"].text(), savedRecord().encode());
    // The record and the name are blanked out, which leaves the summary: 1,250,000 coins are sent
    // as 1.25 with the exponent 6.
    EXPECT_EQ(server.sent[0].payload.with({{"data", {}}, {"name", {}}}).encode(),
              R"({"diamond":0,"exp":0,"level":1,"money_exp":6,"money_value":1.25,"play_count":57,)"
              R"("win_count":0})");
    EXPECT_THAT(plugin->calls, IsSupersetOf({"submitScoreToGoogleGame most_money 1250000",
                                             "unlockGoogleGameAchievement round_50"}));
    EXPECT_THAT(plugin->calls, Contains("unlockGoogleGameAchievement round_100").Times(0));
}

TEST_F(Player, ARetriedUpdateNeverLandsAfterALaterOne) {
    server.sent.clear();
    server.once("user_update", Fault::loseRequest());
    for (const int diamonds : {1, 2, 3}) {
        player().setDiamond(diamonds);
        advance(200ms);
    }
    advance(2s);
    std::vector<std::optional<double>> sent;
    for (const SentRequest& update : server.sent)
        sent.push_back(update.payload["diamond"].number());
    // The first request is lost and sent again with the same 1. By the time it is through, 3 has
    // replaced 2, so 2 is not sent at all.
    EXPECT_THAT(sent, ElementsAre(1, 1, 3));
}

TEST_F(Player, LeavingWritesWhatIsPendingAndWhatAFullDiskRefused) {
    player().setMoney(1);
    device.onSuspend.emit();
    EXPECT_EQ(savedMoney(), 1);

    files.allowsWrite = [](const std::string&) { return false; };
    player().setMoney(2);
    settle();
    EXPECT_EQ(savedMoney(), 1);
    files.allowsWrite = {};
    // Nothing has changed since the disk refused the write, so this works only if the refused
    // change still counts as pending.
    device.exitNow();
    EXPECT_EQ(savedMoney(), 2);
}

TEST_F(Player, LeavingBeforeTheRecordIsLoadedTouchesNothing) {
    player().setMoney(1);
    settle();
    stop();
    // These services have not loaded the record. Writing what they hold now would replace the
    // saved coin, so save, suspend and exit must all leave the file alone.
    const Framework framework(host(), settings);
    const Services services(host(), framework.context());
    services.game().player.save();
    device.onSuspend.emit();
    device.exitNow();
    EXPECT_EQ(savedMoney(), 1);
}

TEST_F(Player, CoinsDecideTheStageAndStopAtTheCeiling) {
    // Above the first stage these cases follow the exponent less 2: 50,000 is 5 with exponent 4
    // and gives 2, exponent 40 gives 38, and the ceiling's 99999 gives 99997.
    const std::pair<ExpValue, int> cases[] = {
        {0, 1}, {49'999, 1}, {50'000, 2}, {{5, 40}, 38}, {ExpValue::Inf, 99997}};
    for (const auto& [coins, stage] : cases) {
        player().setMoney(coins);
        EXPECT_EQ(player().getCurrentGameLevel(), stage) << coins;
        EXPECT_EQ(player().getPreviousGameLevel().has_value(), stage > 1);
    }
    EXPECT_EQ(player().getMoney(), ExpValue(9.99, 99999));
    settle();
    relaunch();
    EXPECT_EQ(player().getMoney(), ExpValue(9.99, 99999));
}

TEST_F(Player, SpendsDownToNothingAndNoFurther) {
    player().addDiamond(10);
    EXPECT_FALSE(player().useDiamond(11));
    // The refused 11 took nothing, so all 10 can still be spent.
    EXPECT_TRUE(player().useDiamond(10));
    EXPECT_FALSE(player().useMoney(30'001));
    settle();
    EXPECT_TRUE(showsTextWith("你沒有足夠的金幣"));
    EXPECT_TRUE(player().useMoney(30'000));
    EXPECT_EQ(player().getMoney(), 0);
    EXPECT_EQ(player().getDiamond(), 0);
}

TEST_F(Player, HandsAreCountedForTheDayAndForAllTime) {
    // The last argument is experience. Level 2 needs 11 and level 10 needs 146, so 10 points leave
    // level 1, 10 + 1 reach level 2, and 11 + 135 = 146 just reach level 10.
    player().updatePlayerExtraData(12'000, false, true, 10);
    player().setPlayerRecord({"莊　家", "自　摸"});
    EXPECT_EQ(player().getLevel(), 1);
    player().updatePlayerExtraData(-500, true, false, 1);
    EXPECT_EQ(player().getLevel(), 2);
    player().updatePlayerExtraData(0, false, false, 135);
    EXPECT_EQ(player().getLevel(), 10);
    settle();

    const auto reports = server.sentOf("game_result_report");
    ASSERT_EQ(reports.size(), 3);
    EXPECT_EQ(reports[0].payload.encode(), R"({"diff":{"exp":4,"value":1.2},"result":"win"})");
    EXPECT_EQ(reports[1].payload["result"].text(), "lose");
    EXPECT_EQ(reports[2].payload["result"].text(), "tie");

    using enum Counter;
    for (const Counter once : {WinCount, LoseCount, ChuckCount, RemainDealerCount, OwnDrawCount}) {
        EXPECT_EQ(player().getPlayerAchievement(once), 1) << counterId(once);
        EXPECT_EQ(player().getPlayerDailyMission(once), 1) << counterId(once);
    }
    EXPECT_EQ(player().getPlayerAchievement(PlayCount), 3);
    // Hands played are counted for all time but not for the day.
    EXPECT_EQ(player().getPlayerDailyMission(PlayCount), 0);

    scheduler.shiftClock(DAY);
    player().recharge(7);
    EXPECT_EQ(player().getPlayerDailyMission(WinCount), 0);
    EXPECT_EQ(player().getPlayerDailyMission(GetCoinCount), 7);
    // The day's counters start again from nothing, while the all-time one goes on: 12,000 won plus
    // 7. The 500 lost are not subtracted.
    EXPECT_EQ(player().getPlayerAchievement(GetCoinCount), 12'007);
}

TEST_F(Player, TheHistoryKeepsTheNewestTwentyHands) {
    for (int hand = 1; hand <= 20; ++hand) player().insertHistoryData(HistoryEntry{.money = hand});
    // Called without an entry, it records a tied hand. As the 21st it pushes out the oldest, so
    // the list now begins with 2.
    player().insertHistoryData();
    player().saveImmediately();
    relaunch();
    const auto& hands = player().getBattleLogs();
    ASSERT_EQ(hands.size(), 20);
    EXPECT_EQ(hands.front().money, 2);
    EXPECT_TRUE(hands.back().isTied);
}

TEST_F(Player, SitsAtTheBottomWithComputersThatAreRestakedWhenShort) {
    GameManager& seats = game().gameManager;
    SeatRecord& right = seats.getPlayerBySeatName(SeatName::R);
    SeatRecord& top = seats.getPlayerBySeatName(SeatName::T);
    // Wind orders run from 1 to 4, and the remainder leads from 4 back to 1.
    EXPECT_EQ(&seats.getPlayerByWindOrder(right.windOrder() % 4 + 1), &top);

    seats.allocate_AI();
    const std::string name = right.name();
    EXPECT_NE(name, "電腦R");
    right.setMoney(5000);
    top.setMoney(4999);
    // The bottom seat is the player, so this sets the player's own coins. They are below the bound
    // too, but must not be topped up.
    seats.getPlayerBySeatName(SeatName::B).setMoney(12);
    seats.allocate_AI(stakeLevel(1).scoreBound);
    EXPECT_EQ(right.name(), name);
    EXPECT_EQ(right.money(), 5000);
    // 5000 is just enough to stay as it is, and 4999 is one short and gets a new stake.
    EXPECT_EQ(top.money(), 10'000);
    EXPECT_EQ(player().getMoney(), 12);
}

}  // namespace
}  // namespace brivo
