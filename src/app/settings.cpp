/*
 * Turns the command line and the environment into Settings, and writes the help text. Options are
 * applied first, then variables, and last comes the check that needs both. One table, bound by
 * reference to the fields of a Config, serves the reading as well as the help, so an entry added
 * there appears in both.
 */
#include "app/settings.h"

#include <sstream>
#include <stdexcept>

#include "core/number_text.h"
#include "platform/system/encoding.h"

namespace brivo {
namespace {

constexpr int SMALLEST_WINDOW = 180;
constexpr int LARGEST_WINDOW = 8192;

struct Variable {
    std::string name;
    std::string meaning;
    // Writing to it sets the field of the Config that was given to variablesOf, so that Config
    // must outlive the entry.
    std::string& value;
};

std::vector<Variable> variablesOf(Config& config) {
    std::vector<Variable> variables{
        {"BRIVO_APP_KEY", "the server's app key; the local server makes its own",
         config.sdk.appKey},
        {"BRIVO_DEVICE_ID", "names this device to the server; keep it secret", config.deviceId},
        {"BRIVO_SUPPORT_EMAIL", "the support address in error messages", config.supportEmail},
        {"BRIVO_HAND_LINK", "the download link in a shared hand", config.handShareLink},
        {"BRIVO_GAME_LINK", "the download link in a shared game", config.gameShareLink},
        {"BRIVO_PROMOTED_HOST", "scheme and host of the promoted apps", config.promotedAppsHost},
        {"BRIVO_PACKAGE_NAME", "the game's id in the Android store", config.packageName},
        {"BRIVO_IOS_STORE_ID", "the game's id in the iOS store", config.iosStoreId},
        {"BRIVO_IOS_STORE_HOST", "the host of iOS store links", config.iosStoreHost},
        {"BRIVO_LEADERBOARD_ID", "the game service's coin leaderboard",
         config.gameNetwork.mostMoney}};
    // id refers to the string inside the map, so the entry for 50 hands, BRIVO_ACHIEVEMENT_50,
    // writes to round[50] itself.
    for (auto& [hands, id] : config.gameNetwork.round) {
        const std::string count = std::to_string(hands);
        variables.push_back(
            {"BRIVO_ACHIEVEMENT_" + count, "its achievement for hand " + count, id});
    }
    return variables;
}

std::optional<Size> windowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    // A side that does not parse becomes 0 and fails the range check below. 1280x720 passes;
    // 1280x100 fails because its smaller side is under 180.
    const int width = parseWhole<int>(text.substr(0, cross)).value_or(0);
    const int height = parseWhole<int>(text.substr(cross + 1)).value_or(0);
    // minmax returns references, so it needs named variables here and not temporaries.
    const auto [least, most] = std::minmax(width, height);
    if (least < SMALLEST_WINDOW || most > LARGEST_WINDOW) return std::nullopt;
    return Size{1.0 * width, 1.0 * height};
}

void require(bool isMet, const std::string& complaint) {
    if (!isMet) throw std::runtime_error(complaint);
}

void applyOption(Settings& settings, const std::string& option, const std::string& value) {
    if (option == "--data-dir") {
        // A missing value arrives as an empty string, so this also catches the option at the end
        // of the line.
        require(!value.empty(), "--data-dir needs a folder");
        settings.dataDir = value;
    } else if (option == "--server") {
        require(isPrivateTransport(value),
                "--server needs an https:// address, or an http:// one on this machine");
        // The stored address ends in a slash, so that a path can be appended directly.
        settings.config.serverUrl = value.ends_with('/') ? value : value + '/';
    } else if (option == "--seed") {
        // Text that does not parse leaves the seed empty, which the next line reports; otherwise
        // the run would silently take its seed from the clock.
        settings.seed = parseWhole<std::uint64_t>(value);
        require(settings.seed.has_value(), "--seed needs a whole number");
    } else if (option == "--window") {
        settings.window = windowSize(value);
        require(settings.window.has_value(), "--window needs a size such as 1280x720");
    } else {
        // Only up to an "=": what follows may be a secret that does not belong on a command line.
        throw std::runtime_error("unknown option " + option.substr(0, option.find('=')) +
                                 " (--help lists them)");
    }
}

}  // namespace

Settings readSettings(const std::vector<std::string>& arguments, const Environment& environment) {
    Settings settings{.launchArgs = arguments};
    // Names stand at even positions and their values after them. A repeated option overwrites the
    // earlier value.
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        // Recognised only in a name's place. Options before it have already been applied and may
        // have thrown.
        if (arguments[i] == "--help") return {.wantsHelp = true};
        applyOption(settings, arguments[i], i + 1 < arguments.size() ? arguments[i + 1] : "");
    }
    for (const Variable& variable : variablesOf(settings.config)) {
        const char* value = environment(variable.name.c_str());
        // An empty variable counts as unset, so the default stays.
        if (value && *value) variable.value = value;
    }
    // Has to wait for the environment, the only source of the key.
    require(settings.config.serverUrl.empty() || !settings.config.sdk.appKey.empty(),
            "--server needs that server's app key in BRIVO_APP_KEY");
    return settings;
}

std::string usage() {
    std::ostringstream text;
    text << R"(翠竹牌局: Taiwanese sixteen-tile mahjong

Usage: brivo [options]
  --data-dir DIR   where the save lies (default: ~/.local/share/brivo)
  --server URL     a game server's endpoint, before "mahjong/" (default: the built-in one)
  --seed N         the seed of every shuffle and roll (default: from the clock)
  --window WxH     the window's size (default: most of the monitor)
  --help           this text

Settings, as environment variables:
)";
    // A fresh Config makes the text show the built-in defaults, not the values set for this run.
    Config defaults;
    for (auto [name, meaning, value] : variablesOf(defaults)) {
        // Pads the name to 25 columns so that the meanings line up; a longer name would be cut.
        // The loop works on copies, so the table is unchanged.
        name.resize(25, ' ');
        text << "  " << name << meaning << (value.empty() ? "" : " (" + value + ")") << '\n';
    }
    return text.str();
}

}  // namespace brivo
