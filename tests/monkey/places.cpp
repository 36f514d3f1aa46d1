/*
 * Counts how often each scene and window is seen. The constructor enters every name with 0, so
 * that places never reached can be told, and a scene that is not listed makes at() throw instead
 * of adding itself. Looks at the screen feed the counts, save for the tile picker, which watch()
 * counts. save() and addSaved() carry the counts from one run to another as lines of text.
 */
#include "monkey/places.h"

#include <algorithm>
#include <fstream>

#include "core/number_text.h"

#include "screens/match/table/tile_picker.h"

namespace brivo {
namespace {

constexpr std::string_view SCENES[] = {
    scene::SPLASH,           scene::RELAY,   scene::LOBBY,       scene::HAND_ROUTER,
    scene::DICE_ROLL,        scene::TABLE,   scene::TILE_PICKER, scene::HAND_RESULT,
    scene::FINAL_SETTLEMENT, scene::HISTORY, scene::COIN_SHOP,   scene::DIAMOND_SHOP,
    scene::VILLAGE,          scene::ALLIANCE};

/// Windows and tabs, each by a picture or a text that only it shows.
const std::map<std::string_view, std::string_view> PLACE_OF_LANDMARK{
    {"img/alpha_btn.png", scene::CLAIM_DIALOG},
    {"img/game_stake_btn/current_stake.png", "stage picker"},
    {"img/rank/bg.png", "leaderboard"},
    {"img/sign_view/bg.png", "sign-in"},
    {"img/game_register_bg.png", "rename"},
    {"img/get_coin_view/bg.png", "ways to coins"},
    {"img/bg_infoframe.png", "seat information"},
    {"戰鬥紀錄", "settings"},
    {"沒有戰績", "battle log"},
    {"歷史紀錄", "side menu"},
    {"玩家等級", "building panel"},
    {"img/alliance/treasure/normal_bg.png", "alliance vaults"},
    {"img/alliance/alliance/delete_btn.png", "allies"},
    {"img/alliance/add/my_uid_bg.png", "add an ally"},
    {"img/alliance/guide/bg.png", "alliance guide"},
    {"查看牌局", "end of a hand"},
    {"取消", "confirmation"},
    {"img/poor_network.png", "poor network sign"},
};

}  // namespace

Places::Places() {
    for (const std::string_view name : SCENES) visits_[name] = 0;
    for (const auto& [landmark, place] : PLACE_OF_LANDMARK) visits_[place] = 0;
}

// The tile picker shows nothing but tiles, so it is caught as it is built.
void Places::watch(const Game& game) {
    // The scene's factory keeps references to this object and to the game, so both must live as
    // long as it may be called.
    game.scenes.define(scene::TILE_PICKER, [this, &game] {
        ++visits_.at(scene::TILE_PICKER);
        return std::make_unique<TilePicker>(game);
    });
}

void Places::noteScreen(const Game& game, const std::vector<Sighting>& screen) {
    // Counts looks and not entries: ten looks in a row at the lobby add 10.
    ++visits_.at(game.scenes.currentName());
    // These two pass the player on at once.
    const std::string& previous = game.scenes.previousName();
    // Counted again with each look for as long as it remains the previous scene.
    if (previous == scene::RELAY || previous == scene::HAND_ROUTER) ++visits_.at(previous);

    for (const Sighting& seen : screen) {
        // Pictures are looked up by their path and other sightings by their text. Both must match
        // as a whole, while Foreground::find() is content with the start of a text.
        const auto found = PLACE_OF_LANDMARK.find(seen.image.empty() ? seen.text : seen.image);
        if (found != PLACE_OF_LANDMARK.end()) ++visits_.at(found->second);
    }
}

bool Places::areAllReached() const {
    return std::ranges::all_of(visits_, [](const auto& place) { return place.second > 0; });
}

bool Places::save(const std::filesystem::path& file) const {
    std::ofstream out(file);
    for (const auto& [place, visits] : visits_) out << place << '\t' << visits << '\n';
    // An error may show only when the buffer is written out, as on a full disk, so the stream is
    // flushed before it is asked. A file that could not be opened gives false here too.
    return static_cast<bool>(out.flush());
}

void Places::addSaved(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("there is no " + file.string() + ": did its run fail?");
    for (std::string line; std::getline(in, line);) {
        // A line reads as save() wrote it, such as "side menu", a tab and "3". Names may hold
        // spaces, so only the tab divides. A line without one has no count and is refused below.
        const std::size_t tab = line.find('\t');
        const auto place = visits_.find(std::string_view(line).substr(0, tab));
        const auto visits = tab == line.npos ? std::nullopt : parseWhole<int>(line.substr(tab + 1));
        if (place == visits_.end() || !visits) {
            throw std::runtime_error(file.string() + " names no place in \"" + line + "\"");
        }
        // Adds to what is there, so that several files sum up: 0 in one and 3 in another make the
        // place reached.
        place->second += *visits;
    }
}

}  // namespace brivo
