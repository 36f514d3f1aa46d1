/*
 * Sits between the client and the server and spoils requests as a test directs. Each request is
 * noted in `sent`, given a fault by faultFor(), held for the request delay, passed to the server
 * or not, and answered after a second delay. Whatever the fault changes in an answer is signed
 * again with the app key, so the client judges the content and not a broken hash.
 */
#include "support/server_link.h"

#include <algorithm>
#include <sstream>

#include "platform/system/encoding.h"

namespace brivo {
namespace {

SentRequest readForm(const std::string& body) {
    SentRequest request;
    std::istringstream pairs(body);
    for (std::string name, value;
         std::getline(pairs, name, '=') && std::getline(pairs, value, '&');) {
        request.fields[name] = urlUnescape(value);
    }
    request.action = request.fields["action"];
    request.payload = Json::decode(request.fields["payload"]);
    return request;
}

HttpResponse forgedAnswer(const Json& result, const Json& content, const std::string& appKey) {
    const std::string payload = content.encode();
    // The values go in order of their names, payload before result, with the key straight after:
    // {"day":"3"}|true and then the key.
    const std::string hash = md5Hex(payload + "|true" + appKey);
    return {.body =
                Json::object({{"result", result}, {"payload", payload}, {"hash", hash}}).encode()};
}

/// An attempt on its way. `step` is whatever it is waiting for.
struct Passage : Registration {
    // Whichever stage the attempt has reached, dropping it cancels that one.
    void onDispose() override { step.dispose(); }

    Fault fault;
    Http::Handler handler;
    Disposable step;
};

}  // namespace

class ServerLink::Connection : public Http {
public:
    Connection(ServerLink& link, Http& server, Scheduler& scheduler, std::string appKey)
        : link_(link), server_(server), scheduler_(scheduler), appKey_(std::move(appKey)) {}

    Disposable send(const HttpRequest& request, Handler handler) override {
        link_.sent.push_back(readForm(request.body));
        const auto passage = std::make_shared<Passage>();
        passage->fault = link_.faultFor(link_.sent.back());
        passage->handler = std::move(handler);
        // The step holds a bare reference because the returned handle owns the passage. A shared
        // pointer in here would make the passage own itself through its step.
        passage->step =
            scheduler_.after(passage->fault.requestDelay,
                             [this, request, &own = *passage] { deliver(own, request); });
        return Disposable(passage);
    }

private:
    void deliver(Passage& passage, const HttpRequest& request) {
        // With no server involved the answer is empty, unless the fault brings a payload of its
        // own.
        if (!passage.fault.reachesServer) return answer(passage, std::nullopt);
        passage.step = server_.send(
            request, [this, &passage](const auto& response) { answer(passage, response); });
    }

    void answer(Passage& passage, std::optional<HttpResponse> response) {
        const Fault& fault = passage.fault;
        // The order counts: a forged payload replaces even a real answer, a rewrite works on the
        // result, the cut comes after signing, and a loss overrides them all.
        if (!fault.payload.isNothing())
            response = forgedAnswer(fault.result, fault.payload, appKey_);
        if (response && fault.rewrite) {
            const Json real = Json::decode(response->body);
            response =
                forgedAnswer(real["result"], fault.rewrite(real["payload"].decoded()), appKey_);
        }
        if (response) {
            std::string& body = response->body;
            // A share of 0.5 leaves 100 bytes of 200, which is an answer broken off midway.
            body.resize(
                static_cast<std::size_t>(fault.arrivingShare * static_cast<double>(body.size())));
        }
        if (fault.losesAnswer) response.reset();
        passage.step = scheduler_.after(
            fault.answerDelay, [handler = passage.handler, response] { handler(response); });
    }

    ServerLink& link_;
    Http& server_;
    Scheduler& scheduler_;
    std::string appKey_;
};

Fault Fault::error(const std::string& code, Json data) {
    const Json payload =
        Json::object({{"err_code", code}, {"err_msg", "refused"}, {"err_data", data}});
    // The server never hears of the request. With afterServer() it does, and the client is still
    // told that it was refused.
    return {.reachesServer = false, .payload = payload, .result = false};
}

Fault Fault::afterServer() const {
    Fault fault = *this;
    fault.reachesServer = true;
    return fault;
}

void ServerLink::heal() {
    queued_.clear();
    standing_.clear();
}

std::vector<SentRequest> ServerLink::sentOf(const std::string& action) const {
    std::vector<SentRequest> found;
    std::ranges::copy_if(sent, std::back_inserter(found),
                         [&](const SentRequest& request) { return request.action == action; });
    return found;
}

std::unique_ptr<Http> ServerLink::connect(Http& server, Scheduler& scheduler,
                                          const std::string& appKey) {
    return std::make_unique<Connection>(*this, server, scheduler, appKey);
}

// Queued faults go first, one per attempt, then the standing one for as long as it is set, then
// `otherwise`. With two queued, the third attempt is the first to meet the standing fault.
Fault ServerLink::faultFor(const SentRequest& request) {
    if (auto& queue = queued_[request.action]; !queue.empty()) {
        const Fault fault = queue.front();
        queue.pop_front();
        return fault;
    }
    return standing_.contains(request.action) ? standing_[request.action] : otherwise(request);
}

}  // namespace brivo
