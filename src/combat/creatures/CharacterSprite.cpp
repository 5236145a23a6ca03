/*
 * Shows a fighter and runs its states. OnCreate gathers the components of the node, and
 * OnFirstFrame finds the skills and subscribes to the model. From then on a change of hit points
 * arrives through OnHpUpdate, which colours the sprite, resizes the bar and shows a number, while
 * a death pushes DeadState. Each frame updates the state machine before the body is put back
 * inside the arena. Contacts keep track of the ground and pass on knock-backs.
 */
#include "combat/creatures/CharacterSprite.h"

#include "combat/screen/BubbleTextManager.h"
#include "combat/skills/show/ActiveSkillShow.h"
#include "combat/states/States.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "platform/Format.h"
#include "stages/StageManager.h"

namespace Vellmor::Core::Creatures {

using namespace States;
using namespace Modules::Skill::Show;

void CharacterSprite::Wire(Fields& fields) {
    fields("damageColor", damageColor)("damageColorDuration", damageColorDuration);
    fields("directionCheckMin", directionCheckMin)("directionCheckMax", directionCheckMax);
}

Animator& CharacterSprite::GetAnimator() const { return *animator; }
RigidBody& CharacterSprite::Body() const { return *body; }
Collider& CharacterSprite::GetCollider() const { return *collider; }

void CharacterSprite::OnCreate() {
    const Node& node = GetNode();
    character = node.Need<Character>();
    // The list holds plain pointers, so OnDestroy has to take this one out again.
    All->push_back(this);
    collider = node.Need<Collider>();
    animator = node.Need<Animator>();
    body = node.Need<RigidBody>();
    spriteRenderer = node.Need<SpriteRenderer>();
    body->linearDrag = 0;
    originalColor = spriteRenderer->color;
    HpBarTransform = node.Find("HP");
    // A sprite without the bar still works, but OnHpUpdate then shows neither bar nor number.
    if (!HpBarTransform) return Log::Error(Format("{0}没有血条", Name()));
    hpBarMaxScale = HpBarTransform->Scale().x;
}

void CharacterSprite::OnFirstFrame() {
    for (ActiveSkillShow* skill : GetNode().GetAllInChildren<ActiveSkillShow>()) Skills.emplace_back(skill);
    // Only the first skill decides whether this is a shooter. For other fighters StandTriggerRange
    // stays empty.
    if (!Skills.empty() && dynamic_cast<MagicBulletASS*>(Skills[0].Get()))
        StandTriggerRange = Skills[0]->TriggerRange();
    character->OnHpUpdate.Add(this, &CharacterSprite::OnHpUpdate);
    character->OnDie.Add(this, &CharacterSprite::OnDie);
}

void CharacterSprite::OnDestroy() { std::erase(*All, this); }

void CharacterSprite::SetDirection(int direction) {
    // Only the sign of the width changes: -2 with direction 1 becomes 2. Direction 0 keeps the
    // present facing.
    const Vec2 scale = GetNode().Scale();
    if (direction != 0) GetNode().SetScale({std::copysign(scale.x, static_cast<float>(direction)), scale.y});
}

void CharacterSprite::Scout() {
    if (!stateMachine.IsStateActive(StateCode::Scout)) PushState<ScoutState>();
}

void CharacterSprite::Move() {
    if (!stateMachine.IsStateActive(StateCode::Move)) PushState<MoveState>();
}

void CharacterSprite::OnAnimationEvent(const std::string& name, const std::string& argument) {
    if (name == "OnSkillEnd") stateMachine.Delete(StateCode::Attack);
    if (name != "OnSkillEvent") return;
    // The animation may still send events after the attack state has gone, and those are dropped.
    // The cast relies on the state under this code being an AttackState.
    if (const auto attack = stateMachine.GetState(StateCode::Attack))
        static_cast<AttackState&>(*attack).OnSkillEvent(argument);
}

void CharacterSprite::OnHpUpdate(Character& model, int oldValue) {
    const int change = model.Hp() - oldValue;
    // A rise from 0 means that the model lives again. BeginLife does not come through here, so a
    // first life pushes no RebornState.
    if (oldValue <= 0 && !model.IsDead()) PushState<RebornState>();
    if (change < 0) {
        spriteRenderer->color = damageColor;
        lastDamageTime = Time::Now();
    }
    if (!HpBarTransform || model.MaxHp() < 1) return;
    // A bar of full width 2 at 30 of 120 hit points gets 2 * 0.25 = 0.5. The check above keeps the
    // share from dividing by 0.
    HpBarTransform->SetScale({std::max(0.0f, hpBarMaxScale * model.HpShare()), HpBarTransform->Scale().y});
    // The critical flag can be read here because SetHp calls this before it returns, while the hit
    // is still being applied.
    const char* type = change >= 0 ? "RestoreNumber" : model.isOnCriticalDamage ? "CriticalDamage" : "DamageNumber";
    Modules::Battle::BubbleTextManager::Show(type, *this, ToText(change, "+0;-#"));
}

void CharacterSprite::OnDie() { PushState<DeadState>(); }

void CharacterSprite::OnFrame() {
    stateMachine.Update();
    // Each new hit moves lastDamageTime on, so the colour lasts until damageColorDuration has
    // passed since the latest one.
    if (spriteRenderer->color == damageColor && Time::Now() - lastDamageTime > damageColorDuration) {
        spriteRenderer->color = originalColor;
    }
    // The sides belong to the current stage, so nothing is held in place without one. A dead body
    // may leave the arena.
    if (!IsDead() && *StageManager::CurStage) StayInArena();
}

void CharacterSprite::StayInArena() {
    constexpr float kClearance = 0.01f;
    const Bounds bounds = collider->WorldBounds();
    // Only the lower edge is held, with no limit above: a body 0.3 below downSide is lifted by
    // 0.3.
    Vec2 shift{0, std::max(0.0f, *StageManager::downSide - bounds.min.y)};
    // With leftSide at -5 and the body's edge at -5.2, over is 0.2 and the shift 0.21. The extra
    // 0.01 puts the body just inside, so that rounding does not make it cross again on the next
    // frame. It is also turned to face inwards.
    if (const float over = *StageManager::leftSide - bounds.min.x; over > 0) {
        SetDirection(1);
        shift.x = over + kClearance;
    } else if (const float beyond = bounds.max.x - *StageManager::rightSide; beyond > 0) {
        SetDirection(-1);
        shift.x = -beyond - kClearance;
    }
    if (shift != Vec2{}) GetNode().SetPosition(GetNode().Position() + shift);
}

void CharacterSprite::OnContactBegin(const Contact& contact) {
    // A normal that points up means that this body stands on the other. Landing also gives it back
    // its normal gravity.
    if (contact.normal.y > 0) {
        ground = contact.other;
        body->gravityScale = 1;
    }
    auto* other = contact.other.Get<CharacterSprite>();
    // A fighter hit by one in flight is knocked back too, with that flight's Force times
    // WEAKEN_COEFF. Contacts with things that are no fighters give a null other.
    if (const auto flight = other ? other->stateMachine.GetState(StateCode::KnockBack) : nullptr) {
        PushState<KnockBackState>(static_cast<KnockBackState&>(*flight).Force * KnockBackState::WEAKEN_COEFF);
    }
    StayBackAgainstWall(contact);
}

void CharacterSprite::OnContactStay(const Contact& contact) {
    // Standing on two things and losing one of them is still standing.
    if (!ground && contact.normal.y > 0) ground = contact.other;
    StayBackAgainstWall(contact);
}

void CharacterSprite::OnContactEnd(const Contact& contact) {
    // Losing anything but the remembered ground changes nothing. When that one is lost, Move ends,
    // and OnContactStay can take another support as the ground.
    if (ground != &contact.other) return;
    ground = nullptr;
    stateMachine.Delete(StateCode::Move);
}

void CharacterSprite::StayBackAgainstWall(const Contact& contact) {
    const std::string& name = contact.other.Name();
    // The facing depends on the node's name: WallLeft turns the fighter right, and any other name
    // that starts with Wall turns it left.
    if (name.starts_with("Wall")) SetDirection(name.ends_with("Left") ? 1 : -1);
}

} // namespace Vellmor::Core::Creatures
