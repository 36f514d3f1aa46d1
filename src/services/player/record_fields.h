#pragma once

#include "services/player/player_record.h"

// How each kind of field of the player record is read and written. Reading a bad value returns
// false and leaves the field as it is. No plain number of the record is negative.

namespace brivo {

bool readField(const Json& value, bool& field);
bool readField(const Json& value, int& field);
bool readField(const Json& value, std::int64_t& field);
bool readField(const Json& value, double& field);
bool readField(const Json& value, Millis& field);
bool readField(const Json& value, std::string& field);
bool readField(const Json& value, ExpValue& field);
bool readField(const Json& value, Json& field);
bool readField(const Json& value, Counters& field);
bool readField(const Json& value, HistoryEntry& field);
bool readField(const Json& value, OperationTicket& field);
bool readField(const Json& value, Buildings& field);

/// Bad items are left out.
template <typename T>
bool readField(const Json& value, std::vector<T>& field) {
    for (const Json& item : value.items()) {
        if (T read; readField(item, read)) field.push_back(std::move(read));
    }
    return value.isList();
}

template <typename T>
bool readField(const Json& value, std::optional<T>& field) {
    T read{};
    if (!readField(value, read)) return false;
    field = std::move(read);
    return true;
}

Json fieldJson(Millis field);
Json fieldJson(const Counters& field);
Json fieldJson(const HistoryEntry& field);
Json fieldJson(const OperationTicket& field);
Json fieldJson(const Buildings& field);

template <typename T>
Json fieldJson(const T& field) {
    return field;
}

template <typename T>
Json fieldJson(const std::vector<T>& field) {
    std::vector<Json> items;
    for (const T& item : field) items.push_back(fieldJson(item));
    return Json::list(items);
}

template <typename T>
Json fieldJson(const std::optional<T>& field) {
    return field ? fieldJson(*field) : Json();
}

}  // namespace brivo
