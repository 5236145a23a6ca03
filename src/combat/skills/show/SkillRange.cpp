/*
 * Finds living opponents by asking physics for overlaps, then filtering them by side and by life.
 * The side is settled once, in the first frame, which also fetches the collider, so queries have
 * to come after it.
 */
#include "combat/skills/show/SkillRange.h"

#include "combat/creatures/CharacterSprite.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "foundation/Layer.h"
#include "foundation/MiscUtil.h"

namespace Vellmor::Modules::Skill::Show {

void SkillRange::OnFirstFrame() {
    coll = GetNode().Need<Collider>();
    coll->isTrigger = true;
    const int layer = GetNode().LayerNumber();
    // A character above this node decides first; a loose node, such as a shot, goes by its own
    // layer. If neither matches, the side stays None and TargetOn turns everyone down.
    if (const auto* owner = GetNode().GetInParents<CharacterSprite>()) {
        TargetType = owner->IsHero() ? Side::Monsters : Side::Hero;
    } else if (layer == Layer::Enemy() || layer == Layer::EnemyBullet()) {
        TargetType = Side::Hero;
    } else if (layer == Layer::Player() || layer == Layer::PlayerBullet()) {
        TargetType = Side::Monsters;
    }
}

SkillRange::CharacterSprite* SkillRange::TargetOn(const Node& node) const {
    auto* view = node.Get<CharacterSprite>();
    return view && TargetType == (view->IsHero() ? Side::Hero : Side::Monsters) ? view : nullptr;
}

std::vector<SkillRange::CharacterSprite*> SkillRange::GetLivingTargetsInRange() const {
    // A shared scratch buffer: only the first count entries belong to this query. The results are
    // copied out, so an action may run another query while the list is being walked.
    auto& found = *MiscUtil::tempColliders;
    const size_t count =
        Physics::Overlap(*coll, TargetType == Side::Hero ? Layer::PlayerMask() : Layer::EnemyMask(), found);
    std::vector<CharacterSprite*> targetSprites;
    for (size_t i = 0; i < count; ++i) {
        CharacterSprite* view = TargetOn(found[i]->GetNode());
        if (view && !view->IsDead()) targetSprites.push_back(view);
    }
    return targetSprites;
}

void SkillRange::DoForEachLivingTarget(const std::function<void(CharacterSprite&)>& action) const {
    for (CharacterSprite* target : GetLivingTargetsInRange()) {
        if (!target->IsDead()) action(*target);
    }
}

} // namespace Vellmor::Modules::Skill::Show
