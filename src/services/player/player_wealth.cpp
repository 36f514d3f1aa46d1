/*
 * Keeps the player's coins and diamonds under their caps, spends them only when there are enough,
 * and derives the stake level from the coins. Spending ends in setMoney() or setDiamond(), which
 * apply the cap. The level is worked out anew on each call, so it follows the coins at once.
 */
#include <algorithm>
#include <ranges>

#include "core/stake_level.h"
#include "services/player/mj_player_info.h"
#include "ui/context.h"

namespace brivo {

void MjPlayerInfo::setMoney(const ExpValue& amount) {
    set(record_.info.money, std::min(amount, getMaxScore()));
}

void MjPlayerInfo::recharge(const ExpValue& amount) {
    count(Counter::GetCoinCount, amount);
    addMoney(amount);
}

bool MjPlayerInfo::useMoney(const ExpValue& amount) {
    // Spending the very last coin is allowed. A refusal changes nothing, so callers must check the
    // result before they hand anything out.
    if (getMoney() < amount) {
        context_.overlay.showMessage(
            "你沒有足夠的金幣，請點擊商店或任務列表按鈕以獲得更多關於獲取金幣的信息。");
        return false;
    }
    setMoney(getMoney() - amount);
    return true;
}

void MjPlayerInfo::setDiamond(std::int64_t amount) {
    set(record_.info.diamond, std::min(amount, LARGEST_INTEGER));
}

void MjPlayerInfo::addDiamond(std::int64_t amount) {
    setDiamond(getDiamond() + amount);
    count(Counter::GetDiamondCount, static_cast<double>(amount));
}

bool MjPlayerInfo::useDiamond(std::int64_t amount) {
    if (amount > getDiamond()) return false;
    setDiamond(getDiamond() - amount);
    return true;
}

int MjPlayerInfo::getCurrentGameLevel() const {
    const auto higherStages = std::views::iota(2, getMaxGameLevel() + 1);
    // This is a binary search, so the minimums must not fall from one stage to the next. If stages
    // 2 and 3 are affordable and 4 is not, the index is 2 and the result 3. With none affordable
    // it is 1.
    const auto firstTooHigh = std::ranges::partition_point(
        higherStages, [this](int stage) { return stakeLevel(stage).scoreBound.min <= getMoney(); });
    return 1 + static_cast<int>(firstTooHigh - higherStages.begin());
}

std::optional<int> MjPlayerInfo::getPreviousGameLevel() const {
    const int current = getCurrentGameLevel();
    return current > 1 ? std::optional(current - 1) : std::nullopt;
}

std::optional<int> MjPlayerInfo::getNextGameLevel() const {
    const int current = getCurrentGameLevel();
    return current < getMaxGameLevel() ? std::optional(current + 1) : std::nullopt;
}

bool MjPlayerInfo::canEverydayPurchase() const {
    // The later of the two purchase times counts, and exactly one DAY after it is still too early.
    return now() - std::max(info().firstPurchaseTime, getLastPurchaseTime()) > DAY;
}

}  // namespace brivo
