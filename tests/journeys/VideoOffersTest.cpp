#include <cmath>
#include <filesystem>

#include "combat/creatures/Hero.h"
#include "combat/creatures/Monster.h"
#include "foundation/Host.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/save/UserData.h"
#include "platform/local/LocalRewardedVideo.h"
#include "rewards/bonus/LoginBonusManager.h"
#include "rewards/bonus/MoneyTree.h"
#include "rewards/bonus/SubBonus.h"
#include "rewards/records/AchievementManager.h"
#include "rewards/records/StatsManager.h"
#include "services/ServiceManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/VideoOffer.h"
#include "stages/exception/ExStage.h"
#include "stages/exception/ExStageInfo.h"
#include "stages/map/Map.h"
#include "support/GameTest.h"
#include "support/Rifts.h"
#include "support/ScriptedRandom.h"
#include "village/equipment/EquipManager.h"

namespace Vellmor::Testing {
namespace {

using Core::AchievementManager;
using Core::Creatures::Hero;
using Fault = LocalRewardedVideo::Fault;
using Managers::ServiceManager;
using Modules::Map::BaseStage;
using Modules::Map::ExStage;

constexpr const char* kShortcuts = "/UI/Contents/3 Battle/Upper/Shortcuts/";

class VideoOffers;

// A place that offers a video, and what tells whether it paid.
struct Offer {
    std::string name;
    // Brings the game to the offer, its button shown.
    std::function<void(VideoOffers&)> open;
    // The button that plays the video; `start` plays it where the offer has no button of its own.
    std::string button;
    std::function<void(VideoOffers&)> start;
    // The grants of the offer so far, counted from what the player holds.
    std::function<int(VideoOffers&)> paid;
    // A time of day, counted from the start of the day on which the offer opened, a few seconds before a turn of the
    // day that the offer's rule knows of; none for offers without a daily rule.
    std::optional<TimeSpan> turn;
    // What must hold after a video across that turn: the new day's claims are whole.
    std::function<void(VideoOffers&)> afterTurn;
    double settle = 0; // seconds that the grant takes after the video
    // Brings the offer back after the clock was moved on to the turn, for an offer that the hours skipped ended.
    std::function<void(VideoOffers&)> reopen;
};

enum class Case {
    End,
    Skip,
    LoadFault,
    RenderFault,
    VideoFault,
    InvalidFault,
    VerificationFault,
    Background,
    Kill,
    Turn
};

struct CaseName {
    Case kind;
    const char* name;
};
constexpr CaseName kCases[] = {{Case::End, "End"},
                               {Case::Skip, "Skip"},
                               {Case::LoadFault, "LoadFault"},
                               {Case::RenderFault, "RenderFault"},
                               {Case::VideoFault, "VideoFault"},
                               {Case::InvalidFault, "InvalidFault"},
                               {Case::VerificationFault, "VerificationFault"},
                               {Case::Background, "Background"},
                               {Case::Kill, "Kill"},
                               {Case::Turn, "DaysTurn"}};

void PrintTo(const CaseName& kase, std::ostream* out) { *out << kase.name; }

class VideoOffers : public GameTest, public testing::WithParamInterface<std::tuple<int, CaseName>> {
public:
    using GameTest::At;
    using GameTest::driver;
    using GameTest::IsShown;
    using GameTest::Tap;
    using GameTest::TextOf;
    using GameTest::Wait;

    static Hero& TheHero() { return *Hero::Instance(); }
    static LocalRewardedVideo& Video() { return Host::Get().StandInAds(); }
    static void SetNow(DateTime now) {
        TimeSync::cheatTime = 0;
        TimeSync::cheatTime = static_cast<int>(std::ceil((now - TimeSync::UtcNow()).TotalSeconds()));
    }

