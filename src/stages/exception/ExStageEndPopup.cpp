/*
 * Shows the result of a rift visit and leads the player on from it. The amounts are not passed in:
 * the bonus window reads them from ExStage's static fields and has them granted when its return
 * button is pressed. From there a loss goes back to the normal stage, while a win goes on through
 * the spirit window, if spirits were won, to ExStage::PopupWinNextOrComplete. A finished video
 * replaces the win window with a double one before anything is granted. Whoever opens a bonus
 * window must call InitUi, which connects that button.
 */
#include "stages/exception/ExStageEndPopup.h"

#include "combat/creatures/Hero.h"
#include "foundation/Localize.h"
#include "foundation/MathHelper.h"
#include "foundation/save/MapUserData.h"
#include "foundation/screens/Modal.h"
#include "foundation/screens/UiManager.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "stages/LoopStage.h"
#include "stages/exception/ExStage.h"
#include "stages/exception/ExStageInfo.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::UI {

using Core::Creatures::Hero;
using Localize::Txt;
using Modules::Map::ExStage;

namespace {

// Shortened from ten thousand on, as the top bar does: a late rift pays sums too long for their boxes.
void SetIf(const Ref<Text>& text, int amount) {
    if (text) text->SetText(MathHelper::NumToStr(static_cast<float>(amount)));
}

void LabelIf(const Ref<Button>& button, std::string_view key) {
    if (button) button->SetLabel(Txt(key));
}

} // namespace

void ExStageEndPopupWithBonus::Wire(Fields& fields) {
    // A window may leave out any reward, and only a win offers the video.
    fields.Optional("crystal", crystal).Optional("soul", soul).Optional("gold", gold).Optional("spirit", spirit);
    fields("titleTxt", titleTxt)("descTxt", descTxt)("resultTxt", resultTxt)("returnBtn", returnBtn);
    fields.Optional("adsBtn", adsBtn).Optional("adsBtnTxt", adsBtnTxt);
}

void ExStageEndPopupWithBonus::OnCreate() {
    // Windows without the video button stop here, which is why OnAdsReady can use the button
    // without checking it.
    if (!adsBtn) return;
    adsBtn->onClick.Add(this, [this] { ShowAd(); });
    OnAdsReady();
    video.logsFinishes = true;
    video.Open(
        this, AdScene, [this] { GetDoubleBonus(); }, [this] { OnAdsReady(); });
}

// Shows the sums with the hero's buffs, as the grant will add them. The double window shows the
// same single sums for crystals, souls and gold, and InitUi gives it a different result text.
void ExStageEndPopupWithBonus::OnShow() {
    const Hero& hero = *Hero::Instance();
    SetIf(crystal, hero.GetCrystalWithBuff(*ExStage::BonusCrystal));
    SetIf(soul, hero.GetSoulWithBuff(*ExStage::BonusSoul));
    SetIf(gold, hero.GetGoldWithBuff(*ExStage::BonusGold));
    // Limited to the free places, so the window does not promise spirits that the collection
    // cannot hold.
    SetIf(spirit, std::max(0, std::min(*ExStage::BonusSpiritNum, ExStage::FreeSpiritPlaces())));
}

void ExStageEndPopupWithBonus::InitUi(bool isWin, bool isDouble) {
    if (titleTxt) titleTxt->SetText(Txt(isWin ? "ExStagePopup_Completed_Title" : "ExStagePopup_Failed_Title"));
    if (descTxt) descTxt->SetText(Txt(isWin ? "ExStagePopup_Completed_Desc" : "ExStagePopup_Failed_Desc"));
    if (resultTxt) resultTxt->SetText(Txt(isDouble ? "ExStagePopup_Result_Double" : "ExStagePopup_Result"));
    LabelIf(returnBtn, isWin ? "ExStagePopup_GetBonus" : "ExStagePopup_Return");
    // Cleared first, so a second InitUi replaces the handler. Two handlers would grant the bonus
    // twice on one click.
    returnBtn->onClick.Clear();
    returnBtn->onClick.Add(this, [this, isWin, isDouble] { ObtainBonus(isWin, isDouble); });
}

void ExStageEndPopupWithBonus::ObtainBonus(bool isWin, bool isDouble) {
    // Hidden before the grant, so the button is out of reach while the next window opens.
    GetNode().Hide();
    ExStage::ObtainBonus(isDouble);
    if (!isWin) return ExStage::ReturnToNormalStage();
    // Read after ExStage::ObtainBonus, which has doubled and capped the number. With a full
    // collection it is 0, and the spirit window is skipped.
    if (*ExStage::BonusSpiritNum <= 0) return ExStage::PopupWinNextOrComplete();
    // The spirit window adds the spirits won, and the rift goes on when it closes.
    SpiritsController::Instance()->OpenGetPop(*ExStage::BonusSpiritNum, *ExStage::BonusSpiritDrop,
                                              *ExStage::BonusSpiritPlace, [] { ExStage::PopupWinNextOrComplete(); });
}

void ExStageEndPopupWithBonus::GetDoubleBonus() {
    // Nothing is granted yet: the double window's button grants twice.
    GetNode().Destroy();
    // Nothing is rolled again: the new window reads the same stored amounts.
    Node& window = Modal::Open("Prefabs/UI/Exception Stage/Exception Stage Win Double", false, true);
    window.Need<ExStageEndPopupWithBonus>().InitUi(true, true);
}

void ExStageEndPopupWithBonus::OnAdsReady() {
    adsBtn->SetInteractable(true);
    if (adsBtnTxt) adsBtnTxt->SetText(Txt("OfflineBonus_Double"));
}

void ExStageEndPopupWithoutBonus::Wire(Fields& fields) {
    fields("returnBtn", returnBtn)("titleTxt", titleTxt)("descTxt", descTxt).Optional("nextButton", nextButton);
}

void ExStageEndPopupWithoutBonus::OnCreate() {
    returnBtn->onClick.Add(this, [this] { StopInvestigate(); });
    // The button is optional, so a window without it offers only the way back.
    if (nextButton) nextButton->onClick.Add(this, [this] { Next(); });
}

// The flag only chooses the description: go on with the next level, or all levels done.
void ExStageEndPopupWithoutBonus::InitUi(bool hasException) {
    titleTxt->SetText(Txt("ExStagePopup_Completed_Title"));
    descTxt->SetText(Txt(hasException ? "ExStagePopup_Next_Desc" : "ExStagePopup_AllCompleted_Desc"));
    LabelIf(returnBtn, "ExStagePopup_Return");
    LabelIf(nextButton, "ExStagePopup_GoNext");
}

void ExStageEndPopupWithoutBonus::StopInvestigate() {
    GetNode().Hide();
    ExStage::ReturnToNormalStage();
}

// The normal stage is entered first, so the player has already left the rift when the map and the
// rift's window open over it.
void ExStageEndPopupWithoutBonus::Next() {
    GetNode().Hide();
    ExStage::ReturnToNormalStage();
    UiManager::OpenPanel(UiManager::Panel::Map);
    ExStageInfo::Open();
}

void Popup::OnFirstFrame() {
    GetNode().Need<Button>("Panel/Button").onClick.Add(this, [this] {
        GetNode().Hide();
        // Goes to the stage stored in the user data, not to the one ExStage remembered on entry.
        Modules::Map::LoopStage::Enter(Core::MapUserData::LoadCurrentStage());
    });
}

} // namespace Vellmor::UI
