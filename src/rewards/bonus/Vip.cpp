/*
 * Sells the two monthly cards, pays their rewards and draws their state. Pay hands the order to
 * the pay manager, whose callback PaySucceed records the card through SubBonus::PayPack, adds the
 * skill points and opens the first claim. A daily claim comes from the get button or from a
 * finished video; both end in Claim, which pays the goods and stamps a time under the side's save
 * key. That stamp and the purchase record decide what IsClaimOpen and Refresh find. The paying
 * steps are static and work without the tab, which they redraw only if it exists.
 */
#include "rewards/bonus/Vip.h"

#include <stdexcept>

#include "combat/creatures/Hero.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/MathHelper.h"
#include "foundation/TimeSync.h"
#include "foundation/save/UserData.h"
#include "foundation/tables/RewardTables.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "rewards/bonus/BonusRules.h"
#include "rewards/bonus/SubBonus.h"
#include "rewards/bonus/SubBonusUi.h"
#include "services/ServiceManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/pay/PayManager.h"

namespace Vellmor {
namespace {

using Controllers::SubBonus::SubBonusUi;
using Controllers::SubBonus::SubBonusUiController;
using Core::Creatures::Hero;
using Managers::AnalyticsManager;
using Managers::ServiceManager;
using Spreadsheets::PayPackData;

constexpr const char* kReason = "月卡";

// The names by which the template wires each side; they must outlive the field lists.
constexpr struct {
    // The members are all plain strings, so two values swapped in a row below still compile and
    // wire the wrong field. The order here and in both rows must match. lastGetKey is also a key
    // in the save: renaming it would leave the stored claim time unread.
    const char *titleTxt, *goldTxt, *soulTxt, *crystalTxt, *leaveTxt, *skp, *exp, *gold, *tree;
    const char *descTxt, *activeText, *gotText, *buffDesc, *gotMark, *payBtn, *adBtn, *getBtn;
    const char *lastGetKey, *payPosition, *adDetail, *titleKey;
} kSides[] = {{"lTitleTxt", "lGoldTxt", "lSoulTxt", "lCrystalTxt", "lLeaveTxt", "lSkp",      "lExp",
               "lGold",     "lTree",    "lDescTxt", "lActiveText", "lGotText",  "lBuffDesc", "lGotMark",
               "lPayBtn",   "lAdBtn",   "lGetBtn",  "lGet",        "VIP_L",     "L",         "Vip_Left_Title"},
              {"rTitleTxt", "rGoldTxt", "rSoulTxt", "rCrystalTxt", "rLeaveTxt", "rSkp",      "rExp",
               "rGold",     "rTree",    "rDescTxt", "rActiveText", "rGotText",  "rBuffDesc", "rGotMark",
               "rPayBtn",   "rAdBtn",   "rGetBtn",  "rGet",        "VIP_R",     "R",         "Vip_Right_Title"}};

const auto& Names(bool isL) { return kSides[isL ? 0 : 1]; }

// Both cards must be in the pack table: a missing one throws here, already when OnCreate fills the
// tab. The reference points into that table.
const PayPackData& Card(bool isL) {
    const auto* row = SubBonus::VipData()[isL ? 0 : 1];
    if (!row) throw std::runtime_error("The pack table lacks a monthly card");
    return *row;
}

DateTime LastGet(bool isL) {
    const std::string_view key = Names(isL).lastGetKey;
    DateTime last = UserData::data().Load(key, DateTime::MinValue());
    // Reading can also write: where BringBack returns true, the time goes back to the save under
    // the same key. A card never claimed starts from the minimum date-time.
    if (TimeSync::BringBack(last, {}, key)) UserData::data().Save(key, last);
    return last;
}

std::string Amount(int amount) { return MathHelper::NumToStr(static_cast<float>(amount)); }

} // namespace

// The layout must keep this order under each holder: the number is child 0 and its caption child
// 1.
Text& Vip::Bonus::Value() const { return holder->Child(0).Need<Text>(); }
Text& Vip::Bonus::Label() const { return holder->Child(1).Need<Text>(); }

void Vip::UpdateUi() {
    RefreshLPayUI();
    RefreshRPayUI();
}

void Vip::Pay(bool isL) {
    const PayPackData& card = Card(isL);
    const std::string& method = SubBonusUi::CurrentEntrance();
    // The callback holds only the side and calls a static method, so it keeps no pointer to a tab
    // that may be gone when the payment is confirmed.
    ServiceManager::PayManager()->Pay(
        card.Key(), card.price, [isL] { PaySucceed(isL); }, method, Names(isL).payPosition);
    AnalyticsManager::Track(AnalyticsManager::AnalyticsEvent::PayClick,
                            {{"method", method}, {"pay_position", Names(isL).payPosition}, {"money", card.price}});
}

void Vip::PaySucceed(bool isL) {
    const PayPackData& card = Card(isL);
    // The grant captures `card` by reference, which works because PayPack runs it before
    // returning. For a card already held it does not run, and only the redraw below follows.
    SubBonus::PayPack(card.Key(), [&] {
        GetOneTimeReward(card);
        // The first claim is open at once.
        UserData::data().Save(Names(isL).lastGetKey, DateTime::MinValue());
        SubBonus::SetVip(isL, true);
    });
    if (const auto window = SubBonusUiController::Instance()) {
        if (auto* vip = window->GetNode().GetInChildren<Vip>(true)) vip->Refresh(isL);
    }
}

bool Vip::IsClaimOpen(bool isL) {
    // The purchase is tested first, so for an unbought card LastGet, which may write to the save,
    // is not called.
    return SubBonus::IsPaid(Card(isL).Key()) && BonusRules::IsCardClaimOpen(LastGet(isL), TimeSync::UtcNow());
}

void Vip::PopDailyWin(bool isL, bool isDouble) { Claim(isL, isDouble, TimeSync::UtcNow()); }

void Vip::Claim(bool isL, bool isDouble, DateTime offeredAt) {
    const PayPackData& card = Card(isL);
    // Nothing here asks whether the claim is open. The get button's handler and AdsFinish check
    // that beforehand, and a new caller must do the same or the day is paid twice.
    GetDailyReward(card, isDouble);
    // Stamped with the moment of the offer, so that a video that ends after midnight takes the claim of the day on
    // which it began, and leaves the next day's claim open from 06:00.
    UserData::data().Save(Names(isL).lastGetKey, offeredAt);
    if (const auto window = SubBonusUiController::Instance()) {
        if (auto* vip = window->GetNode().GetInChildren<Vip>(true)) vip->Refresh(isL);
        // The pop-up receives the single amounts with isDouble beside them, while the hero has
        // already been given the multiplied ones. Skill points are 0 because they come with the
        // purchase and not with a claim.
        window->OpenBonusPopUpWnd(0, card.soul, card.gold, card.crystal, card.leave, isDouble);
    }
}

void Vip::GetDailyReward(const PayPackData& data, bool isDouble) {
    const int m = isDouble ? 2 : 1;
    Hero& hero = *Hero::Instance();
    // With 500 gold in the table a plain claim adds 500 and a doubled one 1000; a product too
    // large for int stops at its limit.
    hero.AddGold(SaturatingMultiply(data.gold, m));
    hero.AddSoul(SaturatingMultiply(data.soul, m), kReason);
    hero.AddLeaf(SaturatingMultiply(data.leave, m), kReason);
    hero.AddCrystal(SaturatingMultiply(data.crystal, m), kReason);
}

void Vip::GetOneTimeReward(const PayPackData& data) {
    Hero& hero = *Hero::Instance();
    // PaySucceed calls this inside the grant, where PayPack's test for a held pack keeps the
    // points from being added twice.
    hero.Skp = SaturatingAdd(hero.Skp, data.stayskill);
}

void Vip::AdsOnClick(const std::string& side) {
    const bool isL = side == "L";
    // The claim may have closed at midnight since the side was drawn: then no video is offered for it.
    if (!IsClaimOpen(isL)) return Refresh(isL);
    const std::string adid = std::string(AdVIPKey) + ":" + side;
    // The time is taken now and carried in the callback, not read when the video ends: one begun
    // at 23:59 and finished at 00:01 is judged and stamped by 23:59.
    ServiceManager::AdsManager()->ShowAds(adid, [adid, offeredAt = TimeSync::UtcNow()] { AdsFinish(adid, offeredAt); });
}

void Vip::AdsFinish(const std::string& adid, DateTime offeredAt) {
    const size_t colon = adid.find(':');
    // "VIP:L" has its colon at 3, which gives the prefix "VIP" and the detail "L". An id with
    // another prefix is ignored without a message, while "VIP" with no colon passes this test,
    // gets an empty detail and ends in the error below.
    if (adid.substr(0, colon) != AdVIPKey) return;
    const std::string detail = colon == std::string::npos ? "" : adid.substr(colon + 1);
    if (detail != "L" && detail != "R") return Log::Error("没有找到对应的VIP奖励：" + detail);
    const bool isL = detail == "L";
    // The claim that was open when the video began, whatever the clock did since; none if it was taken meanwhile.
    if (SubBonus::IsPaid(Card(isL).Key()) && BonusRules::IsCardClaimOpen(LastGet(isL), offeredAt)) {
        Claim(isL, true, offeredAt);
    }
}

void Vip::Wire(Fields& fields) {
    for (const bool isL : {true, false}) {
        Side& side = SideOf(isL);
        const auto& n = Names(isL);
        fields(n.titleTxt, side.titleTxt)(n.goldTxt, side.goldTxt)(n.soulTxt, side.soulTxt);
        fields(n.crystalTxt, side.crystalTxt)(n.leaveTxt, side.leaveTxt)(n.skp, side.skp.holder);
        fields(n.exp, side.exp.holder)(n.gold, side.gold.holder)(n.tree, side.tree.holder)(n.descTxt, side.descTxt);
        fields(n.activeText, side.activeText)(n.gotText, side.gotText)(n.buffDesc, side.buffDesc);
        fields(n.gotMark, side.gotMark)(n.payBtn, side.payBtn)(n.adBtn, side.adBtn)(n.getBtn, side.getBtn);
    }
}

void Vip::OnCreate() {
    LocalizationManager::OnLanguageChange.Add(this, &Vip::UpdateUi);
    for (const bool isL : {true, false}) {
        Side& side = SideOf(isL);
        const PayPackData& card = Card(isL);
        // These numbers come from the table and are set once; Refresh, which also runs on a
        // language change, does not write them again.
        side.goldTxt->SetText(Amount(card.gold));
        side.soulTxt->SetText(Amount(card.soul));
        side.crystalTxt->SetText(Amount(card.crystal));
        side.leaveTxt->SetText(Amount(card.leave));
        side.skp.Value().SetText(Format("+ {0}", card.stayskill));
        side.exp.Value().SetText("+ " + Amount(card.offlineexp) + "%");
        side.gold.Value().SetText("+ " + Amount(card.offlinegold) + "%");
        side.tree.Value().SetText(Format("+ {0}", card.adgold));
        side.getBtn->onClick.Add(this, [this, isL] {
            // The tick compares once a second, so the button may still be visible just after the
            // claim has closed. Such a click pays nothing and only redraws the side.
            if (IsClaimOpen(isL)) return PopDailyWin(isL, false);
            Refresh(isL);
        });
        side.adBtn->onClick.Add(this, [this, isL] { AdsOnClick(Names(isL).adDetail); });
    }
    UpdateUi();
    ServiceManager::AdsManager()->StartLoadAndTimer(AdVIPKey);
}

void Vip::OnShow() {
    UpdateUi();
    // Ends the tick of an earlier showing before another one is started.
    ticking.Stop();
    // A claim opens at 06:00 and one left untaken closes at midnight; either shows without reopening the tab.
    ticking = Every(
        1,
        [this] {
            for (const bool isL : {true, false}) {
                // The visible button serves as the memory of the last state, so the texts are
                // rewritten only when the claim opens or closes. For an unbought card both sides
                // of the test are false and nothing is redrawn.
                if (SideOf(isL).getBtn->GetNode().IsShown() != IsClaimOpen(isL)) Refresh(isL);
            }
        },
        Clock::Real);
}

void Vip::OnHide() { ticking.Stop(); }

void Vip::Refresh(bool isL) {
    Side& side = SideOf(isL);
    const auto& n = Names(isL);
    // From the table, not from the creation step: a payment confirmed before the tab was ever shown refreshes it too.
    const PayPackData& card = Card(isL);
    side.titleTxt->SetText(Localize::Txt(n.titleKey));
    side.skp.Label().SetText(Localize::Txt("Vip_SkillPoint"));
    side.exp.Label().SetText(Localize::Txt("Vip_Exp"));
    side.gold.Label().SetText(Localize::Txt("Vip_Gold"));
    side.tree.Label().SetText(Localize::Txt("Vip_MoneyTree"));
    side.gotText->SetText(Localize::Txt("Vip_Got"));
    side.buffDesc->SetText(Localize::Txt("Vip_BuffDesc"));
    // One reading of the clock serves both the days left and the claim, so the two cannot fall on
    // different sides of midnight.
    const DateTime now = TimeSync::UtcNow();
    if (!SubBonus::IsPaid(card.Key())) {
        side.payBtn->GetNode().Show();
        side.payBtn->SetLabel(Localize::Txt("Common_MoneySymbol") + ToText(card.price));
        side.adBtn->GetNode().Hide();
        side.getBtn->GetNode().Hide();
        side.gotMark->Hide();
        side.activeText->SetText("");
        side.descTxt->SetText(Replace(Localize::Txt("Vip_SoltsDesc_Defalt"), "{1}", ToText(BonusRules::kCardTermDays)));
        // Each redraw of an unbought card passes here. Without the clearing, three redraws would
        // leave three handlers, and one click would start three orders.
        side.payBtn->onClick.Clear();
        side.payBtn->onClick.Add(this, [this, isL] { Pay(isL); });
        return;
    }
    side.lastGet = LastGet(isL);
    // The days left go into the text alone; whether the claim is open depends on the last claim
    // and the present time.
    const int left = BonusRules::CardDaysLeft(SubBonus::PaidTime(card.Key()), now);
    side.descTxt->SetText(Replace(Localize::Txt("Vip_SoltsDesc_Active"), "{1}", ToText(left)));
    side.activeText->SetText(Localize::Txt("Vip_Active"));
    const bool open = BonusRules::IsCardClaimOpen(side.lastGet, now);
    side.payBtn->GetNode().Hide();
    side.adBtn->GetNode().SetShown(open);
    side.getBtn->GetNode().SetShown(open);
    if (open) side.getBtn->SetLabel(Localize::Txt("Vip_Button_Ok"));
    side.gotMark->SetShown(!open);
    // Also sets the flag for a card that is in the purchase record but whose flag was not saved.
    // When it is set already, SetVip returns at once.
    SubBonus::SetVip(isL, true);
}

} // namespace Vellmor
