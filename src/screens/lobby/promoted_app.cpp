/*
 * Turns a JSON list of apps on a web host into one tappable icon on a tile. The work is a chain of
 * callbacks: the list arrives, unusable entries drop out, one app is picked, its picture is
 * downloaded, written to the temporary folder and shown. Both requests go through `fetch`, which
 * hangs them on the tile and empties it when one fails. The context is captured by reference along
 * the whole chain, so it must outlive the tile.
 */
#include "screens/lobby/promoted_app.h"

#include <algorithm>
#include <cctype>

#include "platform/system/encoding.h"
#include "services/json/json.h"
#include "services/server/update_prompt.h"
#include "ui/context.h"

namespace brivo {
namespace {

constexpr auto LIST_PATH = "/Velnor/res/main/apps.json";
constexpr std::size_t LONGEST_FILE_NAME = 100;

struct PromotedApp {
    std::string icon;
    /// In the store of the running platform.
    std::string storeId;
};

/// The game's own id as the list would give it: on iOS a number, not the bundle identifier.
const std::string& ownAppId(const Context& context) {
    const SystemInfo& system = context.device.info();
    return system.isIos() ? context.config.iosStoreId : system.appId;
}

bool isWebAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

// An entry counts if it has an id for the running platform, is not this game and has an icon with
// a full web address. Other platforms get an empty list, which later empties the tile.
std::vector<PromotedApp> readPromotedApps(const Context& context, const Json& list) {
    const SystemInfo& system = context.device.info();
    if (!system.isAndroid() && !system.isIos()) return {};

    std::vector<PromotedApp> apps;
    for (const Json& entry : list.items()) {
        const std::string icon = entry["icon"].text().value_or("");
        const auto id = entry["platform"][system.isIos() ? "ios" : "android"]["id"].text();
        if (id && *id != ownAppId(context) && isWebAddress(icon)) apps.push_back({icon, *id});
    }
    return apps;
}

/// The end of the address if that is a plain file name, and a digest of the address otherwise.
std::string iconFileName(const std::string& url) {
    // Without a slash `rfind` gives npos, and adding 1 wraps it to 0, so the whole address is
    // tested. An address ending in "/icon.png" gives "icon.png", while "/icon.png?v=2" fails on
    // the "?" and becomes a digest.
    const std::string name = url.substr(url.rfind('/') + 1);
    // Taken as unsigned because `std::isalnum` is undefined for negative values, which bytes
    // beyond ASCII can be.
    const auto isPlain = [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_' || c == '-';
    };
    // The name comes from the web and ends up in a path. Refusing a leading dot also rules out "."
    // and "..".
    const bool isSafe = !name.empty() && name.size() <= LONGEST_FILE_NAME && name.front() != '.' &&
                        std::ranges::all_of(name, isPlain);
    return isSafe ? name : md5Hex(url);
}

void spin(const Image& spinner) {
    // Back to 0 first, or the next tween to 360 would have no way left to turn.
    spinner.rotated(0).tween(
        {.duration = 2s, .rotation = 360, .onComplete = [=] { spin(spinner); }});
}

/// Passes a successful answer on; after any other the tile is emptied.
void fetch(const Context& context, const Group& tile, const std::string& url,
           std::function<void(const std::string& body)> onSuccess) {
    tile.keep(context.web.send({.url = url}, [=](const std::optional<HttpResponse>& response) {
        if (!response || response->status != 200) return tile.clear();
        onSuccess(response->body);
    }));
}

void showIcon(const Context& context, const Group& tile, const PromotedApp& app,
              const std::string& picture) {
    // Takes the spinner away before the write, so that a failed write leaves nothing behind.
    tile.clear();
    const std::string name = iconFileName(app.icon);
    if (!context.files.write(Folder::Temporary, name, picture)) return;
    const Image icon = tile.addImageFile(context.files.path(Folder::Temporary, name), {250, 250});
    icon.scaled(0.1).faded(0).tween(
        {.duration = 300ms, .easing = Easing::OutBack, .scale = 1, .alpha = 1});
    icon.onTap([&context, id = app.storeId] { openStorePage(context, id); });
}

void promoteOneOf(const Context& context, const Group& tile, const std::vector<PromotedApp>& apps) {
    if (apps.empty()) return tile.clear();
    const PromotedApp& app = context.random.pick(apps);
    // `app` is copied into the callback: the list it belongs to is gone by the time the picture
    // arrives.
    fetch(context, tile, app.icon, [&context, tile, app](const std::string& picture) {
        showIcon(context, tile, app, picture);
    });
}

}  // namespace

void loadPromotedApp(const Context& context, const Group& tile) {
    const std::string& host = context.config.promotedAppsHost;
    // Without a host the tile is left as it was, with no spinner.
    if (host.empty()) return;

    spin(tile.addImage("img/loading.png", {150, 150}));
    // The time keeps caches from answering.
    const std::string url = host + LIST_PATH + "?" + std::to_string(context.scheduler.now());
    fetch(context, tile, url, [&context, tile](const std::string& list) {
        promoteOneOf(context, tile, readPromotedApps(context, Json::decode(list)));
    });
}

}  // namespace brivo
