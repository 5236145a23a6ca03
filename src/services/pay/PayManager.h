#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Vellmor {
class CommonConfirmWindow;
}

namespace Vellmor::Managers {

// Runs one purchase at a time: it starts the payment, shows the wait and the result, and has the pack granted. A
// purchase closes after five seconds at the latest, but a payment confirmed later still pays its own pack, once.
class PayManager : public Component {
public:
    static constexpr std::string_view IsFirstTimeSaveKey = "Pay/IsFirsTime";

    // `cost` is in yuan; `method` and `payPosition` are for the report. `paySuccessCallback` may run after the screen
    // that asked is gone, so it must grant the pack without that screen.
    void Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback, const std::string& method,
             const std::string& payPosition);
    // With the method and position of the purchase before.
    void Pay(const std::string& key, int cost, std::function<void()> paySuccessCallback);

    bool isPaying() const { return latest && latest->open; }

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

    static void SetDd(Purchase& purchase, const std::string& tradeNo);
    void PayResultReport(Purchase& purchase, bool payResult, int code);
    void ProcessCode(const Purchase& purchase, int code);
    static void Fulfil(Purchase& purchase);

    void ShowPaying();
    void ShowResult(const std::string& text);
    void ReplaceWindow(const std::string& title, const std::string& text, bool clickBackgroundToClose);

    std::shared_ptr<Purchase> latest;
    Ref<CommonConfirmWindow> _wnd;
};

} // namespace Vellmor::Managers
