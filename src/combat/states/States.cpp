/*
 * Drives a creature's body, animation and skills from the states that are active. Scouting turns
 * the creature, makes it walk and picks a skill; attacks, knock-backs and stuns are pushed to the
 * machine, whose transition table decides what they replace. Attack and Dizzy queue a ScoutState
 * as they end, which is dropped if their replacement denies it, as Dead does.
 */
#include "combat/states/States.h"

#include "combat/creatures/CharacterSprite.h"
#include "combat/skills/show/ActiveSkillShow.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "platform/Format.h"

namespace Vellmor::Core::Creatures::States {

void MoveState::OnActivate() { characterSprite->GetAnimator().Play("Move"); }

void MoveState::Update() {
    characterSprite->Body().velocity = {characterSprite->GetCharacter().speed * characterSprite->Direction(), 0};
}

void MoveState::OnDeactivate() {
    characterSprite->Body().velocity = {};
    characterSprite->GetAnimator().Play("Idle");
}

void ScoutState::Update() {
    CheckDirection();
    CheckMove();
    CheckSkills();
}

void ScoutState::CheckDirection() {
    CharacterSprite& self = *characterSprite;
    if (Time::Now() < self.nextDirectionCheckTime) return;
    const float x = self.GetNode().Position().x;
    // One living opponent behind is enough to turn, even with others in front: for a creature at x
    // 5 facing 1, an opponent at 3 has side -1. An opponent at the same x counts as being on the
    // right.
    const bool anyBehind = std::ranges::any_of(*CharacterSprite::All, [&](const CharacterSprite* other) {
        const int side = other->GetNode().Position().x >= x ? 1 : -1;
        return other->IsHero() != self.IsHero() && !other->IsDead() && side != self.Direction();
    });
    if (anyBehind) self.SetDirection(-self.Direction());
    // Kept on the sprite, so a new ScoutState does not restart the wait.
    self.nextDirectionCheckTime = Time::Now() + Random::Range(self.directionCheckMin, self.directionCheckMax);
}

void ScoutState::CheckMove() {
    CharacterSprite& self = *characterSprite;
    if (self.Machine().IsStateActive(StateCode::KnockBack) || !self.IsOnGround()) return;
    if (self.StandTriggerRange && self.StandTriggerRange->HasLivingTarget()) {
        self.Machine().Delete(StateCode::Move);
    } else {
        self.Move();
    }
}

// Shuffles only as far as it has to look, so every usable skill is equally likely.
void ScoutState::CheckSkills() {
    auto& skills = characterSprite->Skills;
    const int count = static_cast<int>(skills.size());
    for (int i = 0; i < count; ++i) {
        std::swap(skills[i], skills[Random::Range(i, count)]);
        if (skills[i]->CanUse()) return characterSprite->PushState<AttackState>(*skills[i]);
    }
}

AttackState::AttackState(Modules::Skill::Show::ActiveSkillShow& skill) : skill(skill) {}

void AttackState::OnActivate() {
    skill->Use();
    OnSkillActivateCount(skill->Name());
    // A knock-back can be active beside an attack, so this also halts a flight that began earlier.
    characterSprite->Body().velocity = {};
    characterSprite->GetAnimator().Play(skill->Animation());
}

void AttackState::OnSkillEvent(const std::string& eventName) { skill->OnSkillEvent(eventName); }

void AttackState::OnDeactivate() {
    // Comes before the next state's OnActivate, so the "Dead" animation started there is not
    // overwritten.
    characterSprite->GetAnimator().Play("Idle");
    characterSprite->PushState<ScoutState>();
}

void KnockBackState::OnActivate() {
    characterSprite->Body().AddImpulse(Force);
    activateTime = Time::Now();
}

void KnockBackState::Update() {
    // Just after the impulse the creature may still count as on the ground; the first 0.1 seconds
    // keep the state from ending before it lifts off.
    if (Time::Now() - activateTime >= 0.1 && characterSprite->IsOnGround()) characterSprite->Machine().Delete(Code());
}

void DizzyState::OnActivate() {
    characterSprite->GetCharacter().isDizzy = true;
    activateTime = Time::Now();
    characterSprite->GetAnimator().Play("Idle");
    Node* dizzyEffect = characterSprite->GetNode().Find("Dizzy");
    // Without the effect the stun still runs its course, since isDizzy and the start time are
    // already set.
    if (!dizzyEffect)
        return Log::Error(Format("[DizzyState](OnActivate) 角色{0}缺少眩晕特效。", characterSprite->Name()));
    dizzyEffect->Show();
}

void DizzyState::Update() {
    if (Time::Now() - activateTime > duration) characterSprite->Machine().Delete(Code());
}

// When one stun replaces another, this runs before the new one's OnActivate, which sets isDizzy
// again.
void DizzyState::OnDeactivate() {
    characterSprite->GetCharacter().isDizzy = false;
    if (Node* dizzyEffect = characterSprite->GetNode().Find("Dizzy")) dizzyEffect->Hide();
    characterSprite->PushState<ScoutState>();
}

void DeadState::OnActivate() {
    characterSprite->GetAnimator().Play("Dead");
    if (!characterSprite->IsHero()) characterSprite->GetCollider().SetEnabled(false);
}

void RebornState::OnActivate() {
    characterSprite->GetAnimator().Play("Idle");
    characterSprite->Scout();
}

} // namespace Vellmor::Core::Creatures::States
