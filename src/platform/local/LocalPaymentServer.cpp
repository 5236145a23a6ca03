/*
 * Takes orders and reports their state in the way a client of the payment server expects. Place
 * checks the key and the fee, stores the order and returns the fields that the client hands on to
 * the wallet. The wallet side then finds the order by its prepay id and signature, reads the fee
 * and settles it, after which Query reports it as paid.
 */
#include "platform/local/LocalPaymentServer.h"

#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/Value.h"

namespace Vellmor {

HttpReply LocalPaymentServer::Answer(const HttpRequest& request) {
    if (request.method == "POST" && request.Path() == "/tarvo/unified/order") return Place(request);
    if (request.method == "GET" && request.Path() == "/tarvo/query/order") return Query(request.Query("out_trade_no"));
    return {404};
}

std::optional<int> LocalPaymentServer::FeeOf(std::string_view prepayId, std::string_view sign) {
    const Order* order = FindSigned(prepayId, sign);
    return order ? std::optional(order->fee) : std::nullopt;
}

void LocalPaymentServer::Settle(std::string_view prepayId, std::string_view sign) {
    if (Order* order = FindSigned(prepayId, sign)) order->paid = true;
}

HttpReply LocalPaymentServer::Place(const HttpRequest& request) {
    if (request.Header("Key") != key) return {403};
    // A missing or malformed fee becomes 0 and is refused below together with zero and negative
    // ones.
    const int fee = ParseInt(request.Form("total_fee")).value_or(0);
    if (fee <= 0) return {400};

    // Orders are not removed, so the count keeps numbers distinct even within one second: the
    // first ends in "0001", the second in "0002".
    const std::string tradeNo = Format("{0:yyyyMMddHHmmss}{1:D4}", clock.Now(), orders.size() + 1);
    // The reference holds only until the next order is added, which may move the vector's
    // elements.
    const Order& order = orders.emplace_back(Order{tradeNo, "prepay" + tradeNo, ToBase64("sandbox" + tradeNo), fee});
    const Value::Object data{{"out_trade_no", order.tradeNo},
                             {"appid", "sandbox"},
                             {"partnerid", "sandbox"},
                             {"prepayid", order.prepayId},
                             {"package", "Sign=WXPay"},
                             {"noncestr", tradeNo},
                             {"timestamp", Trunc<int64_t>((clock.UtcNow() - DateTime::UnixEpoch()).TotalSeconds())},
                             {"sign", order.sign}};
    return {200, Value(Value::Object{{"data", data}}).ToJson()};
}

HttpReply LocalPaymentServer::Query(const std::string& tradeNo) const {
    constexpr int kPaid = 200, kNotPaid = 511, kClosed = 512;
    const auto order = std::ranges::find(orders, tradeNo, &Order::tradeNo);
    // The outcome is in the body's code, with HTTP 200 in each case. A number that is not in the
    // list reads as closed, as does one from an earlier run.
    const int code = order == orders.end() ? kClosed : order->paid ? kPaid : kNotPaid;
    return {200, Value(Value::Object{{"code", code}}).ToJson()};
}

// Gives null both for an unknown prepay id and for a signature that does not match; FeeOf then
// returns none and Settle does nothing.
LocalPaymentServer::Order* LocalPaymentServer::FindSigned(std::string_view prepayId, std::string_view sign) {
    const auto order = std::ranges::find(orders, prepayId, &Order::prepayId);
    return order != orders.end() && order->sign == sign ? &*order : nullptr;
}

} // namespace Vellmor
