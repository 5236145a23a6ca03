#include "combat/creatures/Hero.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace Vellmor::Core::Creatures {

void Hero::OnCreate() {
    if (Instance()) return GetNode().DestroyNow();
    instance = this;
}

void Hero::OnFirstFrame() {
    Initialize();
    BeginLife();
    SetMassForSkill();
}

void Hero::OnFrame() {
    Character::OnFrame();
    // Should he ever slip through the floor, he drops back in from just above it.
    if (const Vec2 place = GetNode().LocalPosition(); place.y < -0.4f) GetNode().SetLocalPosition({place.x, -0.1f});
    AddLeafByTime();
    RefreshEquipment();
}

void Hero::DoDot() {
    if (!IsSkillMastered("soul-int") || Random::Range(0.0f, 100.0f) >= 25) return Character::DoDot();
    GainHp(std::exchange(dot, 0));
}

} // namespace Vellmor::Core::Creatures
