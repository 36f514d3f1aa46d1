/*
 * Lets the player ally with computer players, each known by uid. An ally comes either from an
 * invitation, which allianceRequestSend() records and answerInvitations() settles once its time
 * has come, or from a request that allianceRequestRespond() accepts. The functions change only the
 * Account they are given and leave storing it to the caller. answerInvitations() has to run before
 * the others, so that they find invitations that have fallen due already settled.
 */
#include "local_server/alliance_actions.h"

#include <algorithm>
#include <vector>

#include "local_server/building_plans.h"
#include "local_server/computer_players.h"
#include "local_server/vault_actions.h"

namespace brivo {
namespace {

using nlohmann::json;

constexpr int MAX_FRIENDSHIP = 100;
constexpr int FRIENDSHIP_STEP = 10;
constexpr std::int64_t SECONDS_TO_ACCEPT = 5;
constexpr std::size_t RECOMMENDATIONS = 6;

// Open invitations do not count, so there may be more of them than free places;
// answerInvitations() checks the room again for each one.
bool isFull(const Account& account) {
    const auto allies = static_cast<double>(account.alliance.allies.size());
    return allies >= effectIn(account.village, "alliance");
}

json profile(const ComputerPlayer& player, const Account& account) {
    const int level = player.level(account.handsPlayed);
    return {{"uid", player.uid}, {"name", player.name}, {"level", level}};
}

/// The first step costs one diamond, and each after it one more.
json friendshipWith(const Account::Ally& ally) {
    const int cost = 1 + ally.friendship / FRIENDSHIP_STEP;
    return {{"friendship", ally.friendship}, {"upgrade_gem_cost", cost}};
}

json allyEntry(json profile, const Account::Ally& ally) {
    profile.update(friendshipWith(ally));
    profile["coin_contribution"] = ally.coinsGiven;
    profile["gem_contribution"] = ally.gemsGiven;
    return profile;
}

}  // namespace

void answerInvitations(Account& account, EpochSeconds now) {
    auto& invitations = account.alliance.invitations;
    while (!invitations.empty()) {
        // The earliest goes first, so that it gets the last free place, and the loop can stop when
        // it still has to wait.
        const auto first =
            std::ranges::min_element(invitations, {}, [](const auto& each) { return each.second; });
        // With an invitation due at 1005, the loop waits at 1002 but settles it at once if the
        // clock says 900, as 1005 lies beyond 905.
        const auto& [uid, acceptsAt] = *first;
        // A moment further off than that means that the clock has been set back.
        if (now < acceptsAt && acceptsAt <= now + SECONDS_TO_ACCEPT) return;
        if (!isFull(account)) account.alliance.allies[uid] = {.since = acceptsAt};
        invitations.erase(first);
    }
}

json allianceInfo(Account& account, const Call& call) {
    const Account::Alliance& alliance = account.alliance;
    json info = vaultInfo(account, call.now);
    info["alliance_max_friendship"] = MAX_FRIENDSHIP;
    json& allies = info["alliance_info"] = json::array();
    // A json object keeps its members in a std::map by default, so `allies` stays valid when this
    // key is added.
    json& requests = info["alliance_request_info"] = json::array();
    for (const ComputerPlayer& player : computerPlayers()) {
        if (alliance.requests.contains(player.uid)) requests.push_back(profile(player, account));
        if (alliance.allies.contains(player.uid)) {
            allies.push_back(allyEntry(profile(player, account), alliance.allies.at(player.uid)));
        }
    }
    return info;
}

json allianceRecommend(Account& account, const Call& call) {
    // Bound by position, so the names must follow the order of the fields in Account::Alliance.
    const auto& [allies, requests, invitations] = account.alliance;
    std::vector<json> strangers;
    for (const ComputerPlayer& player : computerPlayers()) {
        const std::string& uid = player.uid;
        if (allies.contains(uid) || requests.contains(uid) || invitations.contains(uid)) continue;
        // Each newcomer may land before, between or after those already placed, which makes every
        // order equally likely; the first six are then an even sample.
        const int place = call.random.between(0, static_cast<int>(strangers.size()));
        strangers.insert(strangers.begin() + place, profile(player, account));
    }
    strangers.resize(std::min(strangers.size(), RECOMMENDATIONS));
    return {{"recommend_info", strangers}};
}

json allianceRequestSend(Account& account, const Call& call) {
    auto& [allies, requests, invitations] = account.alliance;
    const std::string uid = textField(call.payload, "uid");
    if (uid == account.uid) call.refuse(3, "That is the player's own uid");
    if (!findComputerPlayer(uid)) call.refuse(1, "There is no such player");
    if (allies.contains(uid)) call.refuse(2, "They are allies already");
    if (invitations.contains(uid)) call.refuse(4, "The last request is still open");
    if (requests.contains(uid)) call.refuse(5, "The other player has asked first");
    if (isFull(account)) call.refuse(6, "The alliance is full");
    invitations[uid] = call.now + SECONDS_TO_ACCEPT;
    return json::object();
}

json allianceRequestRespond(Account& account, const Call& call) {
    const std::string uid = textField(call.payload, "uid");
    const std::string answer = textField(call.payload, "answer");
    if (answer != "accept" && answer != "reject") throw BAD_REQUEST;
    // The request is erased before the room is checked. If the alliance is full, the refusal skips
    // the save in runOn(), so the stored request stays open.
    if (!account.alliance.requests.erase(uid)) call.refuse(3, "There is no such request");
    if (answer == "reject") return json::object();
    if (isFull(account)) call.refuse(4, "The alliance is full");
    return friendshipWith(account.alliance.allies[uid] = {.since = call.now});
}

json allianceUpgrade(Account& account, const Call& call) {
    const auto found = account.alliance.allies.find(textField(call.payload, "uid"));
    if (found == account.alliance.allies.end()) call.refuse(1, "They are not allies");
    Account::Ally& ally = found->second;
    // The client names the friendship it paid for: the step from 30 costs 4 diamonds, and that
    // payment must not buy the step from 40, which costs 5.
    if (integerField(call.payload, "friendship") != ally.friendship) {
        call.refuse(2, "The price paid was that of another step");
    }
    if (ally.friendship >= MAX_FRIENDSHIP) call.refuse(3, "The friendship is at its highest");
    ally.friendship += FRIENDSHIP_STEP;
    return friendshipWith(ally);
}

json allianceRemove(Account& account, const Call& call) {
    const std::string uid = textField(call.payload, "uid");
    // Friendship and contributions go with the entry, so a renewed alliance starts from zero.
    if (!account.alliance.allies.erase(uid)) call.refuse(1, "They are not allies");
    return json::object();
}

}  // namespace brivo
