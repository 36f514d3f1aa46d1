#pragma once

#include "core/seat_name.h"
#include "platform/display/group.h"

namespace brivo {

/// A hand that points at the seat whose turn it is, at first the bottom one.
class HandUi : public Placeable<HandUi> {
public:
    HandUi(const Group& parent, double height, bool isRightSide);

    void setDirect(SeatName seat) const;

private:
    bool isRightSide_;
};

}  // namespace brivo
