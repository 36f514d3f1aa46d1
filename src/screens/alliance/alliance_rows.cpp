/*
 * Draws the two kinds of row in the alliance list: a player who asks and an ally. Both start from
 * addPlaque(), which supplies the background, avatar, level and name, and then add their own
 * parts. The constructors draw what is to be read, and addButtons() attaches the callbacks
 * afterwards, so a row answers no taps until that call.
 */
#include "screens/alliance/alliance_rows.h"

#include "core/money_format.h"
#include "core/number_text.h"
#include "screens/panels/line_styles.h"
#include "screens/panels/top_bar_ui.h"
#include "ui/button.h"
#include "ui/palette.h"

namespace brivo {
namespace {

std::string picture(const std::string& name) {
    return "img/alliance/alliance/" + name + ".png";
}

std::string bandIcon(double friendship) {
    // Tried from the highest band down, since the first match wins: 60 misses 75 and gets the icon
    // for 50, and anything under 25 falls through to 0. In rising order, 80 would stop at 25.
    for (const int band : {75, 50, 25}) {
        if (friendship >= band) return picture("friendship_" + std::to_string(band));
    }
    return picture("friendship_0");
}

// Positions are relative to the middle of the slot, and both row types place their own texts
// around these, so moving one here affects both.
void addPlaque(const Group& slot, const std::string& background, const PlayerProfile& player) {
    slot.addImage(picture(background), {903, 207});
    slot.addImage(AVATAR, {121, 122}).at({-362, -20});
    slot.addText("LV " + player.level, fittedLine(28, 110, YELLOW)).at({-362, 68});
    addAlignedText(slot, player.name, {-272, -52}, elidedLine(42, 330));
}

// The margins of the two pictures overlap, so each is trimmed to keep a tap from its neighbour.
void addAnswerButton(const Group& controls, const std::string& name, double x, Callback onTap) {
    // The frame cuts 8 from each side of the 200 wide picture and 7 from its top and bottom. The
    // two buttons stand 188 apart, so frames of 184 leave a gap of 4 where the full pictures would
    // overlap by 12.
    const Group frame = controls.addContainer({184, 110}).at({x, 0});
    newImageButton(frame, picture(name), {200, 124}, std::move(onTap));
}

}  // namespace

RequestRow::RequestRow(const Group& slot, const PlayerProfile& player) {
    addPlaque(slot, "alliance_requesting_bg", player);
    slot.addText("能加好友一起玩嗎？", {.size = 32}).anchored(LEFT).at({-268, 34});
    // Holds the buttons apart from the plaque, so that ignore() can clear them and leave the
    // player's details in place.
    controls_ = slot.addGroup();
}

void RequestRow::addButtons(Callback onAccept, Callback onIgnore) const {
    addAnswerButton(controls_, "confirm_btn", 150, std::move(onAccept));
    addAnswerButton(controls_, "ignore_btn", 338, std::move(onIgnore));
}

void RequestRow::ignore() const {
    // Must come before the icon and the label, which go into the same group. With the buttons
    // gone, the request can no longer be answered from this row.
    controls_.clear();
    controls_.addImage(picture("ignore_icon"), {72, 72}).at({180, 0});
    controls_.addText("已忽略", {.size = 40, .bold = true}).anchored(LEFT).at({226, 0});
}

AllyRow::AllyRow(const Group& slot, const Ally& ally) : slot_(slot) {
    using money_format::format;
    addPlaque(slot, "alliance_bg", ally.profile);
    slot.addText(format(ally.coinContribution), fittedLine(30, 150)).at({-152, 50});
    slot.addText(format(ally.gemContribution), fittedLine(30, 110)).at({42, 50});
    // The icon shows only the band, so the exact value is written below it.
    slot.addImage(bandIcon(ally.friendship.value), {62, 62}).at({192, -12});
    slot.addText(numberText(ally.friendship.value), fittedLine(38, 104, RED)).at({192, 44});
    cost_ = slot.addText(format(ally.friendship.upgradeDiamond), fittedLine(30, 88, YELLOW))
                .at({368, -20});
}

void AllyRow::addButtons(Callback onUpgrade, Callback onDelete) const {
    // These go straight into the slot, as nothing in this row replaces them later.
    newImageButton(slot_, picture("upgrade_btn"), {180, 108}, std::move(onUpgrade)).at({350, 48});
    newImageButton(slot_, picture("delete_btn"), {64, 64}, std::move(onDelete)).at({420, -74});
}

}  // namespace brivo
