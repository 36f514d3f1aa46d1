#pragma once

#include <map>
#include <string>

namespace brivo {

/// What identifies this build and its publisher. Constant for a run; app/settings.cpp lists the
/// values that can be set from outside.
struct Config {
    std::string versionCode = "411";
    std::string versionName = "24.04.04";
    std::string appName = "翠竹牌局";

    /// The arguments with which the native services start.
    struct Sdk {
        std::string appId = "brivo";
        /// Also salts the digests of the server protocol. Never shown, logged or sent.
        std::string appKey;
        std::string language = "zh";
    } sdk;

    /// The game server's endpoint, before "mahjong/". Empty for the local server.
    std::string serverUrl;
    /// Names this device to the server where no native plug-in does, and so is a credential.
    std::string deviceId = "zodiroru";

    std::string supportEmail = "support@brivo.example";
    std::string handShareLink = "https://brivo.example/game/7";
    std::string gameShareLink = "https://brivo.example/brivo";
    /// Scheme and host of the list of promoted apps. Empty for none.
    std::string promotedAppsHost;

    std::string packageName = "com.velnor.brivo.app";
    std::string iosStoreId = "0000000000";
    std::string iosStoreHost = "apps.apple.com";

    /// The game service's ids.
    struct GameNetwork {
        /// Achievements by the number of hands that earns them.
        std::map<int, std::string> round{
            {1, "round_1"},     {10, "round_10"},     {50, "round_50"},     {100, "round_100"},
            {500, "round_500"}, {1000, "round_1000"}, {5000, "round_5000"}, {10000, "round_10000"}};
        std::string mostMoney = "most_money";
    } gameNetwork;
};

}  // namespace brivo
