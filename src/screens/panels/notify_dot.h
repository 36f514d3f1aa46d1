#pragma once

#include "platform/display/group.h"

namespace brivo {

/// The red dot that says that something waits behind a button. It starts hidden.
class NotifyDot : public Placeable<NotifyDot> {
public:
    static constexpr Size SIZE{44, 44};

    NotifyDot() = default;
    explicit NotifyDot(const Group& parent, Size size = SIZE)
        : Placeable(parent.addImage("img/lobby/notify.png", size).hidden()) {}

    void notify(bool isOn) const { setVisible(isOn); }
};

}  // namespace brivo
