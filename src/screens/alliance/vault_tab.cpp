/*
 * Shows the vault's coins against its capacity, counts down to its opening and collects the
 * content. Fetched figures and a finished collection both pass through setTimeLeft(), which stores
 * the opening time in the player record and chooses between the collect button and the clock.
 * While the screen is shown, a timer ticks each second until the button can replace the clock.
 */
#include "screens/alliance/vault_tab.h"

#include "core/money_format.h"
#include "core/time_format.h"
#include "screens/panels/line_styles.h"
#include "screens/panels/reward_notice.h"
#include "services/player/mj_player_info.h"
#include "ui/button.h"
#include "ui/palette.h"

namespace brivo {
namespace {

constexpr auto OPEN_BOX = "img/alliance/treasure/gold_box_open.png";
constexpr auto CLOSED_BOX = "img/alliance/treasure/gold_box_close.png";
constexpr Size BUTTON_SIZE{307, 107};
constexpr Point BUTTON_PLACE{0, 252};

}  // namespace

VaultTab::VaultTab(const Game& game, AllianceScreen& screen, const Group& view)
    : AllianceTab(game, screen) {
    const Group vault = view.addGroup().at({-230, -50});
    vault.addImage("img/alliance/treasure/normal_bg.png", {387, 388});
    box_ = vault.addImage(CLOSED_BOX, {320, 250}).at({0, -8}).hidden();
    vault.addImage(getCoinIconPath("s"), {42, 44}).at({-138, 140});
    amount_ = vault.addText("", fittedLine(32, 270, YELLOW)).at({20, 140});

    collectButton_ =
        newImageButton(vault, "img/alliance/treasure/collect_on_bg.png", BUTTON_SIZE, [this] {
            collect();
        }).at(BUTTON_PLACE);
    waitingButton_ = vault.addGroup().at(BUTTON_PLACE);
    waitingButton_.addImage("img/alliance/treasure/collect_off_bg.png", BUTTON_SIZE);
    timeLeft_ = waitingButton_.addText("00:00:00", fittedLine(40, 230)).at({0, -4});
    // Until the first figures arrive the vault counts as closed, and the box itself stays hidden.
    showOpen(false);
}

void VaultTab::show(const AllianceInfo& info) {
    // Must come first, as setCoinAmount() prints the capacity after the amount.
    maxCoin_ = info.vaultCapacity;
    setCoinAmount(info.vaultCoins);
    setTimeLeft(info.secondsToCollect);
}

void VaultTab::setCoinAmount(double amount) const {
    amount_.setText(money_format::format(amount) + "/" + money_format::format(maxCoin_));
    box_.setImage(amount > 0 ? OPEN_BOX : CLOSED_BOX);
    box_.setVisible(true);
}

void VaultTab::setTimeLeft(std::int64_t seconds) {
    // Stored as a point in time, not a duration: 60 seconds left at time 1000 gives 1060. The dots
    // compare it with the current time.
    game().player.setNextBonusTime(game().scheduler.now() + seconds);
    // Comes before the early return, so a vault that is already open keeps no old timer, and a new
    // count never runs beside the previous one.
    stopCountdown();
    showOpen(seconds <= 0);
    if (seconds <= 0) return;

    secondsLeft_ = seconds;
    timeLeft_.setText(time_format::timeLeft(seconds));
    // If the player has left, the opening time is still stored but no timer starts. Entering the
    // screen again fetches new figures.
    if (screen().isShown()) countdown_ = game().scheduler.every(1s, [this] { tick(); });
}

// The count rests on zero for a second, by when the server's clock has surely got there too.
void VaultTab::tick() {
    // From 2, the ticks show 1 and then 0, and the third tick opens the vault.
    if (secondsLeft_ > 0) return timeLeft_.setText(time_format::timeLeft(--secondsLeft_));
    stopCountdown();
    showOpen(true);
    screen().updateNotify();
}

void VaultTab::showOpen(bool isOpen) const {
    collectButton_.setVisible(isOpen);
    waitingButton_.setVisible(!isOpen);
}

void VaultTab::collect() {
    const auto showCollected = [this](const Json& answer) {
        // The capacity is not part of what is read here, so the one from the last show() stays in
        // the text.
        setCoinAmount(0);
        setTimeLeft(answer["next_collect_time_left"].integer().value());
        // Follows setTimeLeft(), because the treasure dot is set from the time stored there.
        screen().updateNotify();
        congratulate(answer["money"].amount().value());
    };
    runPaid({.action = PaidAction::CollectMoney, .onDone = showCollected});
}

void VaultTab::congratulate(double coins) const {
    const std::string message =
        "恭喜你！ 你已經成功從寶箱領取 " + money_format::format(coins) + " 金幣！";
    // The `payAgain` callback captures the player and the sum rather than the tab, so it does not
    // need the tab to be alive when it runs.
    announceReward(game(),
                   {.message = message,
                    .mayOffer = screen().isShown(),
                    .payAgain = [&player = game().player, coins] { player.recharge(coins); },
                    .adFailure = "抱歉！您的廣告觀看失敗！"});
}

}  // namespace brivo
