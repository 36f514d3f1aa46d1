/*
 * Connects the settlement rules with the stored state of the game. Before a hand, the battle log
 * and a building's effect give its luck. After a won hand, the terms are gathered from globals,
 * buildings and seats, the result is computed, and coins, history and record are written from it;
 * a drawn hand takes a shorter path without a settlement.
 */
#include "screens/match/table/hand_accounts.h"

#include "services/game.h"
#include "services/player/mj_player_info.h"
#include "services/seats/game_manager.h"
#include "services/village/building_cache.h"

namespace brivo {
namespace {

SettlementTerms termsOf(const Game& game, const RoundData& roundData) {
    SettlementTerms terms{
        .roundData = roundData,
        .baseScore = game.globals.BASE_SCORE,
        .scorePerPoint = game.globals.SCORE_PER_POINT,
        .effects = {.scroll = game.buildings.getBuildingEffect(BuildingKey::Scroll),
                    .crown = game.buildings.getBuildingEffect(BuildingKey::Crown),
                    .badge = game.buildings.getBuildingEffect(BuildingKey::Badge)}};
    for (SeatName seat : SEAT_NAMES) {
        const SeatRecord& record = game.gameManager.getPlayerBySeatName(seat);
        // These are the coins before the hand; bookWonHand() overwrites them in the records only
        // after the computation.
        terms.seats[seat] = {record.name(), record.money(), record.windOrder()};
    }
    return terms;
}

std::vector<std::string> patternNames(const ScoringResult& result) {
    std::vector<std::string> names;
    for (const ScoringRow& row : result.scoringList) names.emplace_back(patternName(row.pattern));
    return names;
}

}  // namespace

Luck luckOfNextHand(const Game& game) {
    std::vector<ExpValue> gains;
    // The gains keep the order of the battle log; a lost hand enters as a negative amount.
    for (const HistoryEntry& entry : game.player.getBattleLogs()) gains.push_back(entry.money);
    return computeLuck(game.globals.GAME_LEVEL.level, gains,
                       game.buildings.getBuildingEffect(BuildingKey::LuckyStar), game.random);
}

// Call it once a hand: a second call would settle from coins already moved and add another history
// entry.
ScoringResult bookWonHand(const Game& game, const Win& win, const RoundData& roundData) {
    const ScoringResult result = settlement::computing(win, termsOf(game, roundData));
    const PlayerTally& tally = result.tally;
    game.player.updatePlayerExtraData(tally.gain, tally.isChuck, tally.isRemainDealer,
                                      tally.experience);
    for (const SeatResult& seat : result.playerInfoData) {
        // The result holds a seat's new total, not the difference, so it replaces the old amount.
        game.gameManager.getPlayerBySeatName(seat.seat).setMoney(seat.money);
    }

    const ExpValue& gain = result.infoOf(SeatName::B).playerScore;
    game.player.insertHistoryData(HistoryEntry{.money = gain,
                                               .time = game.scheduler.now(),
                                               .winnerName = result.winnerName,
                                               .loserName = result.loserName,
                                               .level = game.globals.GAME_LEVEL.level});
    // Patterns are recorded only when the player gained; on a loss or a zero they belong to
    // another seat's win.
    if (gain > ExpValue::ZERO) game.player.setPlayerRecord(patternNames(result));
    return result;
}

void bookDrawnHand(const Game& game) {
    // No coins move, nobody is charged with the discard and no dealership is kept, but the Scroll
    // building's effect is still passed as experience.
    game.player.updatePlayerExtraData(ExpValue::ZERO, false, false,
                                      game.buildings.getBuildingEffect(BuildingKey::Scroll));
    game.player.insertHistoryData();
}

}  // namespace brivo
