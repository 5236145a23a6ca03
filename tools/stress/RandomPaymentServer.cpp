/*
 * Answers the game's payment requests over HTTP on loopback, with random refusals, delays and
 * silence. One thread accepts, and each connection gets a thread that reads one request, lets
 * Answer choose the reply and its delivery, and closes. Orders, draws and counts are shared under
 * one mutex, while an atomic flag ends all waiting. A payment enters the paid fees only after its
 * reply was sent whole, so the trial demands only what the game could have heard.
 */
#include "stress/RandomPaymentServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <utility>

#include "platform/Format.h"
#include "platform/Strings.h"

namespace Vellmor::Stress {
namespace {

// Beyond the ten seconds that the game's client waits for an answer.
constexpr double kStallSeconds = 11;

// Polls in slices of 20 ms so that the end of the server is noticed soon. A closed connection also
// counts as readable; recv then returns 0 and Serve gives up.
bool Readable(int fd, const std::atomic<bool>& stopping) {
    while (!stopping) {
        pollfd watched{.fd = fd, .events = POLLIN};
        if (poll(&watched, 1, 20) > 0) return true;
    }
    return false;
}

// Sleeps, but not past the server's end.
void Sleep(double seconds, const std::atomic<bool>& stopping) {
    // Slices of 10 ms keep the destructor from having to sit out a stall of eleven seconds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!stopping && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Only the head goes through Format; the body is appended afterwards, so its JSON braces are not
// read as placeholders.
std::string Reply(int status, const std::string& body) {
    return Format(
               "HTTP/1.1 {0} X\r\nContent-Type: application/json\r\nContent-Length: {1}\r\nConnection: close\r\n\r\n",
               status, body.size()) +
           body;
}

// The trade number also marks the other fields: T3 gives the prepayid ppT3 and the sign sT3.
std::string OrderReply(const std::string& tradeNo) {
    return Format(R"({"data": {"out_trade_no": "{0}", "appid": "wx", "partnerid": "p", "prepayid": "pp{0}", )"
                  R"("package": "Sign=WXPay", "noncestr": "n", "timestamp": "1", "sign": "s{0}"}})",
                  tradeNo);
}

} // namespace

// Port 0 lets the system pick a free one, which getsockname then reads back, so several runs can
// go on side by side.
RandomPaymentServer::RandomPaymentServer(uint64_t seed) : draws(seed) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 64) != 0) {
        throw std::runtime_error("Cannot serve on loopback");
    }
    socklen_t size = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    acceptor = std::thread([this] { AcceptAll(); });
}

RandomPaymentServer::~RandomPaymentServer() {
    // The order matters: the flag ends the loops, the acceptor is joined before the list of
    // connections is walked because it is the one that adds to it, and the listener is closed when
    // nobody polls it any more.
    stopping = true;
    acceptor.join();
    for (std::thread& connection : connections) connection.join();
    close(listener);
}

// Returns a copy, so the caller can go through it while connections keep adding fees.
std::set<int> RandomPaymentServer::PaidFees() {
    const std::lock_guard lock(mutex);
    return paidFees;
}

RandomPaymentServer::Counts RandomPaymentServer::Totals() {
    const std::lock_guard lock(mutex);
    return counts;
}

void RandomPaymentServer::AcceptAll() {
    while (Readable(listener, stopping)) {
        const int fd = accept(listener, nullptr, nullptr);
        if (fd >= 0) connections.emplace_back([this, fd] { Serve(fd); });
    }
}

void RandomPaymentServer::Serve(int fd) {
    std::string buffer;
    size_t end = std::string::npos;
    char chunk[4096];
    const auto receive = [&] {
        if (!Readable(fd, stopping)) return false;
        const ssize_t got = recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(got));
        return true;
    };
    while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (!receive()) return void(close(fd));
    }
    const std::string head = buffer.substr(0, end);
    const size_t lengthAt = head.find("Content-Length: ");
    // 16 is the length of the header's name with its colon and blank. Without that header the body
    // is taken to be empty.
    const size_t length = lengthAt == std::string::npos ? 0 : ParseInt(head.substr(lengthAt + 16, 8)).value_or(0);
    // The 4 covers the blank line after the head: with the head ending at 100 and a length of 20,
    // 124 bytes are needed.
    while (buffer.size() < end + 4 + length) {
        if (!receive()) return void(close(fd));
    }
    double delay = 0;
    bool answer = true;
    const std::string reply = Answer(head, buffer.substr(end + 4, length), delay, answer);
    // Answer has released the mutex by now, so a stalled reply does not hold up the other
    // connections.
    Sleep(delay, stopping);
    if (answer && !stopping) {
        // The game may have hung up during the delay; without MSG_NOSIGNAL, writing to it could
        // end the whole process with SIGPIPE.
        const bool whole = send(fd, reply.data(), reply.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(reply.size());
        // Only a reply that left whole tells the game anything.
        const size_t tradeAt = head.find("out_trade_no=");
        const size_t codeAt = reply.rfind("\"code\": ");
        const auto code = codeAt == std::string::npos ? std::nullopt : ParseInt(reply.substr(codeAt + 8, 3));
        if (whole && tradeAt != std::string::npos && code) {
            // 13 is the length of "out_trade_no=". The number runs to the next blank, so
            // "out_trade_no=T3 HTTP/1.1" gives T3, provided it is the last parameter.
            Delivered(UrlDecode(head.substr(tradeAt + 13, head.find(' ', tradeAt) - tradeAt - 13)), *code);
        }
    }
    close(fd);
}

