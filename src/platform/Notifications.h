/*
 * Describes local notifications and the interface that schedules, cancels and lists them. Both
 * structs list their stored fields in Fields, so the same listing can write and read them, with
 * the content nested inside the request.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace Vellmor {

struct NotificationContent {
    std::string title;
    std::string subtitle;
    std::string body;
    Value userInfo;
    std::string categoryId;

    template <class V>
    void Fields(V& v) {
        // The quoted names are the stored keys: after renaming one, older data lacks that field
        // and the member keeps its default.
        v("title", title)("subtitle", subtitle)("body", body)("userInfo", userInfo)("categoryId", categoryId);
    }
};

struct NotificationRequest {
    std::string id;
    DateTime time; // on the device's clock
    NotificationContent content;

    template <class V>
    void Fields(V& v) {
        v("id", id)("time", time)("content", content);
    }
};

// The device's local notifications.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;
    // Answers the id of the new request.
    virtual std::string Schedule(DateTime time, const NotificationContent& content) = 0;
    virtual void Cancel(std::string_view requestId) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<NotificationRequest> Pending() const = 0;
};

} // namespace Vellmor
