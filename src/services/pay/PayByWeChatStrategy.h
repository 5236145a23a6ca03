#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "platform/Value.h"
#include "services/pay/IPayStrategy.h"
#include "services/pay/OpenOrder.h"

namespace Vellmor::Plugins::WeChatPay {

// Pays in three legs: the payment server places an order, the Android side hands it to WeChat, and the server is asked
// whether it was paid. Only that last answer can report a success.
class PayByWeChatStrategy final : public IPayStrategy {
public:
    static constexpr std::string_view WXPayClassName = "com.plumwit.orvale.wxapi.WXPayEntryActivity";
    using ResultAction = std::function<void(bool paid, int code)>;
    // With the trade number and what the wallet needs to pay the order. False when the order cannot be kept: the
    // wallet then stays shut, since a payment could not be traced to its pack.
    using OrderAction = std::function<bool(const std::string& tradeNo, const Value& order)>;
    // Once the order request has ended, whether or not it placed an order.
    using RequestEndAction = std::function<void()>;
    // The wallet has finished: whether the order was paid is the server's to say. The purchase manager asks, since it
    // keeps one question about an order at a time, whoever wants the answer.
    using QueryAction = std::function<void(const std::string& tradeNo)>;
    using OrderAnswer = Managers::OrderAnswer;

    // The strategy belongs to the message receiver, which keeps it for the rest of the run.
    static PayByWeChatStrategy& Create(int yuan, ResultAction onResult, OrderAction onOrderGot,
                                       RequestEndAction onRequestEnd, QueryAction onQuery);
    // The order query, for an order of this run or of an earlier one.
    static Async<OrderAnswer> AskOrder(std::string tradeNo);
    void ExecutePay() override;
    // Opens the wallet on an order placed before, instead of placing a new one.
    void PayAgain(const std::string& tradeNo, const Value& order);
    // The two messages of the Android side.
    void OnWeChatResult(int resultCode);
    void OnInstalledReport(bool installed);

private:
    Routine PlaceOrder();
    void CallAndroidWeChatPay(const Value& order);
    void QueryWeChatPayResult();
    static void ShowMessage(const std::string& message);

    std::string cost; // fen
    int key = 0;      // the number by which messages name this strategy
    std::string out_trade_no;
    ResultAction action_PayResultReport;
    OrderAction OnOrderGot;
    RequestEndAction OnRequestEnd;
    QueryAction OnQuery;
};

} // namespace Vellmor::Plugins::WeChatPay
