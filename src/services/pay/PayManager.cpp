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

} // namespace

void PayManager::Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback,
                     const std::string& method, const std::string& payPosition) {
    if (isPaying()) return ShowResult(Localize::Txt("Pay_StillOpen"));
    const auto purchase = std::make_shared<Purchase>(Purchase{key, cost, paySuccessCallback, method, payPosition});
    latest = purchase;

    const auto report = [self = Ref(this), purchase](bool paid, int code) {
        self->PayResultReport(*purchase, paid, code);
    };
    const auto orderGot = [purchase](const std::string& tradeNo) { SetDd(*purchase, tradeNo); };
    const auto watchdog = [purchase, report] {
        if (purchase->open) report(false, PayCode::kTimedOut);
    };
    After(kWatchdogSeconds, watchdog, Clock::Real);
    Plugins::WeChatPay::PayByWeChatStrategy::Create(cost, report, orderGot).ExecutePay();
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
}

void PayManager::PayResultReport(Purchase& purchase, bool payResult, int code) {
    Log::Info(Format("[PayManager](PayResultReport) {0}: {1}, code {2}", purchase.key, payResult, code));
    if (purchase.paid) return;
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
