/*
 * Fills the vault with coins and gems and hands out the coins on collection. Ally wins and the
 * mine's yield are worked out from the time since the last fill, while shares of the player's own
 * win are added at once; all coins go through one function that stops at the capacity. Reading and
 * collecting use the contents as they stand, so a fill has to come first for them to be up to
 * date.
 */
#include "local_server/vault_actions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/stake_level.h"
#include "local_server/building_plans.h"
#include "local_server/computer_players.h"

namespace brivo {
namespace {

constexpr std::int64_t WINS_PER_GEM = 10;

/// Adds as much of `amount` as there is room for, and gives that part.
double pour(double& content, double amount, double capacity) {
    // Content above the capacity makes the room negative; the zero then leaves the content as it
    // is.
    const double poured = std::max(0.0, std::min(amount, capacity - content));
    content += poured;
    return poured;
}

double addCoins(Account& account, double coins) {
    return pour(account.vault.coins, coins, effectIn(account.village, "gold_box"));
}

/// Three percent of `winnings`, rising to eight with full friendship.
void addShare(Account& account, Account::Ally& ally, const ExpValue& winnings) {
    // Friendship 0 gives 60 / 2000 = 3%, and 100 gives 160 / 2000 = 8%.
    const ExpValue share = winnings * (60 + ally.friendship) / 2000;
    // The ally is credited only with the coins that fitted.
    ally.coinsGiven += addCoins(account, share.floor().tonumber());
}

/// Allies play at the player's own stage, so that they stay worth having as the stakes grow.
ExpValue allyWin(const Account& account) {
    const ExpValue lowest = stakeLevel(1).scoreBound.min;
    return stakeLevel(1 + (std::max(account.money, lowest) / lowest).exp()).scoreBound.min;
}

void addAllyWins(Account& account, Account::Ally& ally, const ComputerPlayer& player,
                 EpochSeconds now) {
    // With the clock set back this is `now`, which gives no wins instead of a negative number.
    const EpochSeconds from = std::min(std::max(account.vault.filledUntil, ally.since), now);
    const auto timesEvery = [&](std::int64_t seconds) {
        // Counts the multiples of `seconds` passed, so no part of a win is lost between fills:
        // with 100 seconds, from 250 to 420 gives 4 - 2 = 2, and the next fill at 510 gives 5 - 4
        // = 1.
        const std::int64_t times = now / seconds - from / seconds;
        return static_cast<double>(times);
    };
    addShare(account, ally, allyWin(account) * timesEvery(player.secondsPerWin));
    ally.gemsGiven += pour(account.vault.gems, timesEvery(player.secondsPerWin * WINS_PER_GEM),
                           effectIn(account.village, "gem_box"));
}

}  // namespace

void fillVault(Account& account, EpochSeconds now) {
    for (const ComputerPlayer& player : computerPlayers()) {
        const auto found = account.alliance.allies.find(player.uid);
        if (found == account.alliance.allies.end()) continue;
        addAllyWins(account, found->second, player, now);
    }
    Account::Vault& vault = account.vault;
    const auto seconds = static_cast<double>(now - vault.filledUntil);
    addCoins(account, effectIn(account.village, "gold_mine") * seconds / HOUR);
    // Set after the ally wins and the mine, which both count from the old value.
    vault.filledUntil = now;

    // The clock may have been set back.
    vault.opensAt = std::min(vault.opensAt, now + VAULT_WAIT);
    for (auto& [uid, ally] : account.alliance.allies) ally.since = std::min(ally.since, now);
}

void shareOwnWin(Account& account, const ExpValue& gain) {
    for (auto& [uid, ally] : account.alliance.allies) addShare(account, ally, gain);
}

nlohmann::json vaultInfo(const Account& account, EpochSeconds now) {
    return {{"uncollect_money", std::round(account.vault.coins)},
            {"uncollect_gem", account.vault.gems},
            {"max_money", effectIn(account.village, "gold_box")},
            {"max_gem", effectIn(account.village, "gem_box")},
            {"next_collect_time_left", std::max(account.vault.opensAt, now) - now}};
}

nlohmann::json allianceCollectMoney(Account& account, const Call& call) {
    Account::Vault& vault = account.vault;
    if (call.now < vault.opensAt) call.refuse(1, "The vault is not open yet");
    vault.opensAt = call.now + VAULT_WAIT;
    // Only the coins are taken out; the gems stay.
    return {{"money", std::round(std::exchange(vault.coins, 0))},
            {"next_collect_time_left", VAULT_WAIT}};
}

}  // namespace brivo
