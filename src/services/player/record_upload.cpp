/*
 * Sends copies of the record one after another, with a single slot for the next one.
 */
#include "services/player/record_upload.h"

#include <utility>

#include "services/server/api.h"

namespace brivo {

void RecordUpload::send(Json payload) {
    if (state_ == State::Closed) return;
    waiting_ = std::move(payload);
    if (state_ == State::Idle) sendWaiting();
}

void RecordUpload::open() {
    if (state_ == State::Closed) state_ = State::Idle;
}

void RecordUpload::close() {
    state_ = State::Closed;
    waiting_ = {};
}

void RecordUpload::sendWaiting() {
    state_ = waiting_.isNothing() ? State::Idle : State::Sending;
    if (state_ == State::Idle) return;

    const auto end = [this](bool confirmed) {
        if (state_ == State::Closed) return;
        // A newer copy in the slot means that the confirmed one is already out of date. The state
        // is still Sending here, so a send() from the callback only fills the slot, which
        // sendWaiting() then empties.
        if (confirmed && waiting_.isNothing()) onUploaded_();
        sendWaiting();
    };
    api_.request(
        "user_update", std::exchange(waiting_, {}), [end](const Json&) { end(true); },
        [end](const RequestError&) { end(false); }, [end] { end(false); });
}

}  // namespace brivo
