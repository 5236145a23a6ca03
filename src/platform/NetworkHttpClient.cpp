/*
 * Runs requests through libcurl's multi interface. Send sets up a Transfer and returns a call
 * whose reply slot the Transfer holds only weakly. Poll waits for activity, lets libcurl pass
 * arriving bytes to Receive, has Finish fill the slots of completed requests and then drops the
 * transfers whose slot is gone. Since Finish lets go of the slot too, answered and abandoned
 * requests leave by the same test.
 */
#include <curl/curl.h>

#include <list>

#include "platform/Http.h"
#include "platform/Numbers.h"

namespace Vellmor {
namespace {

// One request inside libcurl. It must not move, since the library keeps pointers to it.
class Transfer {
public:
    Transfer(CURLM* owner, HttpRequest sent, const HttpCall& call)
        : multi(owner), request(std::move(sent)), slot(call.ReplySlot()) {
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        headers = curl_slist_append(headers, "Expect:"); // saves a round trip before a large body
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // a stuck name look-up must not hold up a frame
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(Trunc(request.timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (!request.replayable) {
            // libcurl sends a request again only on a connection that it reused, or for an HTTP/2 stream that the
            // server refused; a connection of its own, closed after the answer, rules out the first, and the check
            // before sending the second.
            curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
            curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
            curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &Transfer::BeforeSending);
            curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
        }
        if (request.method != "GET") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // libcurl keeps this pointer and copies nothing, so the body must stay as it is until
            // the handle is removed. The explicit size lets the body contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        }
        curl_multi_add_handle(multi, easy);
    }
    Transfer(const Transfer&) = delete;
    // The handle leaves the multi handle before it is cleaned up, and the header list goes last
    // because the handle refers to it.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    bool Is(const CURL* handle) const { return handle == easy; }
    bool IsOver() const { return slot.expired(); }

    // Emptying the slot first makes IsOver true even while the caller still holds the reply; the
    // lock keeps the slot alive during the write.
    void Finish(CURLcode result) {
        const auto reply = std::exchange(slot, {}).lock();
        if (!reply) return;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error such as 404 still counts as CURLE_OK here and arrives with its status and
        // body. When the transfer fails, whatever part of the body came is dropped.
        if (result == CURLE_OK) {
            *reply = HttpReply{static_cast<int>(status), std::move(body)};
        } else {
            *reply = HttpReply::Failure(tooLarge ? "The reply is too large"
                                        : resent ? "The server closed the connection without an answer"
                                                 : curl_easy_strerror(result));
        }
    }

private:
    // A request that must not be replayed goes out once; whoever sent it decides whether to ask again.
    static int BeforeSending(void* self, char*, char*, int, int) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        transfer.resent = std::exchange(transfer.sent, true);
        return transfer.resent ? CURL_PREREQFUNC_ABORT : CURL_PREREQFUNC_OK;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Checked before appending, so the body never exceeds the limit: with 1048576, a reply of
        // exactly that size passes and one more byte stops it. Returning fewer bytes than offered
        // makes libcurl fail the transfer.
        transfer.tooLarge = transfer.body.size() + count > transfer.request.maxReplyBytes;
        if (transfer.tooLarge) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::weak_ptr<HttpCall::Slot> slot;
    std::string body;
    bool tooLarge = false;
    bool sent = false;
    bool resent = false;
};

class NetworkHttpClient final : public HttpClient {
public:
    NetworkHttpClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~NetworkHttpClient() override {
        // The destructor of a Transfer uses multi, so the transfers must go before it is cleaned
        // up; left to member destruction, they would go after.
        transfers.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    HttpCall Send(HttpRequest request) override {
        HttpCall call;
        transfers.emplace_back(multi, std::move(request), call);
        return call;
    }

    void Poll(TimeSpan maxWait) override {
        if (transfers.empty()) return;
        // Rounded up, so that a wait of 0.4 ms becomes 1 and not 0, which would return at once.
        curl_multi_poll(multi, nullptr, 0, Ceiling(maxWait.TotalMilliseconds()), nullptr);
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            for (Transfer& transfer : transfers) {
                if (message->msg == CURLMSG_DONE && transfer.Is(message->easy_handle)) {
                    transfer.Finish(message->data.result);
                }
            }
        }
        // Waits until the messages are read, because removing a handle invalidates the message
        // that belongs to it.
        transfers.remove_if([](const Transfer& transfer) { return transfer.IsOver(); });
    }

private:
    CURLM* multi = nullptr;
    std::list<Transfer> transfers;
};

} // namespace

std::unique_ptr<HttpClient> MakeNetworkHttpClient() { return std::make_unique<NetworkHttpClient>(); }

} // namespace Vellmor
