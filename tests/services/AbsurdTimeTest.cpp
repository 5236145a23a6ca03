#include <atomic>
#include <filesystem>
#include <fstream>

#include "combat/creatures/Hero.h"
#include "foundation/Host.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "platform/Numbers.h"
#include "rewards/bonus/LoginBonusManager.h"
#include "rewards/bonus/MoneyTree.h"
#include "services/ServiceManager.h"
#include "stages/LoopStage.h"
#include "stages/exception/ExStage.h"
#include "stages/offline/OfflineBonusManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "village/equipment/EquipManager.h"
#include "village/scrolls/ScrollManager.h"

namespace Vellmor::Testing {
namespace {

using Core::OfflineBonusManager;
using Core::Creatures::Hero;
using Managers::ServiceManager;
using Modules::Map::BaseStage;
using Modules::Map::ExStage;

constexpr const char* kShortcuts = "/UI/Contents/3 Battle/Upper/Shortcuts/";

// The first time service on loopback, telling whatever time the test sets. The second is the stand-in, which tells the
// device's time (2026-01-05 12:00 at the start, and the device keeps the true time throughout).
class AbsurdTimeTest : public GameTest {
protected:
    AbsurdTimeTest() {
        options.servicesFile = serverFolder.Path() + "/services.json";
        std::ofstream(options.servicesFile) << R"({"firstTime": {"url": ")" << server.Url() << R"("}})";
    }
    void Tell(DateTime utc) { told = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond; }
    static DateTime Now() { return TimeSync::UtcNow(); }
    // The true time: the simulated device runs on with the game and across the gaps between launches.
    DateTime DeviceNow() const { return options.simulatedNow.value(); }
    static DateTime RunningDeviceNow() { return Host::Get().Clock().Now(); }

    std::atomic<int64_t> told = 0;
    TempFolder serverFolder;
    LoopbackServer server{[this](const HttpRequest&) {
        return HttpReply{200, R"({"data": {"t": ")" + std::to_string(told.load()) + R"("}})"};
    }};
};

TEST_F(AbsurdTimeTest, ANewGameIsRegisteredOnTheTrueDateWhateverTheFirstServiceSays) {
    for (const DateTime answer : {DateTime(1970, 1, 1, 0, 0, 1), DateTime(2019, 12, 31, 23), DateTime(2020, 6, 1),
                                  DateTime(2126, 1, 5, 12), DateTime(9998, 12, 31)}) {
        SCOPED_TRACE(answer.ToString());
        Tell(answer);
        StartNewGame();
        EXPECT_EQ(GameManager::RegisterTime().Date(), DateTime(2026, 1, 5)) << "the second service's time";
        Kill();
        for (const char* name : {"/SaveFile.es3", "/SaveFile.es3.bac"})
            std::filesystem::remove(dataFolder.Path() + name);
    }
}

ScrollItemModel& Scroll(std::string_view key) {
    for (ScrollItemModel* model : ScrollManager::Models()) {
        if (model->key == key) return *model;
    }
    throw std::out_of_range("no scroll");
}

// One run of a day at the true time takes what the clock gives: the login bonus, a money-tree harvest, the monthly
// card's claim, an upgrade and a reading, with no leaf in hand and a rift waiting. Then one run is told a wrong time by
// the first service, ten minutes later, and one more comes ten minutes after it at the true time. Each of the two
// later runs looks at every window that reads a stored time, and then holds what twenty minutes give, no more and no
// less.
class OneWrongAnswer : public AbsurdTimeTest {
protected:
    static constexpr const char* kWeapon = "wp-nunchaku";    // 22 x (1 + 16 / 4) = 110 minutes at level 16
    static constexpr const char* kScroll = "sc-ball2-mad-1"; // 50 minutes

