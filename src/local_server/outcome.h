#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace brivo {

/// What an action came to: its answer, or the error table when it was not done.
struct Outcome {
    bool isDone = false;
    nlohmann::json payload;
};

/// Thrown to turn a request down. The account stays as it was.
struct Refusal {
    std::string code;
    std::string message;

    Outcome outcome() const {
        return {false, {{"err_code", code}, {"err_msg", message}, {"err_data", ""}}};
    }
};

inline const Refusal SERVER_FAILURE{"common_1", "The server could not read or save its data"};
inline const Refusal BAD_REQUEST{"common_2", "The request is malformed or wrongly signed"};
/// The client answers this one by starting a new record, so nothing else may ever lead to it.
inline const Refusal TOKEN_REJECTED{"common_4", "The token is not valid"};
/// None of the out-of-sync codes, on which the client would refund a second time.
inline const Refusal TICKET_CLOSED{"common_5", "The ticket has been settled"};

}  // namespace brivo
