#pragma once

#include "combat/creatures/Hero.h"
#include "combat/creatures/Monster.h"

namespace Vellmor::Modules::Skill {

using Core::Creatures::Hero;
using Core::Creatures::Monster;
using Spreadsheets::ItemType;

// The steps that all damage formulas are made of.
namespace Damage {

// From 0 to 100, both included.
float RollPercent();
inline bool Chance(auto percent) { return RollPercent() < static_cast<float>(percent); }

// The percentage of damage, and of critical chance, that armour takes away: at most 90.
float EffectiveArmor(int armor, int penetration);
// At least 1.
int ThroughArmor(float armor, float attack, int defence);
bool RollCritical(float armor, int criticalChance);
// Five percent either way, and at least 1.
int Spread(int damage);

// A critical hit of the hero.
int Multiplied(const Hero& hero, int damage);
// Raised by the hero's talents against often-killed monsters and against this monster's type.
float WithTalents(const Hero& hero, const Monster& monster, float damage);
int WithTalents(const Hero& hero, const Monster& monster, int damage);
// What of a monster's attack reaches the hero after armour, the critical roll, the spread and the soul of magic. A
// critical roll leaves the hero's critical mark set.
int AgainstHero(Hero& hero, const Monster& monster, float armor, int attack);

} // namespace Damage
} // namespace Vellmor::Modules::Skill
