#include "foundation/Host.h"
#include "foundation/Localize.h"
#include "foundation/save/SystemUserData.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "platform/Format.h"
#include "services/ServiceManager.h"
#include "services/pay/PayManager.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PayTest : public GameTest {
protected:
    void SetUp() override { StartNewGame(); }

    // The pack's name also serves as the position reported in events. The wait lets the order be
    // placed and the wallet be asked.
    void Buy(const std::string& pack, int yuan) {
        Pay().Pay(
            pack, yuan, [this, pack] { granted.push_back(pack); }, "Popup", pack);
        Wait(0.3);
    }
    // Keeps the payments that the sheet would ask about.
    void HoldPayments() {
        // Takes the place of the sheet, so it must be set before the purchase it is to catch.
        Host::Get().StandInAndroid().onPaymentAsked = [this](const auto& payment) { asked.push_back(payment); };
    }
    void Receive(const std::string& method, const std::string& message) {
        Host::Get().StandInAndroid().Send("WeChatPayAndroidResponse", method, message);
        Wait(0.3);
    }
    std::string Notice() const { return TextOf("CommonConfirmWindow.descText"); }
    static Managers::PayManager& Pay() { return *Managers::ServiceManager::PayManager(); }

    std::vector<std::string> granted;
    std::vector<LocalAndroidBridge::Payment> asked;
};

TEST_F(PayTest, TheSheetCancelsOrPays) {
    Buy("Sale", 6);
    Tap("SandboxPaymentSheet.cancelBtn");
    Wait(0.3);
    EXPECT_EQ(Notice(), Localize::Txt("Pay_NotPaid"));
    EXPECT_THAT(granted, IsEmpty());

    Buy("Card", 30);
    EXPECT_EQ(TextOf("SandboxPaymentSheet.amount"), "¥30.00");
    EXPECT_THAT(Overflowing(), IsEmpty());
    Tap("SandboxPaymentSheet.payBtn");
    Wait(0.3);
    EXPECT_EQ(Notice(), Localize::Txt("Pay_Succeeded"));
    EXPECT_THAT(granted, ElementsAre("Card"));
    EXPECT_THAT(TakeEvents(), Contains(HasSubstr(R"("pay_position":"Card","money":30,"result":"支付成功")")));
    EXPECT_FALSE(Pay().isPaying());
}

// "Old" outlives its watchdog and is paid while "New" is waiting, so the payment has to be matched
// to its order and not to the purchase now open.
TEST_F(PayTest, ALatePaymentPaysItsOwnPackOnceAndLeavesTheNewerPurchaseOpen) {
    HoldPayments();
    Buy("Old", 6);
    Buy("Refused", 12);
    EXPECT_EQ(Notice(), Localize::Txt("Pay_StillOpen"));
    Wait(5);
    EXPECT_EQ(Notice(), Localize::Txt("Pay_TimedOut"));
    Buy("New", 30);
    // "Old" and "New": the refused purchase never reached the wallet.
    ASSERT_EQ(asked.size(), 2);

    TakeEvents();
    asked[0].pay();
    // Paid a second time on purpose; the pack and its event must still come once.
    asked[0].pay();
    Wait(0.3);
    EXPECT_THAT(granted, ElementsAre("Old"));
    EXPECT_THAT(TakeEvents(), Contains(HasSubstr(R"("pay_position":"Old","money":6,)")).Times(1));
    EXPECT_TRUE(Pay().isPaying());
    std::vector<std::string> notices;
    for (const auto* window : At("/UI/Modal").GetAllInChildren<CommonConfirmWindow>()) {
        notices.push_back(window->descText->GetText());
    }
    // The waiting window of "New" stays up beneath the notice for "Old".
    EXPECT_THAT(notices, ElementsAre(Localize::Txt("Pay_Waiting"), Localize::Txt("Pay_Succeeded")));
    asked[1].pay();
    Wait(0.3);
    EXPECT_THAT(granted, ElementsAre("Old", "New"));
}

// A visit to the wallet app is no time away: it neither starts a new session nor pays the offline bonus.
TEST_F(PayTest, ComingBackFromThePaymentIsNoTimeAway) {
    HoldPayments();
    const DateTime start = Core::SystemUserData::GameStartTime();
    Buy("Pack", 6);
    // An hour away with the purchase open counts as the visit to the wallet. The same hour after
    // the watchdog has closed the purchase counts as time away.
    driver->Background(3600);
    EXPECT_EQ(Core::SystemUserData::GameStartTime(), start);
    EXPECT_FALSE(IsShown("OfflineBonusPopup"));

    Wait(5); // the watchdog closes the purchase
    ASSERT_FALSE(Pay().isPaying());
    driver->Background(3600);
    EXPECT_GT(Core::SystemUserData::GameStartTime(), start);
    EXPECT_TRUE(IsShown("OfflineBonusPopup"));
}

