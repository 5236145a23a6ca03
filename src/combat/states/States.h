#pragma once

#include <string>

#include "combat/states/StateMachine.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"

namespace Vellmor::Modules::Skill::Show {
class ActiveSkillShow;
}

namespace Vellmor::Core::Creatures::States {

// Walks the way that the creature faces.
class MoveState : public State {
    StateCode Code() const override { return StateCode::Move; }
    void OnActivate() override;
    void Update() override;
    void OnDeactivate() override;
};

// Turns towards opponents, asks to walk, and attacks as soon as a skill can be used.
class ScoutState : public State {
    StateCode Code() const override { return StateCode::Scout; }
    void Update() override;
    void CheckDirection();
    void CheckMove();
    void CheckSkills();
};

// Plays one skill until its animation says that it is over.
class AttackState : public State {
public:
    explicit AttackState(Modules::Skill::Show::ActiveSkillShow& skill);
    void OnSkillEvent(const std::string& eventName);

    inline static StaticEvent<const std::string&> OnSkillActivateCount; // with the skill's name, for any creature

private:
    StateCode Code() const override { return StateCode::Attack; }
    void OnActivate() override;
    void OnDeactivate() override;

    Ref<Modules::Skill::Show::ActiveSkillShow> skill;
};

// Flies until it has landed.
class KnockBackState : public State {
public:
    static constexpr float WEAKEN_COEFF = 0.5f; // of the force that is passed on to whoever is in the way
    explicit KnockBackState(Vec2 force) : Force(force) {}

    const Vec2 Force;

private:
    StateCode Code() const override { return StateCode::KnockBack; }
    void OnActivate() override;
    void Update() override;

    double activateTime = 0;
};

// Stunned.
class DizzyState : public State {
public:
    explicit DizzyState(float duration) : duration(duration) {}

private:
    StateCode Code() const override { return StateCode::Dizzy; }
    void OnActivate() override;
    void Update() override;
    void OnDeactivate() override;

    float duration;
    double activateTime = 0;
};

class DeadState : public State {
    StateCode Code() const override { return StateCode::Dead; }
    void OnActivate() override;
};

// The one way out of death; it hands over to scouting within the frame.
class RebornState : public State {
    StateCode Code() const override { return StateCode::Reborn; }
    void OnActivate() override;
};

} // namespace Vellmor::Core::Creatures::States
