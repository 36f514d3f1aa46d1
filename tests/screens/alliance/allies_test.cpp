/*
 * Plays the alliance screen's list of allies and requests against a scripted server, and checks
 * what is shown, what was sent and what the player is left with. Tests enter with the server's
 * usual reply or with one built from profiles and ally(), tap a row's buttons, then compare
 * diamonds, tickets and pending requests. Those three outlast the screen, so a spend may be
 * settled only on the next entry. The later tests make the server refuse, delay or garble an
 * answer, mostly for a single request, and check that neither rows nor diamonds go astray.
 */
#include "screens/alliance/alliance_fixture.h"

namespace brivo {
namespace {

using testing::Contains;
using testing::IsEmpty;

struct Allies : AllianceFixture {
    // The name fills both arguments of profile(), so a row can be found by the name it shows. The
    // cost is text here and a number in the answers below, which exercises both forms.
    static Json ally(const std::string& name, int friendship) {
        return profile(name, name)
            .with({{"friendship", friendship},
                   {"upgrade_gem_cost", "8"},
                   {"coin_contribution", 987'654},
                   {"gem_contribution", 12}});
    }

    // Leaves a single ally in the list, which the tests of late and repeated answers then work on.
    void enterAndAccept() {
        enter();
        tap("alliance/confirm_btn");
    }
    bool tabHasDot() const { return hasDot(art("left/alliance_on")); }
};

TEST_F(Allies, AnAllyIsInvitedAcceptedRaisedAndRemoved) {
    enter();
    tap("alliance/ignore_btn");
    EXPECT_TRUE(showsText("已忽略"));
    EXPECT_FALSE(shows("alliance/confirm_btn"));
    openTab("add");
    tap("add/invite_btn");
    // Kept so that the raised ally can be matched with the one invited. Both sides are compared as
    // text, whatever type each payload uses.
    const Json uid = server.sentOf("alliance_request_send").at(0).payload["uid"];
    pressBack();
    advance(5s);

    // The waiting request was ignored above, so the one ally found now can only come from the
    // invitation.
    enter();
    ASSERT_EQ(countOf("alliance/alliance_bg"), 1u);
    // The steps cost 1, 2 and 3 diamonds, so 20 becomes 14. Each adds 10 to a friendship that
    // began at 0, and 30 falls in the band that starts at 25.
    for (int step = 0; step < 3; ++step) tap("alliance/upgrade_btn");
    EXPECT_EQ(server.sentOf("alliance_upgrade").back().payload["uid"].text(), uid.text());
    EXPECT_EQ(player().getDiamond(), 20 - 1 - 2 - 3);
    EXPECT_TRUE(showsText("30"));
    EXPECT_TRUE(shows("alliance/friendship_25"));

    // Only the confirmed removal is paid for: cancelling leaves 14, confirming takes 10 and leaves
    // 4. No ticket may remain once every payment has had its answer.
    tap("alliance/delete_btn");
    EXPECT_TRUE(showsText("你是否需要花費 10 鑽石去移除好友？"));
    tapText("取消");
    EXPECT_EQ(player().getDiamond(), 14);
    tap("alliance/delete_btn");
    tapText("確定");
    EXPECT_EQ(player().getDiamond(), 4);
    EXPECT_THAT(player().getTickets(), IsEmpty());
    EXPECT_TRUE(showsText("你還未有盟友喔！"));
    advance(3s);
    screenshot("alliance_empty");
}

TEST_F(Allies, TheDotsHereAndInTheLobbyFollowTheRequestsAndTheVault) {
    // With an ad at hand, collecting would bring up an offer to double the coins, which would get
    // in the way of the back key below.
    plugin->hasInterstitial = false;
    EXPECT_TRUE(lobbyHasDot());
    enter();
    EXPECT_TRUE(tabHasDot());
    tap("alliance/confirm_btn");
    EXPECT_FALSE(tabHasDot());
    pressBack();
    EXPECT_FALSE(lobbyHasDot());

    // Ten minutes is the wait between two collections, so by now the vault is ready and the lobby
    // marks it after the new launch.
    advance(10min);
    launchToQuietLobby();
    EXPECT_TRUE(lobbyHasDot());
    enter();
    openTab("treasure");
    EXPECT_TRUE(hasDot(art("left/treasure_on")));
    tap("treasure/collect_on_bg");
    EXPECT_FALSE(hasDot(art("left/treasure_on")));
    pressBack();
    EXPECT_FALSE(lobbyHasDot());
}

TEST_F(Allies, RequestsComeFirstAndEachIsAnsweredInItsPlace) {
    enterWith(info({{"alliance_request_info",
                     Json::list({profile("1", "名字非常非常長的一位牌友"), profile("2", "阿明")})},
                    {"alliance_info", Json::list({ally("小籠包", 74), ally("Momo", 0)})}}));
    screenshot("alliance_requests");
    // Taken before any tap, because the first ally row must afterwards stand exactly where the
    // second request stood.
    const auto requests = images(art("alliance/alliance_requesting_bg"));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(player().getPendingAllianceRequest(), 2);

    // Friendship 100 is the cap, so the row is expected to show "---" even though this answer
    // names a cost of 3.
    server.always("alliance_request_respond",
                  Fault::answer(Json::object({{"friendship", 100}, {"upgrade_gem_cost", 3}})));
    tap("alliance/confirm_btn");
    EXPECT_EQ(images(art("alliance/alliance_bg")).front().bounds, requests[1].bounds);
    EXPECT_TRUE(showsText("---"));
    EXPECT_EQ(player().getPendingAllianceRequest(), 1);
    EXPECT_TRUE(tabHasDot());

    Fault slow = Fault::answer(Json::object());
    // The delay keeps the first answer outstanding while the second tap lands. The count must go
    // from 1 to 0 and not below.
    slow.answerDelay = 600ms;
    server.always("alliance_request_respond", slow);
    tap("alliance/ignore_btn");
    tap("alliance/ignore_btn");
    settle();
    EXPECT_EQ(player().getPendingAllianceRequest(), 0) << "two taps count once";
    EXPECT_FALSE(tabHasDot());
    probe.resizeWindow({1440, 1080});
    screenshot("alliance_answered_4x3");
}

TEST_F(Allies, EachFriendshipHasItsBand) {
    // A band includes its lower bound: 24 is still in band 0 while 25 opens the next, and 74 stays
    // in band 50 while 75 moves on.
    for (const auto& [friendship, band] :
         {std::pair{24, "0"}, {25, "25"}, {49, "25"}, {50, "50"}, {74, "50"}, {75, "75"}}) {
        enterWith(info({{"alliance_info", Json::list({ally("阿明", friendship)})}}));
        EXPECT_TRUE(shows(std::string("alliance/friendship_") + band)) << friendship;
        pressBack();
    }
}

TEST_F(Allies, NothingIsSpentAtTheCapOrWithTooFewDiamonds) {
    // One diamond short of the 10 that a removal costs, yet enough for the ally's upgrade at 8, so
    // it is the cap alone that stops the upgrade. Both refusals must come before a request is
    // sent.
    player().setDiamond(9);
    enterWith(info({{"alliance_info", Json::list({ally("阿明", 100)})}}));
    tap("alliance/upgrade_btn");
    EXPECT_TRUE(showsText("你們的好友度已經升滿了！"));
    tap("alliance/delete_btn");
    tapText("確定");
    EXPECT_TRUE(showsText("請先獲取足夠的鑽石喔！"));
    EXPECT_EQ(player().getDiamond(), 9);
    EXPECT_THAT(server.sentOf("alliance_upgrade"), IsEmpty());
    EXPECT_THAT(server.sentOf("alliance_remove"), IsEmpty());
}

TEST_F(Allies, ARequestThatCannotBeAnsweredKeepsItsRow) {
    enter();
    // A failed refusal raises no network alert, unlike the failed acceptances below, but its row
    // has to stay for them to tap.
    server.once("alliance_request_respond", Fault::error("common_1"));
    tap("alliance/ignore_btn");
    EXPECT_FALSE(showsText(NETWORK_PROBLEM));

    // Each fault is used up by one tap, and the row must survive it or the next round would find
    // no button. The last case is a successful answer whose cost of -1 makes it count as a network
    // problem.
    const std::pair<Fault, std::string> cases[] = {
        {Fault::error("alliance_request_respond_3"), "該用戶已經不存在！"},
        {Fault::error("alliance_request_respond_4"), "你的盟友等級太低了！請先升級！"},
        {Fault::error("alliance_request_respond_5"), "你的朋友盟友等級太低了！他需要先升級！"},
        {Fault::answer(Json::object({{"friendship", 0}, {"upgrade_gem_cost", -1}})),
         NETWORK_PROBLEM},
    };
    for (const auto& [fault, message] : cases) {
        server.once("alliance_request_respond", fault);
        tap("alliance/confirm_btn");
        EXPECT_TRUE(showsText(message)) << message;
    }
    EXPECT_TRUE(shows("alliance/confirm_btn"));
    EXPECT_EQ(player().getPendingAllianceRequest(), 1);
}

TEST_F(Allies, AMalformedAnswerChangesNothingAndLeadsBackToTheLobby) {
    // One wrong field is enough to reject the whole reply: a list that is null, a number given as
    // a word, a negative amount. The pending count keeps its earlier 1, and closing the alert
    // returns to the lobby, from where the next round enters.
    for (const Fault& fault : {info({{"alliance_info", Json()}}), info({{"max_gem", "many"}}),
                               info({{"uncollect_money", -1}}), Fault::error("common_1")}) {
        enterWith(fault);
        EXPECT_TRUE(showsText(NETWORK_PROBLEM));
        EXPECT_EQ(player().getPendingAllianceRequest(), 1);
        tapText("確定");
        EXPECT_EQ(sceneName(), scene::LOBBY);
    }
}

TEST_F(Allies, BadEntriesAreLeftOutAndRaiseOneAlert) {
    // The request has a uid and nothing else, and the first ally has a negative cost. Both are
    // dropped with one alert between them, the sound ally stays, and the pending count covers only
    // requests that were kept, here 0.
    enterWith(info({{"alliance_request_info", Json::list({Json::object({{"uid", "1"}})})},
                    {"alliance_info", Json::list({ally("阿明", 0).with({{"upgrade_gem_cost", -5}}),
                                                  ally("小籠包", 0)})}}));
    EXPECT_THAT(texts(), Contains(NETWORK_PROBLEM).Times(1));
    EXPECT_TRUE(showsText("小籠包"));
    EXPECT_FALSE(showsText("阿明"));
    EXPECT_EQ(player().getPendingAllianceRequest(), 0);
}

TEST_F(Allies, ASecondTapOnTheSameStepIsRefundedAndTheListFetchedAnew) {
    enterAndAccept();
    // The server makes the step at once and only its answer is late, so the second tap asks for a
    // step already made. The list fetched anew shows 10 before that answer arrives.
    server.once("alliance_upgrade", Fault::delayAnswer(2s));
    tap("alliance/upgrade_btn");
    tap("alliance/upgrade_btn");
    EXPECT_TRUE(showsText("資料不同步，請重新再試！"));
    tapText("確定");
    EXPECT_TRUE(showsText("10"));

    advance(2s);  // the first answer comes to a row that has been rebuilt
    // Each tap costs 1 diamond and one of the two is given back: 20 - 2 + 1 = 19.
    EXPECT_EQ(player().getDiamond(), 19);
    EXPECT_THAT(player().getTickets(), IsEmpty());
    EXPECT_EQ(countOf("alliance/alliance_bg"), 1u);
}

TEST_F(Allies, AFailureAfterLeavingPressesNoBackKeyAndIsRefundedAtTheNextEntry) {
    enterAndAccept();
    Fault lateError = Fault::error("common_1");
    lateError.answerDelay = 2s;
    // The error arrives after the player has gone back to the lobby. The 10 diamonds stay spent at
    // that point, since the refund belongs to the next entry.
    server.once("alliance_remove", lateError);
    tap("alliance/delete_btn");
    tapText("確定");
    pressBack();
    advance(2s);
    EXPECT_TRUE(showsText(NETWORK_PROBLEM));
    tapText("確定");
    EXPECT_FALSE(showsText("取消")) << "the back key would have the lobby ask whether to leave";
    EXPECT_EQ(player().getDiamond(), 10);

    // Entering settles the open payment, 10 + 10 = 20, and the ally whose removal failed is still
    // listed.
    enter();
    EXPECT_TRUE(showsText("由於早前未確認的訂單已重新同步好，因此我們將退回 10 鑽石 給你！"));
    tapText("確定");
    EXPECT_EQ(player().getDiamond(), 20);
    EXPECT_TRUE(showsText("春嬌姨"));
}

}  // namespace
}  // namespace brivo
