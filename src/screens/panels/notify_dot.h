#pragma once

#include <string_view>

#include "platform/display/group.h"

namespace brivo {

/// The red dot that says that something waits behind a button. It starts hidden.
class NotifyDot : public Placeable<NotifyDot> {
public:
    NotifyDot() = default;
    NotifyDot(const Group& parent, std::string_view path)
        : Placeable(parent.addImage(path, {44, 44}).hidden()) {}

    void notify(bool isOn) const { setVisible(isOn); }
};

}  // namespace brivo
