/*
 * Checks when the call-back notification is due and that leaving the game repeatedly keeps just
 * one pending.
 */
#include "foundation/Host.h"
#include "services/NotificationManager.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using NotificationTest = GameTest;

// Twenty hours are added, and an hour from 9 to 22 is kept: 14:30:15 gives 10:30:15. Otherwise the
// hour becomes 9: 06:45:20 would give 02:45:20 and becomes 09:45:20.
TEST_F(NotificationTest, TheCallBackNeverComesAtNight) {
    const char* cases[][2] = {{"2026-01-05 02:59:59", "2026-01-05 22:59:59"},
                              {"2026-01-05 03:00:00", "2026-01-06 09:00:00"},
                              {"2026-01-05 06:45:20", "2026-01-06 09:45:20"},
                              {"2026-01-05 12:59:59", "2026-01-06 09:59:59"},
                              {"2026-12-31 14:30:15", "2027-01-01 10:30:15"}};
    for (const auto& [left, called] : cases) {
        EXPECT_EQ(Managers::NotificationManager::GetNextComeBackNotificationTime(*DateTime::Parse(left)),
                  DateTime::Parse(called))
            << left;
    }
}

TEST_F(NotificationTest, OneIsPendingHoweverOftenThePlayerLeaves) {
    StartNewGame();
    driver->Background(60);
    Launch(2 * 3600);
    Continue();
    driver->Background(60);
    const auto pending = Host::Get().Notifications().Pending();
    ASSERT_EQ(pending.size(), 1);
    // The last leaving counts: shortly after 14:00 gives 10, while the first, about 12:00, would
    // give 9.
    EXPECT_EQ(pending[0].time.ToString("dd HH"), "06 10");
}

} // namespace
} // namespace Vellmor::Testing
