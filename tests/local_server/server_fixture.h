#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "local_server/local_server.h"

namespace brivo {

using nlohmann::json;

/// A server on a database of its own, and the least client that can talk to it.
class ServerFixture : public testing::Test {
protected:
    ServerFixture();
    ~ServerFixture() override;

    void restart(const std::string& appKey = {});
    void wait(std::int64_t seconds) { scheduler.shiftClock(seconds); }

    std::string form(const std::string& action, const std::string& payload) const;
    json post(const std::string& body);

    /// The payload of the answer, or of the error.
    json ask(const std::string& action, const json& payload = json::object());
    /// The error code, or "ok".
    std::string code(const std::string& action, const json& payload = json::object());

    /// `payload` with a new ticket.
    json ticketed(json payload = json::object());

    void registerPlayer();
    /// What "user_update" carries for a player with 3 x 10^`moneyExp` coins.
    static json update(int level, int moneyExp = 4, const std::string& record = "{}");

    json village() { return ask("building_get_info").at("building_info"); }
    static json building(const std::string& key, const std::string& type = "normal");
    void raiseBuilding(const std::string& key);

    std::filesystem::path folder;
    std::filesystem::path database;
    VirtualScheduler scheduler;
    Random random{1};
    std::optional<LocalServer> server;
    std::string device = "device";
    std::string token;
    std::string uid;

private:
    int tickets_ = 0;
};

}  // namespace brivo