RandomPaymentServer::Delivery RandomPaymentServer::PickDelivery() {
    const uint32_t roll = draws.Below(100);
    if (roll < 70) return Delivery::Now;
    if (roll < 84) return Delivery::Late;
    if (roll < 94) return Delivery::Dropped;
    return Delivery::Stalled;
}

std::string RandomPaymentServer::Answer(const std::string& head, const std::string& body, double& delaySeconds,
                                        bool& answer) {
    const std::lock_guard lock(mutex);
    if (head.starts_with("POST /tarvo/unified/order")) {
        const Delivery delivery = PickDelivery();
        delaySeconds = delivery == Delivery::Late      ? 0.3 + 2.5 * draws.Unit()
                       : delivery == Delivery::Stalled ? kStallSeconds
                                                       : 0;
        answer = delivery == Delivery::Now || delivery == Delivery::Late;
        // Drawn after the delivery, so refusals can be late or lost too. A roll of 12 gives status
        // 200 with an empty object, and 15 or more places the order.
        const uint32_t roll = draws.Below(100);
        if (roll < 10) return Reply(503, "{}");
        if (roll < 15) return Reply(200, "{}");
        // The order exists from here on even if its reply is dropped, so the count can exceed what
        // the game knows of.
        const std::string tradeNo = Format("T{0}", ++counts.orders);
        const size_t feeAt = body.find("total_fee=");
        orders[tradeNo].fee = feeAt == std::string::npos ? 0 : ParseInt(body.substr(feeAt + 10)).value_or(0);
        return Reply(200, OrderReply(tradeNo));
    }
    if (!head.starts_with("GET /tarvo/query/order")) return Reply(404, "{}");
    ++counts.queries;
    const size_t tradeAt = head.find("out_trade_no=");
    const std::string tradeNo = tradeAt == std::string::npos
                                    ? ""
                                    : UrlDecode(head.substr(tradeAt + 13, head.find(' ', tradeAt) - tradeAt - 13));
    const auto found = orders.find(tradeNo);
    if (found == orders.end()) return Reply(404, "{}");
    // A settled order is answered at once and without a delivery draw, so a payment whose first
    // answer was lost is told when the game asks again.
    if (found->second.settledCode) return Reply(200, Format(R"({"code": {0}})", found->second.settledCode));
    const Delivery delivery = PickDelivery();
    delaySeconds = delivery == Delivery::Late      ? 0.3 + 2.5 * draws.Unit()
                   : delivery == Delivery::Stalled ? kStallSeconds
                                                   : 0;
    answer = delivery == Delivery::Now || delivery == Delivery::Late;
    // Repeats set the odds: 2 in 9 for 200, 3 in 9 for 511, which leaves the order open. 404 and 0
    // settle nothing either.
    constexpr int kCodes[] = {200, 200, 511, 511, 511, 512, 513, 404, 0};
    const int code = kCodes[draws.Below(std::size(kCodes))];
    if (code == 404) return Reply(404, "{}");
    if (code == 0) return Reply(200, R"({"msg": "no code"})");
    // The fate is the server's from now on, whether or not this answer reaches the game.
    if (code != 511) found->second.settledCode = code;
    return Reply(200, Format(R"({"code": {0}})", code));
}

void RandomPaymentServer::Delivered(const std::string& tradeNo, int code) {
    if (code != 200) return;
    const std::lock_guard lock(mutex);
    Order& order = orders[tradeNo];
    // A settled order may be asked about repeatedly; its fee and count are entered the first time
    // only.
    if (std::exchange(order.paidTold, true)) return;
    paidFees.insert(order.fee);
    ++counts.paid;
}

} // namespace Vellmor::Stress
