#pragma once

#include "core/disposable.h"
#include "services/json/json.h"

namespace brivo {

class Api;

/// Copies the record to the server, one "user_update" at a time, so that a retry never lands after
/// a later copy. Of the copies that wait meanwhile only the newest is sent.
class RecordUpload {
public:
    /// `onUploaded` runs when the server has confirmed the newest copy.
    RecordUpload(Api& api, Callback onUploaded) : api_(api), onUploaded_(std::move(onUploaded)) {}

    /// Does nothing while closed.
    void send(Json payload);

    /// Uploads start closed: until the login has compared the two, the server's may be the newer.
    void open();
    /// For the end of a session, which has also ended its requests.
    void close();

private:
    enum class State { Closed, Idle, Sending };

    void sendWaiting();

    Api& api_;
    Callback onUploaded_;
    State state_ = State::Closed;
    Json waiting_;
};

}  // namespace brivo
