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

// The wallet takes the payment of an order for two hours after it is placed, and the payment server hears of a
// payment at once or, when its notices fail, from their retries over the following day. So an order that the server
// still does not call paid a day after it was placed never will be.
constexpr double kOrderLifetimeHours = 24;
// Open orders asked about at once, at a start or a return: a save may hold thousands.
constexpr int kAsksAtOnce = 4;

using OpenOrder = PayManager::OpenOrder;
using Strategy = Plugins::WeChatPay::PayByWeChatStrategy;

const Value::Object* StoredOrders() {
    const Value* stored = UserData::data().Find(PayManager::OpenOrdersSaveKey);
    return stored ? stored->As<Value::Object>() : nullptr;
}

std::optional<OpenOrder> ReadOrder(const Value& entry) {
    if (const auto* key = entry.As<std::string>()) return OpenOrder{*key};
    OpenOrder order{entry["key"].ToText(), FromValue<DateTime>(entry["placed"]), entry["order"]};
    if (order.key.empty()) return std::nullopt;
    return order;
}

std::vector<std::pair<std::string, OpenOrder>> LoadOpenOrders(std::string_view onlyKey = {}) {
    std::vector<std::pair<std::string, OpenOrder>> orders;
    const Value::Object* stored = StoredOrders();
    if (!stored) return orders;
    for (const auto& [tradeNo, entry] : *stored) {
        auto order = ReadOrder(entry);
        if (!order) {
            Log::Warning("[PayManager] an open order that cannot be read is kept as it is: " + tradeNo);
        } else if (onlyKey.empty() || order->key == onlyKey) {
            orders.emplace_back(tradeNo, std::move(*order));
        }
    }
    return orders;
}

Value ToEntry(const OpenOrder& order) {
    Value::Object entry{{"key", order.key}};
    if (order.placed) entry.emplace_back("placed", ToValue(*order.placed));
    if (!order.order.IsNull()) entry.emplace_back("order", order.order);
    return entry;
}

void SaveOpenOrders(Value::Object orders) {
    if (orders.empty()) return UserData::data().DeleteKey(PayManager::OpenOrdersSaveKey);
    UserData::data().Save(PayManager::OpenOrdersSaveKey, Value(std::move(orders)));
}

// False when another answer took it away first.
bool RemoveOpenOrder(const std::string& tradeNo) {
    const Value::Object* stored = StoredOrders();
    if (!stored) return false;
    Value::Object orders = *stored;
    const auto found = std::ranges::find(orders, tradeNo, &Value::Object::value_type::first);
    if (found == orders.end()) return false;
    orders.erase(found);
    SaveOpenOrders(std::move(orders));
    return true;
}

// An entry saved before orders kept their time is taken as placed now, so that its age counts from this start.
void StampUntimedOrders() {
    const Value::Object* stored = StoredOrders();
    if (!stored) return;
    Value::Object orders = *stored;
    bool stamped = false;
    for (auto& [tradeNo, entry] : orders) {
        if (!entry.As<std::string>() && !entry["placed"].IsNull()) continue;
        auto order = ReadOrder(entry);
        if (!order || order->placed) continue;
        order->placed = TimeSync::UtcNow();
        entry = ToEntry(*order);
        stamped = true;
    }
    if (stamped) SaveOpenOrders(std::move(orders));
}

bool IsTooOld(const OpenOrder& order) {
    return order.placed && (TimeSync::UtcNow() - *order.placed).TotalHours() > kOrderLifetimeHours;
}

} // namespace

void PayManager::Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback,
                     const std::string& method, const std::string& payPosition) {
    // An order request that is still under way counts as an open order: its answer may come after the watchdog.
    if (isPaying() || std::ranges::find(placing, key) != placing.end()) {
        return ShowResult(Localize::Txt("Pay_StillOpen"));
    }
    const auto purchase = std::make_shared<Purchase>(Purchase{key, cost, paySuccessCallback, method, payPosition});
    latest = purchase;
    const auto watchdog = [self = Ref(this), purchase] {
        if (!purchase->open || !self) return;
        self->PayResultReport(*purchase, false, PayCode::kTimedOut);
        // The wallet may never answer now, so the order is asked about on the next return like one of an earlier run.
        std::erase(self->inHand, purchase->orderId);
    };
    After(kWatchdogSeconds, watchdog, Clock::Real);
    auto open = LoadOpenOrders(key);
    if (open.empty()) {
        PlaceOrder(purchase);
    } else {
        Start(AskBeforeBuying(purchase, std::move(open)));
    }
    ShowPaying();
}

void PayManager::Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback) {
    const Purchase before = latest ? *latest : Purchase();
    Pay(key, cost, std::move(paySuccessCallback), before.method, before.payPosition);
}

bool PayManager::IsFirstTime() { return UserData::data().Load(IsFirstTimeSaveKey, true); }

void PayManager::SetIsFirstTime(bool value) { UserData::data().Save(IsFirstTimeSaveKey, value); }

Strategy& PayManager::StrategyFor(const std::shared_ptr<Purchase>& purchase) {
    const auto report = [self = Ref(this), purchase](bool paid, int code) {
        if (self) self->PayResultReport(*purchase, paid, code);
    };
    const auto orderGot = [self = Ref(this), purchase](const std::string& tradeNo, const Value& order) {
        if (self) self->SetDd(*purchase, tradeNo, order);
    };
    const auto requestEnd = [self = Ref(this), key = purchase->key] {
        if (!self) return;
        if (const auto found = std::ranges::find(self->placing, key); found != self->placing.end()) {
            self->placing.erase(found);
        }
    };
    const auto orderEnd = [self = Ref(this), purchase](bool settled) {
        if (self) self->EndOrder(*purchase, settled);
    };
    return Strategy::Create(purchase->cost, report, orderGot, requestEnd, orderEnd);
}

