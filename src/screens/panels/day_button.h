#pragma once

#include "platform/display/group.h"
#include "services/player/daily_sign_in.h"

namespace brivo {

/// One day of the sign-in window, with its reward.
class DayButton {
public:
    enum class Status { Current, CurrentSigned, Signed, Normal };

    /// Until it is given a status it looks plain, yet counts as the current day.
    DayButton(const Group& parent, int day, Point position);

    void onTap(Callback handler) const { view_.onTap(std::move(handler)); }

    void setReward(const SignInReward& reward);
    Status status() const { return status_; }
    void setStatus(Status status);

private:
    std::string imageStem_;
    Status status_ = Status::Current;
    Group view_;
    Image image_;
    Group rewardLine_;
    Image seal_;
};

}  // namespace brivo
