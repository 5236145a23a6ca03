#include <atomic>
#include <filesystem>
#include <fstream>

#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "stages/LoopStage.h"
#include "stages/exception/ExStage.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace Vellmor::Testing {
namespace {

using Modules::Map::BaseStage;
using Modules::Map::ExStage;

// The first time service on loopback, telling whatever time the test sets. The second is the stand-in, which tells the
// device's time (2026-01-05 12:00 at the start).
class AbsurdTimeTest : public GameTest {
protected:
    AbsurdTimeTest() {
        options.servicesFile = serverFolder.Path() + "/services.json";
        std::ofstream(options.servicesFile) << R"({"firstTime": {"url": ")" << server.Url() << R"("}})";
    }
    void Tell(DateTime utc) { told = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond; }
    static DateTime Now() { return TimeSync::UtcNow(); }

    std::atomic<int64_t> told = 0;
    TempFolder serverFolder;
    LoopbackServer server{[this](const HttpRequest&) {
        return HttpReply{200, R"({"data": {"t": ")" + std::to_string(told.load()) + R"("}})"};
    }};
};

TEST_F(AbsurdTimeTest, AnAnswerBeforeTwentyTwentyIsAFailure) {
    for (const DateTime answer : {DateTime(1970, 1, 1, 0, 0, 1), DateTime(2019, 12, 31, 23)}) {
        SCOPED_TRACE(answer.ToString());
        Tell(answer);
        StartNewGame();
        EXPECT_EQ(GameManager::RegisterTime().Date(), DateTime(2026, 1, 5)) << "the second service's time";
        Kill();
        for (const char* name : {"/SaveFile.es3", "/SaveFile.es3.bac"})
            std::filesystem::remove(dataFolder.Path() + name);
    }
}

// A clock that told 9998 once set the next leaf and the rift's appearance in that year. Once the true time is back,
// both come as if they had been set then.
TEST_F(AbsurdTimeTest, TimesSetByAClockThatWasWrongOnceAreBroughtBack) {
    Tell(DateTime(9998, 12, 31));
    StartNewGame();
    for (int i = 1; i <= 10; ++i) BaseStage::ClearedStages().Add("Forest_" + std::to_string(i));
    UserData::data().Save("Story/Exception-1", true);
    Wait(2);
    ASSERT_EQ(UserData::data().Load<DateTime>("Hero/NextLeafDataTime").Year(), 9998);
    ASSERT_FALSE(ExStage::Records().empty());
    ASSERT_EQ(ExStage::Records().front().AppearTime.Year(), 9998);

    Tell(DateTime(2026, 1, 5, 12));
    Continue();
    Wait(2);
    const auto& record = ExStage::Records().front();
    EXPECT_LE(record.AppearTime, Now().AddHours(5));
    const auto nextLeaf = [] { return UserData::data().Load<DateTime>("Hero/NextLeafDataTime"); };
    const DateTime due = nextLeaf();
    EXPECT_LE(due, Now().AddMinutes(30)) << "a leaf grows in 30 minutes without the talent";
    Wait(31 * 60);
    EXPECT_GT(nextLeaf(), due) << "the leaf came, and the next is due";
}

} // namespace
} // namespace Vellmor::Testing
