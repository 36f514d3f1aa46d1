/*
 * Checks the lobby's tile that advertises another app: the list is fetched from a host, an entry
 * for this platform is chosen, its icon is downloaded to a temporary file, and a tap opens the
 * store page. Promoter sets up the host and the web answers and then launches, so the tile's
 * loading has already run when a test begins. A failure at any of these steps has to leave neither
 * a tile nor a spinner behind.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "support/game_driver.h"

namespace brivo {
namespace {

using testing::ElementsAre;

constexpr auto HOST = "https://apps.example";
constexpr auto SPINNER = "img/loading.png";
// The tile is tapped by position, because its picture comes from the web and has no asset path to
// look it up by.
constexpr Point TILE = SCREEN_CENTRE + Point{510, 30};

// Only the third entry may be advertised: the first is the running app itself and the second has
// no store page. The store id is text for one platform and a number for the other. The icon is
// pasted into the JSON unescaped, so the caller must escape backslashes.
std::string listWith(const std::string& icon) {
    return R"([{"icon": "https://apps.example/own.png",
                "platform": {"android": {"id": "own.app"}, "ios": {"id": "0000000000"}}},
               {"icon": "https://apps.example/web.png", "platform": {"web": {"url": "x"}}},
               {"icon": ")" +
           icon + R"(", "platform": {"android": {"id": "other.app"}, "ios": {"id": 1234}}}])";
}

std::string somePicture() {
    std::ostringstream bytes;
    bytes << std::ifstream(assetsFolder() / "img/lobby/avatar.png", std::ios::binary).rdbuf();
    return bytes.str();
}

struct Promoter : GameDriver {
    Promoter(const std::string& platform, std::optional<HttpResponse> list,
             std::optional<HttpResponse> icon = HttpResponse{.body = somePicture()})
        : GameDriver({.system = {.platformName = platform, .appId = "own.app"}}) {
        // Host and answers must be in place before the launch below, because the lobby starts
        // loading as soon as it is shown.
        settings.config.promotedAppsHost = HOST;
        // Captures copies, since the function is called long after the constructor's arguments are
        // gone. Any address other than the list's gets the icon, and an empty optional stands for
        // no response at all.
        web.answer = [=](const HttpRequest& request) {
            return request.url.starts_with(HOST + std::string("/Velnor/res/main/apps.json?17"))
                       ? list
                       : icon;
        };
        launchToQuietLobby();
    }

    std::vector<std::string> temporaryFiles() const {
        std::vector<std::string> names;
        // The file name is a dummy that serves only to find the folder.
        const auto folder = files.path(Folder::Temporary, "any").parent_path();
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            names.push_back(file.path().filename());
        }
        return names;
    }
};

TEST(PromotedApp, LeadsToTheStorePageOfAnotherAppForThisPlatform) {
    for (const auto& [platform, page] :
         {std::pair("Android", "market://details?id=other.app"),
          std::pair("iPhone OS", "itms-apps://apps.apple.com/app/id1234")}) {
        Promoter lobby(platform, HttpResponse{.body = listWith("https://apps.example/a/b.png")});
        lobby.screenshot("lobby_promoting");
        // Each round ends by entering the lobby anew. Six equal pages show that the list's other
        // two entries aren't picked on later visits either.
        for (int visit = 0; visit < 6; ++visit) {
            lobby.tapAt(TILE);
            lobby.tapImage("img/lobby/btn_topup.png");
            lobby.pressBack();
        }
        EXPECT_EQ(lobby.device.openedUrls, std::vector<std::string>(6, page));
        // The file takes the last part of the icon's address, so a/b.png is stored as b.png, and
        // further visits add no more files.
        EXPECT_THAT(lobby.temporaryFiles(), ElementsAre("b.png"));
    }
}

TEST(PromotedApp, StoresTheIconUnderASafeNameWhateverItsAddressEndsIn) {
    // None of these endings can serve as a file name: empty, the parent folder, a path with
    // backslashes, a query. The icon is stored under 32 hexadecimal digits instead, and the tile
    // still works.
    for (const char* end : {"", "..", "..\\\\..\\\\data.json", "icon?size=2"}) {
        Promoter lobby("Android", HttpResponse{.body = listWith(HOST + std::string("/") + end)});
        EXPECT_THAT(lobby.temporaryFiles(), ElementsAre(testing::MatchesRegex("[0-9a-f]{32}")));
        lobby.tapAt(TILE);
        EXPECT_EQ(lobby.device.openedUrls.size(), 1u) << end;
    }
}

TEST(PromotedApp, ShowsNothingWhenThereIsNothingSoundToShow) {
    const HttpResponse list{.body = listWith("https://apps.example/b.png")};
    const HttpResponse icon{.body = somePicture()};
    // Each case spoils one step and leaves the rest sound, so the tile is missing for that reason
    // alone. The local address would even be answered with a good icon, and the 404 carries a
    // proper picture, so neither may be judged by its body.
    const struct {
        const char* what;
        const char* platform;
        std::optional<HttpResponse> list, icon;
    } cases[] = {
        {"no network", "Android", std::nullopt, icon},
        {"no list", "Android", HttpResponse{.body = "<html>"}, icon},
        {"a local file", "Android", HttpResponse{.body = listWith("file:///etc/b.png")}, icon},
        {"no icon", "Android", list, HttpResponse{404, icon.body}},
        {"no picture", "Android", list, HttpResponse{.body = "text"}},
        {"a cut picture", "Android", list, HttpResponse{.body = icon.body.substr(0, 100)}},
        {"no store", "Linux", list, icon},
    };
    for (const auto& test : cases) {
        Promoter lobby(test.platform, test.list, test.icon);
        EXPECT_FALSE(lobby.showsImage(SPINNER)) << test.what;
        // The tile would be the only thing of 250 by 250 on the screen, which lets it be found
        // without a path.
        EXPECT_TRUE(std::ranges::none_of(lobby.look(), [](const Sighting& seen) {
            return seen.bounds.size() == Size{250, 250};
        })) << test.what;
    }
}

TEST(PromotedApp, SpinsWhileItLoadsAndGivesUpWhenTheLobbyHides) {
    Promoter lobby("Android", HttpResponse{.body = listWith("https://apps.example/b.png")});
    // Set after the launch, so only the next visit is slow. The earlier requests are cleared to
    // count that visit alone.
    lobby.web.latency = 3s;
    lobby.tapImage("img/lobby/btn_topup.png");
    lobby.web.requests.clear();
    lobby.pressBack();
    EXPECT_TRUE(lobby.showsImage(SPINNER));
    // Hides the lobby while the list is still on its way. Only that one request may be counted
    // after ten seconds, as the icon must no longer be asked for.
    lobby.tapText("30,000");
    lobby.advance(10s);
    EXPECT_EQ(lobby.web.requests.size(), 1u);
}

}  // namespace
}  // namespace brivo
