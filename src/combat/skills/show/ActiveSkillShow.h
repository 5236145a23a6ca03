#pragma once

#include "combat/skills/BaseSkill.h"
#include "combat/skills/show/SkillRange.h"
#include "engine/core/Event.h"

namespace Vellmor {
class AudioSource;
}

namespace Vellmor::Modules::Skill::Show {

// The visible half of a skill: when it can be used, how it starts, and what each attempt on an opponent leads to. Its
// node also carries the skill's logic, and has a child "TriggerRange".
class ActiveSkillShow : public Component {
public:
    using CharacterSprite = Core::Creatures::CharacterSprite;

    virtual std::string_view Animation() const { return "Attack"; }
    bool CanUse() const { return Logic().IsReady() && TriggerRange().HasLivingTarget(); }
    virtual void Use();
    virtual void OnSkillEvent(const std::string& /*eventName*/) {}
    // The miss, or the damage with its knock-back and stun. `direction` is +1 or -1.
    bool TryHit(CharacterSprite& targetSprite, int direction);

    BaseSkill& Logic() const { return *logic; }
    SkillRange& TriggerRange() const { return *triggerRange; }
    CharacterSprite& SkillOwnerSprite() const;

    inline static StaticEvent<const std::string&> OnMiss; // with the target's name

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Ref<BaseSkill> logic;
    Ref<SkillRange> triggerRange;
    Ref<CharacterSprite> skillOwnerSprite;
    Ref<AudioSource> useSound;
};

// Hits everyone in range at the moment that the animation marks.
class MeleeAttackASS : public ActiveSkillShow {
public:
    std::string_view Animation() const override;
    void OnSkillEvent(const std::string& eventName) override;
};

// Fires a copy of its child "MagicBullet" as the attack begins.
class MagicBulletASS : public ActiveSkillShow {
public:
    std::string_view Animation() const override;
    void Use() override;

private:
    void OnFirstFrame() override;

    Ref<Node> bulletPrototype;
};

} // namespace Vellmor::Modules::Skill::Show
