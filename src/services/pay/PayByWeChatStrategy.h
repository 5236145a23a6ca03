#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "platform/Value.h"
#include "services/pay/IPayStrategy.h"

namespace Vellmor::Plugins::WeChatPay {

// Pays in three legs: the payment server places an order, the Android side hands it to WeChat, and the server is asked
// whether it was paid. Only that last answer can report a success.
class PayByWeChatStrategy final : public IPayStrategy {
public:
    static constexpr std::string_view WXPayClassName = "com.plumwit.orvale.wxapi.WXPayEntryActivity";
    using ResultAction = std::function<void(bool paid, int code)>;
    using OrderAction = std::function<void(const std::string& tradeNo)>;
    // Once the order's last leg in this run has ended: `settled` when the wallet or the server told its fate for good.
    using OrderEndAction = std::function<void(bool settled)>;

    // What the server said of an order: nothing when no answer came, no code when the answer could not be read.
    struct OrderAnswer {
        bool answered = false;
        std::optional<int> code;
    };

    // The strategy belongs to the message receiver, which keeps it for the rest of the run.
    static PayByWeChatStrategy& Create(int yuan, ResultAction onResult, OrderAction onOrderGot,
                                       OrderEndAction onOrderEnd);
    // The order query, for an order of this run or of an earlier one.
    static Async<OrderAnswer> AskOrder(std::string tradeNo);

    void ExecutePay() override;
    // The two messages of the Android side.
    void OnWeChatResult(int resultCode);
    void OnInstalledReport(bool installed);

private:
    Routine PlaceOrder();
    void CallAndroidWeChatPay(const Value& order);
    Routine QueryWeChatPayResult();
    static void ShowMessage(const std::string& message);

    std::string cost; // fen
    int key = 0;      // the number by which messages name this strategy
    std::string out_trade_no;
    ResultAction action_PayResultReport;
    OrderAction OnOrderGot;
    OrderEndAction OnOrderEnd;
};

} // namespace Vellmor::Plugins::WeChatPay
