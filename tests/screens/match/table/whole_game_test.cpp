/*
 * Plays a whole game from the lobby to the final settlement by taps and keeps its own account of
 * it, which is compared with the saved record at the end. For each hand playHand() lets the table
 * run to its end, has the settlement rules compute the result from terms(), enters it in the
 * ledger and moves the ledger's round on. The ledger's round is never copied from the game, so the
 * round name on the screen checks one against the other at the start of every hand.
 */
#include "screens/match/table/at_the_table.h"
#include "services/seats/game_manager.h"
#include "services/village/building_cache.h"

namespace brivo {
namespace {

/// What the hands of a game add up to.
struct Ledger {
    // The round of the hand being played. It supplies the terms of the settlement, so it may move
    // on only after the hand has been entered.
    RoundData roundData;
    ExpValue coins;
    double experience = 0;
    // Keyed by the ids under which the record stores the achievements.
    std::map<std::string, ExpValue> counters;
    /// Nothing for a drawn hand.
    std::vector<std::optional<ExpValue>> history;

    // A drawn hand moves no coins and no counters; it brings the scroll effect as experience. The
    // tie has to be marked before the round advances, because advance() works on this data.
    void addDrawnHand(const SettlementEffects& effects) {
        roundData.isTied = true;
        experience += effects.scroll;
        history.emplace_back();
    }

    void addWonHand(const Win& win, const ScoringResult& result) {
        const ExpValue gain = result.infoOf(B).playerScore;
        // An empty win.from means a win by own draw: if B wins so, win_count and own_draw_count
        // each rise by 1. If B discards the winning tile, chuck_count rises instead. A negative
        // tally gain counts as zero coins.
        const std::pair<std::string, ExpValue> counts[] = {
            {"win_count", win.winner == B ? 1 : 0},
            {"lose_count", gain < 0 ? 1 : 0},
            {"own_draw_count", win.winner == B && !win.from ? 1 : 0},
            {"chuck_count", win.from == B ? 1 : 0},
            {"remain_dealer_count", roundData.extension > 0 ? 1 : 0},
            {"get_coin_count", std::max(result.tally.gain, ExpValue::ZERO)}};
        // Amounts of zero are added as well, so the first won hand creates every id, and the final
        // check notices a counter that never rose.
        for (const auto& [id, amount] : counts) counters[id] = counters[id] + amount;
        // Replaced only after the counts above, since remain_dealer_count depends on the extension
        // the hand was played with.
        roundData = result.roundData;
        coins = coins + gain;
        experience += result.tally.experience;
        history.push_back(gain);
    }
};

class WholeGameByTaps : public AtTheTable {
protected:
    // Sixteen hands and more, each step of them checked against a fresh rendering: a smaller window
    // makes that a quarter of the work.
    WholeGameByTaps() : AtTheTable({.window = {960, 540}}) {}

    // The round comes from the ledger, the seats' wind orders and the building effects from the
    // running game. It has to be called while the game still stands at the finished hand, before
    // the prompts lead on to the next one.
    SettlementTerms terms() const {
        const auto effect = [this](auto key) { return game().buildings.getBuildingEffect(key); };
        SettlementTerms terms{
            ledger.roundData,
            stakeLevel(1).baseScore,
            stakeLevel(1).scorePerPoint,
            {},
            {effect(BuildingKey::Scroll), effect(BuildingKey::Crown), effect(BuildingKey::Badge)}};
        for (SeatName seat : SEAT_NAMES) {
            terms.seats[seat].windOrder = game().gameManager.getPlayerBySeatName(seat).windOrder();
        }
        return terms;
    }

    void playHand() {
        waitFor(scene::TABLE);
        const RoundData& round = ledger.roundData;
        EXPECT_TRUE(showsText(std::string(windName(round.wind)) + "風" +
                              std::string(windName(round.round)) + "局"));
        // A failure ends the loop, as otherwise a table gone wrong could keep it running or repeat
        // the same message at every step.
        while (!table().isOver() && !HasFailure()) {
            playLikeAComputer();
            advance(300ms);
            expectMirrorsTheRules();
        }
        // A copy, because the answer is needed again after the table's closing prompt has been
        // tapped.
        const std::optional<Win> win = table().win();
        if (win) {
            ledger.addWonHand(*win, settlement::computing(*win, terms()));
        } else {
            ledger.addDrawnHand(terms().effects);
        }
        // Comes after the settlement, which must see the round as it was played.
        ledger.roundData.advance();

        waitForEndPrompt();
        // When doubling is on offer it is declined, so that the gain in the record stays the
        // single one in the ledger.
        tapText(showsText("放棄獎勵") ? "放棄獎勵" : "繼續");
        // A won hand leads to one more screen, with a button to go on; a drawn hand does not.
        if (win) tapImage("img/games_next_btn.png");
    }

    Ledger ledger;
};

TEST_F(WholeGameByTaps, TheRecordHoldsWhatTheHandsAddUpTo) {
    // Puts back the value a fresh Globals has, so that this game runs with the ordinary rate.
    settings.globals.LISTEN_RATE = Globals().LISTEN_RATE;
    launchToQuietLobby();
    ledger.coins = player().getMoney();
    tapImage("img/lobby/btn_start.png");
    tapImage("img/game_stake_btn/current_stake.png");
    while (!ledger.roundData.isGameOver() && !HasFailure()) playHand();

    waitFor(scene::FINAL_SETTLEMENT);
    settle();
    tapImage("img/games_finish_btn.png");
    waitFor(scene::LOBBY);

    const Json info = savedRecord()["player_info"];
    EXPECT_EQ(info["money"].bigNumber(), ledger.coins);
    EXPECT_EQ(info["exp"].number(), ledger.experience);
    EXPECT_EQ(info["play_count"].integer(), std::ssize(ledger.history));
    for (const auto& [id, count] : ledger.counters) {
        // A counter still at zero would compare equal without showing anything, so the game played
        // has to raise each of them.
        EXPECT_GT(count, 0) << "this game should exercise " << id;
        EXPECT_EQ(info["achievement"][id].bigNumber(), count) << id;
    }

    // A drawn hand has to come back from the record as an empty entry, which differs from a gain
    // of zero.
    std::vector<std::optional<ExpValue>> history;
    for (const Json& entry : savedRecord()["player_history"].items()) {
        history.push_back(entry["money"].bigNumber());
    }
    // The record keeps at most HISTORY_LENGTH hands and drops the oldest, so it is compared with
    // the same number of entries from the ledger's end.
    const auto kept = std::min(ledger.history.size(), PlayerRecord::HISTORY_LENGTH);
    EXPECT_EQ(history, std::vector(ledger.history.end() - kept, ledger.history.end()));
}

}  // namespace
}  // namespace brivo
