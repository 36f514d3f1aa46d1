/*
 * Carries out a change of name: checks it, takes the fee, asks the server, and then either stores
 * the name or gives the fee back. `heldFee_` is set from the payment until the answer and blocks a
 * second submit() meanwhile. Acceptance, refusal and a required update each pass through
 * releaseFee(), which reopens the way.
 */
#include "services/player/renaming.h"

#include <utility>

#include "services/player/mj_player_info.h"
#include "services/server/api.h"
#include "ui/context.h"

namespace brivo {
namespace {

// Counted in bytes, so in UTF-8 five Chinese characters of three bytes each reach the limit.
constexpr std::size_t MAX_BYTES = 15;
constexpr std::int64_t FEE = 500;

std::string refusalText(const std::string& code) {
    if (code == "user_set_name_1") return "名字不能使用符號";
    if (code == "user_set_name_2") return "名字已經使用";
    return "設定失敗 (" + code + ")";
}

}  // namespace

void Renaming::submit(const std::string& name, Callback onDone) {
    Overlay& overlay = context_.overlay;
    if (heldFee_) return;
    if (name.empty()) return overlay.showMessage("請輸入名字");
    if (name.size() > MAX_BYTES) return overlay.showMessage(LENGTH_RULE);
    if (name == player_.getName()) return onDone();

    const std::int64_t fee = player_.getPlayerHasSetName() ? FEE : 0;
    if (fee > 0 && !player_.useDiamond(fee)) return overlay.showMessage("寶石不足，無法更改名字");
    // A free first name holds 0, not nullopt, so it blocks further requests just as a paid one
    // does.
    heldFee_ = fee;
    player_.setUnconfirmedDiamonds(fee);
    send(name, std::move(onDone));
}

void Renaming::send(const std::string& name, Callback onDone) {
    // The name is captured by copy, since the caller's string may be gone when the answer comes.
    const auto accepted = [=, this](const Json&) {
        releaseFee();
        player_.setName(name);
        player_.setPlayerHasSetName(true);
        context_.overlay.showMessage("設定成功");
        onDone();
    };
    const auto refused = [this](const RequestError& error) {
        context_.overlay.showMessage(refusalText(error.code));
        refund();
    };
    api_.request("user_set_name", Json::object({{"name", name}}), accepted, refused,
                 [this] { refund(); });
}

std::int64_t Renaming::releaseFee() {
    player_.setUnconfirmedDiamonds(0);
    return std::exchange(heldFee_, std::nullopt).value_or(0);
}

void Renaming::refund() {
    // A fee of 0 skips addDiamond(), which would otherwise run for a first name that cost nothing.
    if (const std::int64_t fee = releaseFee()) player_.addDiamond(fee);
}

}  // namespace brivo
