#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/DeviceClock.h"
#include "platform/Http.h"

namespace Vellmor {

// Stands in for the payment server. Its orders last for the run, and are unpaid until a wallet settles them.
class LocalPaymentServer {
public:
    LocalPaymentServer(const DeviceClock& deviceClock, std::string orderKey)
        : clock(deviceClock), key(std::move(orderKey)) {}

    HttpReply Answer(const HttpRequest& request);

    // The wallet's side. Both want the signature that came with the order.
    std::optional<int> FeeOf(std::string_view prepayId, std::string_view sign); // fen
    void Settle(std::string_view prepayId, std::string_view sign);

private:
    struct Order {
        std::string tradeNo;
        std::string prepayId;
        std::string sign;
        int fee = 0;
        bool paid = false;
    };

    HttpReply Place(const HttpRequest& request);
    HttpReply Query(const std::string& tradeNo) const;
    Order* FindSigned(std::string_view prepayId, std::string_view sign);

    const DeviceClock& clock;
    std::string key;
    std::vector<Order> orders;
};

} // namespace Vellmor
