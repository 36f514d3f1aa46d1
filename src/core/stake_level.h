#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/color.h"
#include "core/exp_value.h"

namespace brivo {

struct ScoreBound {
    /// The coins needed to play, and below which a computer seat is staked anew.
    ExpValue min;
    ExpValue max;
};

/// One stage. Each multiplies the amounts of the one before by ten.
struct StakeLevel {
    std::string name;
    ExpValue beginPoint;
    ExpValue baseScore;
    ExpValue scorePerPoint;
    ScoreBound scoreBound;
    Color baseColor;
};

StakeLevel stakeLevel(int number);

/// "level_3", the form in which a stage is stored.
std::string stakeKey(int number);
std::optional<int> stakeNumber(std::string_view key);

/// The stages by key, and the key of the one being played.
struct GameLevel {
    static constexpr std::string_view DEFAULT = "default";

    std::optional<StakeLevel> operator[](std::string_view key) const;
    StakeLevel current() const { return (*this)[level].value(); }

    std::string level{DEFAULT};
};

}  // namespace brivo
