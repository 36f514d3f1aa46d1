/*
 * Checks that a paid operation ends with the goods or with the money, whether requests or answers
 * get lost, the server reports errors or the game is cut off. `Paying` starts operations and notes
 * their callbacks in `heard`, so that one string shows which came and in what order. An operation
 * whose outcome is unknown leaves a ticket in the player's record, and `enter` settles the tickets
 * of one system, as entering its screen does. The tests then compare the money on disk, the goods
 * on the server and the tickets left.
 */
#include "services/village/paid_operations.h"

#include "services/logged_in.h"

namespace brivo {
namespace {

using testing::IsEmpty;

constexpr double START = 30'000;
constexpr double COST = 2'000;

struct Paying : LoggedIn {
    // Passes on whether the operation was started. The outcome comes later, through one of the
    // three callbacks.
    bool run(PaidAction action, double cost, const Json& payload = Json::object()) {
        return game().paidOperations.run(
            {action, cost, payload, [this](const Json&) { heard += "done "; },
             [this] { heard += "refresh "; }, [this] { heard += "failure "; }});
    }

    bool upgrade() {
        return run(PaidAction::BuildingUpgrade, COST,
                   Json::object({{"building", "gold_box"}, {"type", "normal"}}));
    }

    // The service's settle asks about the open tickets, and the fixture's settle lets that work
    // run. When money is given back, "settled" is heard once the player has confirmed the message.
    void enter(TicketSystem system = TicketSystem::Building) {
        game().paidOperations.settle(system, [this] { heard += "settled "; });
        settle();
    }

    // Asks the server, so that it shows what was delivered and not what the game believes.
    bool isUpgrading() {
        return !ask("building_get_info")["building_info"]["upgrading_buildings"].items().empty();
    }

    void openVault() {
        ask("alliance_info");
        scheduler.shiftClock(DAY);
    }

    std::string heard;
};

/// The power fails at step `lastStep`, a step being a write, a request or an answer.
struct PowerCut : Paying {
    // An empty body makes the fixture a concrete class, so that a plain TEST can build a new one
    // in each round of its loop.
    void TestBody() override {}

    /// False when everything was over before that step.
    bool cutShort(int lastStep, const std::function<void()>& operation) {
        int steps = 0;
        // Each call counts one step. With `lastStep` 2, steps 0 and 1 succeed and everything from
        // step 2 on fails, as the count does not go back.
        const auto hasPower = [&] { return steps++ < lastStep; };
        files.allowsWrite = [&](const std::string&) { return hasPower(); };
        server.otherwise = [&](const SentRequest&) {
            // A request takes two steps: the first decides whether it reaches the server, the
            // second whether its answer comes back. When the first fails, the second is not
            // counted.
            return !hasPower() ? Fault::loseRequest() : !hasPower() ? Fault::loseAnswer() : Fault{};
        };
        operation();
        // Runs until the failing step has been reached or there is nothing left to run.
        while (steps <= lastStep && scheduler.step()) {
        }
        // The game has to be stopped before the faults are lifted, or it could go on writing and
        // sending after the cut.
        stop();

        // Both handlers refer to locals of this function, so they must be replaced before it
        // returns. The relaunch also needs a working disk and server.
        files.allowsWrite = {};
        server.otherwise = [](const SentRequest&) { return Fault{}; };
        // Wherever the cut falls, the record on disk must still be readable and hold its account.
        EXPECT_TRUE(savedRecord().has("player_account"));
        relaunch();
        return steps > lastStep;
    }
};

TEST(PowerCutAtEachStep, AnUpgradeEndsWithTheGoodsOrTheMoney) {
    std::set<bool> outcomes;
    // The cut moves one step later in each round, until a round finishes before its cut. That last
    // round checks the undisturbed case.
    for (int step = 0, wasCut = true; wasCut; ++step) {
        PowerCut run;
        wasCut = run.cutShort(step, [&] { run.upgrade(); });
        // The relaunched game finds the ticket, if one was written, and settles it here.
        run.enter();
        const bool hasGoods = run.isUpgrading();
        outcomes.insert(hasGoods);
        EXPECT_EQ(run.savedMoney(), hasGoods ? START - COST : START) << "step " << step;
        EXPECT_THAT(run.player().getTickets(), IsEmpty());
    }
    // Both outcomes must have occurred, which shows that some cuts came before the server acted
    // and some after.
    EXPECT_EQ(outcomes.size(), 2);
}

TEST(PowerCutAtEachStep, ALostCollectionIsCreditedOnce) {
    for (int step = 0, wasCut = true; wasCut; ++step) {
        PowerCut run;
        run.openVault();
        // The server pays out, but the game hears of an error. The ticket stays open, and the
        // settling of it is what gets cut below.
        run.server.once("alliance_collect_money", Fault::error("common_1").afterServer());
        run.run(PaidAction::CollectMoney, 0);
        run.settle();
        wasCut = run.cutShort(
            step, [&] { run.game().paidOperations.settle(TicketSystem::Alliance, [] {}); });
        // The cut settling may or may not have put the 5000 on disk. A second entry has to add it
        // in the one case and not again in the other.
        run.enter(TicketSystem::Alliance);
        EXPECT_EQ(run.savedMoney(), START + 5000) << "step " << step;
    }
}

/// Each of the five operations is possible: one building is under way and the vault is full.
struct ReadyForAll : Paying {
    ReadyForAll() {
        player().setDiamond(DIAMONDS);
        ask("alliance_request_respond", Json::object({{"uid", "100001"}, {"answer", "accept"}}));
        openVault();
        // This goes to the server directly, so the game pays nothing and holds no ticket for it,
        // and the money still stands at START.
        ask("building_upgrade",
            Json::object({{"building", "gold_mine"}, {"type", "normal"}, {"ticket_id", "first"}}));
    }
    void TestBody() override {}

