/*
 * Builds the four pages of the alliance screen, switches between them and hands the server's
 * "alliance_info" answer to the list of allies and the vault. Entering settles paid operations
 * first, and the callback then opens the first tab and fetches. Both tabs write the player record
 * while they show the answer, and the dots are set from that record afterwards. An unreadable
 * answer leaves the old figures in place and raises the network problem alert.
 */
#include "screens/alliance/alliance_scene.h"

#include "screens/alliance/alliance_guide.h"
#include "services/player/mj_player_info.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

const std::string PANEL_FOLDER = "img/alliance/left/";
constexpr std::array TAB_IDS{"alliance", "treasure", "add", "guide"};

}  // namespace

AllianceScene::AllianceScene(const Game& game)
    : MetaScene(game), networkProblem_(game, scene::ALLIANCE) {}

void AllianceScene::build(const Group& centre) {
    const Group panel = centre.addGroup().at({-600, 140});
    panel.addImage(PANEL_FOLDER + "bg.png", {650, 800});
    for (const Tab tab : {Alliance, Treasure, Add, Guide}) {
        makeLeftButton(panel, tab);
        tabs_[tab].page = centre.addGroup().at({230, 80}).hidden();
    }

    AllianceScreen& screen = *this;
    allies_.emplace(game(), screen, tabs_[Alliance].page);
    vault_.emplace(game(), screen, tabs_[Treasure].page);
    addAlly_.emplace(game(), screen, tabs_[Add].page);
    addAllianceGuide(tabs_[Guide].page);
}

void AllianceScene::makeLeftButton(const Group& panel, Tab tab) {
    // The enum value gives the height: Alliance (0) sits at y -130, Treasure at 0, Add at 130 and
    // Guide at 260.
    const Group place = panel.addGroup().at({0, -130 + 130.0 * static_cast<int>(tab)});
    tabs_[tab].button = TabButton(place, PANEL_FOLDER + TAB_IDS[tab], {401, 111});
    tabs_[tab].dot = NotifyDot(place, PANEL_FOLDER + "notify.png").at({182, -40});
    place.onTap([=, this] {
        if (tab != currentTab_) changeTab(tab);
    });
}

void AllianceScene::enter() {
    addAlly_->showOwnUid();
    game().paidOperations.settle(TicketSystem::Alliance, lifetime_.guard([this] {
        changeTab(Alliance);
        refresh();
    }));
}

void AllianceScene::changeTab(Tab tab) {
    currentTab_ = tab;
    for (const TabParts& parts : tabs_) {
        // Comparing addresses finds the chosen entry without a counter. It works because `parts`
        // is a reference into tabs_, not a copy.
        const bool isChosen = &parts == &tabs_[tab];
        parts.button.setOn(isChosen);
        parts.page.setVisible(isChosen);
    }
    if (tab == Add) addAlly_->refresh();
}

void AllianceScene::refresh() {
    // Tabs call this from late answers too, so nothing is fetched once the player has left.
    if (!isShown()) return;
    // Keeps the old count from running out while new figures are on their way. vault_->show()
    // starts it again if time is left.
    vault_->stopCountdown();
    game().api.request("alliance_info", Json::object(),
                       lifetime_.guard([this](const Json& answer) { showInfo(answer); }),
                       lifetime_.guard([this](const RequestError&) { throwError(); }));
}

void AllianceScene::showInfo(const Json& answer) {
    const auto info = readAllianceInfo(answer);
    if (!info) return throwError();
    allies_->show(*info);
    vault_->show(*info);
    // Must follow both show() calls, which store the pending requests and the next bonus time that
    // the dots read.
    updateNotify();
    if (info->hasBadEntry) throwError();
}

void AllianceScene::updateNotify() {
    const MjPlayerInfo& player = game().player;
    tabs_[Alliance].dot.notify(player.getPendingAllianceRequest() > 0);
    tabs_[Treasure].dot.notify(player.getNextBonusTime() <= game().scheduler.now());
}

}  // namespace brivo
