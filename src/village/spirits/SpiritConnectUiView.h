#pragma once

#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "village/shop/VillageText.h"

namespace Vellmor {

class EquipItemModel;
class SpiritModel;

// Links one owned spirit to an equipment item, or removes the item's link. Both sides name each other: the item's
// `spiritKey` and the spirit's `connectId`; an item has at most one spirit and a spirit at most one item.
class SpiritConnectUiView : public Component {
public:
    void Wire(Fields& fields) override;
    // A non-empty title replaces the item title shown.
    void Init(EquipItemModel& item, const std::string& titleText);
    void SetWeapon(EquipItemModel& item);
    void SetSelSpirit(int index);
    void SetSelSpirit(SpiritModel& spirit);
    void Connect();

    int spend = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    bool SelectedIsCurrent() const;

    Ref<Image> weaponIcon, weaponSpiritIcon, selIcon;
    Ref<Text> weaponNameRare, weaponLv, weaponLvTitle, selNameLv, selExpTitle, selExpValue;
    std::vector<Ref<Node>> weaponEfsTrans, selEfsTrans;
    Ref<Slider> selExpSlider;
    Ref<Node> spiritIconContent, noSpiritText;
    Prefab cell;
    Ref<Text> SpiritNumInfo, costInfo, beforeCrystal, afterCrystal, Title;
    Ref<Button> connectBtn, closeBtn;

    EquipItemModel* _weaponModel = nullptr;
    SpiritModel* _selModel = nullptr;
    std::string _nameRank;

    // What the button and the price lines last told, and all that they tell it from.
    struct Shown {
        bool chosen; // a spirit
        bool current;
        int64_t crystals;
        int spend;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> shown;
    std::string shownLanguage;
};

} // namespace Vellmor