void PayManager::PlaceOrder(const std::shared_ptr<Purchase>& purchase) {
    placing.push_back(purchase->key);
    StrategyFor(purchase).ExecutePay();
}

// The answers decide before anything is ordered: a paid order grants its pack, an order that can still be paid opens
// the wallet again, and only when every order of the pack has ended is a new one placed.
Routine PayManager::AskBeforeBuying(std::shared_ptr<Purchase> purchase,
                                    std::vector<std::pair<std::string, OpenOrder>> open) {
    bool paid = false, held = false;
    std::optional<std::pair<std::string, OpenOrder>> payable;
    for (auto& [tradeNo, order] : open) {
        if (InHand(tradeNo)) { // a leg of this run waits for its answer
            held = true;
            continue;
        }
        inHand.push_back(tradeNo);
        const Answer answer = co_await Strategy::AskOrder(tradeNo);
        std::erase(inHand, tradeNo);
        const Fate fate = Settle(tradeNo, order, answer);
        paid = paid || fate == Fate::Paid;
        if (fate != Fate::Open) continue;
        held = true;
        if (!payable && answer.code == PayCode::kNotPaid && !order.order.IsNull()) payable.emplace(tradeNo, order);
    }
    if (!purchase->open) co_return; // the watchdog has answered the player
    if (paid) {
        purchase->open = false; // the pack came with the answer, and said so
    } else if (payable) {
        purchase->orderId = payable->first;
        inHand.push_back(payable->first);
        StrategyFor(purchase).PayAgain(payable->first, payable->second.order);
    } else if (held) {
        purchase->open = false;
        ShowResult(Localize::Txt("Pay_StillOpen"));
    } else {
        PlaceOrder(purchase);
    }
}

void PayManager::SetDd(Purchase& purchase, const std::string& tradeNo, const Value& order) {
    purchase.orderId = tradeNo;
    AnalyticsManager::AddOrder(tradeNo, kCurrency, static_cast<float>(purchase.cost));
    // On the disk before the wallet opens: the game may be closed while the player pays.
    const Value::Object* stored = StoredOrders();
    Value::Object orders = stored ? *stored : Value::Object();
    orders.emplace_back(tradeNo, ToEntry({purchase.key, TimeSync::UtcNow(), order}));
    SaveOpenOrders(std::move(orders));
    UserData::Save("Order");
    if (!purchase.timedOut) inHand.push_back(tradeNo);
}

// Runs before the result is reported, so that a payment's "Paid" save no longer holds its order as open.
void PayManager::EndOrder(const Purchase& purchase, bool settled) {
    std::erase(inHand, purchase.orderId);
    if (settled) RemoveOpenOrder(purchase.orderId);
}

bool PayManager::InHand(const std::string& tradeNo) const { return std::ranges::find(inHand, tradeNo) != inHand.end(); }

void PayManager::AskOpenOrders() {
    if (!*packGrant) return; // a payment could not be handed over
    StampUntimedOrders();
    if (askingAll.IsRunning()) return; // the walk under way asks them all
    askingAll = Start(AskAll());
}

Routine PayManager::AskAll() {
    const auto asking = std::make_shared<int>(0);
    for (auto& [tradeNo, order] : LoadOpenOrders()) {
        if (InHand(tradeNo)) continue;
        while (*asking >= kAsksAtOnce) co_await NextFrame();
        if (InHand(tradeNo)) continue; // a tap on Buy took it meanwhile
        inHand.push_back(tradeNo);
        ++*asking;
        Start(AskAgain(tradeNo, std::move(order), asking));
    }
}

Routine PayManager::AskAgain(std::string tradeNo, OpenOrder order, std::shared_ptr<int> asking) {
    const Answer answer = co_await Strategy::AskOrder(tradeNo);
    --*asking;
    std::erase(inHand, tradeNo);
    Settle(tradeNo, order, answer);
}

PayManager::Fate PayManager::Settle(const std::string& tradeNo, const OpenOrder& order, const Answer& answer) {
    if (answer.code) {
        Log::Info(Format("[PayManager](AskOpenOrders) {0} of {1}: code {2}", tradeNo, order.key, *answer.code));
    }
    if (!answer.code || !Strategy::Settles(*answer.code)) {
        // Only a server that answered may be taken at its word; one out of reach may yet say that it was paid.
        if (!answer.heard || !IsTooOld(order)) return Fate::Open;
        Log::Warning(
            Format("[PayManager](AskOpenOrders) {0} of {1} was placed at {2} and is still not paid: it is "
                   "given up",
                   tradeNo, order.key, order.placed->ToString()));
        RemoveOpenOrder(tradeNo);
        return Fate::Ended;
    }
    if (!RemoveOpenOrder(tradeNo)) { // another query of it settled it meanwhile, and granted what it had to
        return *answer.code == PayCode::kPaid ? Fate::Paid : Fate::Ended;
    }
    if (*answer.code != PayCode::kPaid) return Fate::Ended;
    grantedAgain.push_back(tradeNo);
    // As for a confirmation that comes after its purchase closed: the amount is not known here.
    Purchase purchase{order.key, 0, [key = order.key] {
                          if (*packGrant) (*packGrant)(key);
                      }};
    purchase.orderId = tradeNo;
    Fulfil(purchase);
    ShowResult(Localize::Txt("Pay_Succeeded"));
    return Fate::Paid;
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
