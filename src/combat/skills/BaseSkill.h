#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Vellmor::Core::Creatures {
class Character;
}

namespace Vellmor::Modules::Skill {

// The numbers of one skill: its cooldown, the hit roll, the damage, the stun and the knock-back. The presentation on
// the same node decides when these are asked for.
class BaseSkill : public Component {
public:
    using Character = Core::Creatures::Character;
    // What is left of a cooldown that an effect "resets".
    static constexpr float kAlmostReady = 0.2f;

    void Wire(Fields& fields) override;

    virtual bool IsReady() { return CoolDownRemained <= 0; }
    void CoolDown() { CoolDownRemained = ReducedCoolDown(); }
    // One whole cooldown, after the owner's reduction.
    float ReducedCoolDown() const;
    float CoolDownRemainedPercentage() const;

    bool IsMiss(Character& target);
    // Not above 0 when this hit does not stun.
    float GetDizzyDuration(const Character& target) const;
    bool TryHit(Character& target);
    virtual void Hit(Character& target) = 0;

    float coolDown = 1; // seconds
    float CoolDownRemained = 0;
    float slowSkillCoolDown = 0; // the longer cooldown after a slow strike
    bool isSlowSkill = false;
    bool isHitFirstTarget = false;
    float knockBackProbability = 0; // 0 to 1
    Vec2 knockBackForce;            // x away from the attacker
    float DizzyProbability = 0;     // 0 to 1
    float DizzyDuration = 0;        // seconds

protected:
    void OnFirstFrame() override;

    Ref<Character> skillOwner;

private:
    void OnFrame() override;
};

} // namespace Vellmor::Modules::Skill
