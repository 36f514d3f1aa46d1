/*
 * Checks how far damage in a JSON text spreads. The parser drops a value it cannot hold and keeps
 * the neighbours, but a broken structure yields nothing at all. JsonReader is stricter: one
 * unusable member refuses the whole result.
 */
#include <gtest/gtest.h>

#include "services/json/json_reader.h"

namespace brivo {
namespace {

TEST(Json, AValueThatCannotBeHeldSparesItsNeighbours) {
    // So many levels would exhaust the stack of a parser that calls itself for each one.
    const std::string bottomless = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& bad : {std::string("1e999"), std::string("\"\xff\xfe\""),
                                   std::string(R"("\ud800")"), bottomless}) {
        // The first member holds an escaped quote, a bracket and 1e999 inside its text, none of
        // which may be taken for structure.
        const Json json = Json::decode(R"({"a":"x\"]1e999","bad":)" + bad + R"(,"z":2})");
        EXPECT_EQ(json["a"].text(), "x\"]1e999");
        EXPECT_EQ(json["bad"].text(), std::nullopt);
        EXPECT_EQ(Json::decode(json.encode())["z"].integer(), 2);
    }
    // A name that is not valid UTF-8 costs no more than its own member.
    EXPECT_EQ(Json::decode("{\"\xff\" :1,\"z\":2}")["z"].integer(), 2);
    for (const char* broken : {"", "{", "]]]", "\"\\", R"({"a":1} x)"}) {
        EXPECT_TRUE(Json::decode(broken).isNothing()) << broken;
    }
}

TEST(JsonReader, TakesNumbersAsTextAndRefusesTheWholeForOneBadMember) {
    struct Ally {
        std::string uid;
        std::int64_t level;
        double cost;
    };
    const auto readAlly = [](const char* text) {
        JsonReader read(Json::decode(text));
        return read.result(Ally{read.text("uid"), read.integer("level"), read.amount("cost")});
    };
    const auto ally = readAlly(R"({"uid":100001,"level":"12","cost":"2.5"})");
    ASSERT_TRUE(ally);
    EXPECT_EQ(std::tie(ally->uid, ally->level, ally->cost), std::tuple("100001", 12, 2.5));

    // In turn: no uid, a level too large for 64 bits, a negative cost, an infinite one, and a list
    // in place of an object.
    for (const char* bad :
         {R"({"level":1,"cost":1})", R"({"uid":"a","level":1e300,"cost":1})",
          R"({"uid":"a","level":1,"cost":-1})", R"({"uid":"a","level":1,"cost":"inf"})", "[1]"}) {
        EXPECT_FALSE(readAlly(bad)) << bad;
    }
}

}  // namespace
}  // namespace brivo
