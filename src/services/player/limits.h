#pragma once

#include <cstdint>

#include "core/exp_value.h"

// The ceilings of the player record, and the way up to them.

namespace brivo {

constexpr int getMaxLevel() {
    return 99999;
}

constexpr int getMaxGameLevel() {
    return 99999;
}

/// The most coins that a player can hold.
ExpValue getMaxScore();
std::int64_t getMaxExp();

/// The experience with which a player reaches `level`.
std::int64_t getExpByLevel(int level);

}  // namespace brivo
