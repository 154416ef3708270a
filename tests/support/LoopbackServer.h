#pragma once

#include <string>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

/// A web server on a free port of this machine. It has no thread: it answers only within `Serve`.
class LoopbackServer {
public:
    LoopbackServer() { Start(); }
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer() { Stop(); }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}/", ntohs(_address.sin_port)); }

    /// Listens, after a `Stop` on the same port as before.
    void Start() {
        _listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        const int on = 1;
        setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        socklen_t size = sizeof _address;
        auto* address = reinterpret_cast<sockaddr*>(&_address);
        if (bind(_listener, address, size) != 0 || listen(_listener, SOMAXCONN) != 0) {
            throw std::system_error(errno, std::generic_category(), "The loopback server cannot listen");
        }
        getsockname(_listener, address, &size);
    }

    void Stop() {
        Close(_client);
        Close(_listener);
    }

    /// Answers a request that has arrived, if there is one.
    void Serve(int status = 200) {
        if (_client < 0) _client = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK);
        char request[4096];
        const ssize_t received = recv(_client, request, sizeof request, 0);
        if (received < 0) return;

        const std::string answer = fmt::format("HTTP/1.1 {} Answer\r\nContent-Length: 2\r\n\r\nhi", status);
        send(_client, answer.data(), answer.size(), MSG_NOSIGNAL);
        Close(_client);
    }

private:
    static void Close(int& descriptor) {
        if (descriptor >= 0) close(descriptor);
        descriptor = -1;
    }

    sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    int _listener = -1;
    int _client = -1;
};

}  // namespace Testing
