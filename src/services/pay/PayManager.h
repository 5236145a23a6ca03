#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RunStatic.h"
#include "engine/scene/Component.h"
#include "platform/Ordered.h"
#include "services/pay/OpenOrder.h"
#include "services/pay/PayByWeChatStrategy.h"

namespace Vellmor {
class CommonConfirmWindow;
}

namespace Vellmor::Managers {

// Runs one purchase at a time: it starts the payment, shows the wait and the result, and has the pack granted. A
// purchase closes after five seconds at the latest, but a payment confirmed later still pays its own pack, once.
//
// The waiting window belongs to the purchase: it opens with it, and whatever ends the purchase closes it, so no wait
// outlasts the five seconds. An order whose fate is not known stays in the save (`OrderBook`) from the moment the
// server placed it until the server settles it; the wallet opens only once it is on the disk. Whoever wants to know
// about an order (the purchase after its wallet, a tap on Buy, a start, a return) asks the one question about it: a
// second asker waits for the answer of the first, and the answer is acted on once. A pack that is held is never
// ordered again, and one with an order that may still be paid is not ordered twice: Buy asks about that order first,
// and opens the wallet on it again when it can still be paid.
//
// Who changes what:
//   a purchase   open --End()--> closed         End() alone closes it, and closes its waiting window with it; it is
//                                                called on a result, a failure of the wallet or of the order request,
//                                                the watchdog, an open order found, a pack held, or a disk that
//                                                refuses the order
//   an order     placed --SetDd()--> open       only once the save holds it on the disk
//                open --Settle()--> paid | ended | given up | open
//                                                once for each answer of the one question out about it; paid grants
//                                                the pack through the purchase whose wallet is on it, or as its
//                                                screen would
class PayManager : public Component {
public:
    static constexpr std::string_view IsFirstTimeSaveKey = "Pay/IsFirsTime";
    static constexpr std::string_view OpenOrdersSaveKey = OrderBook::SaveKey;

    // `cost` is in yuan; `method` and `payPosition` are for the report. `paySuccessCallback` may run after the screen
    // that asked is gone, so it must grant the pack without that screen.
    void Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback, const std::string& method,
             const std::string& payPosition);
    // With the method and position of the purchase before.
    void Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback);

    bool isPaying() const { return latest && latest->open; }

    // Asks the server about every open order that no open purchase is waiting for, a few at a time.
    void AskOpenOrders();
    // `grant` hands over the pack of a key, for a payment confirmed after its screen and its run are gone; `held` tells
    // whether a pack is held for good, and so must not be ordered again.
    static void SetPackRules(std::function<void(const std::string& key)> grant,
                             std::function<bool(const std::string& key)> held) {
        packGrant = std::move(grant);
        packHeld = std::move(held);
    }

    // No purchase has succeeded on this save.
    static bool IsFirstTime();
    static void SetIsFirstTime(bool value);

private:
    struct Purchase {
        std::string key;
        int cost = 0;
        std::function<void()> grant;
        std::string method;
        std::string payPosition;
        std::string orderId;
        bool open = true;
        bool paid = false;
        bool timedOut = false;         // closed by the watchdog, which told the player already
        Ref<CommonConfirmWindow> wait; // shown while the purchase is open
    };
    using Fate = OpenOrder::Fate;
    // The question about one order. Its fate is set, and acted on, once the answer is in.
    struct Question {
        bool done = false;
        OrderAnswer answer;
        Fate fate = Fate::Open;
        std::optional<OpenOrder> order; // as the answer left it
    };
    using Strategy = Plugins::WeChatPay::PayByWeChatStrategy;

    Strategy& StrategyFor(const std::shared_ptr<Purchase>& purchase);
    void PlaceOrder(const std::shared_ptr<Purchase>& purchase);
    Routine AskBeforeBuying(std::shared_ptr<Purchase> purchase, std::vector<OpenOrder> open);
    Routine AskAfterWallet(std::shared_ptr<Purchase> purchase, std::string tradeNo);
    bool SetDd(const std::shared_ptr<Purchase>& purchase, const std::string& tradeNo, const Value& order);
    std::shared_ptr<Question> Ask(const std::string& tradeNo);
    Routine Answer(std::string tradeNo, std::shared_ptr<Question> question);
    void Settle(const std::string& tradeNo, Question& question);
    Routine AskAll();
    Routine AskOne(std::string tradeNo, std::shared_ptr<int> asking);
    bool WaitedFor(const std::string& tradeNo) const;
    static bool IsHeld(const std::string& key);

    void PayResultReport(Purchase& purchase, bool payResult, int code);
    void ProcessCode(const Purchase& purchase, int code);
    static void Fulfil(Purchase& purchase);
    // False when it was closed already.
    static bool End(Purchase& purchase);

    void ShowPaying(Purchase& purchase);
    void ShowResult(const std::string& text);

    std::shared_ptr<Purchase> latest;
    Ref<CommonConfirmWindow> _wnd;                                // the result window
    OrderedMap<std::string, std::shared_ptr<Purchase>> owners;    // trade number: the purchase whose wallet is on it
    OrderedMap<std::string, std::shared_ptr<Question>> questions; // trade number: the question out about it
    std::vector<std::string> placing;                             // keys of the packs whose order request is out
    Task askingAll;

    inline static RunStatic<std::function<void(const std::string& key)>> packGrant;
    inline static RunStatic<std::function<bool(const std::string& key)>> packHeld;
};

} // namespace Vellmor::Managers
