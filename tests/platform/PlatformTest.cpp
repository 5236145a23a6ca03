/*
 * Starts whole platforms on a temporary data folder and checks what they keep, refuse and record.
 * The fixture's options fix the clock and the seed, and a test changes them before it constructs
 * the next Platform. A Platform holds its folder for as long as it lives, so tests that start a
 * second one on the same folder end the first one's scope before that. The tests cover the device
 * id, service settings, analytics events and journals.
 */
#include "platform/Platform.h"

#include <gmock/gmock.h>

#include "support/TempFolder.h"

namespace Vellmor {
namespace {

using testing::HasSubstr;
using testing::Not;

class PlatformTest : public testing::Test {
protected:
    TempFolder temp;
    PlatformOptions options{.dataFolder = temp.Path() + "/data", .simulatedNow = DateTime(2026, 1, 5, 12), .seed = 1};
};

TEST_F(PlatformTest, OneGameAtATimeHasTheFolderAndTheNextIsTheSameDevice) {
    std::string deviceId;
    {
        Platform first(options);
        deviceId = first.DeviceId();
        first.PlayerPreferences().Set("objectId", "abc");
        // The hold works within one process too: this second platform is refused while the first
        // is still in scope.
        EXPECT_THROW(Platform{options}, DataFolderInUse);
    }
    // Another seed shows that the id is read back from the folder and not drawn afresh.
    options.seed = 2;
    Platform second(options);
    EXPECT_EQ(second.DeviceId(), deviceId);
    EXPECT_EQ(second.PlayerPreferences().Get<std::string>("objectId"), "abc");
    options.dataFolder += "2";
    EXPECT_NE(Platform(options).DeviceId(), deviceId);
}

// A real device's id comes from the machine and the folder, so that a start that cannot write it (a full disk) is the
// same device as the next start.
TEST_F(PlatformTest, ARealDevicesIdIsTheSameAtEveryStartOfOneFolder) {
    const std::string id = DeviceIdOf("4f1c0e9a", "/home/tam/.local/share/vellmor/");
    EXPECT_EQ(id.size(), 32u);
    // Trim strips the given characters from the ends, so nothing is left only when the whole id is
    // lowercase hex digits.
    EXPECT_TRUE(Trim(id, "0123456789abcdef").empty());
    EXPECT_EQ(DeviceIdOf("4f1c0e9a", "/home/tam/.local/share/vellmor/"), id);
    EXPECT_NE(DeviceIdOf("4f1c0e9b", "/home/tam/.local/share/vellmor/"), id);
    EXPECT_NE(DeviceIdOf("4f1c0e9a", "/home/tam/other/"), id);
    // The machine's id must not be readable inside the device id.
    EXPECT_EQ(id.find("4f1c0e9a"), std::string::npos);
    // Without its file, a real start takes the same id again, where the system tells the machine's id.
    if (!std::filesystem::exists("/etc/machine-id") && !std::filesystem::exists("/var/lib/dbus/machine-id")) return;
    // Without a simulated time the platform starts as a real device, which derives its id from the
    // machine and the folder.
    options.simulatedNow.reset();
    std::string first;
    {
        Platform platform(options);
        first = platform.DeviceId();
    }
    std::filesystem::remove(options.dataFolder + "/DeviceId");
    EXPECT_EQ(Platform(options).DeviceId(), first);
}

TEST_F(PlatformTest, SettingsRedirectOnlyThePartiesTheyNameAndAreNeverQuoted) {
    options.servicesFile = temp.Put("services.json", R"({"secondTime": {"url": "https://time.example/"}})");
    const ServiceSettings settings = Platform(options).Settings();
    // The slash at the end of the configured address is dropped, and a party that the file does
    // not name keeps its local address.
    EXPECT_EQ(settings.Address(Party::kSecondTime), "https://time.example");
    EXPECT_EQ(settings.Address(Party::kFirstTime), "local://firstTime");

    // Among them control characters, which would let a key add a header of its own to every request.
    for (const char* bad :
         {R"({"a": {"key": "secret")", R"({"a": "secret"})", R"({"a": {"url": "ftp://secret"}})",
          R"({"payment": {"key": "secret\r\nX-Injected: 1"}})", R"({"a": {"url": "https://secret/\n"}})",
          R"({"a": {"key": "sec\tret"}})", R"({"a": {"key": "secret\u007F"}})", R"({"a": {"key": "secret\u0085"}})",
          R"({"a": {"key": "secret\u0000"}})", R"({"a\nsecret": {"key": "x"}})", R"({"a": {"secret\r": "x"}})"}) {
        // This overwrites the file that options.servicesFile already names, so the next Platform
        // reads the new text.
        temp.Put("services.json", bad);
        // An error that quoted the offending key or value would carry the planted word and fail
        // the match.
        EXPECT_THAT([&] { Platform{options}; }, testing::ThrowsMessage<std::runtime_error>(Not(HasSubstr("secret"))))
            << bad;
    }
}

TEST_F(PlatformTest, EventsCarrySuperPropertiesAndATimedOneItsDurationOnce) {
    Platform platform(options);
    platform.Analytics().SetSuperProperties({{"os", "x"}});
    platform.Analytics().TimeEvent("quit");
    platform.AdvanceSimulatedClock(90);
    platform.Analytics().Track("quit", {{"gold", 5}});
    platform.Analytics().Track("quit", {});
    const auto events = platform.TakeAnalyticsEvents();
    ASSERT_EQ(events.size(), 2u);
    // The event's own properties come first, then the super properties, then the 90 seconds by
    // which the clock was moved. The first Track uses up the timer, so the second event has no
    // duration.
    EXPECT_EQ(Value(events[0].properties).ToJson(), R"({"gold":5,"os":"x","#duration":90.0})");
    EXPECT_EQ(Value(events[1].properties).ToJson(), R"({"os":"x"})");
}

TEST_F(PlatformTest, JournalsStayCappedHoldNoKeyAndSurviveAFullDisk) {
    Platform platform(options);
    platform.InstallTracking().Initialize("0123secret", "_default_");
    EXPECT_THAT(platform.Data().Read("InstallTracking.jsonl").value(), Not(HasSubstr("secret")));

    for (int i = 0; i < 200; ++i) platform.Analytics().Track("big", {{"text", std::string(10'000, 'x')}});
    // The 200 events carry about two million bytes of text. The cap holds for the current file and
    // for the older one separately.
    EXPECT_LE(platform.Data().Size("Analytics.jsonl"), Journal::kMaxBytes);
    EXPECT_LE(platform.Data().Size("Analytics.jsonl.old"), Journal::kMaxBytes);

    int errors = 0;
    platform.SetErrorLog([&](const std::string&) { ++errors; });
    // From here every step of a write fails. Track must not throw, and three lost events are
    // reported once.
    platform.Data().failStep = [](auto, auto) { return true; };
    for (int i = 0; i < 3; ++i) platform.Analytics().Track("lost", {});
    EXPECT_EQ(errors, 1);
}

} // namespace
} // namespace Vellmor