    /// All on the server that an operation can change, and that time alone does not.
    std::string goods() {
        std::string state;
        const Json village = ask("building_get_info")["building_info"];
        for (const Json& upgrade : village["upgrading_buildings"].items()) {
            // Only whether time is left is noted, not how much, because the tests move the clock
            // and the number would change without any operation.
            state += upgrade["time_left"].number() > 0 ? "running " : "ended ";
        }
        for (const Json& ally : ask("alliance_info")["alliance_info"].items()) {
            state += ally["friendship"].encode();
        }
        return state + (village["next_collect_time_left"].number() > 0 ? " shut" : " open");
    }

    static constexpr std::int64_t DIAMONDS = 50;
};

TEST(EveryPaidOperation, EndsWithTheGoodsOrTheMoneyWhateverGoesWrong) {
    using enum PaidAction;
    const struct {
        PaidAction action;
        double cost;
        const char* payload;
        // The changes expected with the goods. Without them both count as 0, so an upgrade leaves
        // 28,000 or 30,000 coins. Collecting costs nothing and brings 5000.
        double coinChange;
        int diamondChange;
    } operations[] = {
        {BuildingUpgrade, COST, R"({"building": "gold_box", "type": "vip"})", -COST, 0},
        {BuildingSpeedUp, 3, R"({"building": "gold_mine"})", 0, -3},
        {AllianceUpgrade, 1, R"({"uid": "100001", "friendship": 0})", 0, -1},
        {AllianceRemove, 10, R"({"uid": "100001"})", 0, -10},
        {CollectMoney, 0, "{}", 5000, 0},
    };
    for (const auto& operation : operations) {
        const PaidTerms& terms = PaidTerms::of(operation.action);
        const std::string action = terms.serverAction;
        // While the game keeps running, a lost request or answer is made good by a retry. After a
        // restart the ticket decides: a lost request was not carried out, so the money comes back,
        // and a lost answer was, so the goods stay. An error that leaves the outcome open is
        // decided the same way, on entry.
        const struct {
            const char* name;
            Fault fault;
            bool restarts;
            bool hasGoods;
        } mishaps[] = {
            {"none", {}, false, true},
            {"request lost", Fault::loseRequest(), false, true},
            {"answer lost", Fault::loseAnswer(), false, true},
            {"out of sync", Fault::error(action + "_1"), false, false},
            {"error, not done", Fault::error("common_1"), false, false},
            {"error, done", Fault::error("common_1").afterServer(), false, true},
            {"request lost, restart", Fault::loseRequest(), true, false},
            {"answer lost, restart", Fault::loseAnswer(), true, true},
        };
        for (const auto& mishap : mishaps) {
            SCOPED_TRACE(action + ": " + mishap.name);
            ReadyForAll run;
            const std::string before = run.goods();
            // The fault meets the first request alone, so a retry gets through.
            run.server.once(action, mishap.fault);
            run.run(operation.action, operation.cost, Json::decode(operation.payload));
            run.settle();
            // The 3 seconds leave time for a retry, which a relaunch takes away.
            mishap.restarts ? run.relaunch() : run.advance(3s);
            run.enter(terms.system);

            EXPECT_EQ(run.goods() != before, mishap.hasGoods);
            EXPECT_EQ(run.savedMoney(), START + (mishap.hasGoods ? operation.coinChange : 0));
            EXPECT_EQ(run.player().getDiamond(),
                      run.DIAMONDS + (mishap.hasGoods ? operation.diamondChange : 0));
            EXPECT_THAT(run.player().getTickets(), IsEmpty());
        }
    }
}

TEST_F(Paying, OutOfSyncGivesTheCostBackAtOnce) {
    upgrade();
    // The first order already has this building under way, so the server refuses the second as out
    // of sync.
    upgrade();
    // Both costs are gone from the disk before any answer has come: 30,000 - 4,000 = 26,000. The
    // refusal then brings 2,000 back.
    EXPECT_EQ(savedMoney(), START - 2 * COST);
    settle();
    EXPECT_EQ(savedMoney(), START - COST);
    EXPECT_EQ(heard, "done ");
    EXPECT_TRUE(showsText("資料不同步，請重新再試！"));
    tapText("確定");
    EXPECT_EQ(heard, "done refresh ");
    EXPECT_THAT(player().getTickets(), IsEmpty());
}

TEST_F(Paying, AnotherErrorLeavesTheTicketForItsOwnScreensNextEntry) {
    player().setDiamond(60);
    server.otherwise = [](const SentRequest& request) {
        // Requests that carry a ticket fail, and the server does nothing for them.
        return request.payload.has("ticket_id") ? Fault::error(request.action + "_4") : Fault{};
    };
    run(PaidAction::BuildingUpgrade, 800);
    run(PaidAction::AllianceRemove, 10);
    run(PaidAction::BuildingSpeedUp, 50);
    server.once("ticket_status", Fault::error("common_1"));
    enter();
    EXPECT_EQ(heard, "failure failure failure settled ");
    // The status request failed too, so the entry ends without settling anything and all three
    // tickets are kept.
    EXPECT_EQ(player().getTickets().size(), 3);

    heard = "";
    enter();
    EXPECT_TRUE(
        showsText("由於早前未確認的訂單已重新同步好，因此我們將退回 50 鑽石 及 800 金幣 給你！"));
    EXPECT_EQ(heard, "");
    tapText("確定");
    EXPECT_EQ(heard, "settled ");
    EXPECT_EQ(savedMoney(), START);
    // The orders took 10 + 50 of the 60 diamonds. The building screen gives back its 50 and the
    // 800 coins; the other 10 belong to the alliance's ticket, which waits for that screen.
    EXPECT_EQ(player().getDiamond(), 50);
    EXPECT_EQ(player().getTickets().size(), 1);
}

/// Two upgrades whose answers were errors, so that their tickets wait for the next entry.
struct TwoOpenTickets : Paying {
    TwoOpenTickets() {
        server.always("building_upgrade", Fault::error("common_1"));
        upgrade();
        upgrade();
        settle();
        // Lifts the lasting fault, so that the entry meets just the status answer that a test
        // sets.
        server.heal();
        const auto tickets = player().getTickets();
        names = {{"OLD", tickets.at(0).id}, {"NEW", tickets.at(1).id}};
    }
    void TestBody() override {}

