#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RunStatic.h"
#include "engine/scene/Component.h"

namespace Vellmor {
class CommonConfirmWindow;
}

namespace Vellmor::Managers {

// Runs one purchase at a time: it starts the payment, shows the wait and the result, and has the pack granted. A
// purchase closes after five seconds at the latest, but a payment confirmed later still pays its own pack, once.
//
// An order whose fate is not known, because the game closed or the server did not answer, stays in the save with its
// pack. It is asked about again at each start and each return to the game until the server tells; a payment then
// grants the pack through the same "Paid" save. Meanwhile that pack cannot be bought again, so nobody pays twice.
class PayManager : public Component {
public:
    static constexpr std::string_view IsFirstTimeSaveKey = "Pay/IsFirsTime";
    static constexpr std::string_view OpenOrdersSaveKey = "Pay/OpenOrders"; // trade number to pack key

    // `cost` is in yuan; `method` and `payPosition` are for the report. `paySuccessCallback` may run after the screen
    // that asked is gone, so it must grant the pack without that screen.
    void Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback, const std::string& method,
             const std::string& payPosition);
    // With the method and position of the purchase before.
    void Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback);

    bool isPaying() const { return latest && latest->open; }

    // Asks the server about every open order that no purchase of this run is waiting for.
    void AskOpenOrders();
    // `grant` hands over the pack of a key, for a payment confirmed after its screen and its run are gone.
    static void SetPackGrant(std::function<void(const std::string& key)> grant) { packGrant = std::move(grant); }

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

    void SetDd(Purchase& purchase, const std::string& tradeNo);
    void EndOrder(const Purchase& purchase, bool settled);
    Routine AskAgain(std::string tradeNo, std::string key);
    static bool IsOrderOpen(const std::string& key);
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

    inline static RunStatic<std::function<void(const std::string& key)>> packGrant;
};

} // namespace Vellmor::Managers
