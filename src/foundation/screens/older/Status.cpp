/*
 * Rewrites the hero's figures into the page's text fields on every frame, and leads a rebirth
 * through a warning with two answers. OnCreate finds the warning frame and wires its buttons;
 * Reborn fills and opens it, Cancel closes it, and Accept stores the hero's values and goes on to
 * another page. All figures come from the single Hero instance, which must exist whenever a frame
 * runs.
 */
#include "foundation/screens/older/Status.h"

#include "combat/creatures/Hero.h"
#include "engine/scene/Fields.h"
#include "foundation/screens/UiManager.h"
#include "platform/Format.h"
#include "platform/Numbers.h"

namespace Vellmor {
namespace {

using Core::Creatures::Hero;

// One row of a column: the coloured name, the value and a line break, so that calls can be joined
// with + to build a whole column.
std::string Line(std::string_view name, FormatArg value) {
    return Format("<color=#E3CC8C>{0}:</color>  {1}\n", name, ToText(value));
}

std::string OutOf(int value, int limit) { return Format("{0} / {1}", value, limit); }

void Restyle(Button& button, std::string_view label, Color color, bool interactable) {
    button.SetLabel(label);
    button.GetNode().GetInChildren<Text>(true)->color = color;
    button.SetInteractable(interactable);
}

} // namespace

void Status::Wire(Fields& fields) {
    fields("rateLeftText", rateLeftText)("rateRightText", rateRightText)("giftText", giftText);
    fields("playerText", playerText)("abilityLeftText", abilityLeftText)("abilityRightText", abilityRightText);
    fields("rebornButton", rebornButton);
}

void Status::OnCreate() {
    Singleton::OnCreate();
    for (const auto& text : {rateLeftText, rateRightText, giftText, playerText, abilityLeftText, abilityRightText}) {
        text->SetText("");
    }
    warningFrame = GetNode().At("WarningFrame");
    warningFrame->Hide();
    giftInfo = UiManager::GetGo("GiftInfo");
    warningFrame->Need<Button>("AcceptButton").onClick.Add(this, &Status::Accept);
    warningFrame->Need<Button>("CancelButton").onClick.Add(this, &Status::Cancel);
    rebornButton->onClick.Add(this, &Status::Reborn);
}

void Status::OnShow() {
    // A page closed with the warning open would otherwise show it again on its return.
    Cancel();
    HideGiftInfo();
}

void Status::SetGiftInfoShown(bool shown) {
    // Having no node is a normal case here: OnShow hides the gift note each time, also when the
    // lookup in OnCreate gave none.
    if (giftInfo) giftInfo->SetShown(shown);
}

void Status::Refresh() {
    const Hero& hero = *Hero::Instance();
    rateLeftText->SetText(Line("力量成长", hero.strRate) + Line("敏捷成长", hero.dexRate) + "\n");
    rateRightText->SetText(Line("体魄成长", hero.comRate) + Line("睿智成长", hero.intRate) + "\n");
    giftText->SetText("");
    playerText->SetText(Line("等级", hero.Level) + Line("经验值", OutOf(hero.Exp, hero.GetExpNextLv())) +
                        Line("战斗力", hero.Power()));
    // The two columns line up; the right one leaves the row of the hit points blank.
    abilityLeftText->SetText(Line("力量", hero.Str()) + Line("敏捷", hero.Dex()) + "\n" +
                             Line("生命", OutOf(hero.Hp(), hero.MaxHp())) + Line("物攻", hero.Atk()) +
                             Line("物防", hero.Def()) + Line("暴击", hero.Crt()) + Line("命中", hero.Hit()) +
                             Line("回避", hero.Avd()) + Line("冷却加速", hero.CdRed()));
    abilityRightText->SetText(Line("体魄", hero.Com()) + Line("睿智", hero.Int()) + "\n\n" + Line("魔攻", hero.Mag()) +
                              Line("魔防", hero.Mad()) + Line("护甲", hero.Amr()) + Line("穿透", hero.Pen()) +
                              Line("抗性", hero.Res()) + Line("生命回复", hero.HpRec()));
}

void Status::Reborn() {
    const int souls = Hero::Instance()->GetSoulForReborn();
    const float percent = Hero::Instance()->GetTalentValue("tl-soul");
    // The bonus is rounded toward zero: 150 souls at 12.5 percent give 18.75, so 18 are shown.
    const int bonus = Trunc(static_cast<float>(souls) * percent / 100);
    warningFrame->Show();
    warningFrame->Need<Text>("Text").SetText(
        Format("重生将获得：\n<size=56><color=#E3CC8C>{0} + {1} 斗魂</color></size>  \n"
               "<size=45>( 获得斗魂+{2}% )</size>\n\n你确定要重生吗？",
               souls, bonus, percent));
}

void Status::Accept() {
    // Reborn has only shown a forecast; the rebirth goes on from here. The values are saved before
    // the page Generate opens.
    Hero::Instance()->SaveTempPropertiesForReborn();
    warningFrame->Hide();
    UiManager::OpenGo("Generate");
}

void Status::LockButton(Button& button) { Restyle(button, "未解锁", {0.7f, 0.7f, 0.7f}, false); }

void Status::UnlockButton(Button& button) { Restyle(button, "重生", {}, true); }

} // namespace Vellmor
