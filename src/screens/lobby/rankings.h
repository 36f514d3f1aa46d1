#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/event.h"
#include "core/exp_value.h"
#include "core/lifetime.h"

namespace brivo {

class Api;
class Json;

enum class BoardId { Coin, Level, Gold };

struct RankEntry {
    std::int64_t rank = 0;
    std::string name;
    /// Two upper-case letters, or empty.
    std::string country;
    ExpValue value;
};

struct Ranking {
    std::vector<RankEntry> list;
    /// The player's own place. The server leaves the name out.
    RankEntry own;
};

/// Whatever is missing or unusable reads as empty or zero.
Ranking readBoard(const Json& fields, BoardId id);

/// The boards as the server last sent them. They outlast the window that shows them.
class Rankings {
public:
    explicit Rankings(Api& api) : api_(api) {}

    /// The server keeps no gold board, so that one is always empty.
    Ranking board(BoardId id) const;
    void refresh();

    Event<> onChange;

private:
    Api& api_;
    Ranking coin_;
    Ranking level_;
    Lifetime lifetime_;
};

}  // namespace brivo
