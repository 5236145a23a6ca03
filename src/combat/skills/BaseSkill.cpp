/*
 * Counts a skill's cooldown down frame by frame and settles whether an attack lands, for hero and
 * monster skills alike. TryHit rolls the miss first and calls the subclass's Hit only when the
 * attack lands. The owner is looked up on the first frame, and both the cooldown and the accuracy
 * code read it, so neither may run earlier.
 */
#include "combat/skills/BaseSkill.h"

#include "combat/skills/Damage.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Vellmor::Modules::Skill {

void BaseSkill::Wire(Fields& fields) {
    fields("coolDown", coolDown)("knockBackProbability", knockBackProbability)("knockBackForce", knockBackForce);
    fields("DizzyProbability", DizzyProbability)("DizzyDuration", DizzyDuration);
}

void BaseSkill::OnFirstFrame() { skillOwner = GetNode().GetInParents<Character>(); }

void BaseSkill::OnFrame() {
    // A stunned owner's cooldowns stand still.
    if (CoolDownRemained > 0 && !skillOwner->isDizzy) CoolDownRemained -= Time::Delta();
}

float BaseSkill::ReducedCoolDown() const {
    // Each point of reduction takes off 0.1 s, down to half a second: 3 s with 10 points gives 2
    // s, with 30 points 0.5 s.
    return std::max(0.5f, coolDown - 0.1f * static_cast<float>(skillOwner->CdRed()));
}

float BaseSkill::CoolDownRemainedPercentage() const {
    return std::abs(coolDown) <= 0.000001f ? 0 : CoolDownRemained / std::max(slowSkillCoolDown, coolDown);
}

bool BaseSkill::IsMiss(Character& target) {
    if (target.isDizzy) return false;
    const float roll = Damage::RollPercent();
    const int64_t accuracy = skillOwner->Hit();
    // Accuracy 20 against dodge 50 hits on rolls up to 70; equal values always hit.
    if (roll <= static_cast<float>(accuracy - target.Avd() + 100)) return false;

    const Hero& hero = *Hero::Instance();
    if (&target == &hero) {
        const auto focus = hero.SpecialValue(ItemType::Accessory, EfType::JiZhong);
        if (focus && Damage::Chance(*focus)) hero.GetBaseSkill("Magic Bullet Asl 2")->CoolDownRemained = kAlmostReady;
    } else if (auto* monster = dynamic_cast<Monster*>(&target)) {
        const int tracking = hero.SpecialValue(ItemType::Accessory, EfType::ZhuiZong).value_or(0);
        monster->MAvd = SaturatingSubtract(monster->MAvd, tracking);
    }
    return true;
}

float BaseSkill::GetDizzyDuration(const Character& target) const {
    if (Random::Range(0.0f, 1.0f) > DizzyProbability) return -1;
    // 2 s against 15 points of resistance leaves 0.5 s.
    return DizzyDuration - 0.1f * static_cast<float>(target.Res());
}

bool BaseSkill::TryHit(Character& target) {
    if (IsMiss(target)) return false;
    Hit(target);
    return true;
}

} // namespace Vellmor::Modules::Skill