    void PlayTheFirstDay() {
        Tell(DeviceNow());
        StartNewGame();
        for (int i = 1; i <= 10; ++i) BaseStage::ClearedStages().Add("Forest_" + std::to_string(i));
        UserData::data().Save("Story/Exception-1", true);
        Hero& hero = *Hero::Instance();
        hero._masteredTalents.Set("tl-leaf-max", 1); // five leaves at most, one each 30 minutes
        hero.Gold = 1'000'000;

        Tap(std::string(kShortcuts) + "Login Bonus");
        Tap("LoginBonus.getBtn");
        Tap("BonusPopUp.oKBtn");
        Tap("SubBonusUi.moneyTreeTgl");
        Wait(1.1);
        Tap("MoneyTree.m_okBtn");
        Tap("BonusPopUp.oKBtn");
        harvested = RunningDeviceNow();
        Tap("SubBonusUi.vipTgl");
        Tap("Vip.lPayBtn");
        Wait(0.3);
        Tap("SandboxPaymentSheet.payBtn");
        Wait(0.3);
        Tap("CommonConfirmWindow.cancelButton");
        Tap("Vip.lGetBtn");
        Tap("BonusPopUp.oKBtn");
        ASSERT_TRUE(IsShown("Vip.lGotMark")) << "the card was bought and its day's claim taken";
        Tap("SubBonusUi.closeBtn");
        hero.ReduceLeaf(hero.Leaf, "test"); // the card's claim brought some

        EquipItemModel& weapon = *EquipManager::Instance().GetModels(kWeapon);
        weapon.lv = 16;
        weapon.RefreshValueByLv();
        weapon.Upgrade();
        Scroll(kScroll).StartInterpret();
        begun = RunningDeviceNow();
        Wait(2);
        ASSERT_FALSE(ExStage::Records().empty());
        ExStage::Records().front().AppearTime = riftPlanned = Now().AddHours(3);
        ExStage::SaveStages();
        ASSERT_EQ(hero.Leaf, 0);
        UserData::Save("test");
    }

    // Ten minutes after the last run, with the first service telling `answer`.
    void ComeBackTelling(DateTime answer) {
        Launch(600);
        Tell(answer);
        Continue();
        if (IsShown("OfflineBonusPopup")) {
            offlineExp = OfflineBonusManager::ExpDelta();
            Tap("OfflineBonusPopup.okButton");
        }
        Tap(std::string(kShortcuts) + "Login Bonus");
        Tap("SubBonusUi.moneyTreeTgl");
        Wait(1.1);
        Tap("SubBonusUi.vipTgl");
        Wait(1.1);
        cardClaimed = IsShown("Vip.lGotMark") && !IsShown("Vip.lGetBtn") && !IsShown("Vip.lAdBtn");
        Tap("SubBonusUi.closeBtn");
        Wait(2);
    }

    // What twenty minutes at the true time give, counted in what the player holds.
    void ExpectOnlyWhatTheTrueTimeGives() {
        const Hero& hero = *Hero::Instance();
        const int sinceBegun = Trunc((RunningDeviceNow() - begun).TotalSeconds());
        EXPECT_EQ(hero.Leaf, 0) << "a leaf takes 30 minutes";
        EXPECT_FALSE(ServiceManager::LoginBonusManager()->IsCanGetBonus()) << "the day's login bonus was claimed";
        EXPECT_EQ(ServiceManager::LoginBonusManager()->WhichDayGot(), 1);
        EXPECT_TRUE(cardClaimed) << "the card's claim of the day was taken";

        MoneyTreeModel tree = UserData::data().Load<MoneyTreeModel>(MoneyTree::SaveKey);
        EXPECT_EQ(tree.TodayGet(), 1) << "the day's free harvest was taken";
        const int sinceHarvest = Trunc((RunningDeviceNow() - harvested).TotalSeconds());
        EXPECT_NEAR(tree.CurMoney(), std::min(tree.curMax, tree.curStart + tree.curGrow * sinceHarvest), tree.curGrow);

        EquipItemModel& weapon = *EquipManager::Instance().GetModels(kWeapon);
        EXPECT_EQ(weapon.lv, 16);
        // The game's clock lags the device's by the seconds that it took to be set again, some more with each tap
        // that waits for its control to settle.
        EXPECT_NEAR(weapon.RemainTime(), 110 * 60 - sinceBegun, 10);
        EXPECT_NEAR(Scroll(kScroll).RemainTime(), 50 * 60 - sinceBegun, 10);
        EXPECT_FALSE(Scroll(kScroll).isFinished);

        ASSERT_FALSE(ExStage::Records().empty());
        EXPECT_FALSE(ExStage::Records().front().Appeared());
        EXPECT_EQ(ExStage::Records().front().AppearTime, riftPlanned);
        EXPECT_NEAR((Now() - RunningDeviceNow()).TotalSeconds(), 0, 30) << "the clock tells the true time";
    }

