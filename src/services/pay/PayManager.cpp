#include "services/pay/PayManager.h"

#include "engine/Engine.h"
#include "foundation/Host.h"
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

// Open orders asked about at once, at a start or a return: a save may hold thousands.
constexpr int kAsksAtOnce = 4;

// Local time less UTC, as the device's zone has it now.
TimeSpan ZoneOffset() {
    const DeviceClock& clock = Host::Get().Clock();
    const DateTime utc = clock.UtcNow();
    return clock.ToLocal(utc) - utc;
}

// The synchronised clock, which tells local time, in UTC.
DateTime NowUtc() { return TimeSync::UtcNow() - ZoneOffset(); }

const char* FateName(OpenOrder::Fate fate) {
    constexpr const char* kNames[] = {"paid", "ended", "open", "given up"};
    return kNames[static_cast<int>(fate)];
}

} // namespace

void PayManager::Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback,
                     const std::string& method, const std::string& payPosition) {
    // An order request that is still under way counts as an open order: its answer may come after the watchdog.
    if (isPaying() || std::ranges::find(placing, key) != placing.end()) {
        return ShowResult(Localize::Txt("Pay_StillOpen"));
    }
    if (IsHeld(key)) return ShowResult(Localize::Txt("Pay_Held"));
    const auto purchase = std::make_shared<Purchase>(Purchase{key, cost, paySuccessCallback, method, payPosition});
    latest = purchase;
    // Before any leg starts, since a leg may end the purchase at once.
    ShowPaying(*purchase);
    const auto watchdog = [self = Ref(this), purchase] {
        if (self && purchase->open) self->PayResultReport(*purchase, false, PayCode::kTimedOut);
    };
    After(kWatchdogSeconds, watchdog, Clock::Real);
    auto open = OrderBook::OfPack(key, NowUtc(), ZoneOffset());
    if (open.empty()) {
        PlaceOrder(purchase);
    } else {
        Start(AskBeforeBuying(purchase, std::move(open)));
    }
}

void PayManager::Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback) {
    const Purchase before = latest ? *latest : Purchase();
    Pay(key, cost, std::move(paySuccessCallback), before.method, before.payPosition);
}

bool PayManager::IsFirstTime() { return UserData::data().Load(IsFirstTimeSaveKey, true); }

void PayManager::SetIsFirstTime(bool value) { UserData::data().Save(IsFirstTimeSaveKey, value); }

bool PayManager::IsHeld(const std::string& key) { return *packHeld && (*packHeld)(key); }

PayManager::Strategy& PayManager::StrategyFor(const std::shared_ptr<Purchase>& purchase) {
    const auto report = [self = Ref(this), purchase](bool paid, int code) {
        if (self) self->PayResultReport(*purchase, paid, code);
    };
    const auto orderGot = [self = Ref(this), purchase](const std::string& tradeNo, const Value& order) {
        return self && self->SetDd(purchase, tradeNo, order);
    };
    const auto requestEnd = [self = Ref(this), key = purchase->key] {
        if (!self) return;
        if (const auto found = std::ranges::find(self->placing, key); found != self->placing.end()) {
            self->placing.erase(found);
        }
    };
    const auto query = [self = Ref(this), purchase](const std::string& tradeNo) {
        if (self) self->Start(self->AskAfterWallet(purchase, tradeNo));
    };
    return Strategy::Create(purchase->cost, report, orderGot, requestEnd, query);
}

void PayManager::PlaceOrder(const std::shared_ptr<Purchase>& purchase) {
    Log::Info("[PayManager](PlaceOrder) " + purchase->key);
    placing.push_back(purchase->key);
    StrategyFor(purchase).ExecutePay();
}

