/*
 * Opens one SQLite file, checks it, and then runs single statements on its connection. The
 * constructor and inTransaction go through run as well, which prepares, binds, steps to the end
 * and finalizes, while check turns a bad status into an exception. Transactions cannot be nested,
 * as SQLite refuses a second BEGIN.
 */
#include "local_server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace brivo {
namespace {

void check(int status) {
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errstr(status));
    }
}

int bindTo(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int bindTo(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC means that SQLite makes no copy, so the text must stay alive until the
    // statement is finalized, which run does before it returns.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row currentRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; column < std::ssize(row); ++column) {
        const auto* text = sqlite3_column_text(statement, column);
        // A NULL column gives a null pointer and stays an empty string. The bytes are counted
        // after the conversion to text, since the count is that of the converted value.
        if (text) row[column].assign(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& path) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.c_str(), &connection);
    // Owned before the status is checked, because a failed open usually still leaves a handle that
    // must be closed.
    connection_.reset(connection);
    check(status);
    // SQLite may open a write-protected file for reading only and still report success.
    if (sqlite3_db_readonly(connection, "main")) throw std::runtime_error("it is read-only");

    // Before the first write, because the journal files take their mode from this one.
    using std::filesystem::perms;
    if (exists(path)) permissions(path, perms::owner_read | perms::owner_write);

    // The game trusts what has been answered, so a commit must outlive even a power cut.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = FULL");
    if (run("PRAGMA quick_check") != Row{"ok"}) throw std::runtime_error("its check failed");
}

std::optional<Database::Row> Database::run(const char* sql,
                                           std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) {
        // SQL parameters are numbered from 1, hence the increment before use.
        check(std::visit([&](auto value) { return bindTo(statement, ++index, value); }, parameter));
    }
    std::optional<Row> first;
    int status = sqlite3_step(statement);
    // Only the first row is kept, but stepping goes on to the end, so the statement does all its
    // work and a late error still reaches check.
    if (status == SQLITE_ROW) first = currentRow(statement);
    while (status == SQLITE_ROW) status = sqlite3_step(statement);
    check(status);
    return first;
}

void Database::inTransaction(const Callback& work) {
    // Outside the try block: when BEGIN itself fails, there is nothing of this call's to roll
    // back.
    run("BEGIN");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Unchecked: after some failures SQLite has already rolled back by itself.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace brivo
