#include "services/pay/PayManager.h"

#include "engine/Engine.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "platform/Format.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/pay/PayByWeChatStrategy.h"

namespace Vellmor::Managers {
namespace {

using UserProperty = AnalyticsManager::UserProperty;

constexpr float kWatchdogSeconds = 5;
constexpr const char* kCurrency = "CNY";

struct Outcome {
    int code;
    const char* textKey;
    const char* result = nullptr; // for the report; none: the code
};

constexpr Outcome kOutcomes[] = {
    {PayCode::kPaid, "Pay_Succeeded", "支付成功"}, {PayCode::kNotPaid, "Pay_NotPaid", "取消支付"},
    {PayCode::kOrderClosed, "Pay_OrderClosed"},    {PayCode::kOrderFailed, "Pay_Failed", "支付失败"},
    {PayCode::kFailed, "Pay_Failed", "支付失败"},  {PayCode::kNoNetwork, "Pay_NoNetwork"},
    {PayCode::kNoWallet, "Pay_NoWallet"},          {PayCode::kTimedOut, "Pay_TimedOut"},
};

using OpenOrders = OrderedMap<std::string, std::string>;

OpenOrders LoadOpenOrders() { return UserData::data().Load(PayManager::OpenOrdersSaveKey, OpenOrders()); }

void SaveOpenOrders(const OpenOrders& orders) {
    if (orders.empty()) return UserData::data().DeleteKey(PayManager::OpenOrdersSaveKey);
    UserData::data().Save(PayManager::OpenOrdersSaveKey, orders);
}

} // namespace

void PayManager::Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback,
                     const std::string& method, const std::string& payPosition) {
    if (isPaying() || IsOrderOpen(key)) return ShowResult(Localize::Txt("Pay_StillOpen"));
    const auto purchase = std::make_shared<Purchase>(Purchase{key, cost, paySuccessCallback, method, payPosition});
    latest = purchase;

    const auto report = [self = Ref(this), purchase](bool paid, int code) {
        self->PayResultReport(*purchase, paid, code);
    };
    const auto orderGot = [self = Ref(this), purchase](const std::string& tradeNo) { self->SetDd(*purchase, tradeNo); };
    const auto orderEnd = [self = Ref(this), purchase](bool settled) { self->EndOrder(*purchase, settled); };
    const auto watchdog = [self = Ref(this), purchase, report] {
        if (!purchase->open) return;
        report(false, PayCode::kTimedOut);
        // The wallet may never answer now, so the order is asked about on the next return like one of an earlier run.
        if (self) std::erase(self->inHand, purchase->orderId);
    };
    After(kWatchdogSeconds, watchdog, Clock::Real);
    Plugins::WeChatPay::PayByWeChatStrategy::Create(cost, report, orderGot, orderEnd).ExecutePay();
    ShowPaying();
}

void PayManager::Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback) {
    const Purchase before = latest ? *latest : Purchase();
    Pay(key, cost, std::move(paySuccessCallback), before.method, before.payPosition);
}

bool PayManager::IsFirstTime() { return UserData::data().Load(IsFirstTimeSaveKey, true); }

void PayManager::SetIsFirstTime(bool value) { UserData::data().Save(IsFirstTimeSaveKey, value); }

void PayManager::SetDd(Purchase& purchase, const std::string& tradeNo) {
    purchase.orderId = tradeNo;
    AnalyticsManager::AddOrder(tradeNo, kCurrency, static_cast<float>(purchase.cost));
    // On the disk before the wallet opens: the game may be closed while the player pays.
    OpenOrders orders = LoadOpenOrders();
    orders.Set(tradeNo, purchase.key);
    SaveOpenOrders(orders);
    UserData::Save("Order");
    if (!purchase.timedOut) inHand.push_back(tradeNo);
}

// Runs before the result is reported, so that a payment's "Paid" save no longer holds its order as open.
void PayManager::EndOrder(const Purchase& purchase, bool settled) {
    std::erase(inHand, purchase.orderId);
    if (!settled) return;
    OpenOrders orders = LoadOpenOrders();
    orders.Remove(purchase.orderId);
    SaveOpenOrders(orders);
}

bool PayManager::IsOrderOpen(const std::string& key) {
    for (const auto& [tradeNo, pack] : LoadOpenOrders()) {
        if (pack == key) return true;
    }
    return false;
}