// The answers decide before anything is ordered: a paid order grants its pack, an order that can still be paid opens
// the wallet again, and only when no order of the pack can be paid any more is a new one placed.
Routine PayManager::AskBeforeBuying(std::shared_ptr<Purchase> purchase, std::vector<OpenOrder> open) {
    bool paid = false, holdsPack = false;
    std::optional<OpenOrder> payable;
    for (const OpenOrder& order : open) {
        const std::shared_ptr<Question> question = Ask(order.tradeNo);
        const auto answered = [&question] { return question->done; };
        co_await Until(answered);
        paid = paid || question->fate == Fate::Paid;
        if (question->fate != Fate::Open || !question->order || !question->order->HoldsPack(NowUtc())) continue;
        holdsPack = true;
        if (!payable && question->order->CanBePaidAgain(question->answer, NowUtc())) payable = question->order;
    }
    if (!purchase->open) co_return; // the watchdog has answered the player
    if (paid) {
        End(*purchase); // the pack came with the answer, which said so
    } else if (IsHeld(purchase->key)) {
        End(*purchase);
        ShowResult(Localize::Txt("Pay_Held"));
    } else if (payable) {
        purchase->orderId = payable->tradeNo;
        owners.Set(payable->tradeNo, purchase);
        StrategyFor(purchase).PayAgain(payable->tradeNo, payable->order);
    } else if (holdsPack) {
        End(*purchase);
        ShowResult(Localize::Txt("Pay_StillOpen"));
    } else {
        PlaceOrder(purchase);
    }
}

Routine PayManager::AskAfterWallet(std::shared_ptr<Purchase> purchase, std::string tradeNo) {
    const std::shared_ptr<Question> question = Ask(tradeNo);
    const auto answered = [&question] { return question->done; };
    co_await Until(answered);
    // A payment reaches the purchase that owns the order through the settling; no answer is left to the watchdog.
    if (question->fate == Fate::Paid || !question->answer.answered) co_return;
    PayResultReport(*purchase, false, question->answer.code.value_or(PayCode::kFailed));
}

bool PayManager::SetDd(const std::shared_ptr<Purchase>& purchase, const std::string& tradeNo, const Value& order) {
    purchase->orderId = tradeNo;
    AnalyticsManager::AddOrder(tradeNo, kCurrency, static_cast<float>(purchase->cost));
    if (IsHeld(purchase->key)) { // an earlier order of the pack was paid while this one was being placed
        if (End(*purchase)) ShowResult(Localize::Txt("Pay_Held"));
        return false;
    }
    if (!OrderBook::Add({tradeNo, purchase->key, NowUtc(), false, order})) {
        Log::Error(
            Format("[PayManager](SetDd) the server gave the trade number {0} again, which an open order has "
                   "already: the order of {1} is refused",
                   tradeNo, purchase->key));
        PayResultReport(*purchase, false, PayCode::kFailed);
        return false;
    }
    // On the disk before the wallet opens: the game may be closed while the player pays, and a payment that the disk
    // cannot trace would be lost. Without the disk, no money moves.
    if (!UserData::Save("Order").Written()) {
        OrderBook::Remove(tradeNo);
        End(*purchase);
        ShowResult(Localize::Txt("Pay_NotSaved"));
        return false;
    }
    owners.Set(tradeNo, purchase);
    return true;
}

std::shared_ptr<PayManager::Question> PayManager::Ask(const std::string& tradeNo) {
    if (const auto* asked = questions.Find(tradeNo)) return *asked;
    auto question = std::make_shared<Question>();
    if (!OrderBook::Find(tradeNo, NowUtc(), ZoneOffset())) { // settled meanwhile
        question->fate = Fate::Ended;
        question->done = true;
        return question;
    }
    questions.Set(tradeNo, question);
    Start(Answer(tradeNo, question));
    return question;
}

Routine PayManager::Answer(std::string tradeNo, std::shared_ptr<Question> question) {
    question->answer = co_await Strategy::AskOrder(tradeNo);
    questions.Remove(tradeNo);
    Guarded([&] { Settle(tradeNo, *question); });
    question->done = true;
}

