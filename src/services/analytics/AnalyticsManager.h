#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "platform/Analytics.h"

namespace Vellmor::Managers {

// Everything that the game reports goes through here, to the analytics and the install-tracking service. The component
// sets both up on its first frame.
class AnalyticsManager : public Component {
public:
    struct AnalyticsEvent {
        static constexpr const char* AppEnter = "app_enter";
        static constexpr const char* AppQuit = "app_quit";
        static constexpr const char* PlaySession = "play_session";
        static constexpr const char* ADButtonClick = "ad_button_click";
        static constexpr const char* ADShow = "ad_show";
        static constexpr const char* ADShowEnd = "ad_show_end";
        static constexpr const char* Guide = "guide";
        static constexpr const char* StartPlay = "start_play";
        static constexpr const char* EndPlay = "end_play";
        static constexpr const char* GetItems = "get_items";
        static constexpr const char* CostItems = "cost_items";
        static constexpr const char* QualityLevelup = "quality_levelup";
        static constexpr const char* PayClick = "pay_click";
        static constexpr const char* PayFinish = "pay_finish";
    };

    struct UserProperty {
        static constexpr const char* PlatformType = "platform_type";
        static constexpr const char* AnonymousId = "anonymous_id";
        static constexpr const char* PackageName = "package_name";
        static constexpr const char* RegisterTime = "register_time";
        static constexpr const char* ReyunId = "reyun_id";
        static constexpr const char* Level = "level";
        static constexpr const char* FirstAd = "first_ad";
        static constexpr const char* LastAd = "last_ad";
        static constexpr const char* AdTotal = "ad_total";
        static constexpr const char* LastEnter = "last_enter";
        static constexpr const char* RecentEnter = "recent_enter";
        static constexpr const char* FirstPay = "first_pay";
        static constexpr const char* TotalPay = "total_pay";
        static constexpr const char* MonthPay = "month_pay";
    };

    static void Track(std::string_view eventName, const Properties& properties = {});
    static void SetUserData(const Properties& userData);
    static void SetUserDataAdd(const Properties& userData);
    // The next event of that name carries the time since this call.
    static void TimeEvent(std::string_view eventName);
    static void SetSuperProperties();
    // For the application's own statistics, apart from the two services.
    static void CustomEvent(std::string_view eventName, const Properties& properties = {});

    // On a first launch, once the clock is synchronised.
    static void FirstUserSet();
    static void UserLogin();
    static void AddOrder(std::string_view orderId, std::string_view hbType, float hbAmount);
    static void PaySucceed(std::string_view orderId, std::string_view payType, std::string_view hbType, float hbAmount);

private:
    void OnFirstFrame() override;
};

} // namespace Vellmor::Managers
