#include <filesystem>

#include "foundation/AudioManager.h"
#include "foundation/Host.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "services/ServiceManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/VideoOffer.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using Fault = LocalRewardedVideo::Fault;
using Managers::ServiceManager;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class AdsTest : public GameTest {
protected:
    void SetUp() override {
        StartNewGame();
        offer.Open(&Scene::Root(), "VIP:L", [this] {
            ++rewards;
            // The reward is expected while the game's sound is still muted for the video, so
            // before the volume is restored.
            EXPECT_EQ(Core::AudioManager::SoundVolume(), 0);
        });
    }
    // Ends the game while `offer` still exists: the fixture's members are destroyed only after
    // TearDown.
    void TearDown() override { Kill(); }

    void Play() {
        // Drops the events gathered so far, so that a test's next TakeEvents holds only this
        // showing.
        TakeEvents();
        offer.Show();
        Wait(0.2);
    }
    static LocalRewardedVideo& Video() { return Host::Get().StandInAds(); }

    VideoOffer offer;
    int rewards = 0;
};

TEST_F(AdsTest, OnlyAVerifiedVideoThatRanToItsEndPays) {
    const struct {
        Fault fault;
        bool skip;
        std::string result;
    } cases[] = {{Fault::None, false, "成功"},
                 {Fault::None, true, "跳过"},
                 {Fault::RewardInvalid, false, "验证失败"},
                 {Fault::Verification, false, "验证失败"},
                 {Fault::Video, false, "错误"},
                 {Fault::Render, false, "渲染失败"}};
    for (const auto& [fault, skip, result] : cases) {
        SCOPED_TRACE(result);
        rewards = 0;
        Video().fault = fault;
        Play();
        if (skip) {
            Video().ReachEnd(); // the last word before the close counts
            Tap("StandInReel.skipBtn");
        }
        Wait(5.2);
        EXPECT_EQ(rewards, result == "成功");
        // The offer was opened as "VIP:L", but the event names the position without the part from
        // the colon on.
        EXPECT_THAT(TakeEvents(),
                    Contains(AllOf(StartsWith("ad_show_end"), HasSubstr(R"("ad_position":"VIP")"), HasSubstr(result))));
        // The flag counts as 0 or 1: a failing video logs one error, the other outcomes none.
        EXPECT_THAT(TakeErrors(), SizeIs(fault == Fault::Video));
        EXPECT_FALSE(IsShown("StandInReel"));
        EXPECT_GT(Core::AudioManager::SoundVolume(), 0);
    }
}

TEST_F(AdsTest, ADoubleTapPlaysOneVideoThatPaysOnlyItsOwnLiveOffer) {
    VideoOffer otherScene, ofClosedWindow;
    Node& window = Node::Create("Window");
    otherScene.Open(&Scene::Root(), "VIP:R", [] { ADD_FAILURE(); });
    // Has the same position as the fixture's offer but belongs to a window that is destroyed
    // before the video starts, so its callback must not run.
    ofClosedWindow.Open(&window, "VIP:L", [] { ADD_FAILURE(); });
    window.DestroyNow();

    TakeEvents();
    offer.Show();
    offer.Show();
    Wait(0.2);
    Tap("StandInReel.barBtn");
    Wait(5.2);
    const auto events = TakeEvents();
    EXPECT_THAT(events, Contains(StartsWith("ad_button_click")).Times(1));
    EXPECT_THAT(events, Contains(HasSubstr(R"("ad_click":true)")).Times(1));
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Managers::AdsManager::IsFirstTime());
}

// The reel comes up over the button that started it, its bar over the login bonus's Video: the second tap of a double
// tap, whenever in the first fifth of a second it comes, must not count as a click on the advertiser's bar.
TEST_F(AdsTest, ADoubleTapOnAVideoButtonClicksNothingOnTheReel) {
    const std::string video = "/UI/Bonus/Window/Frame/Body/Panels/Login/Buttons/Video";
    for (const double apart : {0.05, 0.1, 0.15, 0.2}) {
        SCOPED_TRACE(apart);
        Kill();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) std::filesystem::remove_all(entry);
        StartNewGame();
        Tap("/UI/Contents/3 Battle/Upper/Shortcuts/Login Bonus");
        Wait(0.3);
        const Vec2 center = At(video).WorldBounds().Center();
        // World bounds and TapAt count y from opposite edges of the screen, hence the flip.
        const Vec2 at{center.x, kScreenSize.y - center.y};
        TakeEvents();
        driver->TapAt(at); // which takes three frames
        // Takes off the frames that the first tap used, so the second begins `apart` seconds after
        // the first began.
        Wait(apart - 3 * Driver::kFrameSeconds);
        driver->TapAt(at);
        Wait(0.5);
        ASSERT_TRUE(IsShown("StandInReel"));
        WaitUntil([&] { return !IsShown("StandInReel"); }, 8);
        Wait(0.2);
        const auto events = TakeEvents();
        // Shows that an event was reported at all; without it the next check would also pass on an
        // empty list.
        EXPECT_THAT(events, Contains(HasSubstr(R"("ad_click":false)")));
        EXPECT_THAT(events, Not(Contains(HasSubstr(R"("ad_click":true)"))));
    }
}

TEST_F(AdsTest, AnExpiredVideoIsDroppedAndLoadingGoesOnUntilThereIsAnother) {
    Wait(10);
    // From here no new video can load, so the one loaded in the first ten seconds must serve or
    // expire.
    Video().fault = Fault::Load;
    TimeSync::cheatTime = 29 * 60;
    Wait(10);
    EXPECT_TRUE(offer.IsReady());
    // Set, not added: the clock is 31 minutes ahead in total. The video was still good at 29
    // minutes, so its life ends between the two.
    TimeSync::cheatTime = 31 * 60;
    Wait(10);
    Play();
    EXPECT_EQ(TextOf("CommonConfirmWindow.descText"), Localize::Txt("广告还未准备好"));

    Video().fault = Fault::None;
    WaitUntil(VideoOffer::IsReady, 11);
}

} // namespace
} // namespace Vellmor::Testing
