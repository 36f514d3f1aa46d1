#pragma once

#include <string>
#include <string_view>

#include "self_play/hand_record.h"

namespace brivo {

/// The word for an answer in a trace.
std::string_view actionName(BidAction action);

/// The hand as one line of JSON, in the form that tools/self_play/README.md describes.
std::string traceLine(const HandRecord& hand);

}  // namespace brivo
