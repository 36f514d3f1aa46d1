#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/scheduler.h"
#include "platform/system/http.h"
#include "services/json/json.h"

namespace brivo {

/// One attempt, as the server would read it.
struct SentRequest {
    std::string action;
    Json payload;
    std::map<std::string, std::string> fields;
};

/// What becomes of one attempt. A new Fault lets it through.
struct Fault {
    static Fault loseRequest() { return {.reachesServer = false, .losesAnswer = true}; }
    static Fault loseAnswer() { return {.losesAnswer = true}; }
    static Fault delayRequest(Millis delay) { return {.requestDelay = delay}; }
    static Fault delayAnswer(Millis delay) { return {.answerDelay = delay}; }
    /// A well-signed success in place of the server's, which never sees the request.
    static Fault answer(Json payload) { return {.reachesServer = false, .payload = payload}; }
    static Fault error(const std::string& code, Json data = {});

    /// The same, but the server carries the action out first.
    Fault afterServer() const;

    bool reachesServer = true;
    bool losesAnswer = false;
    Millis requestDelay{};
    Millis answerDelay{};
    /// When it is something, it replaces the payload of the answer.
    Json payload;
    bool result = true;
    /// When set, the server's own payload is passed through it and signed anew.
    std::function<Json(const Json& payload)> rewrite;
    /// The share of the answer's bytes that arrives.
    double arrivingShare = 1;
};

/// The wire between the game and its server, on which a test can listen and make things go wrong.
/// It lasts through restarts of the game.
class ServerLink {
public:
    /// Every attempt so far, lost ones included.
    std::vector<SentRequest> sent;
    /// Decides about the attempts for which nothing is queued.
    std::function<Fault(const SentRequest&)> otherwise = [](const SentRequest&) { return Fault{}; };

    /// Queues a fault for one coming attempt of `action`.
    void once(const std::string& action, const Fault& fault) { queued_[action].push_back(fault); }
    /// For every attempt of `action` from now on, until heal().
    void always(const std::string& action, const Fault& fault) { standing_[action] = fault; }
    /// Forgets what once() and always() have set.
    void heal();

    std::vector<SentRequest> sentOf(const std::string& action) const;

    /// What one run of the game gets in place of `server`.
    std::unique_ptr<Http> connect(Http& server, Scheduler& scheduler, const std::string& appKey);

private:
    class Connection;

    Fault faultFor(const SentRequest& request);

    std::map<std::string, std::deque<Fault>> queued_;
    std::map<std::string, Fault> standing_;
};

}  // namespace brivo
