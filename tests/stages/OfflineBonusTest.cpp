#include "stages/offline/OfflineBonusManager.h"

#include "combat/creatures/Hero.h"
#include "foundation/TimeSync.h"
#include "foundation/save/SystemUserData.h"
#include "platform/Format.h"
#include "rewards/bonus/SubBonus.h"
#include "services/ServiceManager.h"
#include "services/ads/AdsManager.h"
#include "stages/offline/OfflineBonusPopup.h"
#include "support/GameTest.h"
#include "support/ScriptedRandom.h"

namespace Vellmor::Testing {
namespace {

using Core::OfflineBonusManager;
using Core::SystemUserData;
using Core::Creatures::Hero;

TEST(OfflineRates, FollowTheSeedOfTalentsAndLevel) {
    struct Case {
        float grow, cap, str;
        int level;
        float seed, exp, gold;
    };
    // Worked by hand: E = (B-120)^1.5/30 above 130, plus (B-200)^1.5/12 above 210 and (B-300)^1.5/4.2 above 310;
    // G = E / (sqrt(E)/11 + 2.5).
    constexpr Case kCases[] = {
        {0, 0, 260, 0, 130, 10, 3.58747f},        // the flat rate
        {0, 0, 262, 0, 131, 1.21610f, 0.46768f},  // just above it the curve starts low
        {4, 20, 0, 1, 150, 5.47723f, 2.01906f},   // a new hero: 30 x 4 + trunc(1.5 x 20) + trunc(0.5 x 1)
        {4, 21, 0, 3, 152, 6.03398f, 2.21568f},   // trunc(31.5) and trunc(1.5)
        {0, 0, 500, 0, 250, 78.8704f, 23.8470f},  // 49.4078 + 29.4628
        {0, 0, 700, 0, 350, 353.543f, 83.9902f}}; // 116.276 + 153.093 + 84.1897
    for (const Case& c : kCases) {
        const auto rates = OfflineBonusManager::RatesOf(c.grow, c.cap, c.str, 0, 0, 0, c.level);
        EXPECT_FLOAT_EQ(rates.bonusSeed, c.seed);
        EXPECT_NEAR(rates.expSeed, c.exp, 1e-3f * c.exp) << c.seed;
        EXPECT_NEAR(rates.goldSeed, c.gold, 1e-3f * c.gold) << c.seed;
    }
}

class OfflineStory : public GameTest {};

TEST_F(OfflineStory, TheRulesApplyInOrderToWhatWasDrawnBefore) {
    struct Case {
        float hours;
        int level;
        std::deque<float> draws; // shares of each range
        int story;
    };
    constexpr float k = 1.0f / 14; // one story of the fourteen
    const Case kCases[] = {
        {0.2f, 25, {0}, 13},         // short: only 13 and 14
        {0.4f, 25, {12.5f * k}, 13}, // and they stay up to half an hour
        {1, 10, {0.5f * k}, 2},      // 1 needs level 20
        {1, 25, {0.5f * k}, 1},
        {1, 40, {2.5f * k}, 2},            // 3 is for levels up to 30
        {3, 25, {8.5f * k, 0.99f}, 11},    // 9 is drawn again from 9 to 11
        {1, 25, {8.5f * k, 0.99f, 0}, 13}, // ... and 11 under two hours goes to 13 or 14
        {0.6f, 10, {13.5f * k, 0}, 1},     // 14 past half an hour goes to 1 to 12, and 1 is not tested again
    };
    StartNewGame();
    for (const Case& c : kCases) {
        ScriptedRandom::Use(c.draws);
        EXPECT_EQ(OfflineBonusManager::ChooseStory(c.hours, c.level), c.story) << c.hours << " " << c.level;
    }
}

// A new hero has the seed 150: 5.47723 experience and 2.01906 gold a minute. Every draw is the middle of its range, so
// the spreads are exactly 1 and the story of an absence past 0.3 hours is 8, which brings nothing.
class OfflineBonus : public GameTest {
protected:
    void SetUp() override {
        StartNewGame();
        Hero::Instance()->Level = 1;
    }

    void AwayInBackground(double seconds) {
        ScriptedRandom::Use();
        gold = Hero::Instance()->Gold;
        driver->Background(seconds);
    }

    std::string Shown(const char* field) { return TextOf(std::string("OfflineBonusPopup.") + field); }

    int gold = 0;
};

TEST_F(OfflineBonus, AResumeGrantsTheHoursAwayAtOnceAndShowsThem) {
    struct Case {
        double seconds;
        int exp, gold;
        const char* time;
    };
    const Case kCases[] = {
        {120, 15, 5,
         "0h 2m 0s"}, // h = 1/30: 10.95 and 4.04 a whole absence, + 1; story 14 adds trunc(5.477 x 0.65) = 3
        {3600, 330, 122, "1h 0m 0s"},     // round(328.63) + 1, round(121.14) + 1
        {36000, 2630, 970, "10h 0m 0s"}}; // eight hours count: round(2629.07) + 1, round(969.15) + 1
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.seconds);
        AwayInBackground(c.seconds);
        ASSERT_TRUE(IsShown("OfflineBonusPopup"));
        EXPECT_EQ(OfflineBonusManager::ExpDelta() + OfflineBonusManager::ExtraExp(), c.exp);
        EXPECT_EQ(OfflineBonusManager::GoldDelta() + OfflineBonusManager::ExtraGold(), c.gold);
        EXPECT_EQ(Shown("expText"), ToText(c.exp));
        EXPECT_EQ(Shown("goldText"), ToText(c.gold));
        EXPECT_GE(Hero::Instance()->Gold - gold, c.gold);
        const std::string text = At("OfflineBonusPopup").Need<Text>("Body/Panel/Text").GetText();
        EXPECT_THAT(text, testing::HasSubstr(c.time));
        EXPECT_EQ(text.find("only 8 hours count") != std::string::npos, c.seconds >= 28800);
        EXPECT_FALSE(IsShown("OfflineBonusPopup.soulArea"));
        Tap("OfflineBonusPopup.okButton");
        EXPECT_FALSE(IsShown("OfflineBonusPopup"));
        Hero::Instance()->Level = 1;
    }
}

