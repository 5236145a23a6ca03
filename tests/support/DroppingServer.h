#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/local/LocalHttpClient.h"

namespace Vellmor::Testing {

// A loopback HTTP/1.1 server that keeps connections open, answers the first request of each, and closes a connection
// without an answer as soon as a second request has come on it; with `dropWrites`, also at any request but a GET. The
// handler still runs, as on a server that did its work and then lost the connection. `Seen` lists every request as
// "METHOD /path" in the order of arrival.
class DroppingServer {
public:
    explicit DroppingServer(HttpHandler handler) : handler(std::move(handler)) {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 16);
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        acceptor = std::thread([this] { AcceptAll(); });
    }
    ~DroppingServer() {
        stopping = true;
        acceptor.join();
        for (std::thread& connection : connections) connection.join();
        close(listener);
    }

    std::atomic<bool> dropWrites = false;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
    std::vector<std::string> Seen() {
        const std::lock_guard lock(mutex);
        return seen;
    }
    void Forget() {
        const std::lock_guard lock(mutex);
        seen.clear();
    }

private:
    // Waits for input on `fd` while the server runs.
    bool Readable(int fd) const {
        while (!stopping) {
            pollfd watched{.fd = fd, .events = POLLIN};
            if (poll(&watched, 1, 20) > 0) return true;
        }
        return false;
    }

    void AcceptAll() {
        while (Readable(listener)) {
            const int fd = accept(listener, nullptr, nullptr);
            if (fd >= 0) connections.emplace_back([this, fd] { Serve(fd); });
        }
    }

    void Serve(int fd) {
        std::string buffer;
        for (int count = 0;; ++count) {
            const auto request = ReadRequest(fd, buffer);
            if (!request) break;
            {
                const std::lock_guard lock(mutex);
                seen.push_back(request->method + " " + request->Path());
            }
            const HttpReply reply = handler(*request);
            if (count > 0 || (dropWrites && request->method != "GET")) break;
            const std::string head =
                Format("HTTP/1.1 {0} X\r\nContent-Type: application/json\r\nContent-Length: {1}\r\n\r\n", reply.status,
                       reply.body.size());
            const std::string answer = head + reply.body;
            send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        close(fd);
    }

    std::optional<HttpRequest> ReadRequest(int fd, std::string& buffer) const {
        size_t end = 0;
        while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
            if (!Receive(fd, buffer)) return std::nullopt;
        }
        const std::vector<std::string> lines = Split(buffer.substr(0, end), '\n');
        const std::vector<std::string> first = Split(lines[0], ' ');
        if (first.size() < 2) return std::nullopt;
        HttpRequest request{first[0], first[1]};
        for (size_t i = 1; i < lines.size(); ++i) {
            const std::string line = Trim(lines[i]);
            const size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            request.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
        const size_t length = ParseInt(request.Header("Content-Length")).value_or(0);
        while (buffer.size() < end + 4 + length) {
            if (!Receive(fd, buffer)) return std::nullopt;
        }
        request.body = buffer.substr(end + 4, length);
        buffer.erase(0, end + 4 + length);
        return request;
    }

    bool Receive(int fd, std::string& buffer) const {
        if (!Readable(fd)) return false;
        char bytes[4096];
        const ssize_t count = recv(fd, bytes, sizeof bytes, 0);
        if (count <= 0) return false;
        buffer.append(bytes, static_cast<size_t>(count));
        return true;
    }

    HttpHandler handler;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::thread acceptor;
    std::vector<std::thread> connections; // of the acceptor's thread until it has ended
    std::mutex mutex;
    std::vector<std::string> seen;
};

} // namespace Vellmor::Testing
