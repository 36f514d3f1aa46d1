/*
 * Words a settled hand for sharing, as a title that follows the gain of seat B and as a joined
 * list of pattern labels.
 */
#include "mahjong/share_texts.h"

namespace brivo {
namespace {

constexpr std::string_view IDEOGRAPHIC_SPACE = "　";

std::string sentence(const std::string& name, const std::string& deed, int tai,
                     const ExpValue& gain) {
    return name + " 在《翠竹牌局》" + deed + " " + ExpValue(tai).format() + " 台，" +
           (gain < 0 ? "輸了 " : "贏了 ") + gain.abs().format() + " 金幣";
}

}  // namespace

std::string shareTitle(const ScoringResult& result, bool isSelfDraw) {
    const SeatResult& player = result.infoOf(SeatName::B);
    const ExpValue& gain = player.playerScore;
    const int tai = result.totalTai();
    const std::string won = isSelfDraw ? "自摸" : "胡了 " + result.loserName;
    const std::string lost =
        isSelfDraw ? "被 " + result.winnerName + " 自摸了" : "放槍給 " + result.winnerName;

    // The player neither won nor paid, as when one seat wins on another's discard, so the sentence
    // tells of the winner and the price.
    if (gain == 0) {
        return sentence(result.winnerName, won, tai, result.baseScore + result.winnerScore);
    }
    return sentence(player.name, gain > 0 ? won : lost, tai, gain);
}

std::string scoringMessage(std::span<const ScoringRow> rows) {
    std::string message;
    for (const ScoringRow& row : rows) {
        if (!message.empty()) message += "、";
        message += row.label;
        // Earlier labels are already stripped, so the space found lies in the label just added.
        // The ASCII spaces of "連 2 拉 2" stay.
        if (const auto space = message.find(IDEOGRAPHIC_SPACE); space != std::string::npos) {
            message.erase(space, IDEOGRAPHIC_SPACE.size());
        }
    }
    return message;
}

}  // namespace brivo
