#pragma once

#include <string_view>

#include "core/random.h"
#include "core/seat_name.h"
#include "platform/display/group.h"

namespace brivo {

struct Callout {
    /// The bottom seat's glyphs are the large ones, which have no 吃, 碰, 槓 or ！.
    SeatName seat = SeatName::B;
    std::string_view first;
    std::string_view second = "！";
    /// It darkens the table, takes every touch, and stands in the middle rather than at the seat.
    bool coversTable = false;
    /// It stays when its time is up.
    bool isKept = false;
    Callback onCompleted;
};

/// Drops the two glyphs onto the table. Their time is up 1200 ms later.
void showCallout(const Group& parent, Random& random, const Callout& callout);

}  // namespace brivo
