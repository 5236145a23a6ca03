#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/Engine.h"
#include "village/equipment/ItemWindowRows.h"
#include "village/shop/VillageText.h"

namespace Vellmor {
class EquipItemModel;
}

namespace Vellmor::Modules::Village {

// Re-rolls the quality rank of one item for gold or for crystals. No screen opens it: an opener makes it from its
// template, opens it on the window layer and calls `EquipmentInitial`.
class ReRareWindow : public Component {
public:
    void Wire(Fields& fields) override;
    void EquipmentInitial(EquipItemModel& model, const std::string& itemNameText,
                          const VillageText::RankSets& rankSets);
    void ReRareUI();

    std::function<void()> OnEquipmentUpgrade;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void RefreshPrices();
    void GoldReroll();
    void CrystalReroll();

    Ref<Image> itemImage, costIcon, costCrystalIcon;
    Ref<Text> itemName, itemLevel, itemLevelDesc;
    ItemRangeRows rows;
    Ref<Text> costInfoText, costText1, costText2, costInfoCrystalText, costCrystalText1, costCrystalText2;
    Color costText2DefaultColor;
    Ref<Button> rerareButton, rerareCrystalButton, closeButton;
    Sprite coin, crystal;

    EquipItemModel* _model = nullptr;
    VillageText::RankSets _rankSets;
    std::optional<int> lastGold;
};

} // namespace Vellmor::Modules::Village
