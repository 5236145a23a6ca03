/*
 * Registers the components declared under combat: the fighters' models and sprites, their skills
 * and the displays of the battle screen.
 */
#include "app/components/Components.h"
#include "combat/creatures/CoinSprite.h"
#include "combat/creatures/HeroSprite.h"
#include "combat/creatures/MonsterSprite.h"
#include "combat/screen/BubbleTextManager.h"
#include "combat/screen/HeroSkillUi.h"
#include "combat/screen/StageStatusUi.h"
#include "combat/skills/MonsterSkill.h"
#include "combat/skills/show/MagicBullet.h"

namespace Vellmor {

void AddCombatComponents(ComponentRegistry& registry) {
    using namespace Core::Creatures;
    using namespace Modules::Battle;
    using namespace Modules::Skill;
    // Character and CharacterSprite are left out because both have pure virtual functions and
    // cannot be created. A sprite needs its model on the same node.
    registry.Add<Hero, Monster, HeroSprite, MonsterSprite, CoinSprite>();
    registry.Add<HeroMeleeAttackAsl, HeroMeleeAttackAsl2, HeroMagicBulletAsl, HeroMagicBulletAsl2>();
    registry.Add<MonsterMeleeAttackAsl, MonsterMagicBulletAsl>();
    // Show is reached through Modules::Skill. CharacterSprite collects the ActiveSkillShow
    // components below its node on the first frame, and tests the first for MagicBulletASS.
    registry.Add<Show::MeleeAttackASS, Show::MagicBulletASS, Show::MagicBullet, Show::SkillRange>();
    registry.Add<BubbleTextManager, HeroSkillUi, SkillDesc, HpBarUi, StageStatusUi>();
}

} // namespace Vellmor
