#pragma once

#include "platform/display/group.h"

namespace brivo {

/// The plain panel of a prompt or the settings, with the gold rim of all the game's panels.
inline Shape addDarkPanel(const Group& parent, Size size) {
    return parent.addRect(size, grey(0.1), 20).stroked(4, {0.85, 0.65, 0.25});
}

}  // namespace brivo
