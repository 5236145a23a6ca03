/*
 * Drives the tabs of the bonus window. Open shows the window and turns a toggle on, and the
 * listener set by Connect passes toggle changes to Switch, which shows the panel and the title. At
 * each showing SubBonus calls AdjustTabs, which first restores the tabs through InitUi and then
 * takes away what cannot be bought. Spirits made during a grant wait in madeSpirits until their
 * window opens. The controller at the end publishes the window and loads the purchase record.
 */
#include "rewards/bonus/SubBonusUi.h"

#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/save/UserData.h"
#include "foundation/tables/RewardTables.h"
#include "rewards/bonus/BonusPopUp.h"
#include "rewards/bonus/SubBonus.h"
#include "rewards/tutorials/TutorialsManager.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Controllers::SubBonus {
namespace {

// Field names must outlive the lists that hold them, so they are spelt out.
constexpr struct {
    // Rows must follow the order of the Tab enum, whose number is the index both here and in
    // `tabs`: Tab::FirstPay is 3 and picks the "firstPayTgl" row. A row moved alone would give a
    // tab the names and titles of another.
    const char *tgl, *tglText, *tglView, *tglViewText, *panel;
    const char *titleKey, *toggleKey;
} kTabs[] = {
    {"vipTgl", "vipTglText", "vipTglView", "vipTglViewText", "vipPanel", "SubBonus_Vip_Title", "SubBonus_Vip_Toggle"},
    {"loginTgl", "loginTglText", "loginTglView", "loginTglViewText", "loginPanel", "SubBonus_Login_Title",
     "SubBonus_Login_Toggle"},
    {"moneyTreeTgl", "moneyTreeTglText", "moneyTreeTglView", "moneyTreeTglViewText", "moneyTreePanel",
     "SubBonus_MoneyTree_Title", "SubBonus_MoneyTree_Toggle"},
    {"firstPayTgl", "firstPayTglText", "firstPayTglView", "firstPayTglViewText", "firstPayPanel",
     "SubBonus_FirstPay_Title", "SubBonus_FirstPay_Toggle"},
    {"salePackTgl", "salePackTglText", "salePackTglView", "salePackTglViewText", "salePackPanel",
     "SubBonus_SalePack_Title", "SubBonus_SalePack_Toggle"}};

// Only the presence of this key in the save counts for the sale pack tab; its value is not read
// here.
constexpr std::string_view kSpiritStoryKey = "Story/Spirit";

} // namespace

void SubBonusUi::SetEntrance(const char* entrance) {
    if (entrance) currentEntrance = entrance;
}

void SubBonusUi::InitUi() {
    // The money tree is left out because it has no hide method, so it keeps the listener given in
    // OnCreate.
    for (const Tab tab : {Tab::FirstPay, Tab::SalePack, Tab::Login, Tab::Vip}) {
        TabParts& parts = Parts(tab);
        parts.tgl->GetNode().Show();
        parts.tglView->Parent()->Show();
        Connect(tab);
        // The toggle may have changed while its listener was cut off, so the panel and the
        // selected look are brought back in line with it.
        Switch(tab, parts.tgl->IsOn());
    }
    if (firstPayBtn) firstPayBtn->Show();
}

void SubBonusUi::HideFirstPay() {
    HideTab(Tab::FirstPay);
    if (firstPayBtn) firstPayBtn->Hide();
}

void SubBonusUi::AdjustTabs() {
    InitUi();
    const auto* firstPay = Vellmor::SubBonus::FirstPayData();
    if (FirstPayIsOn() && firstPay && Vellmor::SubBonus::IsPaid(firstPay->Key())) HideFirstPay();
    const Ref<TutorialsManager> tutorials = TutorialsManager::Instance();
    const bool skipped = tutorials && tutorials->isCheatSkip;
    // Two conditions must hold to keep the tab: the story key or the skip flag, and a sale pack
    // still unbought. With the key saved and the packs all bought, curSalePackData is null and the
    // tab goes.
    if ((!UserData::data().KeyExists(kSpiritStoryKey) && !skipped) || !Vellmor::SubBonus::curSalePackData()) {
        HideSalePack();
    }
}

