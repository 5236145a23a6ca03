#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace Vellmor::Core::Creatures {
class CharacterSprite;
}

namespace Vellmor::Modules::Skill::Show {

// An area, given by the collider on its node, that finds the living opponents inside it.
class SkillRange : public Component {
public:
    using CharacterSprite = Core::Creatures::CharacterSprite;

    std::vector<CharacterSprite*> GetLivingTargetsInRange() const;
    bool HasLivingTarget() const { return !GetLivingTargetsInRange().empty(); }
    // Passes over those that die before their turn.
    void DoForEachLivingTarget(const std::function<void(CharacterSprite&)>& action) const;
    // The view on that node, when it is of the side that this range looks for.
    CharacterSprite* TargetOn(const Node& node) const;

private:
    enum class Side { None, Hero, Monsters };
    void OnFirstFrame() override;

    Side TargetType = Side::None;
    Ref<Collider> coll;
};

} // namespace Vellmor::Modules::Skill::Show
