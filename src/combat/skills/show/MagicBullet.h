#pragma once

#include <optional>

#include "combat/skills/show/ActiveSkillShow.h"

namespace Vellmor {
class RigidBody;
}

namespace Vellmor::Modules::Skill::Show {

// A shot in flight. On touching an opponent it tries everyone in its damage range, and flies on if it missed them all.
class MagicBullet : public Component {
public:
    void Wire(Fields& fields) override;

    Ref<MagicBulletASS> skill;
    int direction = 1;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnTriggerBegin(Collider& other) override;
    void OnDestroy() override;
    void Disappear(bool showExplodeEffect);

    Vec2 explosionScale{0.4f, 0.4f};
    float speed = 1.5f; // world units a second
    Ref<RigidBody> body;
    Ref<AudioSource> sound;
    Ref<SkillRange> _damageRange;
    std::optional<double> _disappearTime;
};

} // namespace Vellmor::Modules::Skill::Show
