#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>

#include "platform/system/http.h"
#include "services/server/busy_indicator.h"
#include "services/server/protocol.h"
#include "services/server/update_prompt.h"

namespace brivo {

class NimbraSdk;
struct Context;

/// The one client of the game server.
class Api {
public:
    using SuccessHandler = std::function<void(const Json& answer)>;
    using ErrorHandler = std::function<void(const RequestError& error)>;

    Api(const Context& context, Http& server, std::string appKey, NimbraSdk& nimbrasdk);

    /// Sends an action until the network lets it through, then calls one of the handlers.
    /// `onUpdateRequired` stands in for `onError` when the server demands a newer game, which the
    /// player is told here. Without a payload the form carries "null". A request outlives its
    /// caller: guard what touches a view.
    void request(std::string action, Json payload = {}, SuccessHandler onSuccess = {},
                 ErrorHandler onError = {}, Callback onUpdateRequired = {});

    /// Shows a wait for someone else than the server in the same way. One stop for each start.
    void startRequesting() { busy_.start(); }
    void stopRequesting() { busy_.stop(); }

    void setToken(std::optional<std::string> token) { token_ = std::move(token); }

    /// "ios" or "android".
    std::string system() const;
    /// The version label of the lobby.
    std::string versionName() const;

private:
    struct Request {
        std::string action;
        Json payload;
        SuccessHandler onSuccess;
        ErrorHandler onError;
        Callback onUpdateRequired;
        /// The timer before the next attempt, or the attempt that is under way.
        Disposable step;
    };
    using Handle = std::list<Request>::iterator;

    void requestAndRetryOnError(Handle request, Millis delay);
    void requestRaw(Handle request);
    HttpRequest post(const Request& request) const;
    void finish(Handle request, const ActionAnswer& answer);
    Request close(Handle request);
    void endSession(const RequestError& rejection);
    void dump(const std::string& label, const Json& value) const;

    const Context& context_;
    Http& server_;
    std::string appKey_;
    NimbraSdk& nimbrasdk_;
    std::optional<std::string> token_ = "";
    BusyIndicator busy_;
    ForceUpdatePrompt updatePrompt_;
    std::list<Request> open_;
};

}  // namespace brivo
