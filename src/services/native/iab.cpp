/*
 * Holds a fixed catalogue of diamond packages, fills in the store's price texts and turns a
 * successful purchase into saved diamonds. Callers name a package by its id inside the game, while
 * the store is asked by the id for the current system. The bonus is worked out from the player
 * record both for display and at the moment of crediting.
 */
#include "services/native/iab.h"

#include <algorithm>
#include <utility>

#include "services/native/nimbra_sdk.h"
#include "services/player/mj_player_info.h"
#include "services/server/api.h"

namespace brivo {
namespace {

Product diamondPackage(const std::string& name, int price, std::int64_t diamond) {
    const std::string package = "com.velnor.brivo.app.products.diamond." + name;
    return {.package = package,
            .price = price,
            .diamond = diamond,
            .platformId = {package, "com.harlune.brivo.product.gem." + name}};
}

}  // namespace

Iab::Iab(NimbraSdk& nimbrasdk, Api& api, MjPlayerInfo& player)
    : nimbrasdk_(nimbrasdk),
      api_(api),
      player_(player),
      products_{diamondPackage("pile", 64, 200), diamondPackage("pouch", 192, 650),
                diamondPackage("bag", 800, 3125), diamondPackage("box", 1760, 8140),
                diamondPackage("crate", 4000, 20375)} {}

// The two bonuses do not add up: the first purchase takes precedence over the daily one.
double Iab::getBonus() const {
    if (player_.canFirstPurchase()) return FIRST_PURCHASE_BONUS;
    return player_.canEverydayPurchase() ? EVERYDAY_BONUS : 0;
}

std::int64_t Iab::calDiamondForPackage(const std::string& package) const {
    const Product* product = find(package);
    if (!product) return 0;
    // The bonus is cut to whole diamonds. A package of 650 gives 1300 with the first-purchase
    // bonus, 780 with the daily one.
    return product->diamond + static_cast<std::int64_t>(product->diamond * getBonus());
}

std::string Iab::getLocalPrice(const std::string& package) const {
    const Product* product = find(package);
    return product ? product->localPrice : "";
}

void Iab::prepareProductPrice(Callback callback) {
    if (!callback) callback = [] {};
    if (pricesLoaded_) return callback();

    std::vector<std::string> ids;
    for (const Product& product : products_) ids.push_back(storeId(product));
    api_.startRequesting();
    nimbrasdk_.getItemsDetailWithGoogleBilling(ids, [this, callback](const PluginEvent& answer) {
        api_.stopRequesting();
        for (const ItemDetail& row : answer.itemsDetail) {
            for (Product& product : products_) {
                if (storeId(product) == row.productId) product.localPrice = row.price;
            }
            // Set only when the answer has a row, so after an empty answer the next call asks the
            // store again.
            pricesLoaded_ = true;
        }
        callback();
    });
}

void Iab::purchase(const std::string& package, PurchaseHandler callback) {
    // The pointer stays valid until the answer comes, because it points into the fixed array of
    // this object. An unknown package fails before the flag is set, so it does not block later
    // purchases.
    const Product* product = find(package);
    // The store's one answer would end every purchase that waits, and each would be credited.
    if (!product || std::exchange(purchasing_, true)) return callback(false, 0);

    api_.startRequesting();
    nimbrasdk_.purchaseWithGoogleBilling(storeId(*product), [=, this](const PluginEvent& answer) {
        // Cleared before the callback, which may therefore start another purchase.
        purchasing_ = false;
        api_.stopRequesting();
        callback(answer.result, answer.result ? credit(*product) : 0);
    });
}

const Product* Iab::find(const std::string& package) const {
    const auto found = std::ranges::find(products_, package, &Product::package);
    return found == products_.end() ? nullptr : &*found;
}

const std::string& Iab::storeId(const Product& product) const {
    return api_.system() == "ios" ? product.platformId.ios : product.platformId.android;
}

std::int64_t Iab::credit(const Product& product) {
    // The amount must be taken first: the calls below change the purchase record on which the
    // bonus depends.
    const std::int64_t diamonds = calDiamondForPackage(product.package);
    player_.setLastPurchaseTime();
    // The position in the catalogue counted from 1, so the second package is stored as 2.
    // Reordering the array changes what saved numbers refer to.
    player_.setLastPurchaseProductId(&product - products_.data() + 1);
    player_.addDiamond(diamonds);
    if (player_.canFirstPurchase()) player_.setFirstPurchase();
    player_.saveImmediately();
    return diamonds;
}

}  // namespace brivo
