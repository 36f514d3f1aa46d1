/*
 * Checks that the coins outlast a full disk, a damaged server database and a database that has
 * fallen behind. The fixture launches twice, keeping the database of the first run and setting
 * 41,000 coins in the second. Each test then harms the storage and launches again to look for
 * those coins.
 */
#include <gmock/gmock.h>

#include "support/full_disk.h"
#include "support/game_driver.h"

namespace brivo {
namespace {

/// A player with some hands behind them, who has left the game.
struct DamagedStorage : testing::Test, GameDriver {
    DamagedStorage() {
        launch();
        stop();
        earlierDatabase = read("server.db");
        launch();
        player().setMoney(41'000);
        player().setPlayCount(7);
        settle();
        stop();
    }

    std::string read(const std::string& name) const {
        return files.read(Folder::Documents, name).value();
    }

    void expectCoinsAfterLaunch() {
        launch();
        EXPECT_EQ(player().getMoney(), 41'000);
        EXPECT_EQ(savedRecord()["player_info"]["money"].bigNumber(), 41'000);
        stop();
    }

    std::string earlierDatabase;
};

TEST_F(DamagedStorage, AFullDiskLeavesTheLastRecordWhole) {
    launch();
    const std::string record = read("data.json");
    auto fullDisk = fillDisk();
    player().setMoney(1);
    settle();
    // The app goes down while the disk is still full, so the record on it must be the one from
    // before the change to 1.
    device.exitNow();
    stop();
    fullDisk.dispose();

    EXPECT_EQ(read("data.json"), record);
    expectCoinsAfterLaunch();
}

TEST_F(DamagedStorage, AnUnusableDatabaseSaysWhatToDoAndThatAdviceKeepsTheCoins) {
    const std::map<std::string, std::function<void(std::string&)>> damages{
        {"its head", [](std::string& bytes) { bytes.replace(0, 16, 16, 'x'); }},
        {"its tail", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"one digit of the coins",
         [](std::string& bytes) {
             // 41,000 is 4.1 times 10 to the 4, so this edit turns it into 11,000 while the text
             // stays well formed and equally long.
             const std::string coins = R"("value":4.1)";
             for (auto at = bytes.find(coins); at != bytes.npos; at = bytes.find(coins)) {
                 bytes.replace(at, coins.size(), R"("value":1.1)");
             }
         }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const std::string record = read("data.json");
        std::string database = read("server.db");
        damage(database);
        files.write(Folder::Documents, "server.db", database);

        EXPECT_THAT([&] { start(); }, testing::ThrowsMessage<std::runtime_error>(
                                          testing::ContainsRegex("server.db.*move it away")));
        EXPECT_EQ(read("data.json"), record);
        files.remove(Folder::Documents, "server.db");
        // This launch starts without a database and leaves a new one, which the next round reads
        // and damages.
        expectCoinsAfterLaunch();
    }
}

// As when its write-ahead log is damaged, which SQLite passes over in silence.
TEST_F(DamagedStorage, ADatabaseThatHasLostItsLastChangesDoesNotUndoTheRecord) {
    // This copy was taken before the coins were set, so data.json must prevail over it.
    files.write(Folder::Documents, "server.db", earlierDatabase);
    expectCoinsAfterLaunch();
}

}  // namespace
}  // namespace brivo
