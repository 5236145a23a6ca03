/*
 * Turns the static events of LoopStage and StageManager into the state of the boss controls. A
 * full meter shows the button, or pushes it at once if the switch is on. The push sets
 * isBossBtnBeTouched, which LoopStage reads when it next selects a group, and HideBossBtn
 * withdraws the request.
 */
#include "stages/BattlePageUiController.h"

#include "foundation/AudioManager.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "rewards/bonus/SubBonusUi.h"
#include "stages/LoopStage.h"
#include "stages/StageManager.h"

namespace Vellmor::Controllers {

using Modules::Map::LoopStage;

void BattlePageUiController::Wire(Fields& fields) {
    fields("bossBtn", bossBtn)("autoBossBtn", autoBossBtn)("bossTxt", bossTxt)("infoArea", infoArea);
    fields("FirstPayBtn", FirstPayBtn)("LoginBonusBtn", LoginBonusBtn);
}

void BattlePageUiController::OnCreate() {
    using Self = BattlePageUiController;
    bossBtn->onClick.Add(this, &Self::PushBossBtn);
    LoopStage::OnShowBossBtn.Add(this, &Self::ShowBossBtn);
    LoopStage::OnBossGroupStart.Add(this, &Self::BossGroupStart);
    LoopStage::OnHideBossBtn.Add(this, &Self::HideBossBtn);
    LoopStage::OnBossGroupEnd.Add(this, &Self::HideBossBtn);
    Core::StageManager::OnEnterStage.Add(this, &Self::HideBossBtn);
    LoopStage::OnShowAutoBossBtn.Add(this, &Self::ShowAutoBossBtn);
    LoopStage::OnHideAutoBossBtn.Add(this, &Self::HideAutoBossBtn);
    LocalizationManager::OnLanguageChange.Add(this, [this] {
        if (announced) Announce(announced);
    });
    using Controllers::SubBonus::SubBonusUi;
    using Controllers::SubBonus::SubBonusUiController;
    FirstPayBtn->onClick.Add(this,
                             [] { SubBonusUiController::Instance()->OpenFirstPay(SubBonusUi::Entrance::MainMenu); });
    LoginBonusBtn->onClick.Add(this, [] { SubBonusUiController::Instance()->OpenLogin(SubBonusUi::Entrance::Pack); });
    HideBossBtn();
    HideAutoBossBtn();
}

void BattlePageUiController::ShowBossBtn() {
    // The switch's own flag counts, so that it keeps working while another page is in view.
    if (autoBossBtn->IsOn() && autoBossBtn->GetNode().IsShown()) return PushBossBtn();
    bossBtn->GetNode().Show();
}

void BattlePageUiController::PushBossBtn() {
    // LoopStage tests this before it raises OnShowBossBtn, so even an automatic push lets one more
    // ordinary group come first.
    isBossBtnBeTouched = true;
    bossBtn->GetNode().Hide();
    infoArea->Show();
    Announce("BattlePageUi_bossBtn_beginning");
}

void BattlePageUiController::BossGroupStart() {
    Announce("BattlePageUi_bossBtn_battle");
    if (infoArea->IsShownInTree()) Core::AudioManager::PlaySfx(infoArea->Need<AudioSource>().clip, 0);
}

void BattlePageUiController::HideBossBtn() {
    bossBtn->GetNode().Hide();
    infoArea->Hide();
    isBossBtnBeTouched = false;
}

void BattlePageUiController::ShowAutoBossBtn() {
    // This event also follows each boss win. Returning early keeps a switch that the player has
    // turned off from being turned on again.
    if (autoBossBtn->GetNode().IsShown()) return;
    autoBossBtn->SetOn(true);
    autoBossBtn->GetNode().Show();
}

void BattlePageUiController::Announce(const char* textKey) {
    // Only the pointer is kept, so the key must outlive the controller, as string literals do.
    announced = textKey;
    bossTxt->SetText(Localize::Txt(textKey));
}

} // namespace Vellmor::Controllers
