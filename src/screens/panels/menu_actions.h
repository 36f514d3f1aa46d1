#pragma once

#include "screens/panels/round_button.h"
#include "services/game.h"

// What the settings window and the side menu both offer.

namespace brivo {

/// Each switch starts on the state that is nearest to the stored setting, and stores every change.
SwitchOptions musicSwitch(MjPlayerInfo& player);
SwitchOptions effectSwitch(MjPlayerInfo& player, const std::string& onText);
SwitchOptions speedSwitch(MjPlayerInfo& player);

void contactSupport(const Game& game);
/// Asks first: in `parent`, or else in the current scene.
void confirmExit(const Game& game, const Group& parent = {});

}  // namespace brivo
