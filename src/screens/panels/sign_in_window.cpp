/*
 * Fills the day buttons in two steps: rewards are set at once, and statuses follow when the
 * service reports today's number. A tap is answered by the status of its button; on a current day
 * not yet signed it signs in, refreshes rewards and statuses, and announces the reward. The window
 * closes when that announcement is done.
 */
#include "screens/panels/sign_in_window.h"

#include "screens/panels/reward_notice.h"

// Whatever waits for the server or an ad holds on to the window, so that it can finish when the
// window has closed. Its drawing then does nothing.

namespace brivo {
namespace {

using Status = DayButton::Status;

constexpr std::array<Point, DailySignIn::DAYS> DAY_POSITIONS{
    {{-450, -65}, {-150, -65}, {150, -65}, {-520, 160}, {-270, 160}, {-20, 160}, {230, 160}}};

// Days count from 1, and an earlier day passes for signed. With today = 3, days 1 and 2 are
// Signed, 3 is Current or CurrentSigned, and 4 to 7 are Normal.
Status statusOf(int day, int today, bool isSigned) {
    if (day == today) return isSigned ? Status::CurrentSigned : Status::Current;
    return day < today ? Status::Signed : Status::Normal;
}

std::string signedMessage(const SignInReward& reward) {
    return "非常好！您已經完成了今天的簽到，獲得了" + reward.amount.format() +
           (reward.type == SignInReward::Type::Coin ? " 金幣" : " 鑽石") +
           "獎勵。請記得每天都來簽到，我們將會為您提供更多的驚喜和福利！";
}

}  // namespace

void SignInWindow::create(const Group& view) {
    view.addImage("img/sign_view/bg.png", {1418, 774});
    // Without this a second create() would append new buttons behind the old ones, and the indexes
    // would still reach the old.
    dayButtons_.clear();
    for (int i = 0; i < DailySignIn::DAYS; ++i) {
        // The handler holds the index and not the button, because the vector can move its elements
        // as it grows. The status is read at the tap, so it is the latest one.
        dayButtons_.emplace_back(view, i + 1, DAY_POSITIONS[i]).onTap([this, i] {
            onDayTapped(dayButtons_[i].status());
        });
    }
}

void SignInWindow::update() {
    updateRewards();
    game_.dailySignIn.fetchToday([this, self = shared_from_this()](int today, bool isSigned) {
        updateSignButton(today, isSigned);
    });
}

void SignInWindow::updateRewards() {
    rewards_ = game_.dailySignIn.rewards();
    for (int i = 0; i < DailySignIn::DAYS; ++i) dayButtons_[i].setReward(rewards_[i]);
}

void SignInWindow::updateSignButton(int today, bool isSigned) {
    for (int day = 0; DayButton & button : dayButtons_) {
        button.setStatus(statusOf(++day, today, isSigned));
    }
}

void SignInWindow::onDayTapped(Status status) {
    Overlay& overlay = game_.overlay;
    switch (status) {
        case Status::Current: return sign();
        case Status::CurrentSigned:
            return overlay.showMessage(
                "您今天已經成功簽到了，謝謝您的參與！請明天再來簽到獲取更多的獎勵。");
        case Status::Signed:
            return overlay.showMessage(
                "您已經成功簽到了，謝謝您的參與！請明天再來簽到獲取更多的獎勵。");
        case Status::Normal:
            return overlay.showMessage("還沒到達簽到的日期，您將會在適當的時候獲得獎勵！");
    }
}

void SignInWindow::sign() {
    const auto paid = [this, self = shared_from_this()](int today, const SignInReward& reward) {
        updateRewards();
        updateSignButton(today, true);
        announce(reward);
    };
    // Hands over the same rewards that the buttons show.
    game_.dailySignIn.sign(rewards_, paid);
}

void SignInWindow::announce(const SignInReward& reward) {
    const auto self = shared_from_this();
    const auto payAgain = [this, self, reward] {
        game_.dailySignIn.credit(reward);
        updateRewards();
    };
    // isShown() is read when the reward has been paid, so a window closed in the meantime gets the
    // toast without an offer. payAgain credits the same amount once more: 100 becomes 200 in all.
    announceReward(game_, {.message = signedMessage(reward),
                           .mayOffer = isShown(),
                           .payAgain = payAgain,
                           .adFailure = "抱歉！您的獎勵翻倍失敗！請稍後再試！",
                           .onDone = [self] { self->close(); }});
}

}  // namespace brivo
