/*
 * Shows open requests above existing allies and carries out what their buttons ask for. A full
 * answer rebuilds the list, while accepting a request or raising a friendship redraws just the one
 * slot. Answers may come back after a rebuild, so handlers test their slot before drawing and
 * fetch everything anew when it is gone. The set of pending uids is the source of the request
 * count in the player record, from which the dots are set.
 */
#include "screens/alliance/allies_tab.h"

#include "services/player/mj_player_info.h"

namespace brivo {
namespace {

constexpr Size LIST_SIZE{950, 800};
constexpr double ROW_HEIGHT = 210;
constexpr double ROW_GAP = 20;
constexpr int REMOVAL_FEE = 10;

const Refusals ACCEPT_REFUSALS{
    {"alliance_request_respond_3", "該用戶已經不存在！"},
    {"alliance_request_respond_4", "你的盟友等級太低了！請先升級！"},
    {"alliance_request_respond_5", "你的朋友盟友等級太低了！他需要先升級！"},
};

Json response(const std::string& uid, const char* answer) {
    return Json::object({{"uid", uid}, {"answer", answer}});
}

}  // namespace

AlliesTab::AlliesTab(const Game& game, AllianceScreen& screen, const Group& view)
    : AllianceTab(game, screen),
      list_(TableView(view, LIST_SIZE).at({0, 40})),
      emptyNotice_(view.addGroup().hidden()) {
    emptyNotice_.addImage("img/alliance/alliance/empty_bg.png", {560, 130});
    emptyNotice_.addText("你還未有盟友喔！", {.size = 48, .bold = true, .color = YELLOW});
}

void AlliesTab::show(const AllianceInfo& info) {
    // Set before the rows are built, since isAtCap() compares with it. At its initial 0, a
    // friendship of 0 or more would count as full.
    maxFriendship_ = info.maxFriendship;
    list_.deleteAllRows();
    pendingRequests_.clear();
    for (const PlayerProfile& player : info.requests) makeRequest(nextSlot(), player);
    for (const Ally& ally : info.allies) makeAlliance(nextSlot(), ally);
    // The dots are left alone here, because the scene sets them once the vault has stored its time
    // as well.
    storePendingCount();

    const bool hasFriends = !info.requests.empty() || !info.allies.empty();
    list_.setVisible(hasFriends);
    emptyNotice_.setVisible(!hasFriends);
}

Group AlliesTab::nextSlot() const {
    const Group row = list_.insertRow(ROW_HEIGHT + ROW_GAP);
    // The row is 230 high but its content is centred in the first 210, at {475, 105}. The
    // remaining 20 separate it from the next row.
    return row.addGroup().at({LIST_SIZE.width / 2, ROW_HEIGHT / 2});
}

void AlliesTab::makeRequest(const Group& slot, const PlayerProfile& player) {
    pendingRequests_.insert(player.uid);
    const RequestRow row(slot, player);
    row.addButtons([=, this] { accept(slot, player); },
                   [=, this] { reject(slot, row, player.uid); });
}

void AlliesTab::makeAlliance(const Group& slot, const Ally& ally) {
    // The list has been rebuilt while the answer was on its way, perhaps from older figures.
    if (!slot) return screen().refresh();

    // The slot may still hold the request that was accepted or the ally's earlier figures.
    slot.clear();
    const AllyRow row(slot, ally);
    // The upgrade button stays even at the cap, and raise() answers it with a message instead of a
    // request.
    if (isAtCap(ally)) row.showMaxFriendship();
    row.addButtons([=, this] { raise(slot, ally); }, [=, this] { askToRemove(ally.profile.uid); });
}

void AlliesTab::accept(const Group& slot, const PlayerProfile& player) {
    const auto welcome = [=, this](const Json& answer) {
        const auto friendship = readFriendship(answer);
        // Checked before the request is closed, so an unreadable answer leaves it counted as
        // pending.
        if (!friendship) return screen().throwError();
        closeRequest(player.uid);
        makeAlliance(slot, {player, *friendship});
    };
    game().api.request("alliance_request_respond", response(player.uid, "accept"), guard(welcome),
                       explaining(ACCEPT_REFUSALS));
}

void AlliesTab::reject(const Group& slot, const RequestRow& row, const std::string& uid) {
    const auto mark = [=, this](const Json&) {
        // The request is closed even if its row is gone, because the count does not depend on what
        // is drawn.
        closeRequest(uid);
        if (!slot) return screen().refresh();
        row.ignore();
    };
    game().api.request("alliance_request_respond", response(uid, "reject"), guard(mark));
}

void AlliesTab::closeRequest(const std::string& uid) {
    pendingRequests_.erase(uid);
    // The count is taken from the set's size and stored before the dots are asked to read it. With
    // two uids waiting, closing one stores 1, and closing the same one again still stores 1.
    storePendingCount();
    screen().updateNotify();
}

void AlliesTab::storePendingCount() {
    game().player.setPendingAllianceRequest(std::ssize(pendingRequests_));
}

void AlliesTab::raise(const Group& slot, const Ally& ally) {
    if (isAtCap(ally)) return game().overlay.showMessage("你們的好友度已經升滿了！");

    const auto redraw = [=, this](const Json& answer) {
        Ally raised = ally;
        raised.friendship = readFriendship(answer).value();
        makeAlliance(slot, raised);
    };
    // Price and friendship are those the row was drawn with. After a success the redrawn row gets
    // new buttons that carry the raised figures.
    runPaid({.action = PaidAction::AllianceUpgrade,
             .cost = ally.friendship.upgradeDiamond,
             .payload =
                 Json::object({{"uid", ally.profile.uid}, {"friendship", ally.friendship.value}}),
             .onDone = redraw});
}

void AlliesTab::askToRemove(const std::string& uid) {
    const auto remove = [=, this] {
        runPaid({.action = PaidAction::AllianceRemove,
                 .cost = REMOVAL_FEE,
                 .payload = Json::object({{"uid", uid}}),
                 .onDone = [this](const Json&) { screen().refresh(); }});
    };
    // Nothing is charged before the player confirms. The question and the operation use the same
    // constant, so the price shown is the price sent.
    game().overlay.showConfirmation(
        "你是否需要花費 " + std::to_string(REMOVAL_FEE) + " 鑽石去移除好友？", guard(remove));
}

}  // namespace brivo
