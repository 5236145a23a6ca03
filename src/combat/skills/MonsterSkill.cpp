/*
 * Carries out a monster's landed hit on the hero: stun and push values, damage over time, then one
 * damage roll for each of its attacks. Each roll goes through AgainstHero, then through the
 * subclass's Answer, which applies life steal and the hero's gear, and then through the last-stand
 * check before the hero loses the hit points. The melee and shot classes supply only BeforeRolls,
 * Answer and their last-stand table and messages.
 */
#include "combat/skills/MonsterSkill.h"

#include "combat/creatures/CharacterSprite.h"
#include "combat/skills/SkillNodes.h"
#include "combat/states/States.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/Format.h"

namespace Vellmor::Modules::Skill {

void MonsterSkill::OnFirstFrame() {
    BaseSkill::OnFirstFrame();
    // Needs the owner that the base call has just found. The cooldown is read from the monster
    // this once, so a later change of Cd has no effect on it.
    coolDown = dynamic_cast<Monster&>(*skillOwner).Cd;
}

void MonsterSkill::Hit(Character& target) {
    auto& hero = dynamic_cast<Hero&>(target);
    auto& monster = static_cast<Monster&>(*skillOwner);
    knockBackForce = {static_cast<float>(monster.KnockBackForceX), static_cast<float>(monster.KnockBackForceY)};
    // The monster holds a percentage, while the base class rolls from 0 to 1: 25 becomes 0.25.
    DizzyProbability = static_cast<float>(monster.DizzyProbability) / 100;
    DizzyDuration = monster.DizzyDuration;
    // Must follow the stun values above, because the melee version may set them back to 0 for this
    // hit.
    BeforeRolls(hero, monster);
    // Added once a hit, however many damage rolls follow.
    hero.AddDot(Saturate(int64_t{monster.DotAtk} * monster.LargerAttack() / 100));
    for (int roll = 0; roll < monster.AttackNum; ++roll) Roll(hero, monster);
}

void MonsterSkill::Roll(Hero& hero, Monster& monster) {
    const float armor = Damage::EffectiveArmor(hero.Amr(), monster.Pen);
    int value = Answer(hero, monster, armor, Damage::AgainstHero(hero, monster, armor, monster.LargerAttack()));
    // Drawn anew for each damage roll.
    const bool lucky = Random::Range(0, 100) < hero.SumOverLearned(manner.lastStandNodes);
    // Only a deadly value is changed, and a hero already at 1 hit point is not saved. One who
    // survives a roll this way can therefore die from the next roll of the same hit.
    if (lucky && hero.Hp() > 1 && value >= hero.Hp()) {
        value = hero.Hp() - 1;
        Log::Info(manner.lastStandMessage);
    }
    hero.LoseHp(value);
    // The mark set by AgainstHero stays up through LoseHp and must not carry over to the next
    // roll.
    hero.isOnCriticalDamage = false;
    if (value < 0) Log::Error(Format(manner.negativeDamageError, value));
}

void MonsterSkill::StealLife(Monster& monster, int value) {
    // A shot that lands after its shooter's death must not bring it back, to be killed and counted twice.
    if (monster.TakeHp <= 0 || monster.IsDead()) return;
    // 80 damage at 25 percent heals 20. The value is the one from before the last-stand cap.
    monster.GainHp(Trunc(static_cast<float>(int64_t{value} * monster.TakeHp) / 100));
}

MonsterMeleeAttackAsl::MonsterMeleeAttackAsl()
    : MonsterSkill({Nodes::kSurviveBlow, "【不屈】发动", "[EnemyMeleeAttackASL](Hit) dmg = {0}"}) {}

void MonsterMeleeAttackAsl::BeforeRolls(const Hero& hero, Monster& monster) {
    const auto rebound = hero.SpecialValue(ItemType::Armor, EfType::KangZhen);
    if (!rebound || !Damage::Chance(*rebound)) return;
    auto& view = monster.GetNode().Need<Core::Creatures::CharacterSprite>();
    // The blow's stun turns on the monster itself, for its own duration less 0.1 s for each point
    // of its resistance.
    view.PushState<Core::Creatures::States::DizzyState>(monster.DizzyDuration - 0.1f * monster.Res());
    // Takes the stun away from the hero for this hit; the next Hit reads the values from the
    // monster again.
    DizzyProbability = DizzyDuration = 0;
}

int MonsterMeleeAttackAsl::Answer(Hero& hero, Monster& monster, float armor, int value) {
    // Poison replaces the life steal: a monster that would have healed loses hit points instead.
    // One that steals no life is not poisoned.
    if (const auto poison = hero.SpecialValue(ItemType::Armor, EfType::TuDu); poison && monster.TakeHp > 0) {
        monster.LoseHp(*poison);
    } else {
        StealLife(monster, value);
    }
    if (const auto thorns = hero.SpecialValue(ItemType::Armor, EfType::JianCi)) {
        int damage = Damage::ThroughArmor(armor, *thorns, monster.Def);
        monster.isOnCriticalDamage = Damage::RollCritical(armor, hero.Crt());
        if (monster.isOnCriticalDamage) damage = Damage::Multiplied(hero, damage);
        monster.LoseHp(Damage::Spread(Damage::WithTalents(hero, monster, damage)));
        monster.isOnCriticalDamage = false;
    }
    return value;
}

MonsterMagicBulletAsl::MonsterMagicBulletAsl()
    : MonsterSkill({Nodes::kSurviveShot, "【大难不死】发动", "[EnemyMagicBulletASL](Hit) dmg = {0}"}) {}

void MonsterMagicBulletAsl::BeforeRolls(const Hero& hero, Monster& monster) {
    // The loss stays on the monster and grows with each shot that lands.
    monster._hit =
        SaturatingSubtract(monster._hit, hero.SpecialValue(ItemType::Accessory, EfType::FanGuang).value_or(0));
}

int MonsterMagicBulletAsl::Answer(Hero& hero, Monster& monster, float, int value) {
    if (monster.IsDirect) {
        // A direct shot drops the result of armour, defence, critical roll and spread and takes
        // the full attack. The last stand can still cap it afterwards.
        value = monster.LargerAttack();
        hero.isOnCriticalDamage = false;
    }
    StealLife(monster, value);
    return value;
}

} // namespace Vellmor::Modules::Skill
