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

// Shows what the next level of an item brings (its time, the effect ranges now and after, the price) and starts the
// timed upgrade when the player confirms and can pay. A player short of gold is offered the money tree instead.
class UpgradeWindow : public Component {
public:
    void Wire(Fields& fields) override;
    // `itemNameText` is the name as the page shows it, with its quality label.
    void EquipmentInitial(EquipItemModel& model, const std::string& itemNameText);

    std::function<void()> OnEquipmentUpgrade;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Pay();
    void ShowAmounts(int balance, int price);

    Ref<Text> Title, itemName, itemUpgradeTime, itemLevel, itemLevelDesc;
    ItemRangeRows rows;
    Ref<Image> itemImage, costIcon;
    Ref<Image> costIconAfter; // the currency of what stays, beside it
    Ref<Text> costInfoText, costText1, costText2;
    Color costText2DefaultColor;
    Ref<Button> upgradeButton, closeButton;
    Sprite coin, crystal;

    EquipItemModel* model = nullptr;
    bool _isUpgradeButtonOnClicking = false;
    std::optional<int> lastCrystal, lastGold;
    std::optional<bool> lastUpgrading;
};

} // namespace Vellmor::Modules::Village
