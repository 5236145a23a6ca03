/*
 * Plays the bonus window through its buttons and checks what the hero, the save and the screen
 * hold afterwards: login claims, the first purchase, sale packs, monthly cards and the money tree.
 * The fixture starts a new game before each test, and its helpers move the clock, pay on the
 * sandbox sheet and close the reward pop-up. Tests about records that must last kill or relaunch
 * the game, then read them back. A new day is made by moving the shared clock offset, after which
 * an open tab needs about a second to catch up.
 */
#include <cmath>

#include "combat/creatures/Hero.h"
#include "foundation/Host.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/save/UserData.h"
#include "rewards/bonus/LoginBonusManager.h"
#include "rewards/bonus/MoneyTree.h"
#include "rewards/bonus/SubBonus.h"
#include "rewards/bonus/SubBonusUi.h"
#include "services/ServiceManager.h"
#include "services/ads/AdsManager.h"
#include "support/GameTest.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Testing {
namespace {

using Controllers::SubBonus::SubBonusUiController;
using Core::Creatures::Hero;
using Managers::ServiceManager;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kShortcuts = "/UI/Contents/3 Battle/Upper/Shortcuts/";

class BonusTest : public GameTest {
protected:
    void SetUp() override { StartNewGame(); }

    // Looked up at each call instead of being kept, because a test may relaunch the game in
    // between and must then read the hero of the new run.
    static Hero& TheHero() { return *Hero::Instance(); }
    static Controllers::SubBonus::SubBonusUi& Window() { return *SubBonusUiController::Instance(); }
    static void SetNow(DateTime now) {
        // The old offset has to go first, because UtcNow includes it. Measured from a shifted
        // clock, the difference would replace the earlier shift instead of adding to it, and a
        // second call would land at the wrong time.
        TimeSync::cheatTime = 0;
        // Rounding up keeps the clock from landing short of the wanted moment: a gap of 100.4 s is
        // stored as 101, which is 0.6 s past it. A test that sets 06:00 therefore does not read
        // 05:59:59.
        TimeSync::cheatTime = static_cast<int>(std::ceil((now - TimeSync::UtcNow()).TotalSeconds()));
    }
    // The index is the cell's place on the calendar, counted from zero, not the day number it
    // displays: in the second block Day(0) reads 29.
    Node& Day(int index, std::string_view part) const { return At("LoginBonus.content").Child(index).At(part); }
    // The window must be open already, since the first tap is on its close button. Reopening
    // matters after a record is changed directly, because the tabs and offers are worked out when
    // the window is shown.
    void CloseAndOpen(const std::string& tab) {
        Tap("SubBonusUi.closeBtn");
        Tap(std::string(kShortcuts) + "Login Bonus");
        Tap("SubBonusUi." + tab + "Tgl");
    }
    // The waits let the sheet come up and the payment's answer come back. Only the confirmation
    // window is dismissed here; BonusPopUp stays for the caller to check or close.
    void PayOnTheSheet(const std::string& payButton) {
        Tap(payButton);
        Wait(0.3);
        Tap("SandboxPaymentSheet.payBtn");
        Wait(0.3);
        EXPECT_EQ(TextOf("CommonConfirmWindow.descText"), Localize::Txt("Pay_Succeeded"));
        Tap("CommonConfirmWindow.cancelButton");
    }
    void TakePopUp(const std::string& valueField, const std::string& value, Vec2 size) {
        EXPECT_EQ(TextOf("BonusPopUp." + valueField), value);
        EXPECT_EQ(At("BonusPopUp.panel").Size(), size);
        Tap("BonusPopUp.oKBtn");
        EXPECT_FALSE(IsShown("BonusPopUp"));
    }

