/*
 * Runs one WeChat purchase: an HTTP request places the order, Android opens the wallet, and the
 * wallet's message comes back under this strategy's key. Results leave through the callbacks given
 * at creation. The class itself reports only failures; a finished wallet leads to `OnQuery`, whose
 * asker decides whether the order was paid.
 */
#include "services/pay/PayByWeChatStrategy.h"

#include "engine/core/Log.h"
#include "platform/Format.h"
#include "services/Fetch.h"
#include "services/pay/WeChatPayAndroidResponse.h"

namespace Vellmor::Plugins::WeChatPay {
namespace {

std::string ServerUrl(const std::string& path) { return Host::Get().Settings().Address(Party::kPayment) + path; }

// Recurses through nested objects, because the order reply carries its signature inside `data` and
// not at the top level.
Value WithoutSignature(const Value& value) {
    const auto* members = value.As<Value::Object>();
    if (!members) return value;
    Value::Object masked;
    for (const auto& [name, member] : *members)
        masked.emplace_back(name, name == "sign" ? "***" : WithoutSignature(member));
    return masked;
}

// A body that is not JSON reads as null and is not quoted, since a signature could be anywhere in it.
Value ReadAndLog(const HttpReply& reply, const std::string& heading) {
    Value body = Value::Parse(reply.body).value_or(Value());
    Log::Info(heading + WithoutSignature(body).ToJson());
    return body;
}

} // namespace

PayByWeChatStrategy& PayByWeChatStrategy::Create(int yuan, ResultAction onResult, OrderAction onOrderGot,
                                                 RequestEndAction onRequestEnd, QueryAction onQuery) {
    auto made = std::make_unique<PayByWeChatStrategy>();
    PayByWeChatStrategy& strategy = *made;
    // Widened before multiplying: 6 yuan gives "600", and 30,000,000 yuan gives 3,000,000,000,
    // which a 32-bit int could not hold.
    strategy.cost = std::to_string(int64_t{yuan} * 100);
    strategy.action_PayResultReport = std::move(onResult);
    strategy.OnOrderGot = std::move(onOrderGot);
    strategy.OnRequestEnd = std::move(onRequestEnd);
    strategy.OnQuery = std::move(onQuery);
    // Moving the pointer does not move the object, so `strategy` stays valid after the receiver
    // takes ownership. The key exists only from here on, and the wallet call needs it.
    strategy.key = WeChatPayAndroidResponse::Instance().SetPayByWeChatStrategy(std::move(made));
    return strategy;
}

void PayByWeChatStrategy::ExecutePay() { WeChatPayAndroidResponse::Instance().Start(PlaceOrder()); }

void PayByWeChatStrategy::PayAgain(const std::string& tradeNo, const Value& order) {
    // Set before the wallet opens, since a finished payment is queried by this number.
    out_trade_no = tradeNo;
    CallAndroidWeChatPay(order);
}

void PayByWeChatStrategy::OnWeChatResult(int resultCode) {
    constexpr int kFinished = 0, kFailed = -1, kCancelled = -2;
    // Whatever the wallet says, only the server settles the order: the player may still pay it, in this wallet or in
    // the next one opened on it.
    switch (resultCode) {
    case kFinished: QueryWeChatPayResult(); break;
    case kFailed: action_PayResultReport(false, PayCode::kFailed); break;
    case kCancelled: action_PayResultReport(false, PayCode::kNotPaid); break;
    default:
        action_PayResultReport(false, PayCode::kUnknownAnswer);
        ShowMessage(Format("错误的支付结果：{0}", resultCode));
    }
}

void PayByWeChatStrategy::OnInstalledReport(bool installed) {
    ShowMessage(Format("是否有微信：{0}", installed ? "Success" : "Fail"));
    // An installed wallet needs no report here; only a missing one ends the purchase.
    if (installed) return;
    action_PayResultReport(false, PayCode::kNoWallet);
}

Routine PayByWeChatStrategy::PlaceOrder() {
    HttpRequest request = HttpRequest::PostForm(ServerUrl("/tarvo/unified/order"), {{"total_fee", cost}});
    request.headers.emplace_back("Key", Host::Get().Settings().Get(Party::kPayment, "key"));
    const HttpReply reply = co_await Fetch(request);
    // Called before the reply is examined, so that it runs for a failed request as well.
    OnRequestEnd();
    if (!reply.Ok()) {
        ShowMessage("[PayByWeChatStrategy](ExecutePay) " + reply.Problem());
        co_return action_PayResultReport(false, PayCode::kNoNetwork);
    }
    const Value order = ReadAndLog(reply, "[PayByWeChatStrategy](ExecutePay) ")["data"];
    out_trade_no = order["out_trade_no"].ToText();
    if (out_trade_no.empty()) co_return; // the watchdog closes the purchase
    // The callback gets the order before the wallet opens, so a payment cannot arrive for an order
    // that nobody has recorded.
    if (OnOrderGot(out_trade_no, order)) CallAndroidWeChatPay(order);
}

void PayByWeChatStrategy::CallAndroidWeChatPay(const Value& order) {
    // The arguments are positional: receiver name, method name, the seven order fields in this
    // order, then the key that leads the answer back to this strategy.
    Value::Array arguments{WeChatPayAndroidResponse::Instance().Name(), "OnWeChatPayResponse"};
    for (const char* name : {"appid", "partnerid", "prepayid", "package", "noncestr", "timestamp", "sign"}) {
        arguments.push_back(order[name].ToText());
    }
    arguments.push_back(key);
    Host::Get().Android().CallStatic(WXPayClassName, "RequestPay", arguments);
}

// Takes the number by value, because the coroutine may outlive the caller's string.
Async<PayByWeChatStrategy::OrderAnswer> PayByWeChatStrategy::AskOrder(std::string tradeNo) {
    const auto request = HttpRequest::Get(ServerUrl("/tarvo/query/order?out_trade_no=" + UrlEncode(tradeNo)));
    const HttpReply reply = co_await Fetch(request);
    if (!reply.Ok()) {
        ShowMessage("查询失败：" + reply.Problem());
        // Status 0 means that no reply came. A 500 counts as heard, so `Judge` may give up an
        // order older than a day; with status 0 the order stays open however old it is.
        co_return OrderAnswer{.heard = reply.status != 0};
    }
    // A code that is not a number leaves the optional empty while `answered` stays true.
    co_return OrderAnswer{true, ParseInt(ReadAndLog(reply, "查询返回：")["code"].ToText()), true};
}

void PayByWeChatStrategy::QueryWeChatPayResult() {
    if (!out_trade_no.empty()) OnQuery(out_trade_no);
}

void PayByWeChatStrategy::ShowMessage(const std::string& message) { Log::Info(message); }

} // namespace Vellmor::Plugins::WeChatPay
