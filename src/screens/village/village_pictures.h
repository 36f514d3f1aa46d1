/*
 * Turns a short picture name into its path: "frame" becomes "img/upgrade_scene/frame.png".
 */
#pragma once

#include <string>

namespace brivo {

inline std::string villagePicture(const std::string& name) {
    return "img/upgrade_scene/" + name + ".png";
}

}  // namespace brivo
