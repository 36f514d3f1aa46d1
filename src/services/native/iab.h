#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/disposable.h"

namespace brivo {

class Api;
class MjPlayerInfo;
class NimbraSdk;

/// A package of diamonds in the platform's store.
struct Product {
    /// Its id inside the game.
    std::string package;
    /// A reference only: the shop shows `localPrice`.
    int price = 0;
    std::int64_t diamond = 0;
    std::string type = "inapp";
    /// The store's text. Empty until the prices are loaded.
    std::string localPrice;
    struct {
        std::string android;
        std::string ios;
    } platformId;
};

/// The diamond catalogue and its purchases.
class Iab {
public:
    using PurchaseHandler = std::function<void(bool bought, std::int64_t diamonds)>;

    static constexpr double FIRST_PURCHASE_BONUS = 1;
    static constexpr double EVERYDAY_BONUS = 0.2;

    Iab(NimbraSdk& nimbrasdk, Api& api, MjPlayerInfo& player);

    const std::array<Product, 5>& products() const { return products_; }
    double getBonus() const;
    std::int64_t calDiamondForPackage(const std::string& package) const;
    std::string getLocalPrice(const std::string& package) const;

    /// Asks the store, unless it has already answered in this run.
    void prepareProductPrice(Callback callback = {});

    /// The diamonds are credited and on disk before `callback` hears of them. While one purchase
    /// is open, another fails at once.
    void purchase(const std::string& package, PurchaseHandler callback);

private:
    const Product* find(const std::string& package) const;
    const std::string& storeId(const Product& product) const;
    std::int64_t credit(const Product& product);

    NimbraSdk& nimbrasdk_;
    Api& api_;
    MjPlayerInfo& player_;
    std::array<Product, 5> products_;
    bool pricesLoaded_ = false;
    bool purchasing_ = false;
};

}  // namespace brivo
