#pragma once

#include <array>
#include <vector>

#include "engine/Engine.h"
#include "foundation/tables/Enums.h"
#include "village/shop/VillageText.h"

namespace Vellmor::Views::VillageUi {
class AdsUpgradeButton;
}

namespace Vellmor {

class EquipItemModel;
class PayButtonUiView;
class TimerIconUiView;

// The equipment part of the village page: the weapon, armour and accessory lists and the detail of the selected item
// with its effects, spirit bonuses and the buttons to upgrade, rebuild, link a spirit and equip.
class VillageEquipUiView : public Component {
public:
    static constexpr Color LockColor{0.2f, 0.2f, 0.2f, 1};

    static VillageEquipUiView* Instance() { return instance->Get(); }

    void Wire(Fields& fields) override;
    // "Weapon", "Armor" or "Accessory": selects the equipped item of that slot, or its first.
    void ChangeCategory(std::string_view itemType);
    void RefreshDetail();
    void OnClickIcon(EquipItemModel& model);
    void OpenUpgradeWnd(EquipItemModel& model);
    void OpenRebuildWnd(EquipItemModel& model);
    void OpenLinkWnd(EquipItemModel& model);
    void EquipToHero();

    EquipItemModel* Selected() const { return _selModel; }
    // The list of one kind of equipment; weapons for any other type.
    Node& Content(Spreadsheets::ItemType type) const {
        if (type == Spreadsheets::ItemType::Armor) return *contentArmor;
        return type == Spreadsheets::ItemType::Accessory ? *contentAccessory : *contentWeapon;
    }
    const VillageText::RankSets& RankSets() const { return rankSets; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void BuildList(Node& content, const std::vector<EquipItemModel*>& models);
    void Select(EquipItemModel* model);
    void ShowButtons(EquipItemModel& m);
    Node& OpenWindow(const Prefab& window);

    Ref<Image> itemImage, spiritImage;
    Ref<Text> itemName, itemDesc, itemLevelName, itemLevel, itemEf3Info;
    std::array<Ref<Text>, 3> efName, efValue, efSpiritValue;
    std::array<Ref<Image>, 3> efIcon;
    std::array<Ref<Node>, 3> efLock;
    Ref<Node> subEfTrans;
    Ref<PayButtonUiView> upgradeButton, rebuildButton, connectButton;
    Ref<Button> equipButton;
    Ref<Views::VillageUi::AdsUpgradeButton> adsUpgradeButton;
    Ref<Node> contentWeapon, contentArmor, contentAccessory;
    Prefab iconPrefab, upgradeWnd, rebuildWnd, linkWnd;
    Sound weaponClip, armorClip, accessoryClip;
    VillageText::RankSets rankSets;

    Color ItemLevelNameColor;
    EquipItemModel* _selModel = nullptr;
    std::vector<Ref<TimerIconUiView>> icons;

    inline static RunStatic<Ref<VillageEquipUiView>> instance;
};

} // namespace Vellmor
