/*
 * Builds the bar once, in a group pinned to the top of the screen, and keeps a handle only to the
 * count of tiles left, the one text that changes during a hand.
 */
#include "screens/match/table/info_bar.h"

#include <utility>

#include "mahjong/tile.h"
#include "ui/button.h"

namespace brivo {
namespace {

constexpr double LINE_Y = 40;
constexpr Size BUTTON_SIZE{141, 74};
// The x of 570.5 is half the bar's 1000 plus half the button's 141, so the button touches the
// bar's end from outside.
constexpr Point RIGHT_BUTTON{(InfoBar::SIZE.width + BUTTON_SIZE.width) / 2, BUTTON_SIZE.height / 2};

std::string handName(const RoundData& roundData) {
    return std::string(windName(roundData.wind)) + "風" + std::string(windName(roundData.round)) +
           "局";
}

}  // namespace

InfoBar::InfoBar(const Group& parent, const RoundData& roundData, Callback onMenu,
                 Callback onInfo) {
    const Group bar = parent.addGroup().pinned(TOP);
    bar.addImage("img/info_bg.png", SIZE).anchored(TOP);

    const auto write = [&](const std::string& text, Color color, double share) {
        return bar.addText(text, {.bold = true, .color = color}).at({share * SIZE.width, LINE_Y});
    };
    write(handName(roundData), RED, -0.25);
    if (roundData.extension > 0) {
        write("連莊數:" + std::to_string(roundData.extension), YELLOW, -0.05);
    }
    // The count shares its spot with the label below, whose two wide spaces leave room for the
    // digits.
    leftTileNum_ = write("", CYAN, 0.13);
    write("餘　　牌", WHITE, 0.13);

    newImageButton(bar, "img/game_menu_btn.png", BUTTON_SIZE, std::move(onMenu))
        .at({-RIGHT_BUTTON.x, RIGHT_BUTTON.y});
    newImageButton(bar, "img/game_info_btn.png", BUTTON_SIZE, std::move(onInfo)).at(RIGHT_BUTTON);
}

}  // namespace brivo
