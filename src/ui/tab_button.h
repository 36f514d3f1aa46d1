#pragma once

#include <string>

#include "platform/display/group.h"

namespace brivo {

/// A tab, drawn from the pictures `pathStem` + "_on.png" and "_off.png". It starts off.
class TabButton : public Placeable<TabButton> {
public:
    TabButton() = default;
    TabButton(const Group& parent, std::string pathStem, Size size)
        : Placeable(parent.addImage(pathStem + "_off.png", size)), pathStem_(std::move(pathStem)) {}

    void setOn(bool isOn) const {
        Image(*this).setImage(pathStem_ + (isOn ? "_on.png" : "_off.png"));
    }

private:
    std::string pathStem_;
};

}  // namespace brivo
