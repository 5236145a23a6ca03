/*
 * Turns the use of a skill into sound, animation and tries on opponents. Use starts the cool-down
 * and the sound; the strike comes later, from an animation event for melee or from a bullet's
 * contact for magic, and both end in TryHit. TryHit leaves the outcome to the skill's logic and
 * queues the resulting knock-back and stun as states on the target.
 */
#include "combat/skills/show/ActiveSkillShow.h"

#include "combat/creatures/CharacterSprite.h"
#include "combat/screen/BubbleTextManager.h"
#include "combat/skills/HeroSkill.h"
#include "combat/skills/show/MagicBullet.h"
#include "combat/states/States.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Prefab.h"
#include "foundation/AudioManager.h"
#include "foundation/MiscUtil.h"

namespace Vellmor::Modules::Skill::Show {

using namespace Core::Creatures::States;

void ActiveSkillShow::OnCreate() {
    logic = GetNode().Need<BaseSkill>();
    triggerRange = GetNode().Need<SkillRange>("TriggerRange");
    skillOwnerSprite = GetNode().GetInParents<CharacterSprite>();
}

void ActiveSkillShow::OnFirstFrame() {
    useSound = GetNode().Get<AudioSource>();
    Core::AudioManager::AddSfx(useSound);
}

void ActiveSkillShow::OnDestroy() { Core::AudioManager::RemoveSfx(useSound); }

ActiveSkillShow::CharacterSprite& ActiveSkillShow::SkillOwnerSprite() const { return *skillOwnerSprite; }

void ActiveSkillShow::Use() {
    logic->isSlowSkill = false;
    logic->CoolDown();
    if (useSound) useSound->Play();
}

bool ActiveSkillShow::TryHit(CharacterSprite& targetSprite, int direction) {
    Core::Creatures::Character& target = targetSprite.GetCharacter();
    if (!logic->TryHit(target)) {
        Battle::BubbleTextManager::Show("Miss", targetSprite);
        OnMiss(targetSprite.Name());
        return false;
    }
    // Mirrors the horizontal part only: a force of {3, 2} with direction -1 becomes {-3, 2}.
    const Vec2 away{static_cast<float>(direction), 1};
    // Tested after the logic's TryHit, so a monster killed by this blow is thrown with the fixed
    // death force and without a random draw. Everyone else goes by the skill's probability: at
    // 0.25 a draw of 0.2 throws the target and 0.7 does not.
    if (target.IsDead() && !targetSprite.IsHero()) {
        targetSprite.PushState<KnockBackState>(Vec2{MiscUtil::deadForceX, MiscUtil::deadForceY} * away);
    } else if (Random::Range(0.0f, 1.0f) <= logic->knockBackProbability) {
        targetSprite.PushState<KnockBackState>(logic->knockBackForce * away);
    }
    if (const float seconds = logic->GetDizzyDuration(target); seconds > 0) targetSprite.PushState<DizzyState>(seconds);
    return true;
}

std::string_view MeleeAttackASS::Animation() const {
    if (dynamic_cast<HeroMeleeAttackAsl*>(&Logic())) return "MeleeAttack1";
    return dynamic_cast<HeroMeleeAttackAsl2*>(&Logic()) ? "MeleeAttack2" : "Attack";
}

void MeleeAttackASS::OnSkillEvent(const std::string& eventName) {
    if (eventName != "Hit") return;
    TriggerRange().DoForEachLivingTarget(
        [&](CharacterSprite& target) { TryHit(target, SkillOwnerSprite().Direction()); });
}

std::string_view MagicBulletASS::Animation() const {
    return SkillOwnerSprite().IsHero() ? "MagicBallAttack" : "Attack";
}

void MagicBulletASS::OnFirstFrame() {
    // The base step fetches and registers useSound, which this override would otherwise skip.
    ActiveSkillShow::OnFirstFrame();
    bulletPrototype = GetNode().At("MagicBullet");
    bulletPrototype->Hide();
}

void MagicBulletASS::Use() {
    ActiveSkillShow::Use();
    Node& shot = Instantiate(*bulletPrototype);
    shot.SetPosition(bulletPrototype->Position());
    auto& bullet = shot.Need<MagicBullet>();
    // Set while the copy is still hidden: the bullet takes its scale from direction in OnCreate,
    // and without a skill it vanishes on contact.
    bullet.skill = this;
    bullet.direction = SkillOwnerSprite().Direction();
    shot.Show();
}

} // namespace Vellmor::Modules::Skill::Show
