#pragma once

#include <exception>
#include <string>

#include "core/console.h"

namespace brivo {

/// Runs one event of the game. An error that escapes it is written to the console and the game
/// goes on, because stopping would also lose the hand in play.
template <typename Function>
void reportingErrors(Function&& event) {
    try {
        event();
    } catch (const std::exception& error) {
        print_f(std::string("unhandledError:") + error.what());
    }
}

}  // namespace brivo