    DateTime begun, harvested, riftPlanned;
    bool cardClaimed = false;
    int offlineExp = -1;
};

TEST_F(OneWrongAnswer, GrantsNothingAndLosesNothingThenOrLater) {
    // Hours off the true time, as a service that mixes up its zone tells, and years off, as a broken one does.
    for (const double hoursOff : {-23.0, -8.0, 8.0, 23.0, -49000.0, 876000.0}) {
        SCOPED_TRACE(hoursOff);
        PlayTheFirstDay();
        ComeBackTelling(DeviceNow() + TimeSpan::FromSeconds(600) + TimeSpan::FromHours(hoursOff));
        ExpectOnlyWhatTheTrueTimeGives();
        ComeBackTelling(DeviceNow() + TimeSpan::FromSeconds(600));
        ExpectOnlyWhatTheTrueTimeGives();
        // Ten minutes' worth at a new hero's 10 a minute, with the card's fifth more; an hour gives at least 510.
        EXPECT_GT(offlineExp, 0);
        EXPECT_LT(offlineExp, 200) << "ten minutes away";
        Kill();
        for (const char* name : {"/SaveFile.es3", "/SaveFile.es3.bac"})
            std::filesystem::remove(dataFolder.Path() + name);
    }
}

// An earlier build took a time of 9998 from a service once and set the next leaf and the rift's appearance in that
// year. Once the true time is back, both come as if they had been set then.
TEST_F(AbsurdTimeTest, TimesSetByAClockThatWasWrongOnceAreBroughtBack) {
    Tell(DeviceNow());
    StartNewGame();
    for (int i = 1; i <= 10; ++i) BaseStage::ClearedStages().Add("Forest_" + std::to_string(i));
    UserData::data().Save("Story/Exception-1", true);
    Wait(2);
    ASSERT_FALSE(ExStage::Records().empty());
    ASSERT_FALSE(ExStage::Records().front().Appeared());
    Hero::Instance()->_masteredTalents.Set("tl-leaf-max", 1); // five leaves at most
    UserData::Save("test");
    for (auto& record : ExStage::Records()) record.AppearTime = DateTime(9998, 12, 31);
    ExStage::SaveStages();
    UserData::data().Save("Hero/NextLeafDataTime", DateTime(9998, 12, 31));
    UserData::data().Save("Hero/Leaf", 0);
    UserData::data().Sync();
    Kill();

    Tell(DeviceNow());
    Continue();
    EXPECT_EQ(Hero::Instance()->Leaf, 0);
    Wait(31 * 60);
    EXPECT_EQ(Hero::Instance()->Leaf, 1) << "a leaf grows in 30 minutes without the talent";
    EXPECT_FALSE(ExStage::Records().front().Appeared());
    TimeSync::cheatTime = 5 * 3600; // a waiting rift comes within five hours
    Wait(1.5);
    EXPECT_TRUE(ExStage::Records().front().Appeared());
}

} // namespace
} // namespace Vellmor::Testing
