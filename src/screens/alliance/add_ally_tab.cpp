/*
 * Builds the tab for finding allies and sends the alliance requests made there. The constructor
 * only lays out the controls: the player's own id stays blank until showOwnUid(), and the
 * recommendations until refresh() has its answer. An invitation from a recommended player's block
 * and a typed id both end in sendRequest(), which shows the confirmation and then runs the
 * caller's onSent.
 */
#include "screens/alliance/add_ally_tab.h"

#include <algorithm>

#include "screens/panels/line_styles.h"
#include "screens/panels/top_bar_ui.h"
#include "services/native/nimbra_sdk.h"
#include "services/player/mj_player_info.h"
#include "ui/button.h"
#include "ui/palette.h"

namespace brivo {
namespace {

// Two columns and three rows, filled from left to right and then downwards. The length of this
// table also limits how many recommendations are shown.
constexpr Point BLOCK_PLACES[] = {{-240, -180}, {240, -180}, {-240, -30},
                                  {240, -30},   {-240, 120}, {240, 120}};

// The keys are the name of the request made in sendRequest() with a number added, so they must
// change together with that name.
const Refusals SEND_REFUSALS{
    {"alliance_request_send_1", "該玩家並不存在喔！"},
    {"alliance_request_send_2", "你們已經是好友了！"},
    {"alliance_request_send_3", "請輸入你好友的UID 喔！"},
    {"alliance_request_send_4", "你的好友還未接受你的請求喔！"},
    {"alliance_request_send_5", "你的好友有向你發出邀請喔，請於「我的盟友」裡接受他的好友邀請吧！"},
    {"alliance_request_send_6", "你的盟友數量已達到上限，請先升級「好友」！"},
    {"alliance_request_send_7", "你的好友盟友數量已達到上限！"},
};

std::string picture(const std::string& name) {
    return "img/alliance/add/" + name + ".png";
}

}  // namespace

AddAllyTab::AddAllyTab(const Game& game, AllianceScreen& screen, const Group& view)
    : AllianceTab(game, screen), recommendFriendBlocks_(view.addGroup()) {
    addOwnUidLine(view.addGroup().at({0, -300}));
    addBottomLine(view.addGroup().at({0, 270}));
}

void AddAllyTab::addOwnUidLine(const Group& line) {
    const Group well = line.addGroup().at({-240, 0});
    well.addImage(picture("my_uid_bg"), {458, 55});
    ownUid_ = well.addText("", fittedLine(32, 270, YELLOW)).at({68, 0});
    newImageButton(line, picture("share_btn"), {246, 101}, [this] { share(); }).at({130, 6});
}

void AddAllyTab::addBottomLine(const Group& line) {
    const Group well = line.addGroup().at({-295, 0});
    // The text field covers 260 by 47 of this 356 by 59 picture, so a tap on the rim is passed on
    // to the field.
    well.addImage(picture("invite_uid_bg"), {356, 59}).onTap([this] { typedUid_.focus(); });
    typedUid_ = TextField(well, {.size = {260, 47},
                                 .placeholder = "好友UID",
                                 .fontSize = 32,
                                 .textColor = WHITE,
                                 .hasBackground = false});
    // Submitting the text only ends the typing. The request goes out from the send button.
    typedUid_.onSubmitted([this] { typedUid_.releaseFocus(); });

    const auto send = [this] { sendTypedUid(); };
    newImageButton(line, picture("send_btn"), {246, 101}, send).at({10, 6});
    newImageButton(line, picture("retry_btn"), {253, 107}, [this] { refresh(); }).at({350, 6});
}

void AddAllyTab::showOwnUid() const {
    ownUid_.setText(game().player.getUserId());
}

void AddAllyTab::refresh() {
    // The old blocks go at once, so none can be tapped while the new list is on its way.
    recommendFriendBlocks_.clear();
    game().api.request("alliance_recommend", Json::object(), guard([this](const Json& answer) {
                           showRecommendations(answer["recommend_info"].items());
                       }));
}

void AddAllyTab::showRecommendations(const std::vector<Json>& entries) {
    // Cleared again because two refreshes may overlap, and the later answer would otherwise put
    // its blocks on top of the earlier ones.
    recommendFriendBlocks_.clear();
    // Entry i belongs to place i, so a malformed entry leaves a gap instead of moving the others
    // up. Eight entries show the first six; four leave the last row empty.
    for (std::size_t i = 0; i < std::min(entries.size(), std::size(BLOCK_PLACES)); ++i) {
        if (const auto player = readProfile(entries[i])) {
            makeRecommendFriend(recommendFriendBlocks_.addGroup().at(BLOCK_PLACES[i]), *player);
        } else {
            screen().throwError();
        }
    }
}

void AddAllyTab::makeRecommendFriend(const Group& block, const PlayerProfile& player) {
    const Image background = block.addImage(picture("recommend_bg"), {462, 121});
    block.addImage(AVATAR, {100, 100}).at({-168, 0});
    addAlignedText(block, player.name, {-106, -22}, elidedLine(34, 225, YELLOW));
    addAlignedText(block, player.level, {-62, 24}, elidedLine(30, 170, YELLOW));

    // The button has a group of its own, so that it can be removed while the rest of the block
    // stays.
    const Group invitation = block.addGroup().at({172, 0});
    // Runs once the request is confirmed. Taking the button away keeps this block from asking the
    // same player twice. The captures are copies, because the answer comes after this method has
    // returned.
    const auto markSent = [=] {
        background.setImage(picture("send_bg"));
        invitation.remove();
    };
    // The profile is copied into the callback too, since `player` refers to a local of
    // showRecommendations() that is gone by the time of a tap.
    newImageButton(invitation, picture("invite_btn"), {92, 83},
                   [=, this] { sendRequest(player.uid, markSent); });
}

void AddAllyTab::share() const {
    const std::string message = "《翠竹牌局》這遊戲超好玩，打發時間還紓解壓力喔~我的ID：" +
                                game().player.getUserId() + "，加我好友一起玩吧！點我安裝： " +
                                game().config.gameShareLink;
    game().nimbrasdk.shareMessage("好康分享", message, "");
}

void AddAllyTab::sendTypedUid() {
    if (typedUid_.text().empty()) return game().overlay.showMessage("請先輸入好友的UID。");
    sendRequest(typedUid_.text());
    // Emptied as soon as the request is handed over, without waiting for the answer, so a refused
    // id has to be typed again.
    typedUid_.clear();
}

void AddAllyTab::sendRequest(const std::string& uid, Callback onSent) {
    // sendTypedUid() has already dealt with an empty field. This also covers a recommended player
    // without an id: nothing is sent and the invite button stays.
    if (uid.empty()) return;
    const auto confirm = [this, onSent](const Json&) {
        game().overlay.showMessage("你已與好友發出結盟請求，請等候他的回應！");
        onSent();
    };
    game().api.request("alliance_request_send", Json::object({{"uid", uid}}), guard(confirm),
                       explaining(SEND_REFUSALS));
}

}  // namespace brivo
