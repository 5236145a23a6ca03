#pragma once

#include "combat/DamageCounters.h"
#include "combat/skills/BaseSkill.h"
#include "combat/skills/Damage.h"

namespace Vellmor::Modules::Skill {

// One of the hero's four battle skills, with the steps that their hits share.
class HeroSkill : public BaseSkill {
public:
    // Off cooldown, learned, and switched to automatic use.
    bool IsReady() override;
    void Hit(Character& target) final;

    // Its node in the skill tree.
    std::string_view Key() const { return key; }
    bool IsLearned() const { return key == "mee1" || Owner().IsSkillMastered(key); }
    bool& AutoUse() const { return Owner().*autoUse; }

protected:
    using Kind = DamageCounters::Kind;
    HeroSkill(std::string_view key, bool Hero::*autoUse) : key(key), autoUse(autoUse) {}

    Hero& Owner() const { return static_cast<Hero&>(*skillOwner); }
    virtual void Hit(Hero& hero, Monster& monster) = 0;

    // Through armour and the critical roll, which sets or clears the monster's critical mark.
    int RollDamage(Monster& monster, float armor, float attack, int defence) const;
    int TallentBuff(int dmg, const Monster& monster) const { return Damage::WithTalents(Owner(), monster, dmg); }
    // With the talents and the spread.
    int Final(int dmg, const Monster& monster) const { return Damage::Spread(TallentBuff(dmg, monster)); }
    // Takes the hit points and counts them: as direct damage, as `kind`, and as critical while the mark is set.
    static void Deal(Monster& monster, int value, Kind kind);
    // An extra hit, which is never critical.
    static void DealExtra(Monster& monster, int value, Kind kind = Kind::Direct);

private:
    std::string_view key;
    bool Hero::*autoUse;
};

// The fist and the kick: they can turn into a slow, heavy strike, and some monsters hurt back.
class HeroMeleeSkill : public HeroSkill {
public:
    bool IsReady() override;

protected:
    using HeroSkill::HeroSkill;
    // Only a swing's first target decides.
    void RollSlowStrike(Core::Creatures::NodeTerms chances);
    int ApplySlowStrike(int dmg, float extraCoolDown);
    static void TakeHurtReturn(Hero& hero, const Monster& monster);
};

// Earth Fist.
class HeroMeleeAttackAsl : public HeroMeleeSkill {
public:
    static constexpr float kSlowStrikeSeconds = 3;
    HeroMeleeAttackAsl() : HeroMeleeSkill("mee1", &Hero::isAutoSkillMee1) {}

private:
    void Hit(Hero& hero, Monster& monster) override;
    void DealExtras(const Hero& hero, Monster& monster, float armor) const;
};

// Thunder Kick: knocks back and stuns.
class HeroMeleeAttackAsl2 : public HeroMeleeSkill {
public:
    static constexpr float kSlowStrikeSeconds = 4;
    HeroMeleeAttackAsl2() : HeroMeleeSkill("mee2", &Hero::isAutoSkillMee2) {}
    // Before the terms that depend on the fight.
    static float BaseAttack(const Hero& hero);

private:
    void Hit(Hero& hero, Monster& monster) override;
};

// Sandstorm Shot.
class HeroMagicBulletAsl : public HeroSkill {
public:
    HeroMagicBulletAsl() : HeroSkill("ball1", &Hero::isAutoSkillBall1) {}
    static float BaseAttack(const Hero& hero);

private:
    void Hit(Hero& hero, Monster& monster) override;
    void DealExtras(const Hero& hero, Monster& monster) const;
};

// Prism Shot: damage over time and lasting debuffs.
class HeroMagicBulletAsl2 : public HeroSkill {
public:
    HeroMagicBulletAsl2() : HeroSkill("ball2", &Hero::isAutoSkillBall2) {}
    static float BaseAttack(const Hero& hero);
    static float BaseDot(const Hero& hero);

private:
    void Hit(Hero& hero, Monster& monster) override;
};

} // namespace Vellmor::Modules::Skill
