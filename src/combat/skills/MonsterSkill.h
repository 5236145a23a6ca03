#pragma once

#include "combat/skills/BaseSkill.h"
#include "combat/skills/Damage.h"

namespace Vellmor::Modules::Skill {

// A monster's one skill. Every number comes from the monster; the two kinds differ in which of the hero's defences
// answer them.
class MonsterSkill : public BaseSkill {
public:
    void Hit(Character& target) final;

protected:
    struct Manner {
        Core::Creatures::NodeTerms lastStandNodes;
        const char* lastStandMessage;
        const char* negativeDamageError;
    };
    explicit MonsterSkill(Manner manner) : manner(manner) {}

    // Once for each landed hit, before the damage rolls.
    virtual void BeforeRolls(const Hero& hero, Monster& monster) = 0;
    // Once for each roll, before the hero loses the hit points. Gives the value that he loses.
    virtual int Answer(Hero& hero, Monster& monster, float armor, int value) = 0;
    static void StealLife(Monster& monster, int value);

private:
    void OnFirstFrame() override;
    void Roll(Hero& hero, Monster& monster);

    Manner manner;
};

class MonsterMeleeAttackAsl : public MonsterSkill {
public:
    MonsterMeleeAttackAsl();

private:
    void BeforeRolls(const Hero& hero, Monster& monster) override;
    int Answer(Hero& hero, Monster& monster, float armor, int value) override;
};

class MonsterMagicBulletAsl : public MonsterSkill {
public:
    MonsterMagicBulletAsl();

private:
    void BeforeRolls(const Hero& hero, Monster& monster) override;
    int Answer(Hero& hero, Monster& monster, float armor, int value) override;
};

} // namespace Vellmor::Modules::Skill
