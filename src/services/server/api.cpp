/*
 * Runs the requests to the game server, from the signed form to the handlers of the caller.
 * request() puts an entry into `open_`, and requestRaw() posts it, again and again while the
 * network fails. An answer goes to finish(), which closes the entry before it calls a handler. A
 * rejected token also ends all other open requests and then emits an event.
 */
#include "services/server/api.h"

#include <cctype>

#include "core/console.h"
#include "services/native/nimbra_sdk.h"
#include "ui/context.h"

namespace brivo {
namespace {

// This limits one try, not the whole request, which is repeated without end.
constexpr Millis TIMEOUT = 10s;
constexpr Millis RETRY_DELAY = 1s;

}  // namespace

Api::Api(const Context& context, Http& server, std::string appKey, NimbraSdk& nimbrasdk)
    : context_(context),
      server_(server),
      appKey_(std::move(appKey)),
      nimbrasdk_(nimbrasdk),
      busy_(context),
      updatePrompt_(context) {}

void Api::request(std::string action, Json payload, SuccessHandler onSuccess, ErrorHandler onError,
                  Callback onUpdateRequired) {
    startRequesting();
    dump(action + " request", payload);
    open_.push_back({std::move(action), std::move(payload), std::move(onSuccess),
                     std::move(onError), std::move(onUpdateRequired)});
    // The handle is an iterator into `open_` and is kept by the pending step, so it must stay
    // valid while other requests come and go.
    requestAndRetryOnError(std::prev(open_.end()), 0ms);
}

std::string Api::system() const {
    return context_.device.info().isIos() ? "ios" : "android";
}

std::string Api::versionName() const {
    const SystemInfo& info = context_.device.info();
    const auto initial = static_cast<unsigned char>(info.platformName[0]);
    // On a platform named "iOS", version 2.1.0 gives "v2.1.0.i". Without a version the environment
    // takes its place after an extra dot, as in "v.test.i".
    return "v" + (info.appVersion.empty() ? "." + info.environment : info.appVersion) + "." +
           static_cast<char>(std::tolower(initial));
}

void Api::requestAndRetryOnError(Handle request, Millis delay) {
    request->step = context_.scheduler.after(delay, [this, request] { requestRaw(request); });
}

void Api::requestRaw(Handle request) {
    // `step` holds whatever the request waits for, the delay or the HTTP call, so that close() can
    // stop either one.
    request->step = server_.send(post(*request), [this, request](const auto& response) {
        // Only a missing response is retried. An error that the server reports is an answer and
        // goes to finish().
        if (response) return finish(request, verifiedAnswer(response->body, appKey_));
        print_f("Network error ");
        requestAndRetryOnError(request, RETRY_DELAY);
    });
}

HttpRequest Api::post(const Request& request) const {
    const Config& config = context_.config;
    ActionRequest fields{{"action", request.action},
                         {"device_id", nimbrasdk_.getDeviceId()},
                         {"payload", request.payload.encode()},
                         {"system", system()},
                         {"version", config.versionCode}};
    // The token must be in place before signedForm() signs the fields. As the form is built for
    // each try, a retry carries the token of that moment.
    if (token_) fields["token"] = *token_;

    return {.method = HttpRequest::Method::Post,
            .url = config.serverUrl + "mahjong/v" + config.versionCode + "/",
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = signedForm(fields, appKey_),
            .timeout = TIMEOUT};
}

void Api::finish(Handle handle, const ActionAnswer& answer) {
    // From here on the handle is invalid. Closing first lets a handler start new requests without
    // meeting this one in `open_`.
    const Request request = close(handle);
    if (const auto* payload = std::get_if<Json>(&answer)) {
        dump(request.action + " answer", *payload);
        if (request.onSuccess) request.onSuccess(*payload);
        return;
    }
    const auto& error = std::get<RequestError>(answer);
    dump(request.action + " error", error.code);
    if (error.code == RequestError::UPDATE_REQUIRED) {
        updatePrompt_.show(error.data.text().value_or(""));
        // This case has its own handler and never reaches `onError`, so a caller that must clean
        // up, as Renaming does with its fee, has to pass both.
        if (request.onUpdateRequired) request.onUpdateRequired();
        return;
    }
    if (request.onError) request.onError(error);
    if (error.code == RequestError::TOKEN_REJECTED) endSession(error);
}

Api::Request Api::close(Handle handle) {
    Request request = std::move(*handle);
    open_.erase(handle);
    request.step.dispose();
    stopRequesting();
    return request;
}

// Whatever else is open was asked for the rejected account. Left to run, it would reset the next
// account with a rejection of its own, or be retried under that account's token.
void Api::endSession(const RequestError& rejection) {
    // The count is taken beforehand because handlers may append requests. With three open, exactly
    // those three get the rejection, and later ones do not.
    for (auto left = open_.size(); left > 0; --left) {
        const Request request = close(open_.begin());
        if (request.onError) request.onError(rejection);
    }
    while (!open_.empty()) close(open_.begin());  // what those handlers have just asked for
    // Emitted last, so that requests which a listener starts are not swept away by the loops
    // above.
    context_.events.common_4.emit();
}

void Api::dump(const std::string& label, const Json& value) const {
    if (!context_.globals.ISDEBUG) return;
    // Members and items are printed by recursion with the path in the label, as in "user_set_name
    // request.name", and the check below sees that whole path.
    for (const auto& [key, member] : value.members()) dump(label + "." + key, member);
    for (const Json& item : value.items()) dump(label + "[]", item);
    if (const auto text = value.text()) {
        // A token comes under its own name, or inside the text of a whole record.
        const bool isSecret = (label + *text).find("token") != std::string::npos;
        print_f(label + " = " + (isSecret ? "(hidden)" : *text));
    }
}

}  // namespace brivo
