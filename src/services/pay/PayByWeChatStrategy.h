#pragma once

#include <functional>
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

    // The strategy belongs to the message receiver, which keeps it for the rest of the run.
    static PayByWeChatStrategy& Create(int yuan, ResultAction onResult, OrderAction onOrderGot);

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
};

} // namespace Vellmor::Plugins::WeChatPay
