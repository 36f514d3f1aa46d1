/*
 * Builds a popup with three tabs over a list of the ways in WAYS. showGetCoinView drops an earlier
 * popup, makes the new one and has it draw the starting tab. From then on a tap on a tab calls
 * filter, which rebuilds the rows, and a row's button closes the popup and runs its way's action.
 * Closing emits the back key's event instead of removing the panel directly.
 */
#include "screens/panels/get_coin_view.h"

#include <array>

#include "platform/display/scroll_view.h"
#include "screens/panels/sign_in_window.h"
#include "services/native/nimbra_sdk.h"
#include "ui/scene_names.h"
#include "ui/tab_button.h"

namespace brivo {
namespace {

constexpr double LIST_WIDTH = 1304;
constexpr double ROW_HEIGHT = 140;
/// In the order of GetCoinFilter.
constexpr std::array TAB_NAMES{"all", "diamond", "coin"};

std::string picture(const std::string& name) {
    return "img/get_coin_view/" + name;
}

// The scene change waits for a timer instead of running within the tap. Only a view of the name is
// kept until then, so the characters behind it have to outlive this call.
void goNextFrame(const Game& game, std::string_view shop) {
    game.popups.after(0ms, [&game, shop] { game.scenes.gotoScene(shop); });
}

struct Way {
    /// The number in the names of its two pictures.
    const char* number;
    /// All for a way that gives both.
    GetCoinFilter gives;
    void (*action)(const Game& game);

    // The coin tab thus shows ways 02 and 07, and the diamond tab 01, 04 and 07.
    bool passes(GetCoinFilter type) const {
        return type == gives || type == GetCoinFilter::All || gives == GetCoinFilter::All;
    }
};

constexpr Way WAYS[] = {
    {"01", GetCoinFilter::Diamond,
     [](const Game& game) { goNextFrame(game, scene::DIAMOND_SHOP); }},
    {"02", GetCoinFilter::Coin, [](const Game& game) { goNextFrame(game, scene::COIN_SHOP); }},
    {"04", GetCoinFilter::Diamond,
     [](const Game& game) { game.popups.after(0ms, [&game] { game.nimbrasdk.showOfferWall(); }); }},
    {"07", GetCoinFilter::All, [](const Game& game) { openWindow<SignInWindow>(game); }},
};

class GetCoinView {
public:
    GetCoinView(const Game& game, const Group& panel) : game_(game) {
        panel.addScreenRect(grey(0, 0.5)).swallowInput();
        panel.addImage(picture("bg.png"), {1418, 774});
        panel.addImage("img/close.png", {128, 128}).at({659, -337}).onRelease([this] { close(); });
        addTabs(panel.addGroup().at({180, -275}));
        list_ = TableView(panel, {LIST_WIDTH, 510}).at({0, 45});
    }

    void filter(GetCoinFilter type) const {
        for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i].setOn(GetCoinFilter(i) == type);
        list_.deleteAllRows();
        for (const Way& way : WAYS) {
            if (way.passes(type)) addRow(way);
        }
    }

private:
    void addTabs(const Group& strip) {
        for (std::size_t i = 0; i < tabs_.size(); ++i) {
            tabs_[i] = TabButton(strip, picture("filter_") + TAB_NAMES[i], {160, 80});
            tabs_[i].at({160.0 * i, 0}).onTap([this, i] { filter(GetCoinFilter(i)); });
        }
    }

    // The tap handler keeps a reference to the way, so it has to be an element of WAYS and not a
    // temporary.
    void addRow(const Way& way) const {
        const Group row =
            list_.insertRow(ROW_HEIGHT).addGroup().at({LIST_WIDTH / 2, ROW_HEIGHT / 2});
        row.addImage(picture("row_bg_") + way.number + ".png", {LIST_WIDTH, 127});
        row.addImage(picture("button") + way.number + ".png", {252, 90})
            .at({0.39 * LIST_WIDTH, 0})
            .onTap([this, &way] {
                close();
                way.action(game_);
            });
    }

    void close() const { game_.events.callBackKey.emit(); }

    const Game& game_;
    std::array<TabButton, TAB_NAMES.size()> tabs_;
    TableView list_;
};

}  // namespace

Group showGetCoinView(const Game& game, GetCoinFilter defaultType) {
    // Emitted before the new panel listens, so that it removes the earlier panel and not this one.
    game.events.replaceGetCoinView.emit();
    const Group panel = game.popups.addGroup().at(SCREEN_CENTRE);
    panel.keep(game.events.replaceGetCoinView.listen([panel] { panel.remove(); }));
    // The view's handlers hold its address, so it is built in the panel and not as a local here.
    panel.emplace<GetCoinView>(game, panel).filter(defaultType);
    game.backHistory.setBackHistory({panel});
    return panel;
}

}  // namespace brivo
