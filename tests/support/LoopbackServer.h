#pragma once

#include <httplib.h>

#include <thread>

#include "platform/local/LocalHttpClient.h"

namespace Vellmor::Testing {

// Serves a stand-in on a free loopback port, so that the real HTTP client can be run against it.
// The handler runs on the server's threads. Paths under /cut-off answer with half of the body that they announce.
class LoopbackServer {
public:
    explicit LoopbackServer(HttpHandler handler) {
        const auto serve = [handler](const httplib::Request& in, httplib::Response& out) {
            const HttpReply reply = handler({in.method, in.target, {in.headers.begin(), in.headers.end()}, in.body});
            out.status = reply.status;
            if (!in.path.starts_with("/cut-off")) return out.set_content(reply.body, "application/json");
            out.set_content_provider(reply.body.size(), "application/json", [reply](size_t, size_t, auto& sink) {
                sink.write(reply.body.data(), reply.body.size() / 2);
                return false;
            });
        };
        server.Get(".*", serve).Post(".*", serve).Put(".*", serve).set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        server.stop();
        thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

private:
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

} // namespace Vellmor::Testing
