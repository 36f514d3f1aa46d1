/*
 * Listens on a loopback port and answers HTTP requests, one connection at a time, on a thread of
 * its own. A request that has arrived whole is recorded and then answered with the next scripted
 * body, and the connection is closed after it. The script and the record are shared with the
 * calling thread, so both are touched under one mutex.
 */
#include "services/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace brivo {
namespace {

bool isWhole(const std::string& request) {
    const std::string lengthHeader = "Content-Length: ";
    const auto headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    const auto length =
        std::stoul(request.substr(request.find(lengthHeader) + lengthHeader.size()));
    // The 4 is the blank line after the headers: with headEnd 100 and a length of 20, the request
    // is whole from 124 bytes on.
    return request.size() >= headEnd + 4 + length;
}

}  // namespace

LoopbackServer::LoopbackServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port was left at zero, so the system picks a free one and getsockname reads it back.
    if (bind(socket_, generic, size) || listen(socket_, 8) ||
        getsockname(socket_, generic, &size)) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        for (int connection; (connection = accept(socket_, nullptr, nullptr)) >= 0;) {
            serve(connection);
            close(connection);
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // This makes the waiting accept fail, which ends the loop. The socket is closed after the
    // join, when the thread no longer uses it.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

void LoopbackServer::script(std::deque<std::optional<std::string>> bodies) {
    const std::lock_guard lock(mutex_);
    bodies_ = std::move(bodies);
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::serve(int connection) {
    std::string request;
    while (!isWhole(request)) {
        char chunk[4096];
        const auto received = recv(connection, chunk, sizeof chunk, 0);
        if (received <= 0) return;
        request.append(chunk, received);
    }
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    if (bodies_.empty()) return;
    const auto body = bodies_.front();
    bodies_.pop_front();
    if (!body) return;
    const std::string response =
        "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body->size()) +
        "\r\n\r\n" + *body;
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}

}  // namespace brivo