void PayManager::AskOpenOrders() {
    if (!*packGrant) return; // a payment could not be handed over
    for (const auto& [tradeNo, key] : LoadOpenOrders()) {
        if (std::ranges::find(inHand, tradeNo) != inHand.end()) continue;
        inHand.push_back(tradeNo);
        Start(AskAgain(tradeNo, key));
    }
}

Routine PayManager::AskAgain(std::string tradeNo, std::string key) {
    const auto answer = co_await Plugins::WeChatPay::PayByWeChatStrategy::AskOrder(tradeNo);
    std::erase(inHand, tradeNo);
    if (!answer.code) co_return; // asked again at the next return or start
    Log::Info(Format("[PayManager](AskOpenOrders) {0} of {1}: code {2}", tradeNo, key, *answer.code));
    OpenOrders orders = LoadOpenOrders();
    if (!orders.Remove(tradeNo)) co_return; // the purchase's own query settled it meanwhile
    SaveOpenOrders(orders);
    if (*answer.code != PayCode::kPaid) co_return;
    grantedAgain.push_back(tradeNo);
    // As for a confirmation that comes after its purchase closed: the amount is not known here.
    Purchase purchase{key, 0, [key] {
                          if (*packGrant) (*packGrant)(key);
                      }};
    purchase.orderId = tradeNo;
    Fulfil(purchase);
    ShowResult(Localize::Txt("Pay_Succeeded"));
}

void PayManager::PayResultReport(Purchase& purchase, bool payResult, int code) {
    Log::Info(Format("[PayManager](PayResultReport) {0}: {1}, code {2}", purchase.key, payResult, code));
    if (purchase.paid) return;
    if (payResult && std::ranges::find(grantedAgain, purchase.orderId) != grantedAgain.end()) {
        purchase.paid = true; // its pack came with the answer to asking again
        purchase.open = false;
        return;
    }
    // The watchdog has told the player already; only a payment is news after it.
    if (purchase.timedOut && !payResult) return;
    if (code == PayCode::kTimedOut) purchase.timedOut = true;
    Guarded([&] { ProcessCode(purchase, code); }); // whatever the window does, the player gets what was paid for
    if (payResult) Fulfil(purchase);
    purchase.open = false;
}

void PayManager::ProcessCode(const Purchase& purchase, int code) {
    const Outcome* outcome = std::ranges::find(kOutcomes, code, &Outcome::code);
    const bool known = outcome != std::end(kOutcomes);
    const std::string text = known ? Localize::Txt(outcome->textKey) : Localize::Txt("Pay_Error") + ToText(code);
    // A purchase that closed before a newer one began answers in a window of its own, beside the newer one's wait.
    if (isPaying() && latest.get() != &purchase) {
        CommonConfirmWindow::Open(Localize::Txt("Pay_Result_Title"), text, {}, {}, true);
    } else {
        ShowResult(text);
    }
    AnalyticsManager::Track(AnalyticsManager::AnalyticsEvent::PayFinish,
                            {{"method", purchase.method},
                             {"pay_position", purchase.payPosition},
                             {"money", purchase.cost},
                             {"result", known && outcome->result ? outcome->result : ToText(code)}});
}

void PayManager::Fulfil(Purchase& purchase) {
    purchase.paid = true;
    if (purchase.grant) Guarded(purchase.grant);
    if (IsFirstTime()) {
        AnalyticsManager::SetUserData({{UserProperty::FirstPay, TimeSync::UtcNow()}});
        SetIsFirstTime(false);
    }
    AnalyticsManager::SetUserDataAdd({{UserProperty::TotalPay, purchase.cost}});
    AnalyticsManager::PaySucceed(purchase.orderId, "weixinpay", kCurrency, static_cast<float>(purchase.cost));
}

void PayManager::ShowPaying() {
    ReplaceWindow(Localize::Txt("Pay_Waiting_Title"), Localize::Txt("Pay_Waiting"), false);
    _wnd->ShowNoButton(false);
}

void PayManager::ShowResult(const std::string& text) { ReplaceWindow(Localize::Txt("Pay_Result_Title"), text, true); }

void PayManager::ReplaceWindow(const std::string& title, const std::string& text, bool clickBackgroundToClose) {
    if (_wnd) _wnd->Close();
    _wnd = CommonConfirmWindow::Open(title, text, {}, {}, clickBackgroundToClose);
}

} // namespace Vellmor::Managers
