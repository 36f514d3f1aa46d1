/*
 * Checks the tab that recommends players as allies and sends requests to a typed id. The tests tap
 * through the real screen while a test server answers, and compare the blocks, buttons and
 * messages shown with the requests that the server received. Where an answer must differ from the
 * server's usual one, it is laid ready first.
 */
#include "screens/alliance/alliance_fixture.h"

namespace brivo {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

struct AddingAllies : AllianceFixture {
    AddingAllies() {
        enter();
        openTab("add");
    }

    void reloadWith(const std::vector<Json>& players) {
        // Has to come before the tap, since the tap sends the request that this answer is meant
        // for.
        server.once("alliance_recommend",
                    Fault::answer(Json::object({{"recommend_info", Json::list(players)}})));
        tap("add/retry_btn");
    }
    void sendTyped(const std::string& uid) {
        tap("add/invite_uid_bg");
        type(uid);
        tap("add/send_btn");
    }
};

TEST_F(AddingAllies, RecommendationsFillAtMostSixBlocks) {
    EXPECT_EQ(countOf("add/invite_btn"), 6u);
    tap("left/add_on");
    // Tapping the tab that is already open asks for nothing new; returning from another tab asks
    // again.
    EXPECT_THAT(server.sentOf("alliance_recommend"), SizeIs(1));
    openTab("guide");
    EXPECT_TRUE(showsText("盟友指南"));
    screenshot("alliance_guide");
    openTab("add");
    EXPECT_THAT(server.sentOf("alliance_recommend"), SizeIs(2));

    reloadWith(std::vector(8, profile("1", "阿明")));
    EXPECT_EQ(countOf("add/recommend_bg"), 6u);

    server.once("alliance_recommend", Fault::error("common_1"));
    tap("add/retry_btn");
    EXPECT_EQ(countOf("add/recommend_bg"), 0u);
    EXPECT_FALSE(showsText(NETWORK_PROBLEM));

    // The two entries without data are left out and the sound one is kept, with one notice for
    // both and not one each.
    reloadWith({Json::object(), profile("1", "阿明"), Json::object()});
    EXPECT_EQ(countOf("add/recommend_bg"), 1u);
    EXPECT_THAT(texts(), Contains(NETWORK_PROBLEM).Times(1));
}

TEST_F(AddingAllies, ABlockIsMarkedOnlyWhenItsRequestHasGoneOut) {
    server.once("alliance_request_send", Fault::error("alliance_request_send_7"));
    tap("add/invite_btn");
    EXPECT_TRUE(showsText("你的好友盟友數量已達到上限！"));
    // A refused request leaves all six buttons in place. Only the one that succeeds below turns a
    // button into the sent mark, hence 5 and 1.
    EXPECT_EQ(countOf("add/invite_btn"), 6u);

    tap("add/invite_btn");
    EXPECT_TRUE(showsText("你已與好友發出結盟請求，請等候他的回應！"));
    EXPECT_EQ(countOf("add/invite_btn"), 5u);
    EXPECT_EQ(countOf("add/send_bg"), 1u);
    advance(3s);
    screenshot("alliance_add");

    server.once("alliance_request_send", Fault::error("common_1"));
    tap("add/invite_btn");
    EXPECT_TRUE(showsText(NETWORK_PROBLEM));
}

TEST_F(AddingAllies, ATypedIdIsSentAtOnceAndEachRefusalExplained) {
    const auto expectToast = [this](const std::string& uid, const std::string& toast) {
        sendTyped(uid);
        EXPECT_TRUE(showsText(toast)) << toast;
    };
    expectToast("", "請先輸入好友的UID。");
    EXPECT_THAT(server.sentOf("alliance_request_send"), IsEmpty());

    expectToast("42", "該玩家並不存在喔！");
    // The field is emptied even after a refusal, so the next id is not appended to this one.
    EXPECT_FALSE(showsText("42"));
    expectToast(player().getUserId(), "請輸入你好友的UID 喔！");
    // From here the order counts: 100002 is answered first as a new request, then as one still
    // open and, after the 5 s, as an ally already won.
    expectToast("100001", "你的好友有向你發出邀請喔，請於「我的盟友」裡接受他的好友邀請吧！");
    expectToast("100002", "你已與好友發出結盟請求，請等候他的回應！");
    expectToast("100002", "你的好友還未接受你的請求喔！");
    sendTyped("100003");
    advance(5s);
    expectToast("100002", "你們已經是好友了！");
    expectToast("100004", "你的盟友數量已達到上限，請先升級「好友」！");
}

TEST_F(AddingAllies, TheOwnIdIsShownAndShared) {
    const std::string uid = player().getUserId();
    EXPECT_TRUE(showsText(uid));
    tap("add/share_btn");
    EXPECT_EQ(plugin->calls.back(),
              "shareMessage 好康分享 《翠竹牌局》這遊戲超好玩，打發時間還紓解壓力喔~我的ID：" +
                  uid + "，加我好友一起玩吧！點我安裝： https://brivo.example/brivo ");
}

}  // namespace
}  // namespace brivo
