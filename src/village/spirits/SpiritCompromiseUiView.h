#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "village/shop/VillageText.h"
#include "village/spirits/SpiritModel.h"

namespace Vellmor {

// The window in which one owned spirit is fed into the one selected on the spirit page, for crystals. Intensify
// keeps the target's level and adds the other's experience; evolution takes over the other's effects and starts again
// from level 1 with that experience.
class SpiritCompromiseUiView : public Component {
public:
    enum class CompromiseType { Intensify, Evolution };
    static constexpr std::string_view arrowImagePath = "UI/ButtonIcon/btnRow"; // an effect that grows
    static constexpr std::string_view plusImagePath = "UI/ButtonIcon/btnNew";  // an effect taken over

    void Wire(Fields& fields) override;
    void Init(SpiritModel& target, CompromiseType type);
    void SetTargetSpirit(const SpiritModel& spirit);
    void SetSelSpirit(SpiritModel& spirit);
    void CleanSelSpirit();
    void SetAfterSpirit(const SpiritModel& preview);
    void SetSpend(int nowCrystal, int cost, int remain);
    void OnClickCompromise();
    // Also run by the confirmation panel's accept button.
    void DoCompromise();

    inline static StaticEvent<CompromiseType> OnCompromise;

    CompromiseType compromiseType = CompromiseType::Intensify;
    int spend = 0;

private:
    void OnCreate() override;
    void ResetExtras(Node& row);
    bool HasCandidates() const { return !_canSelSpirit.empty(); }

    Ref<Image> targetIcon, selIcon;
    Ref<Text> targetNameLv, targetExpTitle, targetExpValue, afterLv, selNameLv, selExpTitle, selExpValue;
    Ref<Slider> targetExpSlider, selExpSlider;
    std::vector<Ref<Node>> targetEfsTrans, selEfsTrans;
    Ref<Node> afterLvArrow, spiritIconContent, noSpiritText, icon1, icon2, comfireWindow;
    Prefab cell;
    Ref<Text> costInfo, beforeCrystal, afterCrystal, title;
    Ref<Button> compromiseBtn, closeBtn, helpInfo, ok, cancel;
    Color newEfTextC = Color::Rgb(0xFFF245);
    Color defaultIconC = Color::Rgb(0xFFD987);

    int targetEfsCount = 0;
    bool selfCanCompromise = false;
    std::shared_ptr<SpiritModel> _targetModel;
    std::shared_ptr<SpiritModel> _selModel;
    std::unique_ptr<SpiritModel> _afterModel;
    std::vector<std::shared_ptr<SpiritModel>> _canSelSpirit;
};

} // namespace Vellmor
