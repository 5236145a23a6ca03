#pragma once

#include <string>

#include "combat/skills/HeroSkill.h"

namespace Vellmor::Modules::Battle {

// The rich text that explains a battle skill with the hero's numbers of this moment: a header, then a line for each
// family of nodes that he has learned.
std::string DescribeSkill(const Core::Creatures::Hero& hero, const Skill::HeroSkill& skill);

} // namespace Vellmor::Modules::Battle
