#pragma once

#include <functional>

#include "core/globals.h"
#include "mahjong/bid.h"
#include "platform/display/group.h"

namespace brivo {

using ChoiceHandler = std::function<void(const BidChoice&)>;

/// The answers to `offer`, centred on the list's position: a row for each meld, and below them the
/// button to win or to declare a ready hand beside the one to cancel.
Group newClaimList(const Group& parent, const Globals& globals, const Offer& offer,
                   const ChoiceHandler& onChoice);

}  // namespace brivo
