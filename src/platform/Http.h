#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/DateTime.h"

namespace Vellmor {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// "a=1&b=2" with names and values percent-encoded, as in a query or a form body.
std::string EncodeFields(const HttpFields& fields);

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpFields headers;
    std::string body;
    double timeoutSeconds = 10;
    size_t maxReplyBytes = 1 << 20;
    // Whether the request may reach the server twice. A read may: the client then sends it again when a kept-alive
    // connection turns out to have closed before any answer. One that creates or changes something must not, since
    // the server may well have acted on it; it goes out once, on a connection of its own.
    bool replayable = false;

    static HttpRequest Get(std::string url); // replayable
    static HttpRequest PostForm(std::string url, const HttpFields& form);
    static HttpRequest Json(std::string method, std::string url, std::string json);

    // For the answering side. Whatever is missing reads as an empty text.
    std::string Path() const;                       // "/a/b" of "https://host/a/b?x=1"
    std::string Query(std::string_view name) const; // decoded
    std::string Form(std::string_view name) const;  // decoded
    std::string Header(std::string_view name) const;
};

struct HttpReply {
    int status = 0; // 0 when no whole answer came
    std::string body;
    std::string error; // why none came

    static HttpReply Failure(std::string why) { return {0, "", std::move(why)}; }

    bool Ok() const { return status >= 200 && status < 300; }
    std::string Problem() const; // of a reply that is not Ok, for the log
};

// A request under way. A routine waits until it is Done; dropping the last copy abandons the request.
class HttpCall {
public:
    using Slot = std::optional<HttpReply>;

    bool Done() const { return slot->has_value(); }
    const HttpReply& Reply() const { return slot->value(); }

    // For clients: where the reply goes, for as long as anyone waits for it.
    std::weak_ptr<Slot> ReplySlot() const { return slot; }

private:
    std::shared_ptr<Slot> slot = std::make_shared<Slot>();
};

// Sends requests without blocking. Replies arrive inside Poll, never inside Send.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpCall Send(HttpRequest request) = 0;
    // May block for up to `maxWait` while a request is out on the network.
    virtual void Poll(TimeSpan maxWait = {}) = 0;
};

// The client that reaches the network: HTTP and HTTPS only, certificates checked, no redirects.
std::unique_ptr<HttpClient> MakeNetworkHttpClient();

} // namespace Vellmor
