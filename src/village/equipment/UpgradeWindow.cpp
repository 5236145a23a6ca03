#include "village/equipment/UpgradeWindow.h"

#include "combat/creatures/Hero.h"
#include "foundation/Localize.h"
#include "foundation/MathHelper.h"
#include "foundation/boot/GameManager.h"
#include "foundation/screens/Modal.h"
#include "platform/Format.h"
#include "services/analytics/AnalyticsManager.h"
#include "village/equipment/EfsIconData.h"
#include "village/equipment/EquipItemModel.h"
#include "village/shop/VillageText.h"

namespace Vellmor::Modules::Village {

using Core::Creatures::Hero;

void UpgradeWindow::Wire(Fields& fields) {
    fields("Title", Title)("itemImage", itemImage)("itemName", itemName)("itemUpgradeTime", itemUpgradeTime);
    fields("itemLevel", itemLevel)("itemLevelDesc", itemLevelDesc);
    for (int k = 0; k < 3; ++k) {
        static constexpr std::array<std::array<const char*, 6>, 3> kNames{{
            {"itemEf1Name", "itemEf1Icon", "itemEf1Limit", "itemEf1LimitPreview", "itemEf1Lock", "itemEf1ChangeIcon"},
            {"itemEf2Name", "itemEf2Icon", "itemEf2Limit", "itemEf2LimitPreview", "itemEf2Lock", "itemEf2ChangeIcon"},
            {"itemEf3Name", "itemEf3Icon", "itemEf3Limit", "itemEf3LimitPreview", "itemEf3Lock", "itemEf3ChangeIcon"}}};
        fields(kNames[k][0], efName[k])(kNames[k][1], efIcon[k])(kNames[k][2], efLimit[k]);
        fields(kNames[k][3], efLimitPreview[k])(kNames[k][4], efLock[k])(kNames[k][5], efChangeIcon[k]);
    }
    fields("costInfoText", costInfoText)("costText1", costText1)("costText2", costText2);
    fields("costText2DefaultColor", costText2DefaultColor)("costIcon", costIcon);
    fields("upgradeButton", upgradeButton)("closeButton", closeButton)("coin", coin)("crystal", crystal);
}

void UpgradeWindow::OnFirstFrame() {
    Title->SetText(Localize::Txt("Village_Format_Title"));
    closeButton->onClick.Add(this, [this] {
        Modal::Close(GetNode());
        GetNode().Destroy();
    });
    upgradeButton->onClick.Add(this, [this] {
        if (OnEquipmentUpgrade) OnEquipmentUpgrade();
        GetNode().Destroy();
    });
}

void UpgradeWindow::EquipmentInitial(EquipItemModel& item, const std::string& itemNameText) {
    model = &item;
    itemImage->sprite = item.Icon();
    if (item.lv < 1) {
        itemName->SetText(item.Name());
        itemLevelDesc->SetText(Localize::Txt(item.IsLock() ? "Village_No_Unlock" : "Village_No_Make"));
        itemLevelDesc->color = VillageText::kNotMade;
        itemLevel->SetText("");
    } else {
        itemName->SetText(itemNameText);
        itemLevelDesc->SetText(Localize::Txt("Village_Item_Lv"));
        itemLevelDesc->color = VillageText::kLevelOrange;
        itemLevel->SetText(ToText(item.lv));
    }
    itemUpgradeTime->SetText(
        Format(Localize::Txt("Village_Format_ItemUpgradeTime"), VillageText::Countdown(item.UgTimeAfterTalent())));
    const std::array<int, 3> next = item.UpgradeEfs();
    for (int k = 0; k < 3; ++k) {
        if (item.lv + 1 < item.EfUnlockLv(k)) {
            efLock[k]->Show();
            efLock[k]->Need<Text>("Text").SetText(Format(Localize::Txt("Village_Format_EfValueLock"), item.EfUnlockLv(k)));
            efLimitPreview[k]->SetText("");
            efChangeIcon[k]->Hide();
            continue;
        }
        efLock[k]->Hide();
        efIcon[k]->sprite = EfsIconData::Get().GetIcon(item.GetEfType(k));
        if (const auto* row = GameManager::EfTypeDataDict().Find(EnumName(item.GetEfType(k)))) efName[k]->SetText(row->Name());
        const int limit = item.EfLimit(k);
        efLimit[k]->SetText(item.lv < 1 ? "+ 0" : Format(EfLimitF, limit / 2, limit));
        const bool preview = next[k] >= 1;
        efLimitPreview[k]->SetText(preview ? Format(EfLimitF, next[k] / 2, next[k]) : "");
        efChangeIcon[k]->SetShown(preview);
    }
    costIcon->sprite = item.UgCostCrystal() ? crystal : coin;
    costInfoText->SetText(Format(Localize::Txt("Village_Format_CostInfo"), MathHelper::NumToStr(static_cast<float>(item.UgCost())),
                                 Localize::Txt(item.UgCostCrystal() ? "Common_Crystal" : "Common_Gold")));
    OnEquipmentUpgrade = [this] { Pay(); };
}

void UpgradeWindow::OnFrame() {
    const auto hero = Hero::Instance();
    if (!model || !hero) return;
    const int price = model->UgCost();
    const bool crystalLevel = model->UgCostCrystal();
    if (lastCrystal != hero->Crystal) {
        lastCrystal = hero->Crystal;
        if (crystalLevel && !model->isUpgrading) {
            costText1->SetText(MathHelper::NumToStr(static_cast<float>(hero->Crystal)));
            costText2->SetText(MathHelper::NumToStr(static_cast<float>(int64_t{hero->Crystal} - price)));
            const bool enough = hero->Crystal >= price;
            upgradeButton->SetInteractable(enough);
            upgradeButton->SetLabel(Localize::Txt(enough ? "Village_Upgrade" : "Common_No_Crystal"));
            costText2->color = enough ? costText2DefaultColor : VillageText::kRed;
        }
    }
    if (lastGold != hero->Gold) {
        lastGold = hero->Gold;
        if (!crystalLevel && !model->isUpgrading) {
            costText1->SetText(MathHelper::NumToStr(static_cast<float>(hero->Gold)));
            costText2->SetText(MathHelper::NumToStr(static_cast<float>(int64_t{hero->Gold} - price)));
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

void UpgradeWindow::Pay() {
    if (std::exchange(_isUpgradeButtonOnClicking, true)) return;
    const auto hero = Hero::Instance();
    const int price = model->UgCost();
    const bool crystalLevel = model->UgCostCrystal();
    if ((crystalLevel ? hero->Crystal : hero->Gold) < price) {
        VillageText::OpenMoneyTreeOffer();
        _isUpgradeButtonOnClicking = false;
        return;
    }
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
