#pragma once

#include <array>
#include <optional>

#include "engine/Engine.h"
#include "village/equipment/ItemWindowRows.h"
#include "village/shop/VillageText.h"

namespace Vellmor {
class EquipItemModel;
}

namespace Vellmor::Modules::Village {

// Re-rolls an item's effect values for gold or, with better odds, for crystals, and stays open so that the player can
// roll again. With the rebuild talent chosen effects can be kept out of a roll.
class RebuildWindow : public Component {
public:
    static constexpr std::string_view EfLimitF = "({0}~{1})";

    void Wire(Fields& fields) override;
    void EquipmentInitial(EquipItemModel& model, const VillageText::RankSets& rankSets);
    void RebuildUI();
    void ShowResult();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    std::array<bool, 3> KeepFlags() const;
    void GoldRebuild();
    void CrystalRebuild();

    Ref<Text> titleText, itemLvTitle, itemName, itemLevel;
    Ref<Image> itemImage;
    ItemEffectRows rows;
    std::array<Ref<Toggle>, 3> efRebuildIcon;
    Ref<Text> costInfoText, costText1, costText2, costInfoCrystalText, costCrystalText1, costCrystalText2;
    Ref<Image> costIcon, costCrystalIcon;
    Ref<Button> payButton, payCrystalButton, closeButton;
    Color costText2DefaultColor;
    Sprite coin, crystal;

    EquipItemModel* _model = nullptr;
    VillageText::RankSets _rankSets;
    std::optional<std::pair<int, int>> lastBalance;
};

} // namespace Vellmor::Modules::Village
