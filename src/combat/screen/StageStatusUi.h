#pragma once

#include "engine/Engine.h"

namespace Vellmor::Modules::Battle {

// The battle page's figures: the stage, its search meter and earnings, and the hero's level, power, experience and hit
// points.
class StageStatusUi : public Component {
public:
    void Wire(Fields& fields) override;

private:
    void OnCreate() override;
    void OnShow() override;

    void UpdateUi();
    void UpdateStageInfo();
    void UpdateEarnInfo();
    void UpdateSearchPoint();
    void UpdateHeroAbility();
    void UpdateHeroExp();
    void UpdateHeroHp();

    Ref<Text> stageTitle, searchPoint, earnGold, earnExp, lvValue, maxLvValue, powerValue, expValue, hpValue;
    Ref<Slider> searchSlider, expSlider, hpSlider;
    Ref<Button> mapButton;
};

} // namespace Vellmor::Modules::Battle
