/*
 * Shows the price and effects of an item's next level and starts its timed upgrade.
 * EquipmentInitial fills the texts and binds the confirm callback to Pay, while OnFrame follows
 * the balances and the upgrading flag. Pay checks the balance again at the press, because the
 * amounts on screen date from the last frame.
 */
#include "village/equipment/UpgradeWindow.h"

#include "combat/creatures/Hero.h"
#include "foundation/Localize.h"
#include "foundation/MathHelper.h"
#include "foundation/screens/Modal.h"
#include "platform/Format.h"
#include "services/analytics/AnalyticsManager.h"
#include "village/equipment/EquipItemModel.h"
#include "village/shop/VillageText.h"

namespace Vellmor::Modules::Village {

using Core::Creatures::Hero;

void UpgradeWindow::Wire(Fields& fields) {
    fields("Title", Title)("itemImage", itemImage)("itemName", itemName)("itemUpgradeTime", itemUpgradeTime);
    fields("itemLevel", itemLevel)("itemLevelDesc", itemLevelDesc);
    rows.Wire(fields);
    fields("costInfoText", costInfoText)("costText1", costText1)("costText2", costText2);
    fields("costText2DefaultColor", costText2DefaultColor)("costIcon", costIcon);
    fields("costIconAfter", costIconAfter);
    fields("upgradeButton", upgradeButton)("closeButton", closeButton)("coin", coin)("crystal", crystal);
}

void UpgradeWindow::OnFirstFrame() {
    Title->SetText(Localize::Txt("Village_Format_Title"));
    closeButton->onClick.Add(this, [this] {
        Modal::Close(GetNode());
        GetNode().Destroy();
    });
    upgradeButton->onClick.Add(this, [this] {
        // EquipmentInitial points this callback at Pay. The window goes away after the press
        // whether or not the upgrade could be paid for.
        if (OnEquipmentUpgrade) OnEquipmentUpgrade();
        GetNode().Destroy();
    });
}

void UpgradeWindow::EquipmentInitial(EquipItemModel& item, const std::string& itemNameText) {
    model = &item;
    ShowItemHeader(item, itemNameText, *itemImage, *itemName, *itemLevelDesc, *itemLevel);
    itemUpgradeTime->SetText(
        Format(Localize::Txt("Village_Format_ItemUpgradeTime"), VillageText::Countdown(item.UgTimeAfterTalent())));
    rows.Show(item);
    // The item decides which currency this level costs; the icon, the price text, the balance
    // check and the charge all follow the same UgCostCrystal answer.
    costIcon->sprite = item.UgCostCrystal() ? crystal : coin;
    costIconAfter->sprite = costIcon->sprite;
    costInfoText->SetText(Format(Localize::Txt("Village_Format_CostInfo"), MathHelper::NumToStr(static_cast<float>(item.UgCost())),
                                 Localize::Txt(item.UgCostCrystal() ? "Common_Crystal" : "Common_Gold")));
    // Overwrites any callback set earlier, so a caller that wants its own must assign it after
    // this call.
    OnEquipmentUpgrade = [this] { Pay(); };
}

void UpgradeWindow::OnFrame() {
    const auto hero = Hero::Instance();
    if (!model || !hero) return;
    const int price = model->UgCost();
    const bool crystalLevel = model->UgCostCrystal();
    // The three remembered values start empty and an empty one equals nothing, so each of these
    // blocks runs on the first frame that has an item and a hero.
    if (lastCrystal != hero->Crystal) {
        lastCrystal = hero->Crystal;
        if (crystalLevel && !model->isUpgrading) {
            ShowAmounts(hero->Crystal, price);
            const bool enough = hero->Crystal >= price;
            upgradeButton->SetInteractable(enough);
            upgradeButton->SetLabel(Localize::Txt(enough ? "Village_Upgrade" : "Common_No_Crystal"));
            costText2->color = enough ? costText2DefaultColor : VillageText::kRed;
        }
    }
    if (lastGold != hero->Gold) {
        lastGold = hero->Gold;
        if (!crystalLevel && !model->isUpgrading) {
            ShowAmounts(hero->Gold, price);
            // Gold never blocks the button here, since Pay handles a shortage with an offer.
            upgradeButton->SetInteractable(true);
            upgradeButton->SetLabel(Localize::Txt("Village_Upgrade"));
            costText2->color = costText2DefaultColor;
        }
    }
    if (lastUpgrading != model->isUpgrading) {
        lastUpgrading = model->isUpgrading;
        upgradeButton->SetInteractable(!model->isUpgrading);
        upgradeButton->SetLabel(Localize::Txt(model->isUpgrading ? "Village_Upgrading" : "Village_Upgrade"));
    }
}

void UpgradeWindow::ShowAmounts(int balance, int price) {
    // Widened to 64 bits before the subtraction; a balance of 300 and a price of 500 pass -200 as
    // what stays.
    const auto amounts = VillageText::PriceStep(balance, int64_t{balance} - price);
    costText1->SetText(amounts.now);
    costText2->SetText(amounts.after);
}

void UpgradeWindow::Pay() {
    // exchange sets the flag and returns its old value, so a call that arrives while Pay is still
    // running leaves at once. Both exits below must reset it, or no later press would work.
    if (std::exchange(_isUpgradeButtonOnClicking, true)) return;
    const auto hero = Hero::Instance();
    const int price = model->UgCost();
    const bool crystalLevel = model->UgCostCrystal();
    if ((crystalLevel ? hero->Crystal : hero->Gold) < price) {
        // A shortage of either currency ends here, before the item or the balance has changed.
        VillageText::OpenMoneyTreeOffer();
        _isUpgradeButtonOnClicking = false;
        return;
    }
    // Level, price and currency are all read before Upgrade, so the charge and the analytics event
    // describe the level the player paid from, even if the item changes in the call.
    const int fromLevel = model->lv;
    model->Upgrade();
    if (crystalLevel) {
        hero->ReduceCrystal(price, "升级装备");
    } else {
        hero->ReduceGold(price);
    }
    Managers::AnalyticsManager::CustomEvent("upgrade_equipment", {{"name", model->key}, {"level", fromLevel}});
    _isUpgradeButtonOnClicking = false;
}

} // namespace Vellmor::Modules::Village
