#pragma once

#include "engine/Engine.h"

namespace Vellmor::Controllers {

// The battle page's controls for the boss: the button that asks for it, the notice while it comes and fights, and the
// switch that asks by itself in a cleared stage. Two shortcuts lead into the bonus window.
class BattlePageUiController : public Component {
public:
    void Wire(Fields& fields) override;

    bool isBossBtnBeTouched = false; // the next group is the boss

private:
    void OnCreate() override;
    void ShowBossBtn();
    void PushBossBtn();
    void BossGroupStart();
    void HideBossBtn();
    void ShowAutoBossBtn();
    void HideAutoBossBtn() { autoBossBtn->GetNode().Hide(); }
    void Announce(const char* textKey);

    Ref<Button> bossBtn;
    Ref<Toggle> autoBossBtn;
    Ref<Text> bossTxt;
    Ref<Node> infoArea;
    Ref<Button> FirstPayBtn;
    Ref<Button> LoginBonusBtn;
    const char* announced = nullptr;
};

} // namespace Vellmor::Controllers
