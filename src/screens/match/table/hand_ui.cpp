/*
 * Turns one picture of a hand towards a seat by looking up a rotation and a horizontal mirroring
 * for that seat, so no second picture is needed.
 */
#include "screens/match/table/hand_ui.h"

namespace brivo {
namespace {

constexpr Size PICTURE{116, 176};

struct HandDirection {
    double rotation;
    /// -1 mirrors the left pointer, or the right one.
    double leftScale;
    double rightScale;
};

// The rows stand for the bottom, right, top and left seats, in that order.
constexpr PerSeat<HandDirection> HAND_DIRECTIONS{
    {{{0, -1, 1}, {-90, 1, 1}, {180, 1, -1}, {90, -1, -1}}}};

}  // namespace

HandUi::HandUi(const Group& parent, double height, bool isRightSide)
    : Placeable(parent.addImage("img/hand.png", PICTURE * (height / PICTURE.height))),
      isRightSide_(isRightSide) {
    setDirect(SeatName::B);
}

void HandUi::setDirect(SeatName seat) const {
    const HandDirection& direction = HAND_DIRECTIONS[seat];
    setRotation(direction.rotation);
    setScale(isRightSide_ ? direction.rightScale : direction.leftScale, 1);
}

}  // namespace brivo
