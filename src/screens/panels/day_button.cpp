/*
 * Shows a day's picture, its reward and a seal, and keeps the status that decides on the
 * highlight, the seal and the pulse. Reward and status do not depend on each other, so they can be
 * set in either order and set again.
 */
#include "screens/panels/day_button.h"

#include "services/player/mj_player_info.h"
#include "ui/palette.h"
#include "ui/pulse.h"

namespace brivo {

DayButton::DayButton(const Group& parent, int day, Point position)
    : imageStem_("img/sign_view/day" + std::to_string(day)),
      view_(parent.addGroup().at(position)),
      image_(view_.addImage(imageStem_ + ".png", {233, 176})),
      rewardLine_(view_.addGroup().anchored(CENTRE).at({0, 55})),
      seal_(view_.addImage("img/sign_view/seal.png", {117, 117}).hidden()) {}

void DayButton::setReward(const SignInReward& reward) {
    // Takes away the icon and amount of an earlier call.
    rewardLine_.clear();
    const Image icon = reward.type == SignInReward::Type::Coin
                           ? rewardLine_.addImage(getCoinIconPath("s"), {42, 44})
                           : rewardLine_.addImage("img/icon_diamond.png", {52, 52});
    icon.setPosition({-40, 0});
    rewardLine_.addText(reward.amount.format(), {.bold = true, .color = CREAM, .emboss = Emboss{}})
        .anchored(LEFT);
}

void DayButton::setStatus(Status status) {
    status_ = status;
    const bool isToday = status == Status::Current || status == Status::CurrentSigned;
    image_.setImage(imageStem_ + (isToday ? "_highlight.png" : ".png"));
    seal_.setVisible(status == Status::CurrentSigned || status == Status::Signed);
    // A pulse from an earlier status has to stop here, or it would run on in a day that is no
    // longer current.
    view_.cancelTweens();
    if (status == Status::Current) pulseScale(view_, 0.98, 1.03);
}

}  // namespace brivo
