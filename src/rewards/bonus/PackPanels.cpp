/*
 * Runs the two tabs that sell packs and hands out what was bought. A tab takes its pack row from
 * SubBonus, and its button starts the purchase with a callback that leads to the static
 * PaySucceed. That method works from the row and the window of the moment, not from the tab that
 * began the purchase. The rewards go through SubBonus::PayPack, and only when it reports a grant
 * do the tabs change.
 */
#include "rewards/bonus/PackPanels.h"

#include "combat/creatures/Hero.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/MathHelper.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "foundation/tables/RewardTables.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "rewards/bonus/SubBonus.h"
#include "rewards/bonus/SubBonusUi.h"
#include "services/ServiceManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/pay/PayManager.h"

namespace Vellmor {
namespace {

using Controllers::SubBonus::SubBonusUi;
using Controllers::SubBonus::SubBonusUiController;
using Core::Creatures::Hero;
using Managers::AnalyticsManager;
using Spreadsheets::PayPackData;

// A pack with spirit is offered only once this key exists in the save.
constexpr std::string_view kSpiritStoryKey = "Story/Spirit";

std::string Amount(int amount) { return MathHelper::NumToStr(static_cast<float>(amount)); }
std::string Price(const PayPackData& data) { return Localize::Txt("Common_MoneySymbol") + ToText(data.price); }

// Starts the purchase and reports the click, whatever the purchase manager makes of it.
void StartPurchase(const PayPackData& data, std::function<void()> succeed, const char* payPosition) {
    const std::string& method = SubBonusUi::CurrentEntrance();
    Managers::ServiceManager::PayManager()->Pay(data.Key(), data.price, std::move(succeed), method, payPosition);
    AnalyticsManager::Track(AnalyticsManager::AnalyticsEvent::PayClick,
                            {{"method", method}, {"pay_position", payPosition}, {"money", data.price}});
}

} // namespace

void FirstPay::UpdateUi() {
    // A language change can call this while there is no pack, and the texts below need its row.
    if (!m_data) return;
    descBigTxt->SetText(Localize::Txt("FirstPay_DescBig"));
    descTxt->SetText(Replace(Localize::Txt("FirstPay_Desc"), "{1}", ToText(m_data->stayskill)));
    payTxt->SetText(Price(*m_data));
}

void FirstPay::Wire(Fields& fields) {
    fields("descBigTxt", descBigTxt)("descTxt", descTxt)("payTxt", payTxt)("goldTxt", goldTxt);
    fields("soulTxt", soulTxt)("leafTxt", leafTxt)("sSkillTxt", sSkillTxt)("payBtn", payBtn);
}

void FirstPay::OnCreate() {
    m_data = SubBonus::FirstPayData();
    LocalizationManager::OnLanguageChange.Add(this, &FirstPay::UpdateUi);
    UpdateUi();
    // Without a pack the button gets no handler, which is why Pay can use `m_data` without a test.
    if (!m_data) return;
    goldTxt->SetText(Amount(m_data->gold));
    soulTxt->SetText(Amount(m_data->soul));
    leafTxt->SetText(Amount(m_data->leave));
    sSkillTxt->SetText(Amount(m_data->stayskill));
    payBtn->onClick.Add(this, &FirstPay::Pay);
}

void FirstPay::Pay() {
    // The callback captures the row and not the tab, so it still works after the tab is gone. The
    // row itself has to outlive the purchase.
    const PayPackData& data = *m_data;
    StartPurchase(
        data, [&data] { PaySucceed(data); }, "FirstPay");
}

void FirstPay::PaySucceed(const PayPackData& data) {
    // The rewards sit inside the callback so that PayPack decides whether they are paid; its
    // result then tells whether the tabs need to change.
    const bool granted = SubBonus::PayPack(data.Key(), [&data] {
        if (const auto window = SubBonusUiController::Instance()) {
            // The popup takes skill points, soul, gold, crystal and leaf in this order. This pack
            // pays no crystal, hence the 0.
            window->OpenBonusPopUpWnd(data.stayskill, data.soul, data.gold, 0, data.leave, false);
        }
        Hero& hero = *Hero::Instance();
        hero.AddGold(data.gold);
        hero.AddSoul(data.soul, "首充");
        hero.AddLeaf(data.leave, "首充");
        hero.Skp = SaturatingAdd(hero.Skp, data.stayskill);
    });
    const auto window = SubBonusUiController::Instance();
    if (!granted || !window) return;
    // The pack is sold, so its tab goes and the window moves on to the sale packs if they are on,
    // else to the VIP tab if that is on.
    window->HideFirstPay();
    if (window->SalePackIsOn()) {
        window->OpenSalePack();
    } else if (window->VipIsOn()) {
        window->OpenVip();
    }
}

void SalePack::UpdateUi() {
    if (!m_data) return;
    descBigTxt->SetText(Localize::Txt("SalePack_1"));
    descTxt->SetText(Localize::Txt("SalePack_Desc"));
    payBtn->SetLabel(Price(*m_data));
    goldDescText->SetText(Localize::Txt("Common_Gold"));
    soulDescText->SetText(Localize::Txt("OfflineBonus_Soul"));
    crystalDescText->SetText(Localize::Txt("Common_Crystal"));
    leafDescText->SetText(Localize::Txt("Common_Leaf"));
    spiritDescText->SetText(Localize::Txt("Book_Stats_Elves"));
}

void SalePack::UpdateData() {
    m_data = SubBonus::curSalePackData();
    // Only the current pack is looked at. One that is held back for its spirit is not skipped in
    // favour of a later pack; the tab closes instead.
    if (!m_data || (m_data->spirit > 0 && !UserData::data().KeyExists(kSpiritStoryKey))) {
        // Clearing the row also silences UpdateUi and Pay, which both return without one.
        m_data = nullptr;
        if (auto* window = GetNode().GetInParents<SubBonusUi>()) {
            window->HideSalePack();
            window->OpenVip();
        }
        return;
    }
    UpdateUi();
    goldTxt->SetText(Amount(m_data->gold));
    soulTxt->SetText(Amount(m_data->soul));
    crystalTxt->SetText(Amount(m_data->crystal));
    leafTxt->SetText(Amount(m_data->leave));
    spiritTxt->SetText(Amount(m_data->spirit));
    // This method runs at each showing and after each purchase. Without the clearing, handlers
    // would pile up and one click would start several purchases.
    payBtn->onClick.Clear();
    payBtn->onClick.Add(this, &SalePack::Pay);
}

void SalePack::Wire(Fields& fields) {
    fields("descBigTxt", descBigTxt)("descTxt", descTxt)("goldTxt", goldTxt)("soulTxt", soulTxt);
    fields("crystalTxt", crystalTxt)("leafTxt", leafTxt)("spiritTxt", spiritTxt)("goldDescText", goldDescText);
    fields("soulDescText", soulDescText)("crystalDescText", crystalDescText)("leafDescText", leafDescText);
    fields("spiritDescText", spiritDescText)("payBtn", payBtn);
}

// The texts wait for the first showing, since no row has been chosen yet.
void SalePack::OnCreate() { LocalizationManager::OnLanguageChange.Add(this, &SalePack::UpdateUi); }

// Each showing offers what is on offer now, so that no pack is sold that is no longer to be had.
void SalePack::OnShow() { UpdateData(); }

void SalePack::Pay() {
    // Needed here, unlike in the first-purchase tab: the button may keep the handler of an earlier
    // offer after the row was cleared.
    if (!m_data) return;
    // `m_data` may point to another pack by the time the payment is confirmed; this reference
    // stays with the one that was bought.
    const PayPackData& data = *m_data;
    StartPurchase(
        data, [&data] { PaySucceed(data); }, "SalePack");
}

void SalePack::PaySucceed(const PayPackData& data) {
    const bool granted = SubBonus::PayPack(data.Key(), [&data] {
        if (const auto window = SubBonusUiController::Instance()) {
            window->OpenBonusPopUpWnd(0, data.soul, data.gold, data.crystal, data.leave, false);
        }
        Hero& hero = *Hero::Instance();
        hero.AddGold(data.gold);
        hero.AddSoul(data.soul, "礼包");
        hero.AddLeaf(data.leave, "礼包");
        hero.AddCrystal(data.crystal, "礼包");
        // The spirit takes its own way through the window, after the hero has received the other
        // rewards.
        if (const auto window = SubBonusUiController::Instance(); window && data.spirit > 0) {
            window->SetSpiritAfterBonusWnd(data.spirit, "");
        }
    });
    const auto window = SubBonusUiController::Instance();
    if (!granted || !window) return;
    // A static method has no tab of its own, so it looks for one in the window. UpdateData then
    // shows the next pack or takes the tab away.
    if (auto* panel = window->GetNode().GetInChildren<SalePack>(true)) panel->UpdateData();
}

} // namespace Vellmor
