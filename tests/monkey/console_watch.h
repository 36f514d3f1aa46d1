#pragma once

#include <iostream>
#include <sstream>
#include <stdexcept>

namespace brivo {

/// Keeps the game's console lines to itself, and finds the errors that the game only writes there.
class ConsoleWatch {
public:
    ConsoleWatch() : console_(std::cout.rdbuf(&lines_)) {}
    ConsoleWatch(const ConsoleWatch&) = delete;
    ~ConsoleWatch() { std::cout.rdbuf(console_); }

    void throwOnError() {
        const std::string text = std::move(lines_).str();
        for (const char* mark : {"unhandledError:", "Local server: "}) {
            if (const auto at = text.find(mark); at != text.npos) {
                throw std::runtime_error(text.substr(at, text.find('\n', at) - at));
            }
        }
    }

private:
    std::stringbuf lines_;
    std::streambuf* console_;
};

}  // namespace brivo