    // A rift up in Whisperwood for days, its window open, with room for leaves.
    void OpenRift() {
        Rifts::RaiseInForest(*driver);
        ExStage::GetProgress("Forest")->DisappearTime = TimeSync::UtcNow().AddDays(3);
        TheHero()._masteredTalents.Set("tl-leaf-max", 6); // a cap of 4 + 6
        Rifts::OpenForestWindow(*driver);
    }
    void WinRiftLevel() {
        OpenRift();
        TheHero().Leaf = 10;
        Tap("ExStageInfo.enterButton");
        ScriptedRandom::Use();
        for (int frames = 0; !IsShown("ExStageEndPopupWithBonus"); ++frames) {
            ASSERT_LT(frames, 600);
            for (const auto& monster : BaseStage::Current()->GetCurAliveEnemies())
                if (monster && !monster->IsDead()) monster->SetHp(0);
            Wait(Driver::kFrameSeconds);
        }
    }
    void OpenBonusTab(const std::string& tab) {
        Tap(std::string(kShortcuts) + "Login Bonus");
        Tap("SubBonusUi." + tab + "Tgl");
        Wait(1.1);
    }
    static int Stat(const char* key) { return Core::StatsManager::CurrentStats().Get(key); }
    static EquipItemModel& Upgraded() { return *EquipManager::Instance().GetModels("wp-zhihu"); }
    static MoneyTreeModel Tree() { return UserData::data().Load<MoneyTreeModel>(MoneyTree::SaveKey); }

