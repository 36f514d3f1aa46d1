/*
 * Gives the alliance tests their common start, ready-made server answers and short names for the
 * screen's pictures. A test may lay an answer ready and then enter the screen from the lobby;
 * after that it taps, counts and looks for pictures by their name below one folder.
 */
#pragma once

#include "screens/screen_test.h"

namespace brivo {

/// A new player with 20 diamonds, in the lobby, whom 春嬌姨 has asked to be an ally.
struct AllianceFixture : InLobby {
    static std::string art(const std::string& name) { return "img/alliance/" + name + ".png"; }

    static Json profile(const std::string& uid, const std::string& name) {
        return Json::object({{"uid", uid}, {"name", name}, {"level", 7}});
    }

    /// A sound answer to "alliance_info", without requests or allies, but for `changes`.
    static Fault info(const Json::Members& changes) {
        // Members in `changes` replace the ones here, so a test names only what it is about.
        // max_money and alliance_max_friendship are numbers written as strings, the others plain.
        const Json plain = Json::object({{"alliance_info", Json::list({})},
                                         {"alliance_request_info", Json::list({})},
                                         {"uncollect_money", 0},
                                         {"uncollect_gem", 0},
                                         {"max_money", "5000"},
                                         {"max_gem", 1},
                                         {"next_collect_time_left", 60},
                                         {"alliance_max_friendship", "100"}});
        return Fault::answer(plain.with(changes));
    }

    AllianceFixture() { player().setDiamond(20); }

    void enter() { tapImage("img/lobby/btn_alliance.png"); }
    void enterWith(const Fault& answer) {
        // Laid ready before entering, so that the screen's first request already meets it.
        server.once("alliance_info", answer);
        enter();
    }
    void tap(const std::string& name) { tapImage(art(name)); }
    // Finds a tab by its _off picture, so it serves only for one that is not open yet.
    void openTab(const std::string& tab) { tap("left/" + tab + "_off"); }

    bool shows(const std::string& name) const { return showsImage(art(name)); }
    std::size_t countOf(const std::string& name) const { return images(art(name)).size(); }

    bool lobbyHasDot() const { return hasDot("img/lobby/btn_alliance.png"); }
};

}  // namespace brivo
