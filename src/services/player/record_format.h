#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/player/player_record.h"

// The player record as the text of "data.json" and of the server's copy.

namespace brivo {

PlayerRecord newRecord(const ExpValue& money, const std::string& versionCode, EpochSeconds now);

/// Nothing for text that is no record at all. A bad field keeps its value from `defaults`, and
/// older formats are brought up to date.
std::optional<PlayerRecord> decodeRecord(std::string_view text, const PlayerRecord& defaults);

std::string encodeRecord(const PlayerRecord& record);

}  // namespace brivo
