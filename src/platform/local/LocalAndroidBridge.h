#pragma once

#include "platform/AndroidBridge.h"
#include "platform/Ordered.h"
#include "platform/local/DelayedCalls.h"
#include "platform/local/LocalPaymentServer.h"

namespace Vellmor {

// Stands in for the Android side and its wallet app. Whoever sets `onPaymentAsked` shows the payment sheet; without
// one, no wallet is installed.
class LocalAndroidBridge final : public AndroidBridge {
public:
    // One order that waits for the player's decision.
    struct Payment {
        std::optional<int> fee; // fen; none for an order of another server than the stand-in
        std::function<void()> pay;
        std::function<void()> cancel;
    };

    explicit LocalAndroidBridge(LocalPaymentServer& paymentServer) : server(paymentServer) {}

    void CallStatic(std::string_view className, std::string_view method, const Value::Array& arguments) override;
    void Listen(std::string_view objectName, Receiver receiver) override { receivers.Set(objectName, receiver); }
    void Poll() { later.Poll(); }

    void Send(const std::string& objectName, const std::string& method, const std::string& message);

    std::function<void(const Payment&)> onPaymentAsked;

private:
    void RequestPay(const std::vector<std::string>& arguments);

    LocalPaymentServer& server;
    OrderedMap<std::string, Receiver> receivers;
    DelayedCalls later;
};

} // namespace Vellmor
