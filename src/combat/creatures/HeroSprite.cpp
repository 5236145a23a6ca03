/*
 * Plays the hero's level-up effects. OnCreate registers the sprite as the instance and subscribes
 * it to Hero::OnLevelUp, which AddExp raises once for each level gained and which leads to
 * ShowLevelUpEffects.
 */
#include "combat/creatures/HeroSprite.h"

#include "combat/creatures/Hero.h"
#include "engine/core/Log.h"
#include "engine/draw/BurstPlayer.h"

namespace Vellmor::Core::Creatures {

void HeroSprite::OnCreate() {
    CharacterSprite::OnCreate();
    if (Instance()) {
        Log::Error("PlayerSprite duplicated");
    } else {
        instance = this;
    }
    Hero::OnLevelUp.Add(this, &HeroSprite::ShowLevelUpEffects);
}

void HeroSprite::ShowLevelUpEffects() {
    const Ref<BurstPlayer> effects = GetNode().GetInChildren<BurstPlayer>();
    effects->Play("Sparks");
    effects->Play("Consume", {.variant = 2});
}

} // namespace Vellmor::Core::Creatures
