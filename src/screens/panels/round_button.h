#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/group.h"

// The round buttons that the settings window and the side menu are made of.

namespace brivo {

enum class RoundStyle { Settings, SideMenu };

struct RoundFace {
    std::string text;
    std::string image;
};

struct SwitchState {
    /// The value of the setting.
    double id = 0;
    RoundFace face;
};

struct SwitchOptions {
    /// In the order in which presses go through them.
    std::vector<SwitchState> states;
    double state = 0;
    std::function<void(double state)> onChange;
};

/// An icon on a disc, which is centred on the origin, and a label below it.
Group newIconButton(const Group& parent, RoundStyle style, const RoundFace& face, Callback onPress);

/// Such a button that moves on to its next state with every press. Throws std::invalid_argument
/// when the initial state is none of its states.
Group newSwitch(const Group& parent, RoundStyle style, SwitchOptions options);

}  // namespace brivo
