// The damage formulas of the two shots.

#include "combat/skills/HeroSkill.h"
#include "combat/skills/SkillNodes.h"
#include "engine/core/Log.h"

namespace Vellmor::Modules::Skill {

using namespace Nodes;

namespace {

// The upgrades' amounts count as steps worth 0.3 of Mag each. With both Sandstorm upgrades the
// factor is 1.9 + 0.6 = 2.5, so 200 Mag give 500.
float ShotAttack(const Hero& hero, float power, Core::Creatures::NodeTerms upgrades) {
    const float mag = hero.Mag();
    return power * mag + 0.3f * mag * hero.SumOverLearned(upgrades);
}

void LowerStats(const Hero& hero, Monster& monster) {
    constexpr std::pair<Core::Creatures::NodeTerms, int Monster::*> kDebuffs[] = {{kPrismLowersCrt, &Monster::Crt},
                                                                                  {kPrismLowersAvd, &Monster::MAvd},
                                                                                  {kPrismLowersDef, &Monster::Def},
                                                                                  {kPrismLowersMad, &Monster::Mad}};
    const auto seep = hero.SpecialValue(ItemType::Weapon, EfType::ShenTou);
    // When the weapon's roll succeeds, resistance is 0 for this whole hit. Otherwise a resistance
    // of 30 lets a learned node through about 70 times in 100.
    const float resistance = seep && Damage::Chance(*seep) ? 0 : monster.MRes;
    for (const auto& [nodes, stat] : kDebuffs) {
        for (const NodeTerm& node : nodes) {
            // Each learned node rolls on its own, so one hit can lower a stat by some nodes'
            // amounts and not by others'. The losses stay on the monster and add up over further
            // hits.
            if (!hero.IsSkillMastered(node.key) || Damage::RollPercent() <= resistance) continue;
            monster.*stat = SaturatingSubtract(monster.*stat, Trunc(node.amount));
        }
    }
}

} // namespace

float HeroMagicBulletAsl::BaseAttack(const Hero& hero) { return ShotAttack(hero, kSandPower, kSandUpgrades); }

void HeroMagicBulletAsl::Hit(Hero& hero, Monster& monster) {
    const bool bypass = Damage::Chance(hero.SumOverLearned(kSandBypassPercent));
    if (bypass) Log::Warning("【技能】乘虚而入");
    const float armor = bypass ? 0 : Damage::EffectiveArmor(monster.Amr, hero.Pen());
    // The double helix turns only while the two attacks are within one point a level of each other.
    const auto inBalance = [&] { return hero.Level >= std::abs(int64_t{hero.Atk()} - hero.Mag()); };

    float attack = BaseAttack(hero);
    // 120 Atk and 145 Mag are 25 apart, which is in balance from level 25 on.
    if (inBalance()) attack = hero.SumOverLearned(kSandHelixFromMag, hero.Mag(), attack);
    Deal(monster, Final(RollDamage(monster, armor, attack, monster.Mad), monster), Kind::Magical);

    if (const float helix = hero.SumOverLearned(kSandHelixFromAtk, hero.Atk()); helix > 0 && inBalance()) {
        // This second hit sets Atk against Def, where the main one set Mag against Mad.
        const int dmg = Damage::ThroughArmor(armor, helix, monster.Def);
        // There is no second critical roll: the mark that RollDamage left decides for both hits.
        Deal(monster, Final(monster.isOnCriticalDamage ? Damage::Multiplied(hero, dmg) : dmg, monster), Kind::Magical);
    }
    // Must follow both hits above, because the extras clear the critical mark.
    DealExtras(hero, monster);
    if (Damage::Chance(hero.SumOverLearned(kSandFastChantPercent))) CoolDownRemained = kAlmostReady;
}

void HeroMagicBulletAsl::DealExtras(const Hero& hero, Monster& monster) const {
    if (const float pierce = hero.SumOverLearned(kSandPierceFromInt, hero.Int()); pierce > 0) {
        // Skips armour and defence, but still gets the talents and the spread.
        DealExtra(monster, Final(Trunc(pierce), monster));
    }
    if (const float burst = hero.SumOverLearned(kSandDotBurst); burst > 0 && monster.dot > 0) {
        // Deals a share of the damage over time at once and leaves the dot itself as it was.
        DealExtra(monster, TallentBuff(Trunc(burst * monster.dot), monster));
    }
    if (const auto percent = hero.SpecialValue(ItemType::Weapon, EfType::FuWen); percent && monster.Mag > 0) {
        // 400 Mag at 25 percent make 100 before the talents. The product is taken in 64 bits so
        // that it cannot overflow.
        DealExtra(monster, TallentBuff(Trunc(int64_t{monster.Mag} * *percent * 0.01f), monster), Kind::Magical);
    }
}

float HeroMagicBulletAsl2::BaseAttack(const Hero& hero) { return ShotAttack(hero, kPrismPower, kPrismUpgrades); }

float HeroMagicBulletAsl2::BaseDot(const Hero& hero) {
    const float wit = hero.Int();
    // 100 Int give 50 with no upgrade and 150 with all four.
    return hero.SumOverLearned(kPrismDotFromInt, wit, 0.5f * wit);
}

void HeroMagicBulletAsl2::Hit(Hero& hero, Monster& monster) {
    monster.AddDot(Trunc(Damage::WithTalents(hero, monster, BaseDot(hero))));
    const float armor = Damage::EffectiveArmor(monster.Amr, hero.Pen());
    Deal(monster, Final(RollDamage(monster, armor, BaseAttack(hero), monster.Mad), monster), Kind::Magical);
    // Comes last, so this hit still meets the old Def and Mad.
    LowerStats(hero, monster);
}

} // namespace Vellmor::Modules::Skill
