#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Random.h"

namespace Vellmor::Stress {

// A payment server on a loopback port that answers each order request and each query at random: placed or refused,
// paid, not paid, closed, failed, unknown or without a code, and each answer at once, late, dropped unanswered, or
// stalled past the client's patience. Only its word on an order is kept: an order once answered paid, closed or
// failed is answered so for good, at once, as a real server would remember it, also when that first answer never
// reached the game.
class RandomPaymentServer {
public:
    explicit RandomPaymentServer(uint64_t seed);
    ~RandomPaymentServer();
    RandomPaymentServer(const RandomPaymentServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

    // The amounts (fen) of the orders whose payment the server has told the game of.
    std::set<int> PaidFees();
    struct Counts {
        int orders = 0;  // placed
        int queries = 0; // answered or not
        int paid = 0;    // orders answered paid
    };
    Counts Totals();

private:
    struct Order {
        int fee = 0;
        int settledCode = 0;   // 200, 512 or 513 once the server has decided it; 0 before
        bool paidTold = false; // a reply that it was paid has reached the game
    };
    enum class Delivery { Now, Late, Dropped, Stalled };

    void AcceptAll();
    void Serve(int fd);
    std::string Answer(const std::string& head, const std::string& body, double& delaySeconds, bool& answer);
    Delivery PickDelivery();
    void Delivered(const std::string& tradeNo, int code);

    std::mutex mutex;
    SeededRandom draws;
    std::map<std::string, Order> orders;
    std::set<int> paidFees;
    Counts counts;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::thread acceptor;
    std::vector<std::thread> connections;
};

} // namespace Vellmor::Stress
