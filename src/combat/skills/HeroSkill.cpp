/*
 * Carries the steps that the hero's four skills share, around one critical mark kept on the
 * monster. RollDamage sets or clears the mark, Deal reads it to count critical damage, and the
 * public Hit clears it once the skill's own formula is done. Melee skills also keep a slow-strike
 * decision that lasts from a swing's first target until the cooldown has run out.
 */
#include "combat/skills/HeroSkill.h"

#include "engine/core/Random.h"

namespace Vellmor::Modules::Skill {

bool HeroSkill::IsReady() { return BaseSkill::IsReady() && AutoUse() && IsLearned(); }

void HeroSkill::Hit(Character& target) {
    auto& monster = dynamic_cast<Monster&>(target);
    Hit(Owner(), monster);
    monster.isOnCriticalDamage = false;
}

int HeroSkill::RollDamage(Monster& monster, float armor, float attack, int defence) const {
    const int dmg = Damage::ThroughArmor(armor, attack, defence);
    monster.isOnCriticalDamage = Damage::RollCritical(armor, Owner().Crt());
    return monster.isOnCriticalDamage ? Damage::Multiplied(Owner(), dmg) : dmg;
}

void HeroSkill::Deal(Monster& monster, int value, Kind kind) {
    monster.LoseHp(value);
    DamageCounters::Count(Kind::Direct, value);
    if (kind != Kind::Direct) DamageCounters::Count(kind, value);
    if (monster.isOnCriticalDamage) DamageCounters::Count(Kind::Critical, value);
}

void HeroSkill::DealExtra(Monster& monster, int value, Kind kind) {
    monster.isOnCriticalDamage = false;
    Deal(monster, value, kind);
}

bool HeroMeleeSkill::IsReady() {
    // The reset waits for the end of the cooldown, so that every target of one swing meets the
    // same decision.
    if (BaseSkill::IsReady() && isHitFirstTarget) {
        isSlowSkill = isHitFirstTarget = false;
        slowSkillCoolDown = 0;
    }
    return HeroSkill::IsReady();
}

void HeroMeleeSkill::RollSlowStrike(Core::Creatures::NodeTerms chances) {
    // The exchange sets the flag and returns its old value, so later targets leave here without a
    // roll.
    if (std::exchange(isHitFirstTarget, true)) return;
    if (Random::Range(0.0f, 1.0f) < Owner().SumOverLearned(chances)) isSlowSkill = true;
}

int HeroMeleeSkill::ApplySlowStrike(int dmg, float extraCoolDown) {
    if (!isSlowSkill) return dmg;
    // 2 s plus 3 s makes 5 s. The total is kept as well, so that the remaining share is measured
    // against the longer time.
    CoolDownRemained = slowSkillCoolDown = ReducedCoolDown() + extraCoolDown;
    // 100 damage becomes 400.
    return SaturatingAdd(dmg, Trunc(3 * static_cast<float>(dmg)));
}

void HeroMeleeSkill::TakeHurtReturn(Hero& hero, const Monster& monster) {
    if (monster.HurtReturn <= 0) return;
    // A return of 20 percent on an attack of 300 sends 60 at the hero, before his own armour and
    // defence.
    const int returned = Saturate(int64_t{monster.HurtReturn} * monster.LargerAttack() / 100);
    hero.LoseHp(Damage::AgainstHero(hero, monster, Damage::EffectiveArmor(hero.Amr(), monster.Pen), returned));
    hero.isOnCriticalDamage = false;
}

} // namespace Vellmor::Modules::Skill
