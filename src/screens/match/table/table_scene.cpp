/*
 * Runs one hand by joining the table, which holds the rules, to the views, sounds and dialogs
 * around it. The table is dealt first, the views are stacked on it, and the event handlers are
 * attached last. From then on control comes from the table's events, and the player's answers to
 * offers go back to it. Hiding the scene takes this apart in the reverse direction, views before
 * table.
 */
#include "screens/match/table/table_scene.h"

#include "screens/match/felt.h"
#include "screens/match/match_params.h"
#include "screens/match/table/callout.h"
#include "screens/match/table/claim_dialog.h"
#include "screens/match/table/game_info_view.h"
#include "screens/match/table/hand_accounts.h"
#include "screens/panels/setting_window.h"
#include "services/native/nimbra_sdk.h"
#include "services/seats/game_manager.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

struct Call {
    std::string sound;
    Callout callout;
};

Call callFor(SeatName seat, SeatAction action) {
    switch (action) {
        case SeatAction::Chow: return {"chi", {seat, "吃"}};
        case SeatAction::Pung: return {"peng", {seat, "碰"}};
        case SeatAction::Kong: return {"gang", {seat, "槓"}};
        // Leaves the switch for the return below, which also gives the function a result for any
        // value without a case.
        case SeatAction::Replace: break;
    }
    return {"replace", {seat, "補", "花"}};
}

}  // namespace

void TableScene::create() {
    game_.nimbrasdk.logEvent("game_start");
    const RoundData roundData = params<HandParams>().roundData;
    // The table must exist before the views, the debugging aids and the handlers, which all refer
    // to it.
    deal(roundData);

    addFelt(view(), game_.globals).fillingScreen();
    tableUi_.emplace(view(), game_.globals, *table_);
    if (game_.globals.ISDEBUG) debug_.emplace(view(), game_, *table_);
    addInfoBar(roundData);
    // The group for callouts is added before the ending, so that the ending's own callouts and
    // prompt lie above it.
    callouts_ = view().addGroup();
    ending_.emplace(view(), game_, roundData);
    // Comes last, because the handlers use the information bar and the ending.
    followHand();
}

void TableScene::willHide() {
    // Every callout, prompt and subscription ends with the display object that holds it.
    view().clear();
    // The views hold references to the table, so it goes only after they have been cleared.
    table_.reset();
}

void TableScene::deal(const RoundData& roundData) {
    (stackedWall_ ? Luck() : luckOfNextHand(game_)).applyTo(game_.globals);
    TableSetup setup{.scheduler = game_.scheduler,
                     .random = game_.random,
                     .globals = game_.globals,
                     .banker = game_.gameManager.getPlayerByWindOrder(roundData.round).seat(),
                     .wall = stackedWall_};
    for (SeatName seat : SEAT_NAMES) {
        setup.dealOrder[seat] = game_.gameManager.getPlayerBySeatName(seat).dealOrder();
    }
    table_.emplace(setup);
}

void TableScene::addInfoBar(const RoundData& roundData) {
    const auto openSettings = [this] { openWindow<SettingWindow>(game_, true); };
    infoBar_ = InfoBar(view(), roundData, openSettings, [this] { showGameInfoView(game_); });
}

void TableScene::followHand() {
    // Ties each subscription to the time the scene is shown, so that no handler runs on a table
    // that is gone.
    const auto on = [this](auto& event, auto handler) {
        event.listen(handler).addTo(whileShown());
    };
    TableEvents& events = table_->events();
    // The count is read from the wall when the event arrives, not taken from the draw.
    on(events.onDrawing,
       [this](const Draw&) { infoBar_.setLeftTileNum(table_->wall().leftTileNum()); });
    on(events.onDiscardChosen, [this](SeatName, Tile) { game_.audioManager.play("discard"); });
    on(events.onBidding, [this](const Offer& offer) { openClaimDialog(offer); });
    on(events.onChoseBid, [this](SeatName, const BidChoice& choice) {
        // Declaring a ready hand is a bid without a matching SeatAction, so its sound is played
        // here and not in onSeatAction.
        if (choice.action == BidAction::Listening) game_.audioManager.play("ting");
    });
    on(events.onAction, [this](SeatName seat, SeatAction action) { onSeatAction(seat, action); });
    on(events.onOpening, [this] { game_.scenes.hideOverlay(); });
    on(events.onWinning, [this](const Win& win) { ending_->onWinning(win); });
    on(events.onTied, [this] { ending_->onTied(); });
}

void TableScene::openClaimDialog(const Offer& offer) {
    // Copies the seat out of the offer, since the answer comes after this call has returned and
    // the offer may be gone.
    const auto answer = [this, seat = offer.seat](const BidChoice& choice) {
        table_->choseBid(seat, choice);
    };
    game_.scenes.showOverlay(scene::CLAIM_DIALOG, ClaimParams{offer, answer});
}

void TableScene::onSeatAction(SeatName seat, SeatAction action) {
    const Call call = callFor(seat, action);
    game_.audioManager.play(call.sound);
    // The sound plays for every seat, but the player's own actions get no callout here.
    if (seat != SeatName::B) showCallout(callouts_, game_.random, call.callout);
}

}  // namespace brivo
