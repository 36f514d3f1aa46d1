#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace brivo {

/// A bare HTTP server on a real socket, which shares no code with the game.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    /// The bodies of the coming answers. For a missing one the connection is dropped.
    void script(std::deque<std::optional<std::string>> bodies);
    std::vector<std::string> requests() const;

private:
    void serve(int connection);

    int socket_;
    int port_;
    mutable std::mutex mutex_;
    std::deque<std::optional<std::string>> bodies_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace brivo
