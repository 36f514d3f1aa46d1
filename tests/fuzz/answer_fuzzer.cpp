// Reads any bytes as a server's answer, and as the payload of each action that has a reader. What
// is accepted must be fit to show and to pay.

#include <cassert>
#include <cmath>
#include <cstdint>

#include "core/money_format.h"
#include "core/time_format.h"
#include "screens/alliance/alliance_answers.h"
#include "screens/lobby/rankings.h"
#include "screens/village/building_info.h"
#include "services/server/protocol.h"
#include "services/village/paid_action.h"

namespace brivo {
namespace {

// A fixed time, so that an input that fails once fails again.
constexpr EpochSeconds NOW = 1'750'000'000;

void checkAmount(double amount) {
    // NaN fails the first comparison and infinity the second. With NDEBUG the asserts vanish, and
    // only crashes would be noticed.
    assert(amount >= 0 && std::isfinite(amount) && !money_format::format(amount).empty());
}

void readAsVillage(const Json& payload) {
    Buildings cache;
    cache.update(payload, NOW);
    const auto info = BuildingInfo::read(payload, NOW);
    for (const BuildingKey key : BUILDING_KEYS) {
        // The cache starts empty, so each key must have a sound amount even when the payload names
        // none.
        checkAmount(cache[key].effect);
        if (!info) continue;
        checkAmount((*info)[key].next.coins);
        checkAmount((*info)[key].next.speedUpDiamonds);
        // Called only to see that it copes with the value; without an end time the wait is zero.
        time_format::timeLeft(info->getUpgradeEndTime(key).value_or(NOW) - NOW);
    }
}

void readAsAlliance(const Json& payload) {
    // The proceeds are read from the payload itself, so they are checked before an unreadable
    // alliance info ends the function.
    checkAmount(PaidTerms::of(PaidAction::CollectMoney).proceeds(payload));
    const auto info = readAllianceInfo(payload);
    if (!info) return;
    checkAmount(info->vaultCoins);
    for (const Ally& ally : info->allies) checkAmount(ally.friendship.upgradeDiamond);
}

void readAsRanking(const Json& payload) {
    for (const RankEntry& entry : readBoard(payload, BoardId::Coin).list) {
        assert(entry.country.find_first_of("./") == std::string::npos);
        assert(!entry.value.format().empty());
    }
}

}  // namespace
}  // namespace brivo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace brivo;
    const std::string_view body(reinterpret_cast<const char*>(bytes), size);
    // Bytes without a matching digest must be refused. The readers below get the same bytes
    // unverified, since random input would hardly ever pass this check and reach them.
    assert(
        std::holds_alternative<RequestError>(verifiedAnswer(body, "a key that it cannot guess")));

    const Json payload = Json::decode(body);
    readAsVillage(payload);
    readAsAlliance(payload);
    readAsRanking(payload);
    return 0;
}
