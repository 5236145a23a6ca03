/*
 * Flies a shot, settles what happens on contact and removes it afterwards. Fixed steps drive the
 * body until Disappear records a time; from then on the node is unseen and inert, and stays only
 * until its sound is over. Hits go through the shooter's TryHit, so the shot has no damage numbers
 * of its own.
 */
#include "combat/skills/show/MagicBullet.h"

#include "combat/creatures/CharacterSprite.h"
#include "combat/skills/HeroSkill.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/draw/BurstPlayer.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/AudioManager.h"
#include "foundation/Singleton.h"
#include "stages/BaseStage.h"

namespace Vellmor::Modules::Skill::Show {

using Core::Creatures::CharacterSprite;

namespace {
constexpr float kFlightBeyondView = 10; // world units
}

void MagicBullet::Wire(Fields& fields) { fields("explosionScale", explosionScale)("speed", speed); }

void MagicBullet::OnCreate() {
    body = GetNode().Need<RigidBody>();
    sound = GetNode().Get<AudioSource>();
    _damageRange = GetNode().GetInChildren<SkillRange>();
    GetNode().SetScale({static_cast<float>(direction), 1});
    // A shot without a parent has no owner to be removed with, so the end of the stage destroys
    // it.
    if (!GetNode().Parent()) Map::BaseStage::OnStageDestroy.Add(this, [this] { GetNode().Destroy(); });
}

void MagicBullet::OnFirstFrame() { Core::AudioManager::AddSfx(sound); }

void MagicBullet::OnDestroy() { Core::AudioManager::RemoveSfx(sound); }

void MagicBullet::OnFixedStep() {
    if (!_disappearTime) body->velocity = {speed * static_cast<float>(direction), 0};
}

void MagicBullet::OnFrame() {
    // Without a sound the wait is 0, so the first OnFrame after Disappear destroys the node.
    const bool soundIsOver = _disappearTime && Time::Now() - *_disappearTime >= (sound ? sound->clip.Length() : 0);
    const Bounds view = Ref<Camera>(Camera::Main())->View();
    const float x = GetNode().Position().x;
    // With a view from -8 to 8, a shot is dropped once it is past -18 or 18.
    if (soundIsOver || x < view.min.x - kFlightBeyondView || x > view.max.x + kFlightBeyondView) GetNode().Destroy();
}

void MagicBullet::OnTriggerBegin(Collider& other) {
    CharacterSprite* touched = _damageRange->TargetOn(other.GetNode());
    if (!touched || touched->IsDead()) return;
    // The numbers of a shot are its shooter's, and go with it.
    if (!skill) return Disappear(false);
    int tried = 0;
    bool hit = false;
    _damageRange->DoForEachLivingTarget([&](CharacterSprite& target) {
        ++tried;
        // The |= calls TryHit for every target; a short-circuiting || would spare the rest after
        // the first hit.
        hit |= skill->TryHit(target, direction);
    });
    // The opponent touched may lie outside the damage range, and is then tried alone.
    if (tried == 0) hit = skill->TryHit(*touched, direction);
    if (hit) Disappear(!touched->IsHero());
}

// With showExplodeEffect true, skill must still exist, because its logic picks the kind of burst.
void MagicBullet::Disappear(bool showExplodeEffect) {
    if (const Node* effects = showExplodeEffect ? SingletonGameObject::Get("Visual Effects") : nullptr) {
        const bool isSand = dynamic_cast<HeroMagicBulletAsl*>(&skill->Logic());
        effects->Need<BurstPlayer>().Play(isSand ? "Box" : "Explode",
                                          {GetNode().Position(), explosionScale, Random::Looks::Range(0, 4)});
    }
    _disappearTime = Time::Now();
    body->simulated = false;
    GetNode().Need<SpriteRenderer>().SetEnabled(false);
    GetNode().Need<Collider>().SetEnabled(false);
    if (sound) sound->Play();
}

} // namespace Vellmor::Modules::Skill::Show
