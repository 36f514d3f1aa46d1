#pragma once

#include <vector>

#include "platform/display/group.h"
#include "platform/physics/physics_world.h"

namespace brivo {

struct Context;

/// Three dice that tumble between the edges of the screen.
class DiceTray {
public:
    DiceTray(const Context& context, const Group& parent);

    void throwDice();
    /// True once no die moves or changes its face.
    bool areDiceStill() const;
    int sum() const;
    /// Hides the dice and stops them where they lie, until the next throw.
    void putAway();

private:
    struct Die {
        Image sprite;
        Body body;
        int face = 1;
        Disposable tumbling;
    };

    static bool isDieStill(const Die& die);

    void push(const Die& die);
    void tumble(Die& die);
    void fitTo(const Rect& screen);

    const Context& context_;
    Group view_;
    PhysicsWorld world_;
    std::vector<Die> dice_;
};

}  // namespace brivo
