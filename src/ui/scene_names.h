/*
 * Gives the scenes' string keys one home, so that code naming the same scene uses the same key.
 * The strings must differ from one another, or two scenes would share a key.
 */
#pragma once

#include <string_view>

namespace brivo::scene {

// These views point to literals, which last as long as the program, so BackRecord::SceneName can
// keep one without copying the text.
inline constexpr std::string_view SPLASH = "scene.splash";
inline constexpr std::string_view RELAY = "scene.cutscene";
inline constexpr std::string_view LOBBY = "scene.gameStart";

// Constant and string may differ in wording, as here; the string is what gets compared.
inline constexpr std::string_view HAND_ROUTER = "scene.gamePlay";
inline constexpr std::string_view DICE_ROLL = "scene.gameRoll1";
inline constexpr std::string_view TABLE = "scene.game_round";
inline constexpr std::string_view CLAIM_DIALOG = "scene.popup_bid";
inline constexpr std::string_view TILE_PICKER = "scene.popup_debug";
inline constexpr std::string_view HAND_RESULT = "scene.game_scoring";
inline constexpr std::string_view FINAL_SETTLEMENT = "scene.game_oversettle_scene";

inline constexpr std::string_view HISTORY = "scene.game_history_scene";
inline constexpr std::string_view COIN_SHOP = "scene.game_purchase_coin";
inline constexpr std::string_view DIAMOND_SHOP = "scene.game_purchase_diamond";
inline constexpr std::string_view VILLAGE = "scene.game_upgrade_scene";
inline constexpr std::string_view ALLIANCE = "scene.game_alliance_scene";

}  // namespace brivo::scene
