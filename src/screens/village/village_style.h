#pragma once

#include <string>

#include "platform/display/text.h"

namespace brivo {

inline std::string villagePicture(const std::string& name) {
    return "img/upgrade_scene/" + name + ".png";
}

/// One line that stays inside its plate or well, however long the server makes it.
inline TextStyle plateText(double size, double width, Color color = WHITE) {
    return {.size = size,
            .bold = true,
            .color = color,
            .width = width,
            .overflow = Overflow::Shrink,
            .emboss = Emboss{}};
}

}  // namespace brivo
