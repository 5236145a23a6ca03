#pragma once

#include <functional>

#include "platform/Http.h"
#include "platform/Ordered.h"
#include "platform/local/DelayedCalls.h"

namespace Vellmor {

// A stand-in for a server.
using HttpHandler = std::function<HttpReply(const HttpRequest&)>;

// Answers requests to "local://<party>/..." from the stand-in mounted for that party, a few frames after they were
// sent. Any other address goes to the network client, which is not even created until one is used.
class LocalHttpClient final : public HttpClient {
public:
    static std::string AddressOf(std::string_view party);

    void Mount(std::string_view party, HttpHandler handler); // replaces an earlier one

    HttpCall Send(HttpRequest request) override;
    void Poll(TimeSpan maxWait = {}) override;

private:
    HttpReply Answer(const HttpRequest& request) const;

    OrderedMap<std::string, HttpHandler> handlers; // by address
    DelayedCalls later;
    std::unique_ptr<HttpClient> network;
};

} // namespace Vellmor
