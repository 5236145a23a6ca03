#include "platform/local/LocalHttpClient.h"

namespace Vellmor {

constexpr std::string_view kScheme = "local://";

std::string LocalHttpClient::AddressOf(std::string_view party) { return std::string(kScheme).append(party); }

void LocalHttpClient::Mount(std::string_view party, HttpHandler handler) {
    handlers.Set(AddressOf(party), std::move(handler));
}

HttpCall LocalHttpClient::Send(HttpRequest request) {
    if (!request.url.starts_with(kScheme)) {
        if (!network) network = MakeNetworkHttpClient();
        return network->Send(std::move(request));
    }
    HttpCall call;
    later.Add([this, request = std::move(request), slot = call.ReplySlot()] {
        // Like a real server, the stand-in acts on a request even when its sender has stopped waiting.
        HttpReply reply = Answer(request);
        if (const auto waiting = slot.lock()) *waiting = std::move(reply);
    });
    return call;
}

void LocalHttpClient::Poll(TimeSpan maxWait) {
    if (network) network->Poll(maxWait);
    later.Poll();
}

HttpReply LocalHttpClient::Answer(const HttpRequest& request) const {
    const HttpHandler* handler = handlers.Find(request.url.substr(0, request.url.find_first_of("/?", kScheme.size())));
    if (!handler) return HttpReply::Failure("No stand-in answers at that address");
    try {
        HttpReply reply = (*handler)(request);
        return reply.body.size() > request.maxReplyBytes ? HttpReply::Failure("The reply is too large") : reply;
    } catch (const std::exception& error) {
        // A handler's exception becomes a 500 reply, so it does not escape from Poll.
        return {500, error.what()};
    }
}

} // namespace Vellmor
