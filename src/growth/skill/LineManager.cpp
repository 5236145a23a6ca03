/*
 * Recolours the link lines of the battle and talent trees from the hero's current state. Setup
 * gathers the line images into two lists and subscribes the refresh methods to their static
 * events; OnShow runs both as well. Without a hero the colours stay as they are.
 */
#include "growth/skill/LineManager.h"

#include "combat/creatures/Hero.h"

namespace Vellmor::Core {

using Creatures::Hero;

namespace {

std::vector<Ref<Image>> LinesUnder(const Node& content) {
    std::vector<Ref<Image>> images;
    for (const UI::Line* line : content.GetAllInChildren<UI::Line>(true)) {
        if (Image* image = line->GetNode().Get<Image>()) images.emplace_back(*image);
    }
    return images;
}

} // namespace

void LineManager::Setup() {
    _skillLineImage = LinesUnder(*battleContent);
    _talentLineImage = LinesUnder(*talentContent);
    // A repeated call replaces the lists but does not subscribe a second time.
    if (std::exchange(subscribed, true)) return;
    OnRefreshSkill.Add(this, &LineManager::RefreshSkill);
    OnRefreshTalent.Add(this, &LineManager::RefreshTalent);
}

void LineManager::OnShow() {
    RefreshSkill();
    RefreshTalent();
}

void LineManager::RefreshSkill() {
    const Ref<Hero> hero = Hero::Instance();
    if (!hero) return;
    for (const Ref<Image>& image : _skillLineImage) {
        if (!image) continue;
        const UI::Line& line = image->GetNode().Need<UI::Line>();
        const bool learned1 = hero->IsSkillMastered(line.skill1), learned2 = hero->IsSkillMastered(line.skill2);
        // A soul choice flags the learned soul skill as conflicted too, so a flagged end closes
        // the line only while it is unlearned. Both ends learned gives kLearned even with flags
        // set; one end flagged and unlearned gives kClosed, whose alpha is 0.
        const bool closed = (hero->IsSkillConflicted(line.skill1) && !learned1) ||
                            (hero->IsSkillConflicted(line.skill2) && !learned2);
        image->color = learned1 && learned2 ? kLearned : closed ? kClosed : kDark;
    }
}

void LineManager::RefreshTalent() {
    const Ref<Hero> hero = Hero::Instance();
    if (!hero) return;
    for (const Ref<Image>& image : _talentLineImage) {
        if (!image) continue;
        const UI::Line& line = image->GetNode().Need<UI::Line>();
        const bool both = hero->GetTalentLv(line.skill1) > 0 && hero->GetTalentLv(line.skill2) > 0;
        image->color = both ? kLearned : kDark;
    }
}

} // namespace Vellmor::Core