    int gold = 0;   // before the offer
    int amount = 1; // gold that one grant pays, for offers paid in gold
    DateTime begun; // of the upgrade
};

const TimeSpan kBeforeMidnight = TimeSpan::FromSeconds(24 * 3600 - 4);
const TimeSpan kBeforeSix = TimeSpan::FromSeconds(30 * 3600 - 4);

void StartUpgrade(VideoOffers& t) {
    VideoOffers::Upgraded().RemainTime(); // one that ended is done with first
    VideoOffers::Upgraded().Upgrade();
    t.begun = VideoOffers::Upgraded().beginTime;
}

const std::vector<Offer>& Offers() {
    static const std::vector<Offer> offers = {
        {.name = "RiftLeaves",
         .open = [](VideoOffers& t) { t.OpenRift(); },
         .button = "ExStageInfo.getLeavesBtn",
         .paid = [](VideoOffers&) { return AchievementManager::Find("Achievement_21").Progress(); },
         .turn = kBeforeMidnight,
         .afterTurn =
             [](VideoOffers& t) {
                 t.Tap("LeafPopup.okBtn");
                 EXPECT_EQ(t.TextOf("ExStageInfo.adToGetLeavesTimesTxt"), "Today 3 left");
             }},
        {.name = "LoginDouble",
         .open = [](VideoOffers& t) { t.OpenBonusTab("login"); },
         .button = "LoginBonus.adsGetBtn",
         .paid = [](VideoOffers&) { return ServiceManager::LoginBonusManager()->WhichDayGot(); },
         .turn = kBeforeSix,
         .afterTurn = [](VideoOffers&) { EXPECT_TRUE(ServiceManager::LoginBonusManager()->IsCanGetBonus()); }},
        {.name = "MonthlyCard",
         .open =
             [](VideoOffers& t) {
                 SubBonus::PayPack("Vip/Moon");
                 t.OpenBonusTab("vip");
                 t.amount = 2 * SubBonus::VipData()[0]->gold;
             },
         .button = "Vip.lAdBtn",
         .paid = [](VideoOffers& t) { return (VideoOffers::TheHero().Gold - t.gold) / t.amount; },
         .turn = kBeforeMidnight,
         .afterTurn =
             [](VideoOffers& t) {
                 VideoOffers::SetNow(TimeSync::UtcNow().Date().AddHours(6));
                 t.Wait(1.1);
                 EXPECT_TRUE(t.IsShown("Vip.lAdBtn")) << "the new day's claim opens at 06:00";
             }},
        {.name = "OfflineDouble",
         .open =
             [](VideoOffers& t) {
                 VideoOffers::TheHero().Level = 1;
                 ScriptedRandom::Use();
                 const int before = VideoOffers::TheHero().Gold;
                 t.driver->Background(3600);
                 t.amount = VideoOffers::TheHero().Gold - before;
             },
         .button = "OfflineBonusPopup.adsButton",
         .paid = [](VideoOffers& t) { return (VideoOffers::TheHero().Gold - t.gold) / t.amount; }},
        {.name = "UpgradeSpeedUp",
         .open = StartUpgrade,
         .start = [](VideoOffers&) { VideoOffers::Upgraded().ShowAds(); },
         .paid =
             [](VideoOffers& t) {
                 return static_cast<int>(
                     std::lround((t.begun - VideoOffers::Upgraded().beginTime).TotalMinutes() / 30));
             },
         .reopen = StartUpgrade},
        {.name = "SuperRebirth",
         .open =
             [](VideoOffers& t) {
                 VideoOffers::TheHero().AddExp(100'000);
                 t.Tap("/UI/Bottom Bar/Tabs/Status");
                 t.Tap("StatusManager.rebornWndBtn");
             },
         .button = "StatusManager.adsRebornBtn",
         .paid = [](VideoOffers&) { return VideoOffers::Stat("Stats_28"); },
         .settle = 3.5},
        {.name = "RiftWinDouble",
         .open = [](VideoOffers& t) { t.WinRiftLevel(); },
         .button = "ExStageEndPopupWithBonus.adsBtn",
         .paid =
             [](VideoOffers& t) {
                 return t.IsShown("ExStageEndPopupWithBonus") &&
                        t.TextOf("ExStageEndPopupWithBonus.resultTxt") == Localize::Txt("ExStagePopup_Result_Double");
             }},
        {.name = "MoneyTree",
         .open =
             [](VideoOffers& t) {
                 t.OpenBonusTab("moneyTree");
                 t.Tap("MoneyTree.m_okBtn"); // the day's free harvest
                 t.Tap("BonusPopUp.oKBtn");
             },
         .button = "MoneyTree.m_adBtn",
         .paid =
             [](VideoOffers&) {
                 return static_cast<int>(
                     UserData::data().Load<Value>(MoneyTree::SaveKey)["allGet"].Whole().value_or(0));
             },
         .turn = kBeforeSix,
         .afterTurn = [](VideoOffers&) { EXPECT_EQ(VideoOffers::Tree().TodayGet(), 0) << "the free harvest is open"; }},
        {.name = "AchievementDouble",
         .open =
             [](VideoOffers& t) {
                 VideoOffers::TheHero().ReduceCrystal(100, "test"); // two tiers of spending reached
                 t.Tap("UiManager.bookToggle");
                 t.Tap("UiManager.bookPanel/Tab/Achievement");
                 t.Tap("AchievementUI.content/Achievement_18/Buttons/Claim"); // the first, below a video's worth
                 t.Wait(0.3);
             },
         .button = "AchievementUI.content/Achievement_18/Buttons/Video",
         .paid = [](VideoOffers&) { return AchievementManager::Find("Achievement_18").CompeletCount(); }},
    };
    return offers;
}

// Every offer pays what it offered, once, for a video watched to its end, also after time away or across a turn of
// the day; a skipped, failed or killed one pays nothing, and a failed one says so.
TEST_P(VideoOffers, PayOnceForAVideoWatchedToItsEndAndNothingOtherwise) {
    const Offer& offer = Offers()[std::get<0>(GetParam())];
    const Case kind = std::get<1>(GetParam()).kind;
    StartNewGame();
    offer.open(*this);
    if (kind == Case::Turn) {
        // Offers without a daily rule see midnight pass, and must not mind it.
        const DateTime turn = TimeSync::UtcNow().Date() + offer.turn.value_or(kBeforeMidnight);
        if (ExStage::HasException("Forest")) ExStage::GetProgress("Forest")->DisappearTime = turn.AddMinutes(30);
        SetNow(turn);
        Wait(0.1);
        TheHero().Leaf = 0; // leaves grew for the hours skipped
        if (offer.reopen) offer.reopen(*this);
    }
    Time::SetSpeed(0); // no fight changes what the player holds
    if (kind == Case::LoadFault) {
        // The video in store is used up elsewhere, and no other comes.
        WaitUntil(VideoOffer::IsReady, 16);
        Video().fault = Fault::Load;
        ServiceManager::AdsManager()->ShowAds("Elsewhere");
        Wait(0.3);
        Tap("StandInReel.skipBtn");
        Wait(0.3);
    } else {
        WaitUntil(VideoOffer::IsReady, 16);
    }
    constexpr std::pair<Case, Fault> kFaults[] = {{Case::RenderFault, Fault::Render},
                                                  {Case::VideoFault, Fault::Video},
                                                  {Case::InvalidFault, Fault::RewardInvalid},
                                                  {Case::VerificationFault, Fault::Verification}};
    for (const auto& [faulty, fault] : kFaults)
        if (kind == faulty) Video().fault = fault;
    gold = TheHero().Gold;
    const int before = offer.paid(*this);

    Wait(0.3); // as a player would, after the button appeared
    offer.start ? offer.start(*this) : Tap(offer.button);
    Wait(0.3);
    switch (kind) {
    case Case::Skip:
        Wait(1);
        Tap("StandInReel.skipBtn");
        break;
    case Case::Background:
        driver->Background(10);
        EXPECT_TRUE(IsShown("StandInReel")) << "a reel stands still while the game is away";
        EXPECT_EQ(offer.paid(*this), before);
        Wait(LocalRewardedVideo::kReelSeconds);
        break;
    case Case::Kill:
        Wait(1);
        Kill();
        Continue();
        Time::SetSpeed(0);
        break;
    default: Wait(LocalRewardedVideo::kReelSeconds); break;
    }
    Wait(0.3 + offer.settle);
    EXPECT_FALSE(IsShown("StandInReel"));

    const bool pays = kind == Case::End || kind == Case::Background || kind == Case::Turn;
    if (kind == Case::Kill) {
        EXPECT_LE(offer.paid(*this), before) << "nothing more is paid";
    } else {
        EXPECT_EQ(offer.paid(*this) - before, pays ? 1 : 0);
    }
    const bool failed = kind == Case::RenderFault || kind == Case::VideoFault || kind == Case::InvalidFault ||
                        kind == Case::VerificationFault;
    if (failed || kind == Case::LoadFault) {
        ASSERT_TRUE(IsShown("CommonConfirmWindow"));
        EXPECT_EQ(TextOf("CommonConfirmWindow.descText"), Localize::Txt(failed ? "Ads_Failed" : "广告还未准备好"));
    } else {
        EXPECT_FALSE(IsShown("CommonConfirmWindow"));
    }
    if (kind == Case::Turn && offer.afterTurn) offer.afterTurn(*this);
    Time::SetSpeed(1);
    TakeErrors(); // a video that breaks down is logged as an error
}

// A video watched to its end whose reward no longer applies by then uses nothing and says so: a speed-up of an upgrade
// that finished during the video, and a Super Rebirth whose window is gone.
TEST_F(VideoOffers, AVideoWhoseRewardNoLongerAppliesWhenItEndsSaysSo) {
    const struct {
        const char* offer;
        std::function<void(VideoOffers&)> meanwhile;
        std::function<bool(VideoOffers&)> leftAsItWas;
    } cases[] = {
        {"UpgradeSpeedUp",
         [](VideoOffers&) {
             EquipItemModel& item = Upgraded();
             item.beginTime = TimeSync::UtcNow().AddSeconds(2 - item.UgTimeAfterTalent());
         },
         [](VideoOffers&) { return !Upgraded().isUpgrading; }},
        {"SuperRebirth", [](VideoOffers& t) { t.At("StatusManager.rebornWindow").Hide(); },
         [](VideoOffers&) { return VideoOffers::Stat("Stats_28") == 0; }},
    };
    for (const auto& [name, meanwhile, leftAsItWas] : cases) {
        SCOPED_TRACE(name);
        const Offer& offer = *std::ranges::find(Offers(), name, &Offer::name);
        Kill();
        std::filesystem::remove_all(dataFolder.Path());
        StartNewGame();
        offer.open(*this);
        WaitUntil(VideoOffer::IsReady, 16);
        Time::SetSpeed(0);
        Wait(0.3);
        offer.start ? offer.start(*this) : Tap(offer.button);
        Wait(0.3);
        meanwhile(*this);
        Wait(LocalRewardedVideo::kReelSeconds + 0.3 + offer.settle);
        EXPECT_FALSE(IsShown("StandInReel"));
        EXPECT_TRUE(leftAsItWas(*this));
        EXPECT_TRUE(IsShown("CommonConfirmWindow"));
        if (IsShown("CommonConfirmWindow")) {
            EXPECT_EQ(TextOf("CommonConfirmWindow.descText"), Localize::Txt("Ads_NoLongerPays"));
        }
        Time::SetSpeed(1);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOfferAndCase, VideoOffers,
                         testing::Combine(testing::Range(0, static_cast<int>(Offers().size())),
                                          testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             return Offers()[std::get<0>(info.param)].name + "_" + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace Vellmor::Testing