TEST_F(PayTest, AnOldWatchdogClosesNoNewerPurchase) {
    HoldPayments();
    Buy("Old", 6);
    asked.at(0).cancel();
    Wait(3);
    Buy("New", 30);
    // "Old" was bought about 6.6 seconds ago, so its watchdog of some five seconds has run out,
    // but "New" is only 3.3 seconds old. Two seconds more bring "New" to 5.3, and its own watchdog
    // closes it.
    Wait(3);
    EXPECT_TRUE(Pay().isPaying());
    Wait(2);
    EXPECT_FALSE(Pay().isPaying());
}

TEST_F(PayTest, NoMessageOfTheBridgeGrantsAnUnpaidOrder) {
    HoldPayments();
    Buy("Pack", 6);
    for (const char* method : {"OnWeChatPayResponse", "PayCallReport"}) {
        // Empty, cut short, not numeric, with a part too many or with a second part other than 1:
        // none may close the purchase, as the check after the loop shows.
        for (const char* message : {"", "0", "|", "x|1", "0|x", "0|2", "False|2", "-2|1|1"}) {
            Host::Get().StandInAndroid().Send("WeChatPayAndroidResponse", method, message);
        }
    }
    Receive("PayCallReport", "True|1");
    EXPECT_TRUE(Pay().isPaying());

    // Even "0|1", the wallet's code for success, ends as not paid, because the order itself has
    // not been paid. An unknown code such as 7 is shown as an error with -3 after it.
    const std::string cases[][3] = {{"OnWeChatPayResponse", "0|1", Localize::Txt("Pay_NotPaid")},
                                    {"OnWeChatPayResponse", "-1|1", Localize::Txt("Pay_Failed")},
                                    {"OnWeChatPayResponse", "7|1", Localize::Txt("Pay_Error") + "-3"},
                                    {"PayCallReport", "False|1", Localize::Txt("Pay_NoWallet")}};
    for (const auto& [method, message, notice] : cases) {
        Receive(method, message);
        EXPECT_EQ(Notice(), notice);
    }
    EXPECT_THAT(granted, IsEmpty());
}

TEST_F(PayTest, TheServersAnswerDecidesAndItsSignatureStaysOutOfTheLog) {
    HoldPayments();
    std::string verdict;
    int orders = 0;
    // A POST places an order and gets a new number; any other request asks about the latest order
    // and gets `verdict`.
    Host::Get().MountStandIn(Party::kPayment, [&](const HttpRequest& request) -> HttpReply {
        if (request.method == "POST") {
            return {200, Format(R"({"data": {"out_trade_no": "a&b=c #{0}", "sign": "SECRET"}})", ++orders)};
        }
        // The number holds &, =, a space and #, so it comes back whole only if the game escapes it
        // in the query.
        EXPECT_EQ(request.Query("out_trade_no"), Format("a&b=c #{0}", orders));
        return {200, verdict};
    });
    // Closed, failed, no code, a reply cut short that carries the signature, and a paid code
    // written as text, which is accepted.
    const std::string cases[][2] = {{R"({"code": 512})", "Pay_OrderClosed"},
                                    {R"({"code": 513})", "Pay_Failed"},
                                    {"{}", "Pay_Failed"},
                                    {R"({"sign": "SECRET", "co)", "Pay_Failed"},
                                    {R"({"code": "200"})", "Pay_Succeeded"}};
    for (const auto& [body, textKey] : cases) {
        verdict = body;
        Buy(textKey + std::string(body).substr(0, 4), 6); // a pack of its own: an order not settled holds its pack

        asked.back().pay();
        Wait(0.3);
        EXPECT_EQ(Notice(), Localize::Txt(textKey)) << body;
    }
    // The pack's name is the text key plus the first four characters of the reply, here those of
    // {"code": "200"}.
    EXPECT_THAT(granted, ElementsAre(R"(Pay_Succeeded{"co)"));
    for (const auto& line : driver->TakeLog()) EXPECT_THAT(line.text, testing::Not(HasSubstr("SECRET")));
}

// A trade number that the server gives twice would make one order stand for two packs: the second is refused before
// its wallet opens, and the first stays open.
TEST_F(PayTest, ATradeNumberGivenTwiceIsRefusedForTheSecondPack) {
    HoldPayments();
    Host::Get().MountStandIn(Party::kPayment, [](const HttpRequest& request) -> HttpReply {
        if (request.method == "POST") return {200, R"({"data": {"out_trade_no": "T1", "prepayid": "p"}})"};
        // This answer leaves an order open, so "A" still holds T1 when "B" is given the same
        // number.
        return {200, R"({"code": 511})"};
    });
    Buy("A", 6);
    asked.at(0).cancel();
    Wait(0.3);
    Buy("B", 12);
    EXPECT_EQ(Notice(), Localize::Txt("Pay_Failed"));
    EXPECT_EQ(asked.size(), 1) << "no wallet for the second";
    const Value* open = UserData::data().Find(Managers::PayManager::OpenOrdersSaveKey);
    ASSERT_TRUE(open);
    // The saved book must show that "B" neither joined nor replaced "A" under the shared number.
    EXPECT_EQ(open->ToJson().find("\"B\""), std::string::npos);
    EXPECT_NE(open->ToJson().find("\"A\""), std::string::npos);
    EXPECT_FALSE(Pay().isPaying());
    TakeErrors();
}

} // namespace
} // namespace Vellmor::Testing