    /// `statuses` with OLD and NEW standing for the tickets' ids.
    Json answerWith(std::string statuses) const {
        for (const auto& [name, id] : names) {
            // The search starts from the front each time and still ends, because ids consist of
            // small letters and digits and so cannot contain OLD or NEW.
            for (auto at = statuses.find(name); at != std::string::npos; at = statuses.find(name)) {
                statuses.replace(at, name.size(), id);
            }
        }
        return Json::object({{"data", Json::decode(statuses)}});
    }

    /// The names of the tickets still stored, oldest first.
    std::vector<std::string> storedTickets() const {
        std::vector<std::string> stored;
        for (const OperationTicket& ticket : player().getTickets()) {
            for (const auto& [name, id] : names) {
                if (ticket.id == id) stored.push_back(name);
            }
        }
        return stored;
    }

    std::vector<std::pair<std::string, std::string>> names;
};

// Each entry is settled on its own, and only the tickets that the answer tells nothing of are kept.
TEST(TicketStatus, AnEntryThatCannotBeReadKeepsItsTicketAsAnErrorKeepsThemAll) {
    const struct {
        const char* name;
        /// None for a server error.
        std::optional<std::string> statuses;
        // How many tickets are paid back, at COST each: one refund leaves 30,000 - 2,000 = 28,000.
        int refunds;
        std::vector<std::string> kept;
    } answers[] = {
        {"an error", std::nullopt, 0, {"OLD", "NEW"}},
        {"no data", "", 0, {"OLD", "NEW"}},
        {"a list with an item", R"([{"is_done": false}])", 0, {"OLD", "NEW"}},
        {"a number", "5", 0, {"OLD", "NEW"}},
        {"a text", R"("done")", 0, {"OLD", "NEW"}},
        {"an empty list, for an empty object", "[]", 2, {}},
        {"neither mentioned", "{}", 2, {}},
        {"one done, one not mentioned", R"({"OLD": {"is_done": true, "output": "{}"}})", 1, {}},
        {"yes for done", R"({"NEW": {"is_done": "yes"}, "OLD": {"is_done": false}})", 1, {"NEW"}},
        {"an entry without its flag", R"({"NEW": {"output": "{}"}})", 1, {"NEW"}},
        {"an entry of null", R"({"OLD": null})", 1, {"OLD"}},
        {"done, unreadable", R"({"OLD": {"is_done": true}, "NEW": {"is_done": []}})", 0, {"NEW"}},
    };
    // A ticket marked done is dropped and its cost stays spent, even if its output is missing. One
    // marked false or not mentioned is dropped and paid back. One whose entry has no readable flag
    // is kept without a refund, as paying back could give away goods that were delivered.
    for (const auto& [name, statuses, refunds, kept] : answers) {
        SCOPED_TRACE(name);
        TwoOpenTickets run;
        ASSERT_EQ(run.savedMoney(), START - 2 * COST);
        run.server.once("ticket_status", statuses ? Fault::answer(run.answerWith(*statuses))
                                                  : Fault::error("common_1"));
        run.enter();
        // The message appears just when something is paid back, and "settled" waits for this tap.
        if (refunds > 0) run.tapText("確定");
        EXPECT_EQ(run.heard, "failure failure settled ");
        EXPECT_EQ(run.savedMoney(), START - (2 - refunds) * COST);
        EXPECT_EQ(run.storedTickets(), kept);
    }
}

TEST_F(Paying, ALateAnswerForASettledTicketPaysNothing) {
    openVault();
    server.once("alliance_collect_money", Fault::delayAnswer(2s));
    // Refusals and delays are separate settings of a fault, and this case needs both.
    Fault lateRefusal = Fault::error("building_upgrade_1");
    lateRefusal.answerDelay = 2s;
    server.once("building_upgrade", lateRefusal);
    run(PaidAction::CollectMoney, 0);
    upgrade();
    settle();
    // Both entries come before the answers, which are 2 seconds late. They credit the collection
    // and give back the upgrade's cost, so the answers that follow must not do either again.
    enter(TicketSystem::Alliance);
    enter(TicketSystem::Building);
    advance(3s);
    EXPECT_EQ(savedMoney(), START + 5000);
    EXPECT_EQ(heard, "");
}

TEST_F(Paying, NothingMovesWithoutTheMeansASoundAmountOrRoomOnTheDisk) {
    EXPECT_FALSE(run(PaidAction::BuildingUpgrade, START + 1));
    EXPECT_FALSE(run(PaidAction::AllianceRemove, 10));
    EXPECT_FALSE(run(PaidAction::BuildingUpgrade, -5));
    // The amount is far beyond what a count of diamonds can hold, so it must be turned down before
    // it is converted.
    EXPECT_FALSE(run(PaidAction::BuildingSpeedUp, 1e300));
    files.allowsWrite = [](const std::string&) { return false; };
    // The ticket has to be on disk before anything is paid or sent. If it cannot be written, the
    // order does not start.
    EXPECT_FALSE(upgrade());
    files.allowsWrite = {};
    settle();
    EXPECT_TRUE(showsText("請先獲取足夠的金幣喔！") && showsText("請先獲取足夠的鑽石喔！"));
    EXPECT_THAT(server.sentOf("building_upgrade"), IsEmpty());
    EXPECT_THAT(player().getTickets(), IsEmpty());

    // A negative sum is not credited. The ticket is kept, because the answer leaves open what the
    // collection brought.
    server.once("alliance_collect_money",
                Fault::answer(Json::object({{"money", -9}, {"next_collect_time_left", 1}})));
    run(PaidAction::CollectMoney, 0);
    settle();
    EXPECT_EQ(heard, "failure failure failure ");
    EXPECT_EQ(savedMoney(), START);
    EXPECT_EQ(player().getTickets().size(), 1);
}

TEST_F(Paying, RunsWithTheSameSeedDoNotShareATicketId) {
    for (int launches = 0; launches < 2; ++launches) {
        relaunch();
        upgrade();
        settle();
    }
    const auto sent = server.sentOf("building_upgrade");
    const std::string id = sent.at(0).payload["ticket_id"].text().value();
    EXPECT_THAT(id, testing::MatchesRegex("[a-z0-9]{32}"));
    // Orders are looked up by their ticket's id, so a repeated id would let a new order pass for
    // an old one.
    EXPECT_NE(sent.at(1).payload["ticket_id"].text(), id);
}

}  // namespace
}  // namespace brivo
