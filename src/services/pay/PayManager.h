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
#include "platform/DateTime.h"
#include "services/pay/PayByWeChatStrategy.h"

namespace Vellmor {
class CommonConfirmWindow;
}

namespace Vellmor::Managers {

// Runs one purchase at a time: it starts the payment, shows the wait and the result, and has the pack granted. A
// purchase closes after five seconds at the latest, but a payment confirmed later still pays its own pack, once.
//
// An order whose fate is not known stays in the save with its pack, from the moment the server placed it until the
// server says that it was paid, closed or failed: "not paid" may still become paid. It is asked about again at each
// start and each return to the game, a few at a time; a payment then grants the pack through the same "Paid" save.
// A pack whose order request is under way, or that has an open order, is never ordered again: a tap on Buy asks about
// the open order first, grants it when it was paid, and opens the wallet on that same order when it can still be.
class PayManager : public Component {
public:
    static constexpr std::string_view IsFirstTimeSaveKey = "Pay/IsFirsTime";
    // Trade number to {"key": pack key, "placed": time, "order": what the wallet needs}; a plain pack key, as saves
    // wrote it before, is read as an order placed at the start that reads it.
    static constexpr std::string_view OpenOrdersSaveKey = "Pay/OpenOrders";

    // `cost` is in yuan; `method` and `payPosition` are for the report. `paySuccessCallback` may run after the screen
    // that asked is gone, so it must grant the pack without that screen.
    void Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback, const std::string& method,
             const std::string& payPosition);
    // With the method and position of the purchase before.
    void Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback);

    bool isPaying() const { return latest && latest->open; }

    // Asks the server about every open order that no purchase of this run is waiting for, a few at a time.
    void AskOpenOrders();
    // `grant` hands over the pack of a key, for a payment confirmed after its screen and its run are gone.
    static void SetPackGrant(std::function<void(const std::string& key)> grant) { packGrant = std::move(grant); }

    // One entry of the open orders.
    struct OpenOrder {
        std::string key;
        std::optional<DateTime> placed; // none in an entry of an older save, until a start stamps it
        Value order;                    // what the wallet needs to pay it; null in an entry of an older save
    };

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
        bool timedOut = false; // closed by the watchdog
    };

    using Answer = Plugins::WeChatPay::PayByWeChatStrategy::OrderAnswer;
    enum class Fate { Paid, Ended, Open };

    Plugins::WeChatPay::PayByWeChatStrategy& StrategyFor(const std::shared_ptr<Purchase>& purchase);
    void PlaceOrder(const std::shared_ptr<Purchase>& purchase);
    Routine AskBeforeBuying(std::shared_ptr<Purchase> purchase, std::vector<std::pair<std::string, OpenOrder>> open);
    void SetDd(Purchase& purchase, const std::string& tradeNo, const Value& order);
    void EndOrder(const Purchase& purchase, bool settled);
    Routine AskAll();
    Routine AskAgain(std::string tradeNo, OpenOrder order, std::shared_ptr<int> asking);
    Fate Settle(const std::string& tradeNo, const OpenOrder& order, const Answer& answer);
    bool InHand(const std::string& tradeNo) const;
    void PayResultReport(Purchase& purchase, bool payResult, int code);
    void ProcessCode(const Purchase& purchase, int code);
    static void Fulfil(Purchase& purchase);

    void ShowPaying();
    void ShowResult(const std::string& text);
    void ReplaceWindow(const std::string& title, const std::string& text, bool clickBackgroundToClose);

    std::shared_ptr<Purchase> latest;
    Ref<CommonConfirmWindow> _wnd;
    std::vector<std::string> inHand;       // trade numbers that a leg of this run is still busy with
    std::vector<std::string> grantedAgain; // trade numbers whose pack came from asking again
    std::vector<std::string> placing;      // keys of the packs whose order request is under way
    Task askingAll;

    inline static RunStatic<std::function<void(const std::string& key)>> packGrant;
};

} // namespace Vellmor::Managers
