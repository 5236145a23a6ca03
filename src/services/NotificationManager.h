#pragma once

#include "engine/scene/Component.h"
#include "platform/Notifications.h"

namespace Vellmor::Managers {

// Calls the player back to the offline earnings about twenty hours after leaving, but never at night.
class NotificationManager : public Component {
public:
    static constexpr std::string_view ComeBackRequestIdSaveKey = "ComeBackRequstID";

    // Replaces the pending come-back notification.
    void SetComeBackNotification();
    static DateTime GetNextComeBackNotificationTime(DateTime now);

    static NotificationContent PrepareNotificationContent(std::string title, std::string subtitle, std::string body,
                                                          Value userInfo = {});
    static void CancelNotification(std::string_view requestId);
    static void CancelAllNotification();
    // Writes them to the log.
    static void GetPendingLocalNotifications();
};

} // namespace Vellmor::Managers
