// The damage formulas of the fist and the kick.

#include "combat/skills/HeroSkill.h"
#include "combat/skills/SkillNodes.h"

namespace Vellmor::Modules::Skill {

using namespace Nodes;

namespace {

float FistAttack(const Hero& hero, const Monster& monster) {
    float attack = hero.Atk();
    // Com counts only above 70 percent of the hit points. With all four nodes, 100 Atk and 50 Com
    // make 170.
    if (hero.HpShare() > 0.7f) attack = hero.SumOverLearned(kFistFromCom, hero.Com(), attack);
    attack = hero.SumOverLearned(kFistFromMag, hero.Mag(), attack);
    if (hero.IsSkillMastered("soul-atk") && hero.Hp() < monster.Hp()) attack += Trunc(0.2 * hero.Str());
    return attack;
}

void Leech(Hero& hero, const Monster& monster, int value) {
    float share = hero.SumOverLearned(kFistLeech);
    // The low-life shares come on top of the normal ones: with everything learned, 0.09 grows to
    // 0.20.
    if (hero.IsLow()) share = hero.SumOverLearned(kFistLeechLow, 1, share);
    // A hero whom the swing's first target has killed does not get up by leeching from the second.
    if (monster.HpCannotTaken || share <= 0 || hero.IsDead()) return;
    const int before = hero.Hp();
    // Capped by what the monster has left: a computed 90 from a monster with 40 hit points heals
    // 40.
    hero.GainHp(std::min(monster.Hp(), Trunc(share * value)));
    // Measured from the hero's hit points before and after, so the counter shows the real gain and
    // not the amount asked for.
    DamageCounters::Count(DamageCounters::Kind::HpAbsorb, std::max(0, hero.Hp() - before));
}

// Recoil never kills.
void Recoil(Hero& hero, const Monster& monster, int value) {
    const float share = hero.SumOverLearned(kKickRecoil);
    // A kick of 500 into a monster with 200 left recoils on the 200, so overkill costs nothing
    // extra.
    if (share > 0 && !hero.IsDead()) hero.SetHp(std::max(1, hero.Hp() - Trunc(share * std::min(monster.Hp(), value))));
}

} // namespace

void HeroMeleeAttackAsl::Hit(Hero& hero, Monster& monster) {
    // Must come before ApplySlowStrike, which reads the decision made here.
    RollSlowStrike(kFistSlowChance);
    const float armor = Damage::EffectiveArmor(monster.Amr, hero.Pen());
    const int dmg = RollDamage(monster, armor, FistAttack(hero, monster), monster.Def);
    const int value = Final(ApplySlowStrike(dmg, kSlowStrikeSeconds), monster);
    // Must come before Deal: the cap needs the hit points the monster had before this blow.
    Leech(hero, monster, value);
    Deal(monster, value, Kind::Physical);
    TakeHurtReturn(hero, monster);
    // The extras start from their own amounts, so a slow strike does not enlarge them.
    DealExtras(hero, monster, armor);
}

void HeroMeleeAttackAsl::DealExtras(const Hero& hero, Monster& monster, float armor) const {
    if (const auto powder = hero.SpecialValue(ItemType::Weapon, EfType::HuoYao)) {
        // The powder's value is an attack of its own, with armour, defence and a fresh critical
        // roll that replaces the main hit's mark.
        Deal(monster, Final(RollDamage(monster, armor, *powder, monster.Def), monster), Kind::Physical);
    }
    if (const float injury = hero.SumOverLearned(kFistInjuryFromLevel, hero.Level); injury > 0) {
        // All three nodes give 7 a level, so level 40 makes 280 before talents and spread, with no
        // armour or defence taken off.
        DealExtra(monster, Final(Trunc(injury), monster));
    }
    if (const auto percent = hero.SpecialValue(ItemType::Weapon, EfType::DianXue); percent && monster.dot > 0) {
        DealExtra(monster, TallentBuff(Trunc(int64_t{monster.dot} * *percent * 0.01f), monster), Kind::Physical);
    }
}

float HeroMeleeAttackAsl2::BaseAttack(const Hero& hero) {
    const float atk = hero.Atk();
    // 1.9 times Atk, or 2.5 times with both nodes.
    return hero.SumOverLearned(kKickFromAtk, atk, kKickPower * atk);
}

void HeroMeleeAttackAsl2::Hit(Hero& hero, Monster& monster) {
    RollSlowStrike(kKickSlowChance);
    // The push starts at 30 and 25 and reaches 55 and 43 with both nodes.
    knockBackForce = {hero.SumOverLearned(kKickPushX, 1, 30), hero.SumOverLearned(kKickPushY, 1, 25)};
    // Worked out whole on every hit, so that a rebirth takes the stun away with its nodes.
    DizzyProbability = hero.SumOverLearned(kKickStunChance);
    DizzyDuration = hero.SumOverLearned(kKickStunSeconds);
    if (const auto claws = hero.SpecialValue(ItemType::Accessory, EfType::ShouZHua)) {
        monster.AddDot(TallentBuff(*claws, monster));
    }

    float attack = BaseAttack(hero);
    if (hero.IsLow()) attack = hero.SumOverLearned(kKickLowFromCom, hero.Com(), attack);
    attack = hero.SumOverLearned(kKickFromStr, hero.Str(), attack);
    const int dmg = RollDamage(monster, Damage::EffectiveArmor(monster.Amr, hero.Pen()), attack, monster.Def);
    const int value = Final(ApplySlowStrike(dmg, kSlowStrikeSeconds), monster);
    // Like the leech, this reads the monster's hit points and so has to run before Deal.
    Recoil(hero, monster, value);
    Deal(monster, value, Kind::Physical);
    TakeHurtReturn(hero, monster);
}

} // namespace Vellmor::Modules::Skill
