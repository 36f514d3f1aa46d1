/*
 * Turns an offer into a list of things to tap. Choices that carry tiles become rows, each an
 * action picture beside a panel of tiles, and those without become large buttons. Each one hands
 * its own choice to the same handler when released.
 */
#include "screens/match/table/list_view_ui.h"

#include <algorithm>

#include "screens/match/tile_ui.h"
#include "ui/flow_container.h"

namespace brivo {
namespace {

constexpr Size TILE = tileSize();
constexpr double TILE_SCALE = 0.8;
constexpr double GAP = 0.2 * TILE.width;
constexpr double TILE_STEP = TILE_SCALE * TILE.width + GAP;
// With the gap, one step is exactly one full tile width, so four tiles and the closing gap take
// 4.2 tile widths.
constexpr Size PANEL{4 * TILE_STEP + GAP, TILE.height};
// The action picture is a square as high as a tile, hence the added height.
constexpr double ROW_WIDTH = PANEL.width + TILE.height;
constexpr double ROW_STEP = 1.05 * TILE.height;
constexpr Size BUTTON{ROW_WIDTH / 2, ROW_WIDTH / 4};

std::string_view pictureOf(BidAction action) {
    // The action's numeric value is the index, so the pictures must keep the order of BidAction.
    constexpr std::array PICTURES{"img/chow_btn01.png",    "img/pung_btn01.png",
                                  "img/kong_btn01.png",    "img/win_btn01.png",
                                  "img/listening_btn.png", "img/cancel_btn01.png"};
    return PICTURES[static_cast<std::size_t>(action)];
}

Group addMeldPanel(const Group& parent, const Globals& globals, Tiles meld, Tile offered) {
    const Group panel = parent.addGroup();
    panel.addImage("img/tip_action_bg.png", PANEL).anchored(TOP_LEFT);

    std::ranges::sort(meld);
    // A kong may be made of tiles other than the offered one. Then its first tile is darkened.
    const auto found = std::ranges::find(meld, offered);
    // Only one tile is darkened even if several match: in a triplet of the offered tile it is the
    // first. The meld must not be empty, which the caller ensures.
    const auto darkened = found == meld.end() ? meld.begin() : found;
    Point position{GAP, 0.09 * TILE.height};
    for (auto tile = meld.begin(); tile != meld.end(); ++tile, position.x += TILE_STEP) {
        TileUi(panel, globals, {.tile = *tile, .face = TileFace::Upright})
            .scaled(TILE_SCALE)
            .at(position)
            .setTint(tile == darkened ? grey(0.6) : WHITE);
    }
    return panel;
}

Group addMeldRow(const Group& list, const Globals& globals, const BidChoice& choice, Tile offered) {
    const FlowContainer row(list);
    row.insert(list.addImage(pictureOf(choice.action), {TILE.height, TILE.height}));
    row.insert(addMeldPanel(list, globals, choice.data, offered));
    row.insertGap(GAP / 2);
    return row.view();
}

}  // namespace

Group newClaimList(const Group& parent, const Globals& globals, const Offer& offer,
                   const ChoiceHandler& onChoice) {
    const Group list = parent.addGroup();
    double y = 0;
    for (const BidChoice& choice : offer.choices()) {
        // Both are captured by value, because the tap comes after this loop has ended.
        const Callback choose = [onChoice, choice] { onChoice(choice); };
        if (choice.data.empty()) {
            // Buttons do not advance y, so they share one line, with the cancelling one in the
            // right half. They end up below the melds as long as the offer lists the melds first.
            const double x = choice.action == BidAction::Cancel ? BUTTON.width : 0;
            list.addImage(pictureOf(choice.action), BUTTON)
                .anchored(TOP_LEFT)
                .at({x, y})
                .onRelease(choose);
        } else {
            addMeldRow(list, globals, choice, offer.result.tile).at({0, y}).onRelease(choose);
            y += ROW_STEP;
        }
    }
    return list.anchored(CENTRE);
}

}  // namespace brivo