void SubBonusUi::UpdateUi() {
    for (const Tab tab : {Tab::Login, Tab::MoneyTree, Tab::Vip, Tab::FirstPay, Tab::SalePack}) {
        if (Parts(tab).tgl->IsOn()) titleText->SetText(Localize::Txt(kTabs[static_cast<size_t>(tab)].titleKey));
    }
    for (size_t i = 0; i < tabs.size(); ++i) {
        const std::string label = Localize::Txt(kTabs[i].toggleKey);
        // A tab has a plain and a selected look, each with its own text, so the label is written
        // to both.
        tabs[i].tglText->SetText(label);
        tabs[i].tglViewText->SetText(label);
    }
}

void SubBonusUi::OpenBonusPopUpWnd(int skp, int soul, int gold, int crystal, int leaf, bool isDouble) {
    // A payment may be confirmed after the player has closed the window; what it gave is shown all the same.
    GetNode().Show();
    bonusPopUpWnd->Show();
    bonusPopUpWnd->Need<BonusPopUp>().Init(skp, soul, gold, crystal, leaf, isDouble);
}

void SubBonusUi::SetSpiritAfterBonusWnd(int num, const std::string& rare) {
    madeSpirits = SpiritsController::MakeRandom(num);
    bonusPopUpWnd->Need<BonusPopUp>().SetCloseBtnOpenSpiritWnd(num, rare);
}

void SubBonusUi::OpenSpiritPopUpWnd(int num, const std::string&) {
    SpiritsController* spirits = SpiritsController::Instance();
    if (!spirits) return;
    if (madeSpirits.empty()) return spirits->OpenRandomGetPop(num);
    // The exchange empties the list, so a second opening does not hand over the same spirits again
    // but takes the branch for new ones.
    spirits->OpenRandomGetPop(std::exchange(madeSpirits, {}));
}

void SubBonusUi::Wire(Fields& fields) {
    for (size_t i = 0; i < tabs.size(); ++i) {
        const auto& names = kTabs[i];
        fields(names.tgl, tabs[i].tgl)(names.tglText, tabs[i].tglText)(names.tglView, tabs[i].tglView);
        fields(names.tglViewText, tabs[i].tglViewText)(names.panel, tabs[i].panel);
    }
    // The shortcut may be absent from the layout, which is why its uses test it for null.
    fields("titleText", titleText)("closeBtn", closeBtn)("bgBtn", bgBtn).Optional("firstPayBtn", firstPayBtn);
    fields("bonusPopUpWnd", bonusPopUpWnd);
}

void SubBonusUi::OnCreate() {
    UpdateUi();
    bgBtn->onClick.Add(this, [this] { Close(); });
    closeBtn->onClick.Add(this, [this] { Close(); });
    for (size_t i = 0; i < tabs.size(); ++i) Connect(static_cast<Tab>(i));
    LocalizationManager::OnLanguageChange.Add(this, &SubBonusUi::UpdateUi);
}

void SubBonusUi::Open(Tab tab, const char* entrance) {
    GetNode().Show();
    Parts(tab).tgl->SetOn(true);
    SetEntrance(entrance);
}

void SubBonusUi::Connect(Tab tab) {
    TabParts& parts = Parts(tab);
    // InitUi connects again at each showing; removing first keeps a single listener per tab, found
    // by its own owner object.
    parts.tgl->onValueChanged.Remove(&parts.listener);
    parts.tgl->onValueChanged.Add(&parts.listener, [this, tab](bool on) { Switch(tab, on); });
}

void SubBonusUi::Switch(Tab tab, bool on) {
    TabParts& parts = Parts(tab);
    parts.tglView->SetShown(on);
    parts.panel->SetShown(on);
    if (on) titleText->SetText(Localize::Txt(kTabs[static_cast<size_t>(tab)].titleKey));
}

void SubBonusUi::HideTab(Tab tab) {
    TabParts& parts = Parts(tab);
    // Cut off before hiding, so that a later change of the toggle cannot bring the panel back
    // through Switch. InitUi connects it again.
    parts.tgl->onValueChanged.Remove(&parts.listener);
    parts.tgl->GetNode().Hide();
    parts.panel->Hide();
    parts.tglView->Parent()->Hide();
}

void SubBonusUiController::Wire(Fields& fields) { fields("subBonusUi", subBonusUi)("subBonus", subBonus); }

void SubBonusUiController::OnCreate() {
    instance = subBonusUi;
    // From here on IsPaid and the bonus sums answer from the save; earlier they see an empty
    // record, unless IsHeld or GrantPack has already read it.
    subBonus->Init();
}

} // namespace Vellmor::Controllers::SubBonus
