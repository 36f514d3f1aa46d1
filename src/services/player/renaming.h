#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/disposable.h"

namespace brivo {

class Api;
class MjPlayerInfo;
struct Context;

/// Changes the player's name. The first name is free; the fee for a later one is taken before the
/// server is asked, and comes back unless the name is accepted.
class Renaming {
public:
    static constexpr auto LENGTH_RULE = "名字長度需在 15 字元以內";

    Renaming(const Context& context, Api& api, MjPlayerInfo& player)
        : context_(context), api_(api), player_(player) {}

    /// Calls `onDone` once `name` is the player's, or tells the player why it cannot be. Does
    /// nothing while the server has yet to answer about another name.
    void submit(const std::string& name, Callback onDone);

private:
    void send(const std::string& name, Callback onDone);
    std::int64_t releaseFee();
    void refund();

    const Context& context_;
    Api& api_;
    MjPlayerInfo& player_;
    /// What was paid for the open request, if there is one.
    std::optional<std::int64_t> heldFee_;
};

}  // namespace brivo
