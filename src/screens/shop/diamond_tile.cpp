/*
 * Draws a tile of the diamond shop and starts the purchase when its button is tapped. The
 * constructor remembers the current bonus, builds the button and an empty price line, and leaves
 * the price to update(). Callers repeat update() to follow a changed bonus or price. The outcome
 * of a purchase is told through the game's overlay, not through the tile.
 */
#include "screens/shop/diamond_tile.h"

#include <cmath>

#include "screens/panels/line_styles.h"
#include "services/game.h"
#include "services/native/iab.h"
#include "ui/button.h"

namespace brivo {
namespace {

constexpr Size TILE_SIZE{432, 332};

void purchase(const Game& game, const std::string& package) {
    // Captures the overlay and not the tile, so the answer does not depend on the tile still being
    // there.
    game.iab.purchase(package, [&overlay = game.overlay](bool bought, std::int64_t diamonds) {
        if (!bought) {
            return overlay.showMessage(
                "很抱歉，您的購買已取消。如果您仍然想購買此物品，請重新進行購買。");
        }
        if (diamonds <= 0) return;
        overlay.view().after(0ms, [&overlay, diamonds] {
            overlay.showMessage("感謝您的購買！您獲得了" + std::to_string(diamonds) +
                                "鑽石，這些鑽石將幫助您在遊戲中更輕鬆地取得勝利。");
        });
    });
}

}  // namespace

DiamondTile::DiamondTile(const Game& game, const Product& product, const Group& parent, Point slot)
    : game_(game), product_(product), bonus_(game.iab.getBonus()) {
    const Group tile = parent.addGroup().at(slot - Point{0, TILE_SIZE.height / 2});
    // The handler keeps a reference to `product`, which must therefore outlive the button.
    button_ = newImageButton(tile, art(), TILE_SIZE,
                             [&game, &product] { purchase(game, product.package); });
    price_ = addAlignedText(tile, "", {TILE_SIZE.width / 2 - 20, 100},
                            embossedLine(36, 230, WHITE, Align::Right));
    update();
}

void DiamondTile::update() {
    if (const double bonus = game_.iab.getBonus(); bonus != bonus_) {
        bonus_ = bonus;
        button_.setImage(art());
    }
    price_.setText(game_.iab.getLocalPrice(product_.package));
}

/// The folders are named after the percentage of its diamonds that a package gives.
std::string DiamondTile::art() const {
    // A bonus of 0.5 gives 100 * 1.5 = 150 and the folder "x150"; rounding keeps a product just
    // below a whole number from losing one.
    return "img/purchase/x" + std::to_string(std::lround(100 * (1 + bonus_))) +
           "/btn_purchase_diamond_" + std::to_string(product_.price) + ".png";
}

}  // namespace brivo
