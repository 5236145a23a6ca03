#include "foundation/BareRun.h"
#include "foundation/boot/GameManager.h"

namespace Vellmor {
namespace {

using PlaySession = Testing::BareRun;
using testing::ElementsAre;

TEST_F(PlaySession, IsReportedAtTheStartEveryMinuteAndOnLeaving) {
    platform->MountStandIn(Party::kFirstTime, [](auto&) { return HttpReply{500}; });
    platform->MountStandIn(Party::kSecondTime, [](auto&) { return HttpReply{500}; });
    Create<GameManager>();
    Create<GameManager>(); // as a second load of the scene would
    Wait(59.9);
    EXPECT_THAT(Events(), ElementsAre(R"(play_session{"duration":0})"));
    Wait(25.8);
    run->GoToBackground();
    EXPECT_THAT(Events(), ElementsAre(R"(play_session{"duration":60})", R"(play_session{"duration":25})"));

    // The game never got the time, so it has not started and must leave nothing behind.
    EXPECT_FALSE(UserData::HasData());
    EXPECT_FALSE(UserData::data().KeyExists("Time/GameQuitTime"));
}

} // namespace
} // namespace Vellmor
