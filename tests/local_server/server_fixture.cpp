/*
 * Plays the client's side of the protocol against a LocalServer held in the same process. A
 * request is signed and encoded, sent, and completed by advancing the virtual scheduler; the
 * reply's inner payload is then parsed for the test. Device, token, clock and ticket counter
 * belong to the fixture and outlive a restart, which replaces the server but keeps its database
 * file.
 */
#include "local_server/server_fixture.h"

#include "platform/system/encoding.h"

namespace brivo {

ServerFixture::ServerFixture()
    : folder(testing::TempDir() + "brivo-server-" + secretText(8)), database(folder / "server.db") {
    create_directories(folder);
    restart();
}

ServerFixture::~ServerFixture() {
    // The server goes first, so that nothing still uses the database when its folder is deleted.
    server.reset();
    remove_all(folder);
}

void ServerFixture::restart(const std::string& appKey) {
    // emplace destroys the running server before it builds the next one, so two servers never
    // share the file. If the constructor throws, `server` is left empty.
    server.emplace(database, scheduler, random, appKey);
}

std::string ServerFixture::form(const std::string& action, const std::string& payload) const {
    // The hash covers the unescaped values, joined in this order, while the body carries them
    // escaped. The app key follows the version with no separator.
    const std::string signedText = action + "|" + device + "|" + payload + "|android|" + token;
    return "action=" + action + "&device_id=" + urlEscape(device) +
           "&payload=" + urlEscape(payload) + "&system=android&token=" + urlEscape(token) +
           "&version=411&hash=" + md5Hex(signedText + "|411" + server->appKey());
}

json ServerFixture::post(const std::string& body) {
    json answer;
    const auto request =
        server->send({.method = HttpRequest::Method::Post, .body = body},
                     [&](const auto& response) { answer = json::parse(response.value().body); });
    // Runs what is due now without moving time on; the callback fills `answer`, which would
    // otherwise stay null.
    scheduler.advance(0ms);
    return answer;
}

json ServerFixture::ask(const std::string& action, const json& payload) {
    // The payload is itself JSON text inside the JSON reply, hence the second parse.
    return json::parse(post(form(action, payload.dump())).at("payload").get<std::string>());
}

std::string ServerFixture::code(const std::string& action, const json& payload) {
    return ask(action, payload).value("err_code", "ok");
}

json ServerFixture::ticketed(json payload) {
    // The counter is raised first, so a test's first ticket is "ticket1".
    payload["ticket_id"] = "ticket" + std::to_string(++tickets_);
    return payload;
}

void ServerFixture::registerPlayer() {
    const json account = ask("user_register");
    token = account.at("token");
    uid = account.at("uid");
    ASSERT_EQ(code("user_update", update(1)), "ok");
}

json ServerFixture::update(int level, int moneyExp, const std::string& record) {
    return {{"name", "小明"},
            {"money_value", 3},
            {"money_exp", moneyExp},
            {"level", level},
            {"data", record}};
}

json ServerFixture::building(const std::string& key, const std::string& type) {
    return {{"building", key}, {"type", type}};
}

void ServerFixture::raiseBuilding(const std::string& key) {
    ASSERT_EQ(code("building_upgrade", ticketed(building(key))), "ok");
    ASSERT_EQ(code("building_speed_up", ticketed(building(key))), "ok");
    ASSERT_EQ(code("building_finish_upgrade", building(key)), "ok");
}

}  // namespace brivo
