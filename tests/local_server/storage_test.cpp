/*
 * Checks what reaches the disk and what happens when the disk or the database file fails. The
 * tests kill a process just after its answer, fill the disk during a request and damage the file
 * between two starts. The server is shut down before the file is damaged or handed to a child
 * process, so that one owner at a time has it open.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

#include "local_server/database.h"
#include "local_server/server_fixture.h"
#include "support/full_disk.h"

namespace brivo {
namespace {

namespace fs = std::filesystem;
using Storage = ServerFixture;

TEST_F(Storage, OnlyTheOwnerCanReadItsFiles) {
    registerPlayer();
    for (const auto& file : fs::directory_iterator(folder)) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write)
            << file;
    }
}

TEST_F(Storage, AnAnsweredTicketSurvivesAKill) {
    registerPlayer();
    server.reset();
    // Made before the child process starts, so parent and child agree on the ticket id "ticket1".
    const json upgrade = ticketed(building("gold_box"));
    const auto upgradeAndDie = [&] {
        restart();
        // The child dies by this signal only after an "ok"; with another answer it ends
        // differently and EXPECT_EXIT fails.
        if (code("building_upgrade", upgrade) == "ok") std::raise(SIGKILL);
    };
    EXPECT_EXIT(upgradeAndDie(), testing::KilledBySignal(SIGKILL), "");

    restart();
    const json status = ask("ticket_status", {{"ticket_ids", {"ticket1"}}});
    EXPECT_EQ(status["data"]["ticket1"]["is_done"], true);
    EXPECT_EQ(village()["upgrading_buildings"].size(), 1U);
}

TEST_F(Storage, AFullDiskGivesAnErrorAndLeavesNothingHalfDone) {
    registerPlayer();
    const json upgrade = ticketed(building("gold_box"));
    auto fullDisk = fillDisk();
    const std::string whileFull = code("building_upgrade", upgrade);
    const std::string loginWhileFull = code("user_account");
    fullDisk.dispose();

    EXPECT_EQ(whileFull, "common_1");
    EXPECT_EQ(loginWhileFull, "ok");
    EXPECT_EQ(village()["upgrading_buildings"], json::array());
    // The failed attempt did not use up the ticket: the same one succeeds once there is room.
    EXPECT_EQ(code("building_upgrade", upgrade), "ok");
}

TEST_F(Storage, AnUnusableDatabaseIsNamedAtTheStart) {
    const std::map<std::string, Callback> damages{
        {"not a database", [&] { std::ofstream(database) << std::string(5000, 'x'); }},
        {"cut short", [&] { resize_file(database, 9000); }},
        {"a bad account", [&] { Database(database).run("UPDATE accounts SET state = '[]'"); }},
        {"a folder", [&] { remove(database), create_directory(database); }},
    };
    const auto namesTheFile = testing::HasSubstr(database.string());
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        registerPlayer();
        server.reset();
        damage();
        EXPECT_THAT([&] { restart(); }, testing::ThrowsMessage<std::runtime_error>(namesTheFile));
        // Clears the damaged file, or the empty folder in its place, so that the next round can
        // register on a fresh database.
        remove(database);
        restart();
    }
}

}  // namespace
}  // namespace brivo
