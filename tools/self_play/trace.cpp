/*
 * Turns a hand record into a single line of JSON. traceLine() writes the deal, then the steps in
 * the order they were played, then the result, and leaves the shape of each part to the helpers.
 * Keys keep the order in which they are added, because the JSON type is the ordered one.
 */
#include "self_play/trace.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace brivo {
namespace {

using Json = nlohmann::ordered_json;

std::string letterOf(SeatName seat) {
    return {seatLetter(seat)};
}

Json stepJson(const Draw& draw) {
    return {{"seat", letterOf(draw.seat)},
            {"do", "draw"},
            {"tile", draw.tile},
            {"lucky", draw.isLucky}};
}

Json stepJson(const DiscardStep& discard) {
    return {{"seat", letterOf(discard.seat)}, {"do", "discard"}, {"tile", discard.tile}};
}

Json stepJson(const AnswerStep& answer) {
    Json json = {{"seat", letterOf(answer.seat)}, {"do", actionName(answer.choice.action)}};
    // The key is left out when the answer carries no data.
    if (!answer.choice.data.empty()) json["data"] = answer.choice.data;
    return json;
}

Json resultJson(const Win& win, const ScoringResult& result) {
    Json json = {{"winner", letterOf(win.winner)},
                 {"from", win.from ? Json(letterOf(*win.from)) : Json()}};
    for (const ScoringRow& row : result.scoringList) {
        // The first push_back turns the missing value into an array, so without scoring rows there
        // is no such key.
        json["patterns"].push_back(patternName(row.pattern));
    }
    for (SeatName seat : SEAT_NAMES) {
        json["gains"][letterOf(seat)] = std::llround(result.infoOf(seat).playerScore.tonumber());
    }
    return json;
}

}  // namespace

std::string_view actionName(BidAction action) {
    // Having no default lets a compiler warn about an action added later. Cancel leaves the switch
    // for the return below.
    switch (action) {
        case BidAction::Chow: return "chow";
        case BidAction::Pung: return "pung";
        case BidAction::Kong: return "kong";
        case BidAction::Win: return "win";
        case BidAction::Listening: return "listening";
        case BidAction::Cancel: break;
    }
    return "cancel";
}

std::string traceLine(const HandRecord& hand) {
    Json json = {{"wall", hand.wall},
                 {"wind", hand.roundData.wind},
                 {"round", hand.roundData.round},
                 {"extension", hand.roundData.extension},
                 {"level", hand.level}};
    for (SeatName seat : SEAT_NAMES) {
        json["seats"][letterOf(seat)] = {{"wind_order", hand.windOrder[seat]},
                                         {"deal_order", hand.dealOrder[seat]},
                                         {"canListen", hand.canListen[seat]}};
    }
    // The reference is used up before "result" is added: a new key can move the ordered object's
    // values and leave it dangling.
    Json& steps = json["steps"];
    for (const Step& step : hand.steps) {
        // The overload is chosen by the kind of step, so a new kind in the variant will not
        // compile until it has a stepJson() too.
        steps.push_back(std::visit([](const auto& kind) { return stepJson(kind); }, step));
    }
    // A record with a win must hold its result as well, since both are read here. A drawn hand
    // gives null.
    json["result"] = hand.win ? resultJson(*hand.win, *hand.result) : Json();
    return json.dump();
}

}  // namespace brivo
