#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace brivo {

/// A bare HTTP server on a real socket, which shares no code with the game.
class LoopbackServer {
public:
    /// Gets a whole request and gives the body of the answer, or nothing to drop the connection.
    /// Runs on the server's own thread.
    using Script = std::function<std::optional<std::string>(const std::string& request)>;

    explicit LoopbackServer(Script script);
    ~LoopbackServer();

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::vector<std::string> requests() const;

private:
    void serve(int connection);

    Script script_;
    int socket_;
    int port_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace brivo
