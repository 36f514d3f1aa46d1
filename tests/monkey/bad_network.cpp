/*
 * Installs itself as the answer to the driver's game requests and web requests and spoils a share
 * of them. Each request first rolls against faultRate, and only then is a kind of fault drawn.
 * Faults of game requests are written to the journal, while web faults are not. The handlers keep
 * `this`, so the object must stay in place and outlive the driver's use of them.
 */
#include "monkey/bad_network.h"

#include <fstream>
#include <iterator>

#include "monkey/odd_values.h"

namespace brivo {
namespace {

// The icon's address ends in .png, so a request for it is answered with a picture and not with
// this list.
constexpr auto PROMOTED_APPS = R"([{"icon": "https://apps.example/icon.png",
    "platform": {"android": {"id": "example.app"}, "ios": {"id": "1"}}}])";

// A file that cannot be opened gives an empty string and no error.
std::string somePicture() {
    std::ifstream file(assetsFolder() / "img/close.png", std::ios::binary);
    return {std::istreambuf_iterator(file), {}};
}

}  // namespace

BadNetwork::BadNetwork(GameDriver& driver, Chance& chance, Journal& journal)
    : chance_(chance), journal_(journal) {
    driver.server.otherwise = [this](const SentRequest& request) { return faultFor(request); };
    driver.web.answer = [this](const HttpRequest& request) { return webAnswer(request); };
    driver.settings.config.promotedAppsHost = "https://apps.example";
}

Fault BadNetwork::faultFor(const SentRequest& request) {
    // The default rate of 0 lets every request through.
    if (chance_.real() >= faultRate) return {};
    // Drawn for each fault, even one without a delay. The limit is drawn first and the delay below
    // it, so short delays are the more common ones.
    const Millis delay = chance_.upTo(chance_.oneOf<Millis>({1s, 3s, 9s}));
    // Of twelve equal numbers, four mangle the answer, two delay it, two refuse the request and
    // the other faults get one each.
    switch (chance_.between(0, 11)) {
        case 0: return noted(request, "is lost", Fault::loseRequest());
        case 1: return noted(request, "loses its answer", Fault::loseAnswer());
        case 2: return noted(request, "arrives late", Fault::delayRequest(delay));
        case 3:
        case 4: return noted(request, "is answered late", Fault::delayAnswer(delay));
        case 5: return noted(request, "has its answer cut", {.arrivingShare = chance_.real()});
        case 6:
        case 7: return refusal(request);
        default: return mangling(request);
    }
}

// Returns the fault unchanged, so that a case can write it down and return it in one expression.
Fault BadNetwork::noted(const SentRequest& request, const std::string& what, Fault fault) {
    journal_.note("  " + request.action + " " + what);
    return fault;
}

Fault BadNetwork::refusal(const SentRequest& request) {
    // The common codes are kept rare, since two of them end the session.
    const std::string family = chance_.oneIn(5) ? "common" : request.action;
    // Gives codes such as common_3, or the request's own action in place of "common".
    const std::string code = family + "_" + std::to_string(chance_.between(1, 7));
    Fault fault = Fault::error(code, oddText(chance_));
    fault.reachesServer = chance_.oneIn(3);
    if (chance_.oneIn(2)) fault.answerDelay = chance_.upTo(4s);
    return noted(request, "is refused with " + code, fault);
}

Fault BadNetwork::mangling(const SentRequest& request) {
    Fault fault;
    if (chance_.oneIn(4)) fault.answerDelay = chance_.upTo(4s);
    // The rewrite runs later, when the answer comes, so it keeps its own encoded copy of what was
    // asked. Each pass mangles the result of the one before, and half the time there is just one
    // pass.
    fault.rewrite = [this, asked = request.payload.encode()](Json payload) {
        for (int left = chance_.oneOf({1, 1, 2, 5}); left > 0; --left) {
            payload = mangled(payload, asked, chance_);
        }
        return payload;
    };
    return noted(request, "has its answer mangled", fault);
}

std::optional<HttpResponse> BadNetwork::webAnswer(const HttpRequest& request) {
    const bool isPicture = request.url.ends_with(".png");
    const std::string body = isPicture ? somePicture() : PROMOTED_APPS;
    if (chance_.real() >= faultRate) return HttpResponse{.body = body};
    if (chance_.oneIn(3)) return std::nullopt;
    // Cuts the picture to at most 500 bytes, possibly to none.
    if (isPicture) return HttpResponse{.body = body.substr(0, chance_.between(0, 500))};
    return HttpResponse{.body = mangled(Json::decode(body), "", chance_).encode()};
}

}  // namespace brivo
