/*
 * Keeps scheduled notifications in one JSON file, which is read again for each operation. Schedule
 * and Cancel load the pending list, change it and write it back whole. Since loading leaves out
 * those whose time has come, the next write also clears them from the file.
 */
#include "platform/local/LocalNotifications.h"

#include "platform/Format.h"
#include "platform/Records.h"

namespace Vellmor {

constexpr std::string_view kFile = "Notifications.json";

std::string LocalNotifications::Schedule(DateTime time, const NotificationContent& content) {
    auto pending = Pending();
    std::string id = clock.UtcNow().ToString("yyyyMMddHHmmssfff");
    while (std::ranges::count(pending, id, &NotificationRequest::id) > 0) id += "+";
    pending.push_back({id, time, content});
    Write(pending);
    return id;
}

void LocalNotifications::Cancel(std::string_view requestId) {
    auto pending = Pending();
    if (std::erase_if(pending, [&](const auto& request) { return request.id == requestId; }) > 0) Write(pending);
}

std::vector<NotificationRequest> LocalNotifications::Pending() const {
    using Requests = std::vector<NotificationRequest>;
    // A missing or unreadable file counts as an empty list.
    auto pending = FromJson<Requests>(ReadWholeFile(folder.PathOf(kFile)).value_or("")).value_or(Requests());
    // Compared with Now, while ids use UtcNow, so the times given to Schedule must be on the same
    // footing as Now.
    std::erase_if(pending, [this](const auto& request) { return request.time <= clock.Now(); });
    return pending;
}

// This runs just before the save on quit, which a full disk here must not prevent.
void LocalNotifications::Write(const std::vector<NotificationRequest>& pending) {
    try {
        folder.Write(kFile, ToJson(pending) + "\n");
    } catch (const StorageError& error) {
        folder.LogError(error.what());
    }
}

} // namespace Vellmor
