#include "combat/screen/HeroSkillUi.h"

#include "combat/screen/SkillDescription.h"
#include "foundation/Localize.h"
#include "platform/Format.h"

namespace Vellmor::Modules::Battle {

using Core::Creatures::Hero;

void HeroSkillUi::Wire(Fields& fields) {
    fields("skillMask", skillMask)("skillText", skillText)("skillDesc", skillDesc)("skillAutoToggle", skillAutoToggle);
}

void HeroSkillUi::OnCreate() {
    GetNode().Need<Button>().onClick.Add(this, &HeroSkillUi::UpdateSkillDesc);
    skillAutoToggle->onValueChanged.Add(this, &HeroSkillUi::ChangeSkillAuto);
}

void HeroSkillUi::OnFirstFrame() {
    _baseSkill = dynamic_cast<Skill::HeroSkill*>(Hero::Instance()->GetBaseSkill(Name()));
    if (_baseSkill) return;
    Log::Error("没有找到对应的技能，请检查技能ID是否正确");
    SetEnabled(false);
}

void HeroSkillUi::OnFrame() {
    Skill::HeroSkill& skill = *_baseSkill;
    const bool cooling = skill.CoolDownRemained > 0;
    skillMask->GetNode().SetShown(!skill.IsReady());
    skillMask->fillAmount = cooling ? skill.CoolDownRemainedPercentage() : 1;
    skillText->GetNode().SetShown(cooling || !skill.AutoUse());
    if (!skill.AutoUse()) {
        shownTenths = -1;
        skillText->SetText(Localize::Txt("StageStatusUi_heroSkillBanned"));
    } else if (const int tenths = Nearest(skill.CoolDownRemained * 10);
               cooling && std::exchange(shownTenths, tenths) != tenths) {
        skillText->SetText(Format("{0:F1}s", skill.CoolDownRemained));
    }
}

void HeroSkillUi::UpdateSkillDesc() {
    // Going from one skill straight to another must not leave the first one's switch in the panel.
    skillDesc->Need<SkillDesc>().HideSwitches();
    skillDesc->Show();
    skillAutoToggle->GetNode().Show();
    skillAutoToggle->SetOn(_baseSkill->AutoUse());
    Ref<Text>(skillDesc->GetInChildren<Text>())->SetText(DescribeSkill(*Hero::Instance(), *_baseSkill));
}

void SkillDesc::HideSwitches() {
    for (const Ref<Node>& toggle : {mee1, mee2, ball1, ball2}) toggle->Hide();
}

void SkillDesc::OnClick() {
    HideSwitches();
    GetNode().Hide();
}

// The camera stands at the middle of the screen and the world is tiny, so the hero's position read as screen units is
// just below the arena.
void HpBarUi::OnFrame() { hpBar->SetPosition(Hero::Instance()->GetNode().Position() + Vec2{0, 10}); }

} // namespace Vellmor::Modules::Battle
