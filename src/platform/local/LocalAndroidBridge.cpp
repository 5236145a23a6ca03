/*
 * Plays a wallet payment from request to answer. CallStatic accepts a single method, turns its
 * arguments into text and passes them to RequestPay, which reports whether a wallet is there and
 * then queues the payment sheet. The sheet's pay or cancel callback sends the result to the object
 * and method that the caller named. Messages and sheet alike wait in `later`, which Poll drives.
 */
#include "platform/local/LocalAndroidBridge.h"

#include "platform/Format.h"

namespace Vellmor {
namespace {

// Positions in the argument array, so the order must match the caller's. kCount stays last, since
// CallStatic uses it as the required number of arguments.
enum PayArgument { kObject, kMethod, kAppId, kPartner, kPrepayId, kPackage, kNonce, kTime, kSign, kNumber, kCount };

} // namespace

void LocalAndroidBridge::CallStatic(std::string_view className, std::string_view method,
                                    const Value::Array& arguments) {
    if (!className.ends_with(".WXPayEntryActivity") || method != "RequestPay" || arguments.size() != kCount) {
        throw std::invalid_argument(Format("The Android side has no method {0}.{1}", className, method));
    }
    std::vector<std::string> texts;
    for (const Value& argument : arguments) texts.push_back(argument.ToText());
    RequestPay(texts);
}

void LocalAndroidBridge::Send(const std::string& objectName, const std::string& method, const std::string& message) {
    later.Add([=, this] {
        // Looked up on delivery: a receiver set after Send still gets the message, and without one
        // it is dropped.
        if (const Receiver* receiver = receivers.Find(objectName)) (*receiver)(method, message);
    });
}

void LocalAndroidBridge::RequestPay(const std::vector<std::string>& arguments) {
    const bool installed = static_cast<bool>(onPaymentAsked);
    Send(arguments[kObject], "PayCallReport", Format("{0}|{1}", installed, arguments[kNumber]));
    if (!installed) return;

    const auto answer = [this, arguments](int code) {
        Send(arguments[kObject], arguments[kMethod], Format("{0}|{1}", code, arguments[kNumber]));
    };
    const auto pay = [this, arguments, answer] {
        // Settled before the answer goes out, so a query made on receiving code 0 finds the order
        // paid.
        server.Settle(arguments[kPrepayId], arguments[kSign]);
        answer(0);
    };
    const Payment payment{server.FeeOf(arguments[kPrepayId], arguments[kSign]), pay, [answer] { answer(-2); }};
    later.Add([this, payment] { onPaymentAsked(payment); });
}

} // namespace Vellmor
