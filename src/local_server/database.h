#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/disposable.h"

struct sqlite3;

namespace brivo {

/// An SQLite file that only its owner can read. Every failure throws std::runtime_error.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& path);

    /// Runs one statement and gives its first row, each column as text.
    std::optional<Row> run(const char* sql, std::initializer_list<Parameter> parameters = {});

    /// Keeps all that `work` changes, or nothing when it throws.
    void inTransaction(const Callback& work);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace brivo
