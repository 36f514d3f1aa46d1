#pragma once

#include "services/json/json.h"

namespace brivo {

/// Reads the required members of an object into a struct, and notes when one is missing or bad:
///
///     JsonReader read(entry);
///     return read.result(Ally{read.text("uid"), read.integer("level"), read.amount("cost")});
class JsonReader {
public:
    explicit JsonReader(Json object) : object_(std::move(object)) {}

    std::string text(std::string_view key) { return required(object_[key].text()); }
    double number(std::string_view key) { return required(object_[key].number()); }
    double amount(std::string_view key) { return required(object_[key].amount()); }
    std::int64_t integer(std::string_view key) { return required(object_[key].integer()); }

    /// Some servers cannot tell an empty list from an empty object, so either will do.
    std::vector<Json> list(std::string_view key) {
        const Json member = object_[key];
        if (!member.isList() && !(member.isObject() && member.members().empty())) sound_ = false;
        return member.items();
    }

    /// For a member that is read some other way.
    template <typename T>
    T required(std::optional<T> value) {
        if (!value) sound_ = false;
        return std::move(value).value_or(T{});
    }

    /// `value`, if everything that was read for it was there.
    template <typename T>
    std::optional<T> result(T value) const {
        return sound_ ? std::optional(std::move(value)) : std::nullopt;
    }

private:
    Json object_;
    bool sound_ = true;
};

}  // namespace brivo
