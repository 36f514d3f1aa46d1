/*
 * Turns the player's stored settings into options for menu switches, and carries out two menu
 * commands. Each switch offers a few fixed states that have a number as their id. settingSwitch
 * picks the starting state, and the store callback writes a new number back to the player.
 */
#include "screens/panels/menu_actions.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "services/native/nimbra_sdk.h"
#include "services/player/mj_player_info.h"

namespace brivo {
namespace {

// A stored value need not equal an id, so the nearest state is picked: a music volume of 0.7 is
// 0.3 away from 1 and shows as on. At a tie, such as 0.5, the earlier state wins. The list of
// states must not be empty.
SwitchOptions settingSwitch(const std::vector<SwitchState>& states, double stored,
                            std::function<void(double)> store) {
    const auto distance = [stored](const SwitchState& state) {
        return std::abs(state.id - stored);
    };
    return {states, std::ranges::min(states, {}, distance).id, std::move(store)};
}

}  // namespace

SwitchOptions musicSwitch(MjPlayerInfo& player) {
    return settingSwitch({{0, {"音樂︰ 關閉", "img/menu/music-off.png"}},
                          {1, {"音樂︰ 開啟", "img/menu/music-on.png"}}},
                         player.getPlayerMusic(),
                         [&player](double volume) { player.setPlayerMusic(volume); });
}

SwitchOptions effectSwitch(MjPlayerInfo& player, const std::string& onText) {
    return settingSwitch(
        {{0, {"音效︰ 關閉", "img/menu/volume-mute.png"}}, {1, {onText, "img/menu/volume-up.png"}}},
        player.getEffectVolume(), [&player](double volume) { player.setEffectVolume(volume); });
}

// The ids are milliseconds, so a smaller one is faster. A stored 300 is nearest to 200 and shows
// as the middle speed.
SwitchOptions speedSwitch(MjPlayerInfo& player) {
    return settingSwitch({{500, {"速度︰ 慢", "img/menu/speed_1.png"}},
                          {200, {"速度︰ 中", "img/menu/speed_2.png"}},
                          {0, {"速度︰ 快", "img/menu/speed_3.png"}}},
                         static_cast<double>(player.getPlayerSpeed().count()),
                         [&player](double ms) { player.setPlayerSpeed(Millis(std::lround(ms))); });
}

void contactSupport(const Game& game) {
    const MjPlayerInfo& player = game.player;
    game.nimbrasdk.contactCS({{"Name", player.getName()},
                              {"Coins", numberText(player.getMoney().tonumber())},
                              {"Gems", std::to_string(player.getDiamond())}});
}

void confirmExit(const Game& game, const Group& parent) {
    game.overlay.showConfirmation("確定要離開遊戲嗎?", [&game] { game.device.exitNow(); },
                                  {.parent = parent});
}

}  // namespace brivo
