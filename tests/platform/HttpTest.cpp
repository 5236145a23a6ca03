/*
 * Sends requests through one client to a handler mounted in process and to servers on the loopback
 * network, and expects the same results from both. Echo is the handler behind them all, and Fetch
 * sends a request and then polls the client until the call is done. The later tests cover
 * timeouts, refused addresses, abandoned calls and the resending of requests on connections that
 * the server drops.
 */
#include <gmock/gmock.h>

#include "platform/Strings.h"
#include "support/DroppingServer.h"
#include "support/LoopbackServer.h"

namespace Vellmor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Joins four parts with bars, and a part that the request lacks stays as an empty slot: a GET with
// only q set to "x" gives "GET|x||". The stall of 600 ms outlasts the 0.2 s timeout used below.
HttpReply Echo(const HttpRequest& request) {
    if (request.Path() == "/missing") return {404, "no"};
    if (request.Path() == "/huge") return {200, std::string(5000, 'x')};
    if (request.Path() == "/stall") std::this_thread::sleep_for(600ms);
    return {200, Join({request.method, request.Query("q"), request.Form("f"), request.Header("x-key")}, "|")};
}

// The call may not be done when Send returns, even for a handler in the same process, so callers
// never see an answer before they hold the call. Poll moves the call on; the loop has no limit of
// its own and relies on the client to end a call by its timeout.
HttpReply Fetch(HttpClient& client, const HttpRequest& request) {
    const HttpCall call = client.Send(request);
    EXPECT_FALSE(call.Done()) << "answered inside the call";
    for (; !call.Done(); std::this_thread::sleep_for(1ms)) client.Poll();
    return call.Reply();
}

class HttpTest : public testing::Test {
protected:
    HttpTest() { client.Mount("echo", Echo); }

    Testing::LoopbackServer server{Echo};
    LocalHttpClient client;
};

TEST_F(HttpTest, AStandInAnswersTheSameInProcessAndOverTheNetwork) {
    for (const std::string& base : {LocalHttpClient::AddressOf("echo"), server.Url()}) {
        SCOPED_TRACE(base);
        EXPECT_EQ(Fetch(client, HttpRequest::Get(base + "/?" + EncodeFields({{"q", "a&b=魂"}}))).body, "GET|a&b=魂||");

        HttpRequest post = HttpRequest::PostForm(base + "/", {{"e", "1"}, {"f", "1 + 1"}});
        // Echo looks this up as "x-key", so header names must match without regard to case.
        post.headers.emplace_back("X-Key", "k");
        EXPECT_EQ(Fetch(client, post).body, "POST||1 + 1|k");
        EXPECT_EQ(Fetch(client, HttpRequest::Json("PUT", base + "/", "{}")).body, "PUT|||");
        EXPECT_EQ(Fetch(client, HttpRequest::Get(base + "/missing")).Problem(), "HTTP status 404");
        // The body is 5000 bytes, one more than the limit.
        EXPECT_THAT(Fetch(client, {.url = base + "/huge", .maxReplyBytes = 4999}).Problem(), HasSubstr("too large"));
    }
}

TEST_F(HttpTest, WithoutAWholeAnswerThereIsNoStatusAndNoBody) {
    // The temporary server is destroyed at the end of this statement, so only its address is left.
    const std::string closedPort = Testing::LoopbackServer(Echo).Url();
    for (const std::string& url : {server.Url() + "/stall", server.Url() + "/cut-off", closedPort,
                                   std::string("file:///etc/passwd"), LocalHttpClient::AddressOf("nobody")}) {
        const HttpReply reply = Fetch(client, {.url = url, .timeoutSeconds = 0.2});
        EXPECT_EQ(reply.status, 0) << url;
        EXPECT_EQ(reply.body, "") << url;
        EXPECT_NE(reply.error, "") << url;
    }
}

TEST_F(HttpTest, AnAbandonedRequestDisturbsNoOther) {
    // Both returned calls are discarded at once, one over the network and one in process, while
    // the client still has them in hand.
    client.Send(HttpRequest::Get(server.Url() + "/stall"));
    client.Send(HttpRequest::Get(LocalHttpClient::AddressOf("echo")));
    EXPECT_TRUE(Fetch(client, HttpRequest::Get(server.Url())).Ok());
}

// A kept-alive connection that the server closes on a request without answering it: the usual race with a server
// that closes connections left idle. It has not answered, but it may have acted.
TEST_F(HttpTest, AReadIsSentAgainOnANewConnectionButAWriteGoesOutOnceOnOneOfItsOwn) {
    Testing::DroppingServer dropping(Echo);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Fetch(client, HttpRequest::Get(dropping.Url() + "/a")).Ok()) << i;
    // Three reads arrive as five: the first opens a connection, and each later one is dropped on
    // the kept connection and sent again, so 1 + 2 + 2.
    EXPECT_THAT(dropping.Seen(), ElementsAre("GET /a", "GET /a", "GET /a", "GET /a", "GET /a"));

    dropping.Forget();
    for (const HttpRequest& write :
         {HttpRequest::PostForm(dropping.Url() + "/b", {}), HttpRequest::Json("PUT", dropping.Url() + "/c", "{}")}) {
        EXPECT_TRUE(Fetch(client, write).Ok()) << "not on the connection that the read kept open";
    }
    // Now a write is dropped even on its own connection. It ends with status 0 and is seen once,
    // while the read after it is seen twice.
    dropping.dropWrites = true;
    EXPECT_EQ(Fetch(client, HttpRequest::PostForm(dropping.Url() + "/d", {})).status, 0);
    EXPECT_TRUE(Fetch(client, HttpRequest::Get(dropping.Url() + "/a")).Ok());
    EXPECT_THAT(dropping.Seen(), ElementsAre("POST /b", "PUT /c", "POST /d", "GET /a", "GET /a"));
}

} // namespace
} // namespace Vellmor
