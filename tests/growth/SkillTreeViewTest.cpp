#include "growth/skill/SkillManager.h"
#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using Modules::Skill::SkillManager;

class SkillTreeView : public GameTest {};

// The buttons and the hint of the skill page stay off the nodes that each tree shows when it opens, so that no node
// nor its level badge is hidden under them.
TEST_F(SkillTreeView, TheFirstViewOfEachTreeHasNoControlOverANode) {
    StartNewGame();
    Tap("/UI/Bottom Bar/Tabs/Skill");
    const std::string page = "/UI/Contents/2 Skill/Map/";
    const Bounds viewport = At(page + "Skill Tree/Scroll View/Viewport").WorldBounds();
    for (const char* tab : {"Skill", "Talent", "Skill"}) {
        Tap(std::string("/UI/Contents/2 Skill/Tabs/") + tab);
        Wait(1);
        std::vector<const Node*> controls;
        for (const Node* control : {&At(page + "Plan"), &At(page + "Hint")}) controls.push_back(control);
        for (const Button* tool : At(page + "Tools").GetAllInChildren<Button>()) controls.push_back(&tool->GetNode());
        const auto& nodes = std::string(tab) == "Skill" ? SkillManager::BattleSkills() : SkillManager::TalentSkills();
        int seen = 0;
        for (const Ref<Node>& node : nodes) {
            if (!node || !node->IsShownInTree() || !node->WorldBounds().Intersects(viewport)) continue;
            ++seen;
            for (const Node* control : controls) {
                if (!control->IsShownInTree()) continue;
                EXPECT_FALSE(control->WorldBounds().Intersects(node->WorldBounds()))
                    << tab << ": " << control->Name() << " over " << node->Name();
            }
        }
        EXPECT_GT(seen, 10) << tab;
    }
}

} // namespace
} // namespace Vellmor::Testing
