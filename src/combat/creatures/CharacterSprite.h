#pragma once

#include <vector>

#include "combat/creatures/Character.h"
#include "combat/states/StateMachine.h"
#include "engine/scene/Node.h"

namespace Vellmor {
class Animator;
class RigidBody;
class SpriteRenderer;
} // namespace Vellmor

namespace Vellmor::Modules::Skill::Show {
class ActiveSkillShow;
class SkillRange;
} // namespace Vellmor::Modules::Skill::Show

namespace Vellmor::Core::Creatures {

// A creature as it is seen: it runs the state machine, shows what happens to the model on the same node, and keeps the
// body inside the arena.
class CharacterSprite : public Component {
public:
    void Wire(Fields& fields) override;

    virtual bool IsHero() const = 0;
    bool IsDead() const { return character->IsDead(); }
    bool IsOnGround() const { return ground != nullptr; }
    // +1 when it faces right, -1 when left.
    int Direction() const { return GetNode().Scale().x < 0 ? -1 : 1; }
    void SetDirection(int direction);

    template <class State, class... Args>
    void PushState(Args&&... args) {
        stateMachine.Push(std::make_shared<State>(std::forward<Args>(args)...));
    }
    void SendMessageToStates(std::string_view msg) { stateMachine.SendMessage(msg); }
    // Each asks for its state unless that is active.
    void Scout();
    void Move();

    States::StateMachine& Machine() { return stateMachine; }
    Character& GetCharacter() const { return *character; }
    Animator& GetAnimator() const;
    RigidBody& Body() const;
    Collider& GetCollider() const;

    inline static RunStatic<std::vector<CharacterSprite*>> All;

    std::vector<Ref<Modules::Skill::Show::ActiveSkillShow>> Skills;
    Ref<Modules::Skill::Show::SkillRange> StandTriggerRange; // a shooter stands still while this holds a target
    Ref<Node> HpBarTransform;
    float directionCheckMin = 2; // seconds
    float directionCheckMax = 4;
    double nextDirectionCheckTime = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    virtual void OnDie();

    Ref<SpriteRenderer> spriteRenderer;

private:
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;
    void OnAnimationEvent(const std::string& name, const std::string& argument) override;
    void OnHpUpdate(Character& model, int oldValue);
    void StayInArena();
    void StayBackAgainstWall(const Contact& contact);

    States::StateMachine stateMachine{*this};
    Ref<Character> character;
    Ref<Animator> animator;
    Ref<RigidBody> body;
    Ref<Collider> collider;
    Ref<Node> ground;
    Color damageColor{0.9056604f, 0.2691349f, 0.2691349f, 1};
    float damageColorDuration = 0.4f; // seconds
    Color originalColor;
    double lastDamageTime = 0;
    float hpBarMaxScale = 1;
};

} // namespace Vellmor::Core::Creatures
