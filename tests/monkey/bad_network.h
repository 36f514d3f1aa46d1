#pragma once

#include "monkey/chance.h"
#include "monkey/journal.h"
#include "support/game_driver.h"

namespace brivo {

/// Makes the game server and the host of the promoted apps unreliable.
class BadNetwork {
public:
    BadNetwork(GameDriver& driver, Chance& chance, Journal& journal);

    /// The share of the requests with which something goes wrong.
    double faultRate = 0;

private:
    Fault faultFor(const SentRequest& request);
    Fault noted(const SentRequest& request, const std::string& what, Fault fault);
    Fault refusal(const SentRequest& request);
    Fault mangling(const SentRequest& request);
    std::optional<HttpResponse> webAnswer(const HttpRequest& request);

    Chance& chance_;
    Journal& journal_;
};

}  // namespace brivo
