/*
 * Answers the client's HTTP requests within the process. send queues the work on the scheduler,
 * and answer then opens the form, carries out the action in a store transaction and seals the
 * outcome. Whatever is refused or fails there still becomes an answer.
 */
#include "local_server/local_server.h"

#include <stdexcept>

#include "core/console.h"
#include "local_server/actions.h"
#include "local_server/envelope.h"
#include "local_server/store.h"
#include "platform/system/files.h"

namespace brivo {

LocalServer::LocalServer(const std::filesystem::path& database, Scheduler& scheduler,
                         Random& random, std::string appKey)
    : scheduler_(scheduler), random_(random), appKey_(std::move(appKey)) {
    try {
        store_ = std::make_unique<Store>(database);
        if (appKey_.empty()) appKey_ = store_->appKey();
    } catch (const std::exception& error) {
        throwIfDiskIsFull(database.parent_path());
        throw std::runtime_error("cannot use " + database.string() + " (" + error.what() +
                                 "); if it is damaged, move it away: your coins are kept");
    }
}

// Defined here because unique_ptr needs the complete Store to delete it, and the header only
// declares that class.
LocalServer::~LocalServer() = default;

Disposable LocalServer::send(const HttpRequest& request, Handler handler) {
    // The body is copied, since the request is only a reference and the closure runs later.
    auto respond = [this, form = request.body, handler = std::move(handler)] {
        handler(HttpResponse{.body = answer(form)});
    };
    return scheduler_.after(0ms, lifetime_.guard(std::move(respond)));
}

std::string LocalServer::answer(const std::string& form) {
    try {
        // Opened before the transaction, so a malformed form never starts one.
        const Call call{openForm(form, appKey_), *store_, random_, scheduler_.now()};
        Outcome outcome;
        store_->inTransaction([&] { outcome = carryOut(call); });
        return sealAnswer(outcome, appKey_);
    } catch (const Refusal& refusal) {
        // Refusal does not derive from std::exception and so needs a handler of its own.
        return sealAnswer(refusal.outcome(), appKey_);
    } catch (const std::exception& error) {
        // The details go to the console only; the client gets the general failure code.
        print_f(std::string("Local server: ") + error.what());
        return sealAnswer(SERVER_FAILURE.outcome(), appKey_);
    }
}

}  // namespace brivo
