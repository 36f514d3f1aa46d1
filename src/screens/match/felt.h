#pragma once

#include "core/globals.h"
#include "platform/display/group.h"

namespace brivo {

/// The table's cloth, in the colour of the stage that is being played.
inline Image addFelt(const Group& view, const Globals& globals) {
    return view.addImage("img/game_bg/base.jpg", DESIGN_SIZE)
        .tinted(globals.GAME_LEVEL.current().baseColor);
}

}  // namespace brivo
