/*
 * Drives a price button from two separate inputs: SetStatus picks the label, whether it can be
 * pressed and whether the price shows, while SetPay stores the price and its currency. OnFixedStep
 * compares that stored price with the hero's balance and recolours it, so gold or crystals spent
 * elsewhere need no call here. A small second component labels the video upgrade button.
 */
#include "village/equipment/PayButtonUiView.h"

#include "combat/creatures/Hero.h"
#include "foundation/Localize.h"
#include "foundation/MathHelper.h"
#include "village/shop/VillageText.h"

namespace Vellmor {

void PayButtonUiView::Wire(Fields& fields) {
    fields("defaultName", defaultName)("action", action)("coin", coin)("crystal", crystal)("button", button);
    fields("nameText", nameText)("costGo", costGo)("costIcon", costIcon)("costValue", costValue);
}

void PayButtonUiView::SetStatus(Status value) {
    const char* key = nullptr;
    switch (value) {
    case Status::Available: key = defaultName.c_str(); break;
    case Status::Action: key = action.c_str(); break;
    case Status::NotAcquired: key = "Village_No_Get"; break;
    case Status::Lock: key = "Village_No_Unlock"; break;
    case Status::Undeveloped: key = "Village_No_Make"; break;
    case Status::Interpreted: key = "Village_Finish_Read"; break;
    case Status::MaxLevel: key = "Common_Lv_Max"; break;
    // An unlisted value leaves the button and the stored status as they were, and keeps a null
    // `key` from reaching the lookup below.
    default: return;
    }
    status = value;
    const bool pressable = value == Status::Available || value == Status::Action;
    button->SetInteractable(pressable);
    nameText->SetText(Localize::Txt(key));
    costGo->SetShown(value == Status::Available);
}

void PayButtonUiView::SetPay(int value, bool isCrystal) {
    _value = value;
    _isCrystal = isCrystal;
    costIcon->sprite = isCrystal ? crystal : coin;
    costValue->SetText(MathHelper::NumToStr(static_cast<float>(value)));
}

void PayButtonUiView::SetAction(std::function<void()> onClick) {
    button->onClick.Clear();
    button->onClick.Add(this, std::move(onClick));
}

void PayButtonUiView::OnFixedStep() {
    const auto hero = Core::Creatures::Hero::Instance();
    if (!hero) return;
    const int balance = _isCrystal ? hero->Crystal : hero->Gold;
    // Only a balance below the price turns red: at a price of 100, a balance of 99 is red and 100
    // is not.
    costValue->color = balance < _value ? VillageText::kRed : Color{};
}

} // namespace Vellmor

namespace Vellmor::Views::VillageUi {

// The texts are looked up at the time of the call, so a language change shows only after another
// call.
void AdsUpgradeButton::UpdateUi() {
    titleTxt->SetText(Localize::Txt("Village_Ads_Upgrade"));
    descTxt->SetText(Localize::Txt("Village_Ads_Upgrade_Desc"));
}

} // namespace Vellmor::Views::VillageUi
