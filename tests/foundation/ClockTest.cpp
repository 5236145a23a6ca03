/*
 * Checks how the game takes its time from two web services and keeps it running. Local servers
 * play the services in most tests and the device's clock is simulated, so long waits pass quickly.
 * A test sets the options, starts the run again, creates TimeSync and then waits in frames. The
 * last two tests hold the rule for accepting a time, first by a table of cases and then by random
 * runs.
 */
#include <atomic>
#include <random>

#include "foundation/BareRun.h"
#include "foundation/TimeApis.h"
#include "foundation/TimeSync.h"
#include "platform/Format.h"
#include "platform/local/TimeServices.h"
#include "support/LoopbackServer.h"

namespace Vellmor {
namespace {

using testing::ElementsAre;

TEST(TimeAnswers, AreReadAsLocalTimeOrNotAtAll) {
    const DeviceClock east(DateTime(2000, 1, 1), TimeSpan::FromHours(8));
    const DeviceClock west(DateTime(2000, 1, 1), TimeSpan::FromHours(1));
    // 1600000000 s after the start of 1970 is 12:26:40 UTC, so 20:26:40 eight hours east. The
    // second service's text names no zone and is read as eight hours ahead of UTC, so its 20:26:40
    // becomes 13:26:40 one hour east.
    EXPECT_EQ(TaoBaoApiModel::GetDateTime(R"({"data": {"t": "1600000000000"}})", east),
              DateTime(2020, 9, 13, 20, 26, 40));
    EXPECT_EQ(SuNingApiModel::GetDateTime(R"({"sysTime2": "2020-09-13 20:26:40"})", west),
              DateTime(2020, 9, 13, 13, 26, 40));
    // Both readers get each text. Some values parse as numbers but give no usable date, such as
    // zero or a count of milliseconds far beyond the calendar.
    for (const char* json : {"<html>", "[]", R"({"data": {}})", R"({"data": {"t": "0"}, "sysTime2": "soon"})",
                             R"({"data": {"t": "9000000000000000000"}, "sysTime2": "0001-01-01"})"}) {
        EXPECT_FALSE(TaoBaoApiModel::GetDateTime(json, east)) << json;
        EXPECT_FALSE(SuNingApiModel::GetDateTime(json, east)) << json;
    }
}

class SyncedClock : public Testing::BareRun {
protected:
    // Restart builds the platform from the options, so they have to be set before this call, and
    // TimeSync created after it.
    void UseServers(const Testing::LoopbackServer& first, const Testing::LoopbackServer& second) {
        options.servicesFile = content.Put(
            "services.json",
            Format(R"({"firstTime": {"url": "{0}"}, "secondTime": {"url": "{1}"}})", first.Url(), second.Url()));
        Restart();
    }

