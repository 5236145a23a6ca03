#pragma once

#include "combat/skills/HeroSkill.h"
#include "engine/Engine.h"

namespace Vellmor::Modules::Battle {

// The button of the hero's skill that has the same node name: it shows the cooldown, and a tap opens the description
// with the skill's automatic-use switch.
class HeroSkillUi : public Component {
public:
    void Wire(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void ChangeSkillAuto(bool on) { _baseSkill->AutoUse() = on; }
    void UpdateSkillDesc();

    Ref<Image> skillMask;
    Ref<Text> skillText;
    Ref<Node> skillDesc;
    Ref<Toggle> skillAutoToggle;
    Ref<Skill::HeroSkill> _baseSkill;
    int shownTenths = -1;
};

// The description panel, which a tap closes.
class SkillDesc : public Component, public PointerTarget {
public:
    void Wire(Fields& fields) override { fields("mee1", mee1)("mee2", mee2)("ball1", ball1)("ball2", ball2); }
    void HideSwitches();

private:
    void OnClick() override;

    Ref<Node> mee1, mee2, ball1, ball2;
};

// Keeps the large hit-point bar with the hero.
class HpBarUi : public Component {
public:
    void Wire(Fields& fields) override { fields("hpBar", hpBar); }

private:
    void OnFrame() override;

    Ref<Node> hpBar;
};

} // namespace Vellmor::Modules::Battle
