/*
 * Turns the sign of an amount into a text, a colour and an icon, with zero as a case of its own.
 */
#include "screens/panels/gain_look.h"

#include "ui/palette.h"

namespace brivo {

std::string gainText(const ExpValue& gain) {
    // Only the plus is added here; the minus comes with format().
    return (gain > 0 ? "+" : "") + gain.format();
}

Color gainColor(const ExpValue& gain, Color whenZero) {
    if (gain == 0) return whenZero;
    return gain > 0 ? YELLOW : RED;
}

Image addGainIcon(const Group& parent, const ExpValue& gain) {
    const std::string result = gain == 0 ? "draw" : gain > 0 ? "win" : "lose";
    return parent.addImage("img/oversettle_icon_" + result + ".png", {123, 123});
}

}  // namespace brivo
