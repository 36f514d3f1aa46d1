/*
 * Converts single fields of the player record from and to JSON, with one overload for each type.
 * Simple types go through take(), which assigns only when the JSON value could be read. The
 * composite ones read their members one by one and keep the source object in `stored`, and
 * fieldJson() lays the current members over that object, so that keys unknown here survive a load
 * and a save.
 */
#include "services/player/record_fields.h"

#include <limits>

namespace brivo {
namespace {

/// The one duration of the record is the table's pace, and at a slower one it would seem to hang.
constexpr Millis LONGEST_DURATION = 10s;

// The cast does no checking of its own, so a reader whose field is narrower than what it reads
// must limit the range first, as the one for int does.
template <typename Read, typename Field>
bool take(const std::optional<Read>& read, Field& field) {
    if (read) field = static_cast<Field>(*read);
    return read.has_value();
}

}  // namespace

bool readField(const Json& value, bool& field) {
    return take(value.flag(), field);
}

bool readField(const Json& value, int& field) {
    return take(value.integer(0, std::numeric_limits<int>::max()), field);
}

bool readField(const Json& value, std::int64_t& field) {
    return take(value.integer(0), field);
}

bool readField(const Json& value, double& field) {
    return take(value.amount(), field);
}

bool readField(const Json& value, Millis& field) {
    // The bound is a count of milliseconds: 10000 is accepted, while 10001 is refused and the
    // field keeps its value.
    return take(value.integer(0, LONGEST_DURATION.count()), field);
}

bool readField(const Json& value, std::string& field) {
    return value.isText() && take(value.text(), field);
}

bool readField(const Json& value, ExpValue& field) {
    return take(value.bigNumber(), field);
}

bool readField(const Json& value, Json& field) {
    return value.isObject() && take(std::optional(value), field);
}

bool readField(const Json& value, Counters& field) {
    // Counters are merged in one by one. An unreadable count is skipped without failing the rest,
    // and ids that the JSON lacks keep the count they had.
    for (const auto& [id, count] : value.members()) {
        if (const auto read = count.bigNumber()) field[id] = *read;
    }
    return value.isObject();
}

bool readField(const Json& value, HistoryEntry& field) {
    readField(value["isTied"], field.isTied);
    // "player_score" is only the fallback for entries without a readable "money"; fieldJson()
    // writes both.
    if (!readField(value["money"], field.money)) readField(value["player_score"], field.money);
    readField(value["time"], field.time);
    readField(value["winner_name"], field.winnerName);
    readField(value["looser_name"], field.loserName);
    readField(value["level"], field.level);
    // Bad members are tolerated above. The entry as a whole fails only when it is no object, and a
    // list then drops it.
    return readField(value, field.stored);
}

bool readField(const Json& value, OperationTicket& field) {
    field.stored = value;
    readField(value["data"], field.data);
    readField(value["action"], field.action);
    // A ticket needs both its id and its system, and a list drops it without them. "data" and
    // "action" may be missing.
    return readField(value["id"], field.id) && readField(value["system"], field.system);
}

bool readField(const Json& value, Buildings& field) {
    field = Buildings::fromJson(value);
    return value.isObject();
}

Json fieldJson(Millis field) {
    return field.count();
}

Json fieldJson(const Counters& field) {
    return Json::object({field.begin(), field.end()});
}

Json fieldJson(const HistoryEntry& field) {
    const Json entry =
        field.stored.with({{"isTied", field.isTied}, {"time", field.time}, {"level", field.level}});
    // A tie writes neither money nor names, so whatever `stored` holds under those keys stays as
    // it was.
    if (field.isTied) return entry;
    return entry.with({{"player_score", field.money},
                       {"money", field.money},
                       {"winner_name", field.winnerName},
                       {"looser_name", field.loserName}});
}

Json fieldJson(const OperationTicket& field) {
    return field.stored.with({{"id", field.id},
                              {"system", field.system},
                              {"action", field.action},
                              {"data", field.data ? Json(*field.data) : Json("")}});
}

Json fieldJson(const Buildings& field) {
    return field.toJson();
}

}  // namespace brivo