// Acts on the one answer: the order leaves the book when the answer settles it, and a payment grants its pack through
// the purchase whose wallet was on it, or, for an order of an earlier run, as its screen would.
void PayManager::Settle(const std::string& tradeNo, Question& question) {
    const DateTime now = NowUtc();
    question.order = OrderBook::Find(tradeNo, now, ZoneOffset());
    if (!question.order) return void(question.fate = Fate::Ended);
    OpenOrder& order = *question.order;
    const bool newlyHeard = question.answer.heard && !order.heard;
    order.heard = order.heard || question.answer.heard;
    question.fate = order.Judge(question.answer, now);
    const auto* owner = owners.Find(tradeNo);
    if (question.fate == Fate::Paid && !owner && !*packGrant) {
        question.fate = Fate::Open; // kept for a run that can hand the pack over
    }
    if (question.answer.code || question.fate != Fate::Open) {
        Log::Info(Format("[PayManager](Settle) {0} of {1}: code {2}, {3}", tradeNo, order.key,
                         question.answer.code ? ToText(*question.answer.code) : "none", FateName(question.fate)));
    }
    switch (question.fate) {
    case Fate::Open:
        if (newlyHeard) OrderBook::Update(order);
        return;
    case Fate::GivenUp:
        Log::Warning(
            Format("[PayManager](Settle) {0} of {1} was placed at {2} UTC and is still not paid: it is given up",
                   tradeNo, order.key, order.placed.ToString()));
        OrderBook::Remove(tradeNo);
        return;
    case Fate::Ended: OrderBook::Remove(tradeNo); return;
    case Fate::Paid: break;
    }
    // Out of the book first, so that the grant's "Paid" save no longer holds the order as open.
    OrderBook::Remove(tradeNo);
    if (owner) return PayResultReport(**owner, true, PayCode::kPaid);
    // As for a confirmation that comes after its purchase closed: the amount is not known here.
    Purchase purchase{order.key, 0, [key = order.key] { (*packGrant)(key); }};
    purchase.orderId = tradeNo;
    purchase.open = false;
    Fulfil(purchase);
    ShowResult(Localize::Txt("Pay_Succeeded"));
}

bool PayManager::WaitedFor(const std::string& tradeNo) const {
    const auto* owner = owners.Find(tradeNo);
    return owner && (*owner)->open;
}

void PayManager::AskOpenOrders() {
    if (!*packGrant) return;           // a payment could not be handed over
    if (askingAll.IsRunning()) return; // the walk under way asks them all
    askingAll = Start(AskAll());
}

Routine PayManager::AskAll() {
    const auto asking = std::make_shared<int>(0);
    // Reading them all also gives each order without a usable time the time of this start, which must last.
    bool restamped = false;
    const std::vector<OpenOrder> orders = OrderBook::All(NowUtc(), ZoneOffset(), &restamped);
    if (restamped) UserData::Save("Order");
    for (const OpenOrder& order : orders) {
        while (*asking >= kAsksAtOnce) co_await NextFrame();
        if (WaitedFor(order.tradeNo)) continue; // its purchase asks about it
        ++*asking;
        Start(AskOne(order.tradeNo, asking));
    }
}

Routine PayManager::AskOne(std::string tradeNo, std::shared_ptr<int> asking) {
    const std::shared_ptr<Question> question = Ask(tradeNo);
    const auto answered = [&question] { return question->done; };
    co_await Until(answered);
    --*asking;
}

void PayManager::PayResultReport(Purchase& purchase, bool payResult, int code) {
    Log::Info(Format("[PayManager](PayResultReport) {0}: {1}, code {2}", purchase.key, payResult, code));
    if (purchase.paid) return;
    // The watchdog has told the player already; only a payment is news after it.
    if (purchase.timedOut && !payResult) return;
    if (code == PayCode::kTimedOut) purchase.timedOut = true;
    Guarded([&] { ProcessCode(purchase, code); }); // whatever the window does, the player gets what was paid for
    if (payResult) Fulfil(purchase);
    End(purchase);
}

void PayManager::ProcessCode(const Purchase& purchase, int code) {
    const Outcome* outcome = std::ranges::find(kOutcomes, code, &Outcome::code);
    const bool known = outcome != std::end(kOutcomes);
    ShowResult(known ? Localize::Txt(outcome->textKey) : Localize::Txt("Pay_Error") + ToText(code));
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

bool PayManager::End(Purchase& purchase) {
    if (!std::exchange(purchase.open, false)) return false;
    if (purchase.wait) purchase.wait->Close();
    return true;
}

void PayManager::ShowPaying(Purchase& purchase) {
    purchase.wait = CommonConfirmWindow::Open(Localize::Txt("Pay_Waiting_Title"), Localize::Txt("Pay_Waiting"));
    purchase.wait->ShowNoButton(false);
}

// The result replaces the one before, and leaves the wait of a newer purchase where it is.
void PayManager::ShowResult(const std::string& text) {
    if (_wnd) _wnd->Close();
    _wnd = CommonConfirmWindow::Open(Localize::Txt("Pay_Result_Title"), text, {}, {}, true);
}

} // namespace Vellmor::Managers
