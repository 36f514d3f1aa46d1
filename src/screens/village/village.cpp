/*
 * Sends the player's building actions to the server and keeps the last accepted answer. Upgrades
 * and speed-ups go through the paid operations, while completing and fetching call the API
 * directly. Their answers all meet in doBuildingWithInfo(), which checks, announces, stores,
 * caches and finally emits onChange. No action alters info_ on its own; it waits for the answer.
 */
#include "screens/village/village.h"

#include "screens/village/building_catalogue.h"
#include "services/server/api.h"
#include "services/village/building_cache.h"
#include "services/village/paid_operations.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

Json payloadFor(BuildingKey key) {
    return Json::object({{"building", buildingId(key)}});
}

}  // namespace

Village::Village(const Game& game) : game_(game), networkProblem_(game, scene::VILLAGE) {}

void Village::refresh() {
    game_.paidOperations.settle(TicketSystem::Building,
                                lifetime_.guard([this] { fetchBuilding(); }));
}

void Village::upgrade(BuildingKey key) {
    // Stops before any payment when the slots for running upgrades are full. The button stays
    // tappable in that state, so this is where the player learns the reason.
    if (!info_->canStartUpgrade()) {
        return game_.overlay.showMessage("要先等其他建築物升級完成後才可再升級喔！");
    }
    // "vip" is the server's word for a second upgrade beside the first, whoever asks for it.
    pay({.action = PaidAction::BuildingUpgrade,
         .cost = (*info_)[key].next.coins,
         .payload = payloadFor(key).with({{"type", info_->hasUpgrades() ? "vip" : "normal"}}),
         .onDone = acceptAnswer(std::string("正在升級 ") + catalogueEntry(key).name)});
}

void Village::speedUp(BuildingKey key) {
    pay({.action = PaidAction::BuildingSpeedUp,
         .cost = (*info_)[key].next.speedUpDiamonds,
         .payload = payloadFor(key),
         .onDone = acceptAnswer()});
}

void Village::complete(BuildingKey key) {
    const auto failed = [this](const RequestError& error) {
        // This one code means that the server disagrees about the upgrade, so the buildings are
        // fetched again; other errors count as network problems.
        if (error.code != "building_finish_upgrade_1") return networkProblem_.throwError();
        game_.paidOperations.alertOutOfSync(lifetime_.guard([this] { fetchBuilding(); }));
    };
    game_.api.request("building_finish_upgrade", payloadFor(key), acceptAnswer(),
                      lifetime_.guard(failed));
}

void Village::fetchBuilding() {
    game_.api.request("building_get_info", Json::object(), acceptAnswer());
}

// Adds the two failure paths that paid operations share, so callers supply just the action, cost,
// payload and success handler.
void Village::pay(PaidOperation operation) {
    operation.onOutOfSync = lifetime_.guard([this] { fetchBuilding(); });
    operation.onFailure = lifetime_.guard([this] { networkProblem_.throwError(); });
    game_.paidOperations.run(operation);
}

std::function<void(const Json&)> Village::acceptAnswer(const std::string& toast) {
    return lifetime_.guard([this, toast](const Json& answer) {
        doBuildingWithInfo(answer["building_info"]);
        if (!toast.empty()) game_.overlay.showMessage(toast);
    });
}

void Village::doBuildingWithInfo(const Json& answered) {
    const auto fresh = BuildingInfo::read(answered, game_.scheduler.now());
    if (!fresh) return networkProblem_.throwError();
    // Must run before info_ is replaced, because it compares the old levels with the new. The
    // first answer has nothing to compare with and announces nothing.
    if (info_) announceNewLevels(*fresh);
    info_ = fresh;
    game_.buildings.cacheBuildingInfo(answered);
    // Comes last, since listeners read info() and must find the fresh answer there.
    onChange.emit();
}

void Village::announceNewLevels(const BuildingInfo& fresh) const {
    for (const BuildingKey key : BUILDING_KEYS) {
        if (fresh[key].level <= (*info_)[key].level) continue;
        game_.overlay.showMessage(std::string("你已經成功升級 ") + catalogueEntry(key).name + "！");
    }
}

}  // namespace brivo