TEST_F(OfflineBonus, EveryLineOfTheWindowsTextStartsAtTheSameEdge) {
    AwayInBackground(36000); // with the line that says that only 8 hours count
    ASSERT_TRUE(IsShown("OfflineBonusPopup"));
    const std::string text = At("OfflineBonusPopup").Need<Text>("Body/Panel/Text").GetText();
    EXPECT_THAT(text, testing::HasSubstr("\n<size=45><color=#B9FF8D>10h 0m 0s"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("\n "))) << text;
    EXPECT_NE(text.front(), ' ');
}

TEST_F(OfflineBonus, TheWindowsVideoGrantsTheSameOnceMoreAndIgnoresOtherVideos) {
    AwayInBackground(3600);
    ASSERT_TRUE(IsShown("OfflineBonusPopup"));
    const int granted = Hero::Instance()->Gold - gold;
    const auto logged = [&] {
        std::vector<std::string> lines;
        for (const Driver::LogLine& line : driver->TakeLog()) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
            lines.push_back(line.text);
        }
        return lines;
    };
    logged();
    Managers::ServiceManager::AdsManager()->AdsFinish("LeafBonus"); // another screen's video
    EXPECT_THAT(logged(), testing::Contains("OfflineBonus: LeafBonus, False"));
    EXPECT_TRUE(IsShown("OfflineBonusPopup.adsButton"));
    EXPECT_EQ(Hero::Instance()->Gold - gold, granted);

    Time::SetSpeed(0); // no fight pays gold during the reel
    EXPECT_TRUE(WatchVideo("OfflineBonusPopup.adsButton"));
    EXPECT_THAT(logged(), testing::Contains("OfflineBonus: OfflineBonus, True"));
    EXPECT_FALSE(IsShown("OfflineBonusPopup.adsButton"));
    EXPECT_TRUE(IsShown("OfflineBonusPopup.goldBonusArea"));
    EXPECT_EQ(Hero::Instance()->Gold - gold, 2 * granted);
}

TEST_F(OfflineBonus, UnderTwoMinutesOrWhileTheWindowIsOpenNothingIsGranted) {
    AwayInBackground(119);
    EXPECT_FALSE(IsShown("OfflineBonusPopup"));
    EXPECT_EQ(Hero::Instance()->Gold, gold);

    AwayInBackground(3600);
    const int granted = Hero::Instance()->Gold - gold;
    AwayInBackground(3600); // a video sends the game away too
    EXPECT_EQ(Hero::Instance()->Gold, gold);
    EXPECT_EQ(Scene::Root().GetAllInChildren<UI::OfflineBonusPopup>().size(), 1u);
    EXPECT_EQ(granted, 122);
}

TEST_F(OfflineBonus, AHeldCardRaisesTheBaseAmountsByItsPercentages) {
    ASSERT_TRUE(SubBonus::PayPack("Vip/Moon")); // 20% more experience and gold
    AwayInBackground(3600);
    ASSERT_TRUE(IsShown("OfflineBonusPopup"));
    EXPECT_EQ(OfflineBonusManager::ExpDelta(), 396);  // trunc(1.2 x 330)
    EXPECT_EQ(OfflineBonusManager::GoldDelta(), 146); // trunc(1.2 x 122)
    EXPECT_EQ(Hero::Instance()->Gold - gold, 146);
}

TEST_F(OfflineBonus, AtLaunchTheAbsenceIsPaidOnceAndABackwardClockPaysNothing) {
    Launch(7200);
    ScriptedRandom::Use();
    Continue();
    ASSERT_TRUE(IsShown("OfflineBonusPopup"));
    EXPECT_EQ(Shown("expText"), "658");  // round(657.27) + 1
    EXPECT_EQ(Shown("goldText"), "243"); // round(242.29) + 1
    Tap("OfflineBonusPopup.okButton");
    // The quit time moved to the grant, so a start that follows no quit save finds nothing more.
    EXPECT_FALSE(OfflineBonusManager::Calculate());

    SystemUserData::SetGameQuitTime(TimeSync::UtcNow().AddHours(5));
    UserData::Save("test");
    Kill();
    Launch(3600);
    Continue();
    EXPECT_FALSE(IsShown("OfflineBonusPopup"));
    EXPECT_LT(OfflineBonusManager::OfflineSeconds(), 0);
}

} // namespace
} // namespace Vellmor::Testing
