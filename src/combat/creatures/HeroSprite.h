#pragma once

#include "combat/creatures/CharacterSprite.h"

namespace Vellmor::Core::Creatures {

// The hero's view, which sparkles when he gains a level.
class HeroSprite : public CharacterSprite {
public:
    static Ref<HeroSprite> Instance() { return *instance; }
    bool IsHero() const override { return true; }

private:
    void OnCreate() override;
    void ShowLevelUpEffects();

    inline static RunStatic<Ref<HeroSprite>> instance;
};

} // namespace Vellmor::Core::Creatures
