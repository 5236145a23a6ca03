/*
 * Schedules the notification that calls an absent player back. It clears what is pending, picks an
 * hour outside the night, and stores the id of the new request in the save.
 */
#include "services/NotificationManager.h"

#include "engine/core/Log.h"
#include "foundation/Host.h"
#include "foundation/Localize.h"
#include "foundation/save/UserData.h"

namespace Vellmor::Managers {

void NotificationManager::SetComeBackNotification() {
    // It is the game's only notification, and a save that was replaced or erased no longer knows its id.
    CancelAllNotification();
    const auto content =
        PrepareNotificationContent(Localize::Txt("ComeBack_Title"), "", Localize::Txt("ComeBack_Body"));
    const DateTime time = GetNextComeBackNotificationTime(Host::Get().Clock().Now());
    UserData::data().Save(ComeBackRequestIdSaveKey, Host::Get().Notifications().Schedule(time, content));
}

// Starts 20 hours ahead and steps by whole hours until the hour lies from 9 to 22, which keeps the
// minutes. Leaving at 10:30 gives 06:30 and, three steps later, 09:30; leaving at 13:00 gives
// 09:00 at once.
DateTime NotificationManager::GetNextComeBackNotificationTime(DateTime now) {
    constexpr int kHoursAway = 20, kNight = 23, kMorning = 9;
    DateTime time = now.AddHours(kHoursAway);
    while (time.Hour() >= kNight || time.Hour() < kMorning) {
        // At the end of the date range no later hour exists, so stepping on could not reach a
        // morning.
        if (time == DateTime::MaxValue()) break;
        time = time.AddHours(1);
    }
    return time;
}

NotificationContent NotificationManager::PrepareNotificationContent(std::string title, std::string subtitle,
                                                                    std::string body, Value userInfo) {
    // The values are matched by position, so their order must follow the fields of
    // NotificationContent.
    return {std::move(title), std::move(subtitle), std::move(body), std::move(userInfo), "com.brasswick.vellmor"};
}

void NotificationManager::CancelNotification(std::string_view requestId) {
    Host::Get().Notifications().Cancel(requestId);
}

void NotificationManager::CancelAllNotification() { Host::Get().Notifications().CancelAll(); }

void NotificationManager::GetPendingLocalNotifications() {
    for (const NotificationRequest& request : Host::Get().Notifications().Pending()) {
        Log::Info("Notification request ID: " + request.id);
        Log::Info("Notification title: " + request.content.title);
        Log::Info("Notification body: " + request.content.body);
    }
}

} // namespace Vellmor::Managers