    // A minute ahead of the device: near enough to be confirmed by it, and still told apart from it.
    const DeviceClock serverClock{DateTime(2026, 1, 5, 12, 1)};
};

TEST_F(SyncedClock, RunsOnRealSecondsAndNotOnTheDevicesDate) {
    Wait(12.5);
    // Before syncing, time counts up from the default date by the frames that have run. 12.5 s are
    // 800 whole frames, so the sum is exact.
    EXPECT_EQ(TimeSync::UtcNow(), DateTime().AddSeconds(12.5));
    EXPECT_THAT(log, ElementsAre("[TimeSync](UtcNow) Not synced yet!"));

    Create<TimeSync>();
    EXPECT_FALSE(TimeSync::Synced());
    Wait(0.5);
    // Moves the device's clock with no frame run, so these seconds must not show in the result.
    platform->AdvanceSimulatedClock(1e6);
    run->GoToBackground();
    run->ComeBack(100);
    TimeSync::cheatTime = 7200;
    // 12.5 + 0.5 s of frames, 100 s in the background and 7200 s of cheat time make 7313.
    EXPECT_NEAR((TimeSync::UtcNow() - start).TotalSeconds(), 7313, 0.01);
}

TEST_F(SyncedClock, FallsBackToTheSecondServiceAndAsksBothEverySecondUntilOneAnswers) {
    // The 503 has a date in its body and still counts as a failure. The handlers refer to this
    // list and to the counters, so these are declared before the servers and outlive them.
    const std::vector<HttpReply> failures{{503, R"({"sysTime2": "2001-01-01"})"}, {200, "<html>"}, {200, "{}"}};
    std::atomic<size_t> firstAsked = 0, secondAsked = 0;
    const Testing::LoopbackServer first([&](const HttpRequest&) {
        return ++firstAsked, HttpReply{200, R"({"data": {}})"};
    });
    const Testing::LoopbackServer second([&](const HttpRequest& request) {
        // Attempts 0 to 2 get the failures, and the fourth request gets the true time.
        const size_t attempt = secondAsked++;
        return attempt < failures.size() ? failures[attempt] : SecondTimeService(serverClock)(request);
    });
    UseServers(first, second);
    int raised = 0;
    TimeSync::onSynced.Add([&] { ++raised; });
    Create<TimeSync>();
    Wait(3);
    EXPECT_FALSE(TimeSync::Synced());
    Wait(20);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(firstAsked, 4u) << "asked again beside the second";
    EXPECT_EQ(secondAsked, 4u);
    EXPECT_EQ(TimeSync::UtcNow().Minute(), 1) << "the service's time, not the device's";
}

TEST_F(SyncedClock, GivesUpOnAStalledServiceAfterTenSeconds) {
    std::atomic<bool> released = false;
    // The handler blocks on a thread other than the test's until it is released, so the request
    // gets neither an answer nor an error.
    const Testing::LoopbackServer stalled([&](const HttpRequest&) { return released.wait(false), HttpReply{500}; });
    const Testing::LoopbackServer second(SecondTimeService(serverClock));
    UseServers(stalled, second);
    Create<TimeSync>();
    Wait(5);
    EXPECT_FALSE(TimeSync::Synced());
    Wait(15);
    EXPECT_TRUE(TimeSync::Synced());
    EXPECT_EQ(TimeSync::UtcNow().Minute(), 1);
    // The blocked wait returns once the value has changed and it has been notified, so it takes
    // both lines to let the handler finish.
    released = true;
    released.notify_all();
}

// Answers each request with the next of its times, the last one again and again; none is an error.
HttpHandler Telling(TimeSync::Server server, std::vector<std::optional<DateTime>> times) {
    // Shared, so that copies of the handler go on with one count.
    auto asked = std::make_shared<std::atomic<size_t>>(0);
    return [=](const HttpRequest& request) {
        // With {down, truth} the first request gets the failure and the later ones the truth. The
        // list must not be empty, as size() - 1 would wrap round.
        const std::optional<DateTime> time = times[std::min((*asked)++, times.size() - 1)];
        if (!time) return HttpReply{503};
        // Made anew for each request, so an answer starts from the listed time however long the
        // run has lasted.
        const DeviceClock clock(*time);
        return server == TimeSync::Server::TaoBao ? FirstTimeService(clock)(request)
                                                  : SecondTimeService(clock)(request);
    };
}

// A time is taken only once two sources tell the same moment to within a few minutes: a service and the device's
// clock, or both services. Until then both services are asked again, so one failure or one wrong answer costs a second.
TEST_F(SyncedClock, TakesAServicesTimeOnlyWhenAnotherSourceAgrees) {
    const DateTime truth = start;
    const auto off = [&](double hours) { return truth.AddHours(hours); };
    const DateTime handSet = truth.AddMinutes(-2), daysOff = truth.AddDays(-5);
    const DateTime behind(2020, 6, 1), ahead(2126, 1, 5, 12), absurd(9998, 12, 31);
    // Means a failed request in the lists of answers, and no time taken in the last column.
    const std::optional<DateTime> down;
    struct Case {
        const char* what;
        DateTime device;
        std::vector<std::optional<DateTime>> first, second;
        std::optional<DateTime> taken;
    };
    const Case cases[] = {
        {"both true", truth, {truth}, {down}, truth},
        {"the device set by hand, two minutes off", handSet, {truth}, {down}, truth},
        {"the first 23 h behind, the second true", truth, {off(-23)}, {truth}, truth},
        {"the first 8 h behind, the second true", truth, {off(-8)}, {truth}, truth},
        {"the first 8 h ahead, the second true", truth, {off(8)}, {truth}, truth},
        {"the first 23 h ahead, the second true", truth, {off(23)}, {truth}, truth},
        {"the first 8 h ahead, the second down", truth, {off(8)}, {down}, down},
        {"the first 8 h ahead, the second 8 h behind", truth, {off(8)}, {off(-8)}, down},
        {"the first years behind, the second true", truth, {behind}, {truth}, truth},
        {"the first years ahead, the second true", truth, {ahead}, {truth}, truth},
        {"the first absurd, the second true", truth, {absurd}, {truth}, truth},
        {"the device days off, both true", daysOff, {truth}, {truth}, truth},
        {"the device days off, the first fails once, the second true", daysOff, {down, truth}, {truth}, truth},
        {"the device days off, the second fails once, the first true", daysOff, {truth}, {down, truth}, truth},
        {"the device days off, the first down, the second true", daysOff, {down}, {truth}, down},
        {"the device days off, the first true, the second down", daysOff, {truth}, {down}, down},
        {"the first fails once, the second 8 h ahead", truth, {down, truth}, {off(8)}, truth},
        {"the first wrong once, the second down", truth, {behind, truth}, {down}, truth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Testing::LoopbackServer first(Telling(TimeSync::Server::TaoBao, c.first));
        const Testing::LoopbackServer second(Telling(TimeSync::Server::SuNing, c.second));
        // Has to come before UseServers, whose Restart hands it to the new platform.
        options.simulatedNow = c.device;
        UseServers(first, second);
        Create<TimeSync>();
        Wait(6);
        EXPECT_EQ(TimeSync::Waiting(), !c.taken.has_value()) << "the loading page says that it waits";
        Wait(9);
        EXPECT_EQ(TimeSync::Synced(), c.taken.has_value());
        if (c.taken && TimeSync::Synced()) {
            // The clock runs on from the moment of the answer, so after 15 s of waiting it may be
            // up to 15 s past the listed time. The device's own time, two minutes off in one case,
            // would not pass.
            EXPECT_NEAR((TimeSync::UtcNow() - *c.taken).TotalSeconds(), 0, 16);
        }
        run.reset(); // before the servers go
    }
}

// Random runs of failures, true answers and wrong ones, whose wrong answers never agree with each other nor with the
// device's clock. Whatever the order, a time that is taken is the true one; and once both services tell the truth for
// good, a time is taken within a few seconds.
TEST_F(SyncedClock, TakesOnlyTheTrueTimeWhateverTheServicesSayInTurn) {
    // The fixed seed repeats the same trials on each run, though another standard library may draw
    // other numbers from it.
    std::mt19937 random(7);
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    const DateTime truth = start;
    for (int trial = 0; trial < 40; ++trial) {
        // The device is true, a minute or two off, or days off; the first lies by odd hours, the second by even ones.
        const double deviceHours[] = {0, 2.0 / 60, -1.5 / 60, 24 * 5, -24 * 3};
        const DateTime device = truth.AddHours(deviceHours[pick(5)]);
        std::vector<std::optional<DateTime>> answers[2];
        for (int server = 0; server < 2; ++server) {
            for (int i = pick(5); i > 0; --i) {
                // The first service lies by 1 to 21 odd hours and the second by 2 to 22 even ones,
                // ahead or behind; a draw of 3 gives 7 or 8. Lies of the two are thus at least an
                // hour apart, and a device that is days off, by 72 or 120 hours, is out of their
                // reach.
                const double hoursOff = ((1 + pick(11)) * 2 - (server == 0 ? 1 : 0)) * (pick(2) ? 1 : -1);
                const std::optional<DateTime> told[] = {std::nullopt, truth, truth.AddHours(hoursOff)};
                answers[server].push_back(told[pick(3)]);
            }
        }
        const bool trueForGood = pick(3) > 0;
        // Telling repeats the last entry, so this one settles how the service behaves from then
        // on. It also keeps the list from being empty.
        for (auto& told : answers) told.push_back(trueForGood ? std::optional(truth) : std::nullopt);
        SCOPED_TRACE(Format("trial {0}: device {1}", trial, device.ToString()));
        const Testing::LoopbackServer first(Telling(TimeSync::Server::TaoBao, answers[0]));
        const Testing::LoopbackServer second(Telling(TimeSync::Server::SuNing, answers[1]));
        options.simulatedNow = device;
        UseServers(first, second);
        Create<TimeSync>();
        // At most four random answers come before the lasting one, at about one a second, so 8 s
        // leave time to sync.
        Wait(8);
        if (trueForGood) {
            EXPECT_TRUE(TimeSync::Synced());
        }
        // When the services end in failure, a time may or may not have been taken before; if it
        // was, it must be the true one. A device 90 s or more off would miss the 10 s allowed.
        if (TimeSync::Synced()) {
            EXPECT_NEAR((TimeSync::UtcNow() - truth).TotalSeconds(), 0, 10);
        }
        run.reset(); // before the servers go
    }
}

} // namespace
} // namespace Vellmor
