/*
 * Turns a won hand into tai, coins and a result for each seat. Patterns become priced rows, their
 * tai give the price that one payer owes, and gainsOf() spreads it over the seats as gains that
 * cancel out. Seat B is the player: only its gain gets the badge bonus, and the tally is kept for
 * it alone. Order matters, as the tally needs the gain before the bonus and the title needs the
 * finished seat results.
 */
#include "mahjong/settlement.h"

#include <algorithm>
#include <cmath>

#include "mahjong/scoring.h"
#include "mahjong/share_texts.h"

namespace brivo {
namespace {

ScoringRow rowFor(Pattern pattern, int extension) {
    if (pattern != Pattern::BankerContinuation) {
        return {pattern, std::string(patternName(pattern)), patternTai(pattern)};
    }
    const std::string count = std::to_string(extension);
    // A count of 2 reads "連 2 拉 2" and is worth twice the pattern's tai.
    return {pattern, "連 " + count + " 拉 " + count, patternTai(pattern) * extension};
}

SeatName bankerOf(const SettlementTerms& terms) {
    PerSeat<int> windOrder{};
    for (SeatName seat : SEAT_NAMES) windOrder[seat] = terms.seats[seat].windOrder;
    return terms.roundData.banker(windOrder);
}

/// Each payer owes `price`. The patterns hold the banker's tai only when it wins or pays alone, so
/// on another seat's self-draw it owes them on top.
PerSeat<ExpValue> gainsOf(const Win& win, const ExpValue& price, const SettlementTerms& terms) {
    const int bankerTai = patternTai(Pattern::Banker) +
                          patternTai(Pattern::BankerContinuation) * terms.roundData.extension;
    PerSeat<ExpValue> gains;
    for (SeatName payer : otherSeats(win.winner)) {
        if (win.from && win.from != payer) continue;
        const bool owesBankerTai = !win.from && payer == bankerOf(terms);
        // With a price of 500, 3 banker tai and 100 a point, a self-draw costs the banker 800 and
        // the other two 500 each, so the winner gains 1800.
        const ExpValue payment = owesBankerTai ? price + bankerTai * terms.scorePerPoint : price;
        gains[payer] = -payment;
        gains[win.winner] += payment;
    }
    return gains;
}

PlayerTally tallyOf(const Win& win, const ExpValue& gain, const SettlementTerms& terms) {
    const SettlementEffects& effects = terms.effects;
    // Rounded down: a scroll of 25 with a crown of 130 gives 32.
    const double forWin = std::floor(effects.scroll * effects.crown / 100);
    return {.gain = gain,
            .isChuck = win.from == SeatName::B,
            .isRemainDealer = terms.roundData.extension > 0,
            .experience = gain > 0 ? forWin : effects.scroll};
}

void payOut(ScoringResult& result, const PerSeat<ExpValue>& gains, const SettlementTerms& terms) {
    for (SeatName seat : SEAT_NAMES) {
        const SeatAccount& account = terms.seats[seat];
        // Wind orders must be 1-4 and all different: at() throws outside that range, and a
        // repeated one would overwrite another seat's result.
        SeatResult& info = result.playerInfoData.at(account.windOrder - 1);
        // Only the coins stop at zero: with 300 held and 500 lost, money is 0 while playerScore
        // and the round score still take -500.
        info = {.seat = seat,
                .name = account.name,
                .money = std::max(account.money + gains[seat], ExpValue::ZERO),
                .playerScore = gains[seat]};
        if (seat == bankerOf(terms)) info.bankerExtension = terms.roundData.extension;
        result.roundData.score[seat] += gains[seat];
    }
}

}  // namespace

const SeatResult& ScoringResult::infoOf(SeatName seat) const {
    return *std::ranges::find(playerInfoData, seat, &SeatResult::seat);
}

int ScoringResult::totalTai() const {
    int tai = 0;
    for (const ScoringRow& row : scoringList) tai += row.tai;
    return tai;
}

ScoringResult settlement::computing(const Win& win, const SettlementTerms& terms) {
    const RoundData& round = terms.roundData;
    const SeatName banker = bankerOf(terms);
    ScoringResult result{.roundData = round,
                         .baseScore = terms.baseScore,
                         .scorePerPoint = terms.scorePerPoint,
                         .tileList = win.bundle.tiles,
                         .winnerName = terms.seats[win.winner].name,
                         .loserName = win.from ? terms.seats[*win.from].name : ""};
    result.roundData.isBankerWinning = win.winner == banker;

    // On a self-draw win.from is empty and equals no seat, so bankerPays is false.
    const ScoringContext context{
        .wind = round.wind, .bankerPays = win.from == banker, .extension = round.extension};
    for (Pattern pattern : scoring::computing(win.bundle, context)) {
        result.scoringList.push_back(rowFor(pattern, round.extension));
    }
    result.winnerScore = result.totalTai() * terms.scorePerPoint;

    const ExpValue price = result.winnerScore + terms.baseScore;
    PerSeat<ExpValue> gains = gainsOf(win, price, terms);
    result.tally = tallyOf(win, gains[SeatName::B], terms);
    // Reckoned from the price without the banker's extra tai, and added after the payments are
    // worked out, so no seat is charged for it.
    if (gains[SeatName::B] > 0) result.buildingEffect = (terms.effects.badge * price / 100).floor();
    gains[SeatName::B] += result.buildingEffect;
    payOut(result, gains, terms);

    result.title = shareTitle(result, !win.from);
    result.scoringMessage = scoringMessage(result.scoringList);
    return result;
}

}  // namespace brivo
