#pragma once

#include <cstdint>
#include <string>

#include "core/time.h"

namespace brivo::time_format {

/// How long ago `time` was: 剛剛, 5分鐘前, 昨日, 星期三, 2個月前.
std::string format(EpochSeconds time, EpochSeconds now);

/// A remaining time in words: 1時0分5秒.
std::string timeLeft(std::int64_t seconds);

/// A remaining time as on a clock: 01:00:05.
std::string timeLeftNumber(std::int64_t seconds);

}  // namespace brivo::time_format
