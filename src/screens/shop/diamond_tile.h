#pragma once

#include <string>

#include "platform/display/group.h"

namespace brivo {

struct Game;
struct Product;

/// One package of the diamond shop: a button that buys it, with the bonus and the store's price.
class DiamondTile {
public:
    /// It stands on `slot`.
    DiamondTile(const Game& game, const Product& product, const Group& parent, Point slot);

    /// Shows the bonus and the price of this moment. Repaints nothing when they are the same.
    void update();

private:
    std::string art() const;

    const Game& game_;
    const Product& product_;
    double bonus_;
    Image button_;
    Text price_;
};

}  // namespace brivo