    // Expected panel sizes for the two pop-up layouts. Login claims, which pay a single good, get
    // the 500 high one; sale packs and monthly cards get the 770 high one, even where a test reads
    // just one value from it.
    static constexpr Vec2 kOneArea{700, 500}, kManyAreas{700, 770};
};

// The first claim belongs to the game day that ends at 06:00 on 6 January, so a minute earlier is
// refused and the hour itself is accepted. Claiming by video doubles the goods but still moves the
// day count by one, from 1 to 2.
TEST_F(BonusTest, TheLoginClaimOpensOnceAGameDayFromSix) {
    EXPECT_TRUE(IsShown(std::string(kShortcuts) + "Login Bonus/Badge"));
    Tap(std::string(kShortcuts) + "Login Bonus");
    EXPECT_FALSE(IsShown(std::string(kShortcuts) + "Login Bonus/Badge"));
    EXPECT_EQ(TextOf("SubBonusUi.titleText"), Localize::Txt("SubBonus_Login_Title"));
    EXPECT_EQ(Controllers::SubBonus::SubBonusUi::CurrentEntrance(), "Pack");

    const int gold = TheHero().Gold;
    Tap("LoginBonus.getBtn");
    EXPECT_EQ(TheHero().Gold, gold + 500);
    TakePopUp("goldValue", "500", kOneArea);
    EXPECT_FALSE(At("LoginBonus.getBtn").Need<Button>().IsInteractable());
    EXPECT_EQ(TextOf("LoginBonus.btnText"), Localize::Txt("LoginBonus_gotBtn"));
    EXPECT_TRUE(Day(0, "Got").IsShownInTree()) << "day 1 is marked as claimed";

    auto& manager = *ServiceManager::LoginBonusManager();
    SetNow(DateTime(2026, 1, 6, 5, 59));
    EXPECT_FALSE(manager.IsCanGetBonus());
    // Read once and used twice: the refused video must leave it unchanged, and the accepted one
    // must add 30 x 2 = 60 to it.
    const int souls = TheHero().Soul;
    EXPECT_FALSE(WatchVideo("LoginBonus.adsGetBtn")) << "no video is offered while no claim is open";
    EXPECT_EQ(TheHero().Soul, souls);
    SetNow(DateTime(2026, 1, 6, 6, 0));
    Wait(1.1); // the open tab looks again
    EXPECT_TRUE(At("LoginBonus.adsGetBtn").Need<Button>().IsInteractable());
    Time::SetSpeed(0); // no fight pays souls during the reel
    EXPECT_TRUE(WatchVideo("LoginBonus.adsGetBtn")); // day 2 is 30 souls, doubled
    Time::SetSpeed(1);
    EXPECT_EQ(TheHero().Soul, souls + 60);
    TakePopUp("soulValue", "60", kOneArea);
    EXPECT_EQ(manager.WhichDayGot(), 2);
}

// Twenty-eight claimed days fill the first block, so cell 0 becomes day 29 and cell 6 day 35. The
// rewards come from the last week of the table again: day 29 takes row 29 - 7 = 22.
TEST_F(BonusTest, After28DaysTheCalendarShowsTheNextBlockAndRepeatsTheLastWeek) {
    UserData::data().Save(Managers::LoginBonusManager::LastDayGotBonusSaveKey, 28);
    // This time lies on an earlier game day, so the claim of day 29 is open after the relaunch.
    UserData::data().Save(Managers::LoginBonusManager::LastTimeGotBonusSaveKey, DateTime(2026, 1, 4, 12));
    Launch();
    Continue();
    Tap(std::string(kShortcuts) + "Login Bonus");
    EXPECT_EQ(Day(0, "Day").Need<Text>().GetText(), "29");
    EXPECT_TRUE(Day(0, "Today").IsShownInTree());
    EXPECT_EQ(Day(0, "Bonus").Need<Text>().GetText(), "50000"); // row 22
    EXPECT_EQ(Day(6, "Day").Need<Text>().GetText(), "35");
    EXPECT_TRUE(Day(6, "Mark").IsShownInTree());
    // Cell 7 is day 36, the first one beyond the repeated week.
    EXPECT_TRUE(Day(7, "Lock").IsShownInTree());
    const int gold = TheHero().Gold;
    Tap("LoginBonus.getBtn");
    EXPECT_EQ(TheHero().Gold, gold + 50'000);
    EXPECT_TRUE(Day(0, "Got").IsShownInTree());
    EXPECT_EQ(TextOf("LoginBonus.dayCountText"), Replace(Localize::Txt("LoginBonus_dayCount"), "{1}", "29"));
}

TEST_F(BonusTest, AFirstPurchaseThatIsPaidKeepsRecordAndGoodsThroughAKill) {
    // Drops the events gathered so far, so that the match after the payment can only come from
    // this purchase.
    TakeEvents();
    Tap(std::string(kShortcuts) + "First Pay");
    // Plain copies of the amounts, so they still hold the old values after the purchase and after
    // the relaunch.
    struct {
        int gold, soul, leaf, skp;
    } const before{TheHero().Gold, TheHero().Soul, TheHero().Leaf, TheHero().Skp};
    PayOnTheSheet("FirstPay.payBtn");
    EXPECT_THAT(TakeEvents(), Contains(HasSubstr(R"("method":"MainMenu","pay_position":"FirstPay","money":1)")));
    EXPECT_EQ(TheHero().Gold, before.gold + 5000);
    EXPECT_EQ(TheHero().Soul, before.soul + 300);
    EXPECT_EQ(TheHero().Leaf, before.leaf + 5);
    EXPECT_EQ(TheHero().Skp, before.skp + 3);
    EXPECT_EQ(TextOf("BonusPopUp.skpValue"), "3");
    // A recorded first purchase is no longer on offer, so both its tab and its shortcut go, and
    // the window has to move to another tab.
    EXPECT_FALSE(IsShown("SubBonusUi.firstPayTgl"));
    EXPECT_FALSE(IsShown(std::string(kShortcuts) + "First Pay"));
    EXPECT_TRUE(At("SubBonusUi.vipTgl").Need<Toggle>().IsOn()) << "the sale packs wait for the spirits' story";

    // Nothing in the test saves before the kill, so record and goods are found again only if the
    // purchase itself wrote them to the disk.
    Kill();
    Launch();
    Continue();
    EXPECT_TRUE(SubBonus::IsPaidFirstPay());
    EXPECT_EQ(SubBonus::StaySkp(), 3);
    EXPECT_EQ(TheHero().Gold, before.gold + 5000);
    EXPECT_EQ(TheHero().Skp, before.skp + 3);
    EXPECT_FALSE(IsShown(std::string(kShortcuts) + "First Pay"));
}

TEST_F(BonusTest, AKillBeforeThePaymentLeavesNeitherRecordNorGoods) {
    Tap(std::string(kShortcuts) + "First Pay");
    Tap("FirstPay.payBtn");
    Wait(0.3);
    // An assertion, because the test means nothing unless the game is killed while the sheet still
    // waits for an answer.
    ASSERT_TRUE(IsShown("SandboxPaymentSheet"));
    Kill();
    Launch();
    Continue();
    EXPECT_FALSE(SubBonus::IsPaidFirstPay());
    // Battle may have earned some gold, so no exact sum is expected. The pack alone gives 5000, so
    // a lower total shows that it was not granted.
    EXPECT_LT(TheHero().Gold, 5000);
    EXPECT_TRUE(IsShown(std::string(kShortcuts) + "First Pay"));
}

TEST_F(BonusTest, ACancelledPurchaseGrantsNothingAndALateConfirmationPaysOnce) {
    Tap(std::string(kShortcuts) + "First Pay");
    const int gold = TheHero().Gold;
    Tap("FirstPay.payBtn");
    Wait(0.3);
    Tap("SandboxPaymentSheet.cancelBtn");
    Wait(0.3);
    EXPECT_EQ(TheHero().Gold, gold);
    EXPECT_FALSE(SubBonus::IsPaidFirstPay());

    std::vector<LocalAndroidBridge::Payment> asked;
    // From here on a payment is held in the list and gets no answer, which lets the test choose
    // when, and how often, it is confirmed.
    Host::Get().StandInAndroid().onPaymentAsked = [&](const auto& payment) { asked.push_back(payment); };
    Tap("CommonConfirmWindow.cancelButton");
    Tap("FirstPay.payBtn");
    // Long enough for the game to give up waiting and say so. The payment itself stays open and
    // can still be confirmed afterwards.
    Wait(5.2);
    EXPECT_EQ(TextOf("CommonConfirmWindow.descText"), Localize::Txt("Pay_TimedOut"));
    ASSERT_EQ(asked.size(), 1);
    Tap("CommonConfirmWindow.cancelButton");
    Tap("SubBonusUi.closeBtn");
    const int waited = TheHero().Gold; // the battle went on
    asked[0].pay();
    asked[0].pay();
    Wait(0.3);
    // The battle adds a little gold of its own, so a range is checked. One grant gives at least
    // 5000 more; a second confirmation that paid again would bring 10000 or more.
    EXPECT_GE(TheHero().Gold, waited + 5000);
    EXPECT_LT(TheHero().Gold, waited + 10'000);
    EXPECT_TRUE(SubBonus::IsPaidFirstPay());
    EXPECT_TRUE(IsShown("BonusPopUp")) << "the window comes back to show what the late payment gave";
}

// The tab appears only once the spirits' story is recorded, and it offers the first pack not yet
// paid: ¥2, then ¥5, and ¥20 for the fifth. After the fifth there is nothing left to offer and the
// tab goes.
TEST_F(BonusTest, TheSalePacksComeOneAfterTheOtherOnceTheSpiritsAreKnown) {
    Tap(std::string(kShortcuts) + "Login Bonus");
    EXPECT_FALSE(IsShown("SubBonusUi.salePackTgl"));
    UserData::data().Save("Story/Spirit", true);
    CloseAndOpen("salePack");
    EXPECT_EQ(TextOf("SalePack.payBtn"), "¥2");
    const int crystals = TheHero().Crystal;
    PayOnTheSheet("SalePack.payBtn");
    EXPECT_EQ(TheHero().Crystal, crystals + 40);
    TakePopUp("crystalValue", "40", kManyAreas);
    // Its spirit is shown next, and joins the collection when that window closes.
    ASSERT_TRUE(IsShown("SpiritBonusPopUp"));
    EXPECT_EQ(SpiritsController::hasAmount(), 0);
    Tap("SpiritBonusPopUp.closeBtn");
    EXPECT_EQ(SpiritsController::hasAmount(), 1);
    EXPECT_EQ(TextOf("SalePack.payBtn"), "¥5");

    // Records packs two to four directly, without the payment sheet, so that the fifth is next.
    // The open window keeps its old offer until it is shown again.
    for (const char* key : {"SalePack/Journey_2", "SalePack/Journey_3", "SalePack/Journey_4"}) SubBonus::PayPack(key);
    CloseAndOpen("salePack");
    EXPECT_EQ(TextOf("SalePack.payBtn"), "¥20") << "the offer is made again at each showing";
    PayOnTheSheet("SalePack.payBtn");
    EXPECT_TRUE(SubBonus::IsPaid("SalePack/Journey_5"));
    Tap("BonusPopUp.oKBtn");
    EXPECT_FALSE(IsShown("SubBonusUi.salePackTgl"));
    EXPECT_TRUE(At("SubBonusUi.vipTgl").Need<Toggle>().IsOn());
}

// In ordinary play a spirit joins the collection when its window closes. Here the game is killed
// while BonusPopUp is still up, before that window, and the spirits must be in the collection
// after the relaunch all the same.
TEST_F(BonusTest, ASalePacksSpiritsReachTheDiskWithItsRecordEvenKilledBeforeTheyAreShown) {
    UserData::data().Save("Story/Spirit", true);
    // With the first pack recorded, the one bought on the sheet is the second, at ¥5.
    SubBonus::PayPack("SalePack/Journey_1");
    Tap(std::string(kShortcuts) + "Login Bonus");
    CloseAndOpen("salePack");
    EXPECT_EQ(TextOf("SalePack.payBtn"), "¥5");
    PayOnTheSheet("SalePack.payBtn");
    ASSERT_TRUE(IsShown("BonusPopUp"));
    Kill();
    Launch();
    Continue();
    EXPECT_TRUE(SubBonus::IsPaid("SalePack/Journey_2"));
    EXPECT_EQ(SpiritsController::hasAmount(), 2);
}

TEST_F(BonusTest, NoTextOfTheFiveTabsOverflowsInAnyLanguage) {
    // Must be saved before the window opens, or the sale pack tab would be hidden when the loop
    // taps it.
    UserData::data().Save("Story/Spirit", true);
    Tap(std::string(kShortcuts) + "Login Bonus");
    Tap("LoginBonus.getBtn");
    Tap("BonusPopUp.oKBtn");
    for (const char* language : {"Traditional Chinese", "Japanese", "English", "Simplified Chinese"}) {
        LocalizationManager::Instance()->SetLanguage(language);
        for (const char* tab : {"vip", "login", "moneyTree", "firstPay", "salePack"}) {
            Tap(std::string("SubBonusUi.") + tab + "Tgl");
            EXPECT_THAT(Overflowing(), testing::IsEmpty()) << language << " " << tab;
        }
        // Five non-zero amounts at once, so the pop-up has many values to lay out in each
        // language.
        Window().OpenBonusPopUpWnd(5, 100, 20'000, 40, 5, true);
        EXPECT_THAT(Overflowing(), testing::IsEmpty()) << language;
        Tap("BonusPopUp.oKBtn");
    }
}

// The first call records the pack, runs the grant and returns true. The second finds the record,
// returns false and leaves the grant alone, so the log also holds a single payment line.
TEST_F(BonusTest, ARecordedPackIsNotGrantedAgain) {
    int grants = 0;
    EXPECT_TRUE(SubBonus::PayPack("FirstPay/Welcome", [&] { ++grants; }));
    EXPECT_FALSE(SubBonus::PayPack("FirstPay/Welcome", [&] { ++grants; }));
    EXPECT_EQ(grants, 1);
    EXPECT_THAT(driver->TakeLog(), Contains(testing::Field(&Driver::LogLine::text, HasSubstr("by Paid"))).Times(1));
}

TEST_F(BonusTest, TheMoneyTreeCountsHarvestsLeftFromAnyCountInTheSave) {
    SaveFile& data = UserData::data();
    // The result is 5 minus the stored count, kept between 0 and INT32_MAX. So -1 gives 6 and 3
    // gives 2; INT32_MIN would give 2147483653, which no int holds, and stops at INT32_MAX;
    // INT32_MAX would go below zero and gives 0.
    for (const auto& [today, left] : {std::pair{INT32_MIN, INT32_MAX}, {-1, 6}, {3, 2}, {INT32_MAX, 0}}) {
        // The last harvest is dated now, so the stored count belongs to the current game day and
        // is not treated as an old one.
        const Value tree = Value::Object{{"todayGet", today}, {"lastGetDT", TimeSync::UtcNow()}};
        ASSERT_TRUE(data.MergeRawBytes(Value(Value::Object{{"Tree", tree}}).ToJson()));
        EXPECT_EQ(data.Load<MoneyTreeModel>("Tree").RemainGet(), left) << today;
    }
}

// The card raises the daily harvests from 5 to 7 and pays 5000 gold a day, or 10000 by video. The
// thirty days only drive the text: the bonuses and the daily claim go on after them.
TEST_F(BonusTest, AMonthlyCardIsBoughtOnceAndPaysForGood) {
    Tap(std::string(kShortcuts) + "Login Bonus");
    Tap("SubBonusUi.vipTgl");
    EXPECT_EQ(TextOf("Vip.lDescTxt"), Replace(Localize::Txt("Vip_SoltsDesc_Defalt"), "{1}", "30"));
    const int skp = TheHero().Skp;
    TakeEvents();
    PayOnTheSheet("Vip.lPayBtn");
    EXPECT_EQ(TheHero().Skp, skp + 2);
    EXPECT_EQ(SubBonus::AdGold(), 2);
    EXPECT_EQ(MoneyTreeModel::MaxGet(), 7);
    EXPECT_TRUE(SubBonus::IsVipL());
    EXPECT_TRUE(IsShown("Vip.lGetBtn"));
    EXPECT_EQ(TextOf("Vip.lDescTxt"), Replace(Localize::Txt("Vip_SoltsDesc_Active"), "{1}", "30"));

    const int gold = TheHero().Gold;
    Tap("Vip.lGetBtn");
    EXPECT_EQ(TheHero().Gold, gold + 5000);
    TakePopUp("goldValue", "5000", kManyAreas);
    EXPECT_TRUE(IsShown("Vip.lGotMark"));
    EXPECT_FALSE(IsShown("Vip.lAdBtn")) << "the day's claim is taken";

    SetNow(DateTime(2026, 1, 6, 6, 0, 30));
    Wait(1.1); // the open tab looks again at 06:00
    EXPECT_TRUE(IsShown("Vip.lAdBtn"));
    EXPECT_EQ(TextOf("Vip.lDescTxt"), Replace(Localize::Txt("Vip_SoltsDesc_Active"), "{1}", "30")) << "less than a day";
    Time::SetSpeed(0); // no fight pays gold during the reel
    EXPECT_TRUE(WatchVideo("Vip.lAdBtn"));
    Time::SetSpeed(1);
    // Counted from before the first claim: 5000 from the button and 2 x 5000 from the next day's
    // video.
    EXPECT_EQ(TheHero().Gold, gold + 15'000);
    TakePopUp("goldValue", "10K", kManyAreas); // doubled by the pop-up itself
    EXPECT_FALSE(IsShown("Vip.rGotMark")) << "the right card is not bought";

    // Past the thirty days that its term text counts, the card is held all the same: its bonuses stay in the sums, its
    // flag stays up, the day's claim opens, and it is not sold again.
    SetNow(SubBonus::PaidTime("Vip/Moon").AddDays(45));
    CloseAndOpen("vip");
    // Forty-five days after the purchase, 30 - 45 is below zero, and the text stops at 0.
    EXPECT_EQ(TextOf("Vip.lDescTxt"), Replace(Localize::Txt("Vip_SoltsDesc_Active"), "{1}", "0"));
    EXPECT_FALSE(IsShown("Vip.lPayBtn"));
    EXPECT_TRUE(IsShown("Vip.lGetBtn"));
    EXPECT_EQ(SubBonus::StaySkp(), 2);
    EXPECT_EQ(MoneyTreeModel::MaxGet(), 7);
    EXPECT_TRUE(SubBonus::IsVipL());
    EXPECT_FALSE(SubBonus::PayPack("Vip/Moon"));
    TakeEvents();
    Launch();
    Continue();
    EXPECT_TRUE(SubBonus::IsPaid("Vip/Moon"));
    EXPECT_TRUE(SubBonus::IsVipL()) << "nothing ends it when the clock is set";
    EXPECT_EQ(SubBonus::OfflineExp(), 20);
}

// A card's claim is open on the date of purchase, closes at midnight and opens again at 06:00. A
// video that runs past midnight must be booked on the date it began; booked on 7 January, it would
// use up the claim expected at 06:00 that day.
TEST_F(BonusTest, ACardsVideoTakesTheClaimOfTheDayOnWhichItBegan) {
    SubBonus::PayPack("Vip/Moon");
    SetNow(DateTime(2026, 1, 5, 23, 58, 30));
    Tap(std::string(kShortcuts) + "Login Bonus");
    Tap("SubBonusUi.vipTgl");
    EXPECT_TRUE(IsShown("Vip.lAdBtn"));
    // The claim closes at midnight, and the open tab takes back its offer of a video.
    SetNow(DateTime(2026, 1, 6, 0, 0, 5));
    Wait(1.1);
    EXPECT_FALSE(IsShown("Vip.lAdBtn"));
    EXPECT_TRUE(IsShown("Vip.lGotMark"));

    // A video begun before midnight pays that day's claim once, and the next day's opens at 06:00 as ever.
    SetNow(DateTime(2026, 1, 6, 23, 59, 56));
    // The tab needs its second to offer the video again. Starting at 23:59:56 leaves about two
    // seconds before midnight, so the reel begins on one date and ends on the next.
    Wait(1.1);
    ASSERT_TRUE(IsShown("Vip.lAdBtn"));
    const int gold = TheHero().Gold;
    Time::SetSpeed(0); // no fight pays gold during the reel
    EXPECT_TRUE(WatchVideo("Vip.lAdBtn"));
    Time::SetSpeed(1);
    EXPECT_EQ(TheHero().Gold, gold + 10'000);
    Tap("BonusPopUp.oKBtn");
    EXPECT_TRUE(IsShown("Vip.lGotMark"));
    SetNow(DateTime(2026, 1, 7, 6, 0, 1));
    Wait(1.1);
    EXPECT_TRUE(IsShown("Vip.lAdBtn"));
}

// The window lives for the whole run: each panel shows the claims of a new game day when it is shown again, and
// when the day turns while it is shown; and each of them pays once.
TEST_F(BonusTest, ANewGameDayReachesEveryPanelOfTheOpenWindowAndPaysOnce) {
    // Both cards are recorded on the date before the clock is moved, which is why their claims are
    // closed at 05:58.
    SubBonus::PayPack("Vip/Moon");
    SubBonus::PayPack("Vip/Sun");
    SetNow(DateTime(2026, 1, 6, 5, 58));
    Tap(std::string(kShortcuts) + "Login Bonus");
    Tap("LoginBonus.getBtn");
    Tap("BonusPopUp.oKBtn");
    Tap("SubBonusUi.vipTgl");
    // Before 06:00 on a later date than the purchase there is no card claim to take.
    EXPECT_FALSE(IsShown("Vip.lGetBtn"));
    Tap("SubBonusUi.moneyTreeTgl");
    Wait(1.1);
    Tap("MoneyTree.m_okBtn");
    Tap("BonusPopUp.oKBtn");
    EXPECT_FALSE(IsShown("MoneyTree.m_okBtn"));

    // The login button stays on the panel after a claim and is merely disabled, so being shown
    // says nothing about it.
    const auto loginOpen = [&] { return At("LoginBonus.getBtn").Need<Button>().IsInteractable(); };
    // The free harvest button can be hidden or disabled, so both are checked, the first before the
    // second.
    const auto treeFree = [&] {
        return IsShown("MoneyTree.m_okBtn") && At("MoneyTree.m_okBtn").Need<Button>().IsInteractable();
    };
    // Takes one login claim, both cards' claims and the free harvest, and checks that each is
    // closed afterwards. It needs the window open and ends on the money tree tab. A failed
    // assertion in here leaves only this lambda, not the whole test.
    const auto claimAll = [&] {
        const int days = ServiceManager::LoginBonusManager()->WhichDayGot();
        Tap("SubBonusUi.loginTgl");
        Wait(0.3);
        ASSERT_TRUE(loginOpen());
        Tap("LoginBonus.getBtn");
        Tap("BonusPopUp.oKBtn");
        EXPECT_EQ(ServiceManager::LoginBonusManager()->WhichDayGot(), days + 1);
        EXPECT_FALSE(loginOpen());
        Tap("SubBonusUi.vipTgl");
        Wait(0.3);
        for (const char* side : {"l", "r"}) {
            ASSERT_TRUE(IsShown(std::string("Vip.") + side + "GetBtn")) << side;
            Tap(std::string("Vip.") + side + "GetBtn");
            Tap("BonusPopUp.oKBtn");
            EXPECT_TRUE(IsShown(std::string("Vip.") + side + "GotMark")) << side;
        }
        Tap("SubBonusUi.moneyTreeTgl");
        Wait(0.3);
        ASSERT_TRUE(treeFree());
        Tap("MoneyTree.m_okBtn");
        Tap("BonusPopUp.oKBtn");
        EXPECT_FALSE(treeFree());
    };

    // Shown again after 06:00.
    Tap("SubBonusUi.closeBtn");
    SetNow(DateTime(2026, 1, 6, 6, 0, 30));
    Wait(1);
    Tap(std::string(kShortcuts) + "Login Bonus");
    Wait(0.3);
    claimAll();

    // Shown across 06:00, each tab in turn.
    SetNow(DateTime(2026, 1, 7, 5, 59, 55));
    // The order matters: the tree comes last and is the panel on show when the day turns, while
    // the other two are hidden and must catch up when tapped again.
    for (const std::string tab : {"login", "vip", "moneyTree"}) {
        Tap("SubBonusUi." + tab + "Tgl");
        Wait(0.5);
    }
    EXPECT_FALSE(treeFree());
    // From 05:59:55, three waits of 0.5 s and this one come to 6 s, so the clock is just past
    // 06:00.
    Wait(4.5);
    EXPECT_TRUE(treeFree());
    Tap("SubBonusUi.vipTgl");
    Wait(0.3);
    EXPECT_TRUE(IsShown("Vip.lGetBtn"));
    Tap("SubBonusUi.loginTgl");
    Wait(0.3);
    EXPECT_TRUE(loginOpen());
    EXPECT_TRUE(Day(2, "Today").IsShownInTree()) << "day 3 is today's";
    claimAll();
    // One claim before 06:00 on 6 January and one in each run of claimAll make three.
    EXPECT_EQ(ServiceManager::LoginBonusManager()->WhichDayGot(), 3);
}

TEST_F(BonusTest, TheMoneyTreeGivesAFreeHarvestThenOnlyVideosUntilSix) {
    TakeEvents();
    Tap("TopBarUiController.moneyTreeButton");
    EXPECT_EQ(Controllers::SubBonus::SubBonusUi::CurrentEntrance(), "Popup");
    Wait(1.1);
    EXPECT_EQ(TextOf("MoneyTree.m_chanceText"), "5/5");
    const int gold = TheHero().Gold;
    Tap("MoneyTree.m_okBtn");
    EXPECT_GT(TheHero().Gold, gold);
    Tap("BonusPopUp.oKBtn");
    EXPECT_EQ(TextOf("MoneyTree.m_chanceText"), "4/5");
    EXPECT_FALSE(IsShown("MoneyTree.m_okBtn"));
    EXPECT_TRUE(IsShown("MoneyTree.m_adBtn"));
    // One free harvest out of five leaves four, and each of them has to be earned with a video.
    for (int i = 0; i < 4; ++i) {
        Wait(2);
        EXPECT_TRUE(WatchVideo("MoneyTree.m_adBtn"));
        Tap("BonusPopUp.oKBtn");
    }
    EXPECT_EQ(TextOf("MoneyTree.m_chanceText"), "0/5");
    EXPECT_FALSE(At("MoneyTree.m_okBtn").Need<Button>().IsInteractable());
    // The hero goes on fighting meanwhile, so the tree's own record tells whether it paid.
    const auto harvests = [] { return UserData::data().Load<Value>(MoneyTree::SaveKey)["allGet"].ToJson(); };
    const std::string harvested = harvests();
    Wait(2);
    EXPECT_FALSE(IsShown("MoneyTree.m_adBtn")) << "no harvest is left today";
    EXPECT_EQ(harvests(), harvested);

    // The new game day brings back the full five harvests and, with them, the free one.
    SetNow(DateTime(2026, 1, 6, 6, 0));
    Wait(1.1);
    EXPECT_EQ(TextOf("MoneyTree.m_chanceText"), "5/5");
    EXPECT_TRUE(At("MoneyTree.m_okBtn").Need<Button>().IsInteractable());
}

} // namespace
} // namespace Vellmor::Testing
