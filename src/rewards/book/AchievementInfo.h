#pragma once

#include "engine/Engine.h"

namespace Vellmor::Core {
class Achievement;
}

namespace Vellmor::UI {

// One row of the achievement list.
class AchievementInfo : public Component {
public:
    static constexpr int MINRewardToShowAdsBtn = 15;

    void Wire(Fields& fields) override;
    void SetupInfo(Core::Achievement& achievement);

private:
    void OnShow() override { InfoUpdate(); }
    void InfoUpdate();
    void ShowStatus();
    void Claim();

    Ref<Node> clearBG, finishMark;
    Ref<Text> titleTxt, descTxt, progressTxt, rewardTxt, getBtnTxt;
    Ref<Image> iconImg, rewardImg, getBtnImg;
    Ref<Slider> progressBar;
    Ref<Button> getBtn, adsGetBtn;
    Core::Achievement* _achievement = nullptr;
    int shownTier = -1; // the goal index that the row stands for; none before it is first filled
};

} // namespace Vellmor::UI
