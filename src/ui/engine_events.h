#pragma once

#include "core/event.h"

namespace brivo {

/// The announcements through which distant parts of the game meet.
struct EngineEvents {
    /// The player record, or something shown beside it, has changed.
    Event<> info_changed;
    /// A button acts as the back key.
    Event<> callBackKey;
    Event<> showMenu;
    Event<> closeMenu;
    /// A ways-to-get-coins panel is about to open, in the place of any other.
    Event<> replaceGetCoinView;
    /// The server has rejected the login token.
    Event<> common_4;
};

}  // namespace brivo
