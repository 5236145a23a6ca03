/*
 * Drives the equipment page: three lists of icons, and a detail panel with buttons for the one
 * chosen item. The first frame builds the lists, picks a selection and binds the buttons. The
 * panel is painted by RefreshDetail, which ends in ShowButtons; icon clicks, category changes, a
 * new language, a closing window and the item's someThingNew flag all lead back to it. The buttons
 * and windows act on the same selected item, so changing the selection redirects them without
 * binding anything again.
 */
#include "village/equipment/VillageEquipUiView.h"

#include "combat/creatures/Hero.h"
#include "foundation/Localize.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SfxController.h"
#include "foundation/boot/GameManager.h"
#include "foundation/screens/DisableListener.h"
#include "foundation/screens/Modal.h"
#include "platform/Format.h"
#include "services/ads/AdsManager.h"
#include "village/equipment/EfsIconData.h"
#include "village/equipment/EquipManager.h"
#include "village/equipment/PayButtonUiView.h"
#include "village/equipment/RebuildWindow.h"
#include "village/equipment/TimerIconUiView.h"
#include "village/equipment/UpgradeWindow.h"
#include "village/spirits/SpiritConnectUiView.h"
#include "village/spirits/SpiritModel.h"

namespace Vellmor {

using Status = PayButtonUiView::Status;
using Spreadsheets::ItemType;

void VillageEquipUiView::Wire(Fields& fields) {
    fields("itemImage", itemImage)("spiritImage", spiritImage)("itemName", itemName)("itemDesc", itemDesc);
    fields("itemLevelName", itemLevelName)("itemLevel", itemLevel);
    fields("itemEf1Name", efName[0])("itemEf1Value", efValue[0])("itemEf1SpiritValue", efSpiritValue[0]);
    fields("itemEf1Icon", efIcon[0])("itemEf1Lock", efLock[0]);
    fields("itemEf2Name", efName[1])("itemEf2Value", efValue[1])("itemEf2SpiritValue", efSpiritValue[1]);
    fields("itemEf2Icon", efIcon[1])("itemEf2Lock", efLock[1]);
    fields("itemEf3Name", efName[2])("itemEf3Value", efValue[2])("itemEf3SpiritValue", efSpiritValue[2]);
    fields("itemEf3Icon", efIcon[2])("itemEf3Lock", efLock[2]);
    fields("itemEf3Info", itemEf3Info)("subEfTrans", subEfTrans);
    fields("upgradeButton", upgradeButton)("rebuildButton", rebuildButton)("connectButton", connectButton);
    fields("equipButton", equipButton)("adsUpgradeButton", adsUpgradeButton);
    fields("contentWeapon", contentWeapon)("contentArmor", contentArmor)("contentAccessory", contentAccessory);
    fields("icon", iconPrefab)("upgradeWnd", upgradeWnd)("rebuildWnd", rebuildWnd)("linkWnd", linkWnd);
    fields("weaponClip", weaponClip)("armorClip", armorClip)("accessoryClip", accessoryClip);
    fields("rankSets", rankSets);
}

void VillageEquipUiView::OnFirstFrame() {
    instance = this;
    // Saved before the first RefreshDetail, which may tint this label for an item not made yet; a
    // made item gets this colour back.
    ItemLevelNameColor = itemLevelName->color;
    for (Node* content : {contentWeapon.Get(), contentAccessory.Get(), contentArmor.Get()}) {
        // The lists are emptied before BuildList fills them, so only placeholders go.
        for (Node* placeholder : content->Children()) placeholder->Destroy();
    }
    BuildList(*contentWeapon, EquipManager::WeaponModels());
    BuildList(*contentAccessory, EquipManager::AccessoryModels());
    BuildList(*contentArmor, EquipManager::ArmorModels());
    const auto weapons = EquipManager::WeaponModels();
    // The page opens on the equipped weapon, or else on the first one; front() needs at least one
    // weapon in that case.
    _selModel = EquipManager::EquipedWeapon() ? EquipManager::EquipedWeapon() : weapons.front();
    RefreshDetail();
    // The chosen item's texts are written when it is chosen; a new language writes them again.
    LocalizationManager::OnLanguageChange.Add(this, &VillageEquipUiView::RefreshDetail);

    // The actions read _selModel when pressed, not when bound, so they follow the selection.
    upgradeButton->SetAction([this] { OpenUpgradeWnd(*_selModel); });
    rebuildButton->SetAction([this] {
        OpenRebuildWnd(*_selModel);
        // Opening the window counts as having looked. If the flag stayed set, OnFrame would keep
        // repainting the panel and ShowButtons would bring the hint back.
        _selModel->someThingNew = false;
        rebuildButton->GetNode().At("UiHintPoint").Hide();
    });
    connectButton->SetAction([this] { OpenLinkWnd(*_selModel); });
    equipButton->onClick.Add(this, &VillageEquipUiView::EquipToHero);
    adsUpgradeButton->GetNode().Need<Button>().onClick.Add(this, [this] { _selModel->ShowAds(); });

    const auto hero = Core::Creatures::Hero::Instance();
    for (EquipItemModel* equipped :
         {EquipManager::EquipedWeapon(), EquipManager::EquipedAccessory(), EquipManager::EquipedArmor()}) {
        // Hands the items already marked as equipped to the hero; empty slots are skipped.
        if (equipped && hero) hero->EquipItem(*equipped);
    }
}

// Both the icon and its click handler hold the model by pointer, so the models must outlive the
// icons.
void VillageEquipUiView::BuildList(Node& content, const std::vector<EquipItemModel*>& models) {
    for (EquipItemModel* model : models) {
        auto& icon = Instantiate(iconPrefab, &content).Need<TimerIconUiView>();
        icon.GetNode().SetName(model->key);
        icon.Init(*model);
        icon.SetOnClick([this, model] { OnClickIcon(*model); });
        icons.emplace_back(&icon);
    }
}

void VillageEquipUiView::OnFrame() {
    for (const auto& icon : icons) {
        // Hidden icons are skipped and catch up on the first frame they are visible. The null test
        // covers icons that no longer exist.
        if (icon && icon->GetNode().IsShownInTree()) icon->SetSelect(icon->model == _selModel);
    }
    // Repaints on every frame while the flag is set. Clicking the item's icon, choosing another
    // item or opening the rebuild window clears it.
    if (_selModel && _selModel->someThingNew) RefreshDetail();
}

void VillageEquipUiView::ChangeCategory(std::string_view itemType) {
    // Prefers the equipped item of the type, then the first in its list, and gives null for an
    // empty list, which RefreshDetail accepts.
    const auto pick = [](ItemType type) {
        EquipItemModel* equipped = EquipManager::EquipedModel(type);
        const auto slot = EquipManager::OfType(type);
        return equipped ? equipped : slot.empty() ? nullptr : slot.front();
    };
    // A string that matches none of the three keeps the current selection, and the panel is still
    // repainted.
    if (itemType == "Weapon") _selModel = pick(ItemType::Weapon);
    else if (itemType == "Accessory") _selModel = pick(ItemType::Accessory);
    else if (itemType == "Armor") _selModel = pick(ItemType::Armor);
    RefreshDetail();
}

void VillageEquipUiView::OnClickIcon(EquipItemModel& model) {
    if (model.key != _selModel->key) {
        // Moving to another item marks the one being left as seen.
        _selModel->someThingNew = false;
        _selModel = &model;
        RefreshDetail();
        rebuildButton->GetNode().At("UiHintPoint").SetShown(model.someThingNew);
    }
    // Cleared only after the repaint above, so the hint on the rebuild button stays visible for a
    // newly chosen item although its flag is already gone. Clearing it earlier would hide the hint
    // before the player saw it.
    model.someThingNew = false;
}

// Paints the whole panel from the selected item. The texts are stored in the page, not looked up
// per frame, so a change to the item shows only after another call.
void VillageEquipUiView::RefreshDetail() {
    if (!_selModel) return;
    EquipItemModel& m = *_selModel;
    const bool locked = m.IsLock();
    itemImage->sprite = m.Icon();
    itemImage->color = locked ? LockColor : Color{};
    itemName->SetText(m.Name());
    // Level 0 covers both a locked item and one that is unlocked but not made; the lock state
    // picks the wording.
    if (m.lv < 1) {
        itemLevelName->SetText(Localize::Txt(locked ? "Village_No_Unlock" : "Village_No_Make"));
        itemLevelName->color = VillageText::kNotMade;
        itemLevel->SetText("");
    } else {
        // Replaces the plain name set above, because only a made item carries a rank label.
        itemName->SetText(VillageText::NameWithRank(m.Name(), rankSets, m.EfsRank()));
        itemLevelName->SetText(Localize::Txt("Village_Item_Lv"));
        itemLevelName->color = ItemLevelNameColor;
        itemLevel->SetText(ToText(m.lv));
    }
    for (int k = 0; k < 3; ++k) {
        // An effect type missing from the table leaves the name text as it was.
        if (const auto* row = GameManager::EfTypeDataDict().Find(EnumName(m.GetEfType(k)))) efName[k]->SetText(row->Name());
        efIcon[k]->sprite = EfsIconData::Get().GetIcon(m.GetEfType(k));
    }
    if (locked) {
        const auto& pre = m.PreItems();
        // PreItems pairs an item key with the level it must reach, and there is one wording for a
        // single requirement and another for two.
        if (pre.size() == 1) {
            const auto& [key, level] = *pre.begin();
            itemDesc->SetText(VillageText::NoBreak(
                Format(Localize::Txt("Village_Format_DescOnLock1"), EquipItemModel::GetItemName(key), level)));
        } else if (pre.size() == 2) {
            const auto& [key1, level1] = *pre.begin();
            const auto& [key2, level2] = *std::next(pre.begin());
            itemDesc->SetText(VillageText::NoBreak(Format(Localize::Txt("Village_Format_DescOnLock2"),
                                                          EquipItemModel::GetItemName(key1), level1,
                                                          EquipItemModel::GetItemName(key2), level2)));
        }
        // A locked item covers all three effects, whatever their own unlock levels are.
        for (int k = 0; k < 3; ++k) {
            efLock[k]->Show();
            efLock[k]->Need<Text>("Text").SetText(Localize::Txt("Village_No_Unlock"));
        }
        subEfTrans->Hide();
    } else {
        itemDesc->SetText(VillageText::NoBreak(
            VillageText::ForLanguage(m.DescSc(), m.DescTc(), m.DescJp(), m.DescEn(), itemDesc->GetText())));
        for (int k = 0; k < 3; ++k) {
            // With an unlock level of 5, an item at level 4 shows the lock text with the 5 in it,
            // and at level 5 it shows the value.
            const bool effectLocked = m.lv < m.EfUnlockLv(k);
            efLock[k]->SetShown(effectLocked);
            if (effectLocked) {
                efLock[k]->Need<Text>("Text").SetText(Format(Localize::Txt("Village_Format_EfValueLock"), m.EfUnlockLv(k)));
            } else {
                efValue[k]->SetText(ToText(m.EfValue(k)));
            }
        }
        // Runs before Ef3Info and Ef3InfoLock are read for the text below.
        m.UpdateLocalizeData();
        const bool hasInfo = !m.Ef3Info().empty();
        subEfTrans->SetShown(hasInfo);
        // Whether the block appears depends on Ef3Info alone; below the third effect's unlock
        // level the text shown comes from Ef3InfoLock instead.
        if (hasInfo) itemEf3Info->SetText(VillageText::NoBreak(m.lv < m.Ef3UnlockLv() ? m.Ef3InfoLock() : m.Ef3Info()));
    }
    if (const SpiritModel* spirit = m.Spirit()) {
        spiritImage->GetNode().Parent()->Show();
        spiritImage->sprite = spirit->Icon();
        for (int k = 0; k < 3; ++k) {
            const int bonus = m.SpiritValue(k);
            // A negative bonus means no text for that row, while 0 still reads "+ 0".
            efSpiritValue[k]->SetText(bonus < 0 ? "" : Format("+ {0}", bonus));
        }
    } else {
        // The parent is hidden rather than the image alone, so whatever surrounds the picture goes
        // with it.
        spiritImage->GetNode().Parent()->Hide();
        for (int k = 0; k < 3; ++k) efSpiritValue[k]->SetText("");
    }
    ShowButtons(m);
}

// Sets the buttons for one of three stages: locked, unlocked but not made, and made. Prices are
// set only where the stage allows paying.
void VillageEquipUiView::ShowButtons(EquipItemModel& m) {
    if (m.IsLock()) {
        upgradeButton->SetStatus(Status::Lock);
        rebuildButton->SetStatus(Status::Lock);
        connectButton->SetStatus(Status::Lock);
        equipButton->SetInteractable(false);
        equipButton->SetLabel(Localize::Txt("Village_No_Unlock"));
    } else if (m.lv <= 0) {
        // The first making of an item is itself a timed upgrade, so the button can already be in
        // its running state at level 0.
        upgradeButton->SetStatus(m.isUpgrading ? Status::Action : Status::Available);
        upgradeButton->SetPay(m.UgCost(), m.UgCostCrystal());
        rebuildButton->SetStatus(Status::Undeveloped);
        connectButton->SetStatus(Status::Undeveloped);
        equipButton->SetInteractable(false);
        equipButton->SetLabel(Localize::Txt("Village_No_Make"));
    } else {
        // A running upgrade takes precedence over the level check. With a maximum of 10, level 9
        // is available and level 10 shows the maximum.
        upgradeButton->SetStatus(m.isUpgrading ? Status::Action : m.lv < m.MaxLv() ? Status::Available : Status::MaxLevel);
        upgradeButton->SetPay(m.UgCost(), m.UgCostCrystal());
        rebuildButton->SetStatus(Status::Available);
        rebuildButton->SetPay(m.ReCostGold(), false);
        connectButton->SetStatus(Status::Available);
        connectButton->SetPay(m.LinkCost(), true);
        equipButton->SetInteractable(!m.isEquiped);
        equipButton->SetLabel(Localize::Txt(m.isEquiped ? "Village_Equipping" : "Village_Equip"));
    }
    if (m.isUpgrading) {
        adsUpgradeButton->UpdateUi();
        Managers::AdsManager::Instance().StartLoadAndTimer(EquipItemModel::TimerItemKey); // a video to offer
    }
    // The pay button and the ad button swap by their parents, so exactly one of the two groups is
    // visible.
    upgradeButton->GetNode().Parent()->SetShown(!m.isUpgrading);
    adsUpgradeButton->GetNode().Parent()->SetShown(m.isUpgrading);
    rebuildButton->GetNode().At("UiHintPoint").SetShown(m.someThingNew);
}

// Opens a window on the modal layer and returns its node for the caller to fill. Windows made here
// need no callback to the page, because the listener repaints the panel once the node is disabled.
Node& VillageEquipUiView::OpenWindow(const Prefab& window) {
    Node& made = Instantiate(window, &Modal::ModalCanvasTrans());
    Modal::Open(made, true, true);
    DisableListener::On(made).OnDisableEvent.Add(this, [this](Node&) { RefreshDetail(); });
    return made;
}

void VillageEquipUiView::OpenUpgradeWnd(EquipItemModel& model) {
    // Passes the name as the panel shows it, rank label included for a made item, so the panel
    // must already be painted for this same model.
    OpenWindow(upgradeWnd).Need<Modules::Village::UpgradeWindow>().EquipmentInitial(model, itemName->GetText());
}

void VillageEquipUiView::OpenRebuildWnd(EquipItemModel& model) {
    OpenWindow(rebuildWnd).Need<Modules::Village::RebuildWindow>().EquipmentInitial(model, rankSets);
}

void VillageEquipUiView::OpenLinkWnd(EquipItemModel& model) {
    OpenWindow(linkWnd).Need<SpiritConnectUiView>().Init(model, itemName->GetText());
}

void VillageEquipUiView::EquipToHero() {
    if (const auto hero = Core::Creatures::Hero::Instance()) hero->EquipItem(*_selModel);
    equipButton->SetInteractable(false);
    equipButton->SetLabel(Localize::Txt("Village_Equipping"));
    // The sound component is optional; without it the item is equipped silently.
    auto* sound = equipButton->GetNode().Get<Controllers::UI::UiButtonSfxController>();
    switch (_selModel->itemType) {
    case ItemType::Weapon: if (sound) sound->Play(weaponClip); break;
    case ItemType::Armor: if (sound) sound->Play(armorClip); break;
    case ItemType::Accessory: if (sound) sound->Play(accessoryClip); break;
    // Scrolls and spirits are known types without a sound here, whereas a value outside the listed
    // ones throws.
    case ItemType::Scroll:
    case ItemType::Spirit: break;
    default: throw std::out_of_range("itemType");
    }
}

} // namespace Vellmor
