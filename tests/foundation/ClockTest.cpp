#include <atomic>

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
    EXPECT_EQ(TaoBaoApiModel::GetDateTime(R"({"data": {"t": "1600000000000"}})", east),
              DateTime(2020, 9, 13, 20, 26, 40));
    EXPECT_EQ(SuNingApiModel::GetDateTime(R"({"sysTime2": "2020-09-13 20:26:40"})", west),
              DateTime(2020, 9, 13, 13, 26, 40));
    for (const char* json : {"<html>", "[]", R"({"data": {}})", R"({"data": {"t": "0"}, "sysTime2": "soon"})",
                             R"({"data": {"t": "9000000000000000000"}, "sysTime2": "0001-01-01"})"}) {
        EXPECT_FALSE(TaoBaoApiModel::GetDateTime(json, east)) << json;
        EXPECT_FALSE(SuNingApiModel::GetDateTime(json, east)) << json;
    }
}

class SyncedClock : public Testing::BareRun {
protected:
    void UseServers(const Testing::LoopbackServer& first, const Testing::LoopbackServer& second) {
        options.servicesFile = content.Put(
            "services.json",
            Format(R"({"firstTime": {"url": "{0}"}, "secondTime": {"url": "{1}"}})", first.Url(), second.Url()));
        Restart();
    }

    const DeviceClock serverClock{DateTime(2030, 6, 1)};
};

TEST_F(SyncedClock, RunsOnRealSecondsAndNotOnTheDevicesDate) {
    Wait(12.5);
    EXPECT_EQ(TimeSync::UtcNow(), DateTime().AddSeconds(12.5));
    EXPECT_THAT(log, ElementsAre("[TimeSync](UtcNow) Not synced yet!"));

    Create<TimeSync>();
    EXPECT_FALSE(TimeSync::Synced());
    Wait(0.5);
    platform->AdvanceSimulatedClock(1e6);
    run->GoToBackground();
    run->ComeBack(100);
    TimeSync::cheatTime = 7200;
    EXPECT_NEAR((TimeSync::UtcNow() - start).TotalSeconds(), 7313, 0.01);
}

TEST_F(SyncedClock, FallsBackToTheSecondServiceAndAsksItEverySecondUntilItAnswers) {
    const std::vector<HttpReply> failures{{503, R"({"sysTime2": "2001-01-01"})"}, {200, "<html>"}, {200, "{}"}};
    std::atomic<size_t> firstAsked = 0, secondAsked = 0;
    const Testing::LoopbackServer first([&](const HttpRequest&) {
        return ++firstAsked, HttpReply{200, R"({"data": {}})"};
    });
    const Testing::LoopbackServer second([&](const HttpRequest& request) {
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
    EXPECT_EQ(firstAsked, 1u);
    EXPECT_EQ(secondAsked, 4u);
    EXPECT_EQ(TimeSync::UtcNow().Date(), DateTime(2030, 6, 1));
}

TEST_F(SyncedClock, GivesUpOnAStalledServiceAfterTenSeconds) {
    std::atomic<bool> released = false;
    const Testing::LoopbackServer stalled([&](const HttpRequest&) { return released.wait(false), HttpReply{500}; });
    const Testing::LoopbackServer second(SecondTimeService(serverClock));
    UseServers(stalled, second);
    Create<TimeSync>();
    Wait(5);
    EXPECT_FALSE(TimeSync::Synced());
    Wait(15);
    EXPECT_TRUE(TimeSync::Synced());
    released = true;
    released.notify_all();
}

} // namespace
} // namespace Vellmor
