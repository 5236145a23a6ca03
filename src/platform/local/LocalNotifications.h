#pragma once

#include "platform/DataFolder.h"
#include "platform/DeviceClock.h"
#include "platform/Notifications.h"

namespace Vellmor {

// Keeps the pending notifications in "Notifications.json" and shows none. One whose time has come is no longer pending.
class LocalNotifications final : public NotificationCenter {
public:
    LocalNotifications(DataFolder& dataFolder, const DeviceClock& deviceClock)
        : folder(dataFolder), clock(deviceClock) {}

    std::string Schedule(DateTime time, const NotificationContent& content) override;
    void Cancel(std::string_view requestId) override;
    void CancelAll() override { Write({}); }
    std::vector<NotificationRequest> Pending() const override;

private:
    void Write(const std::vector<NotificationRequest>& pending);

    DataFolder& folder;
    const DeviceClock& clock;
};

} // namespace Vellmor
