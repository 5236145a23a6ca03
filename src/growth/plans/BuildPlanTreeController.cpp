/*
 * Builds an icon node for each battle row the first time a plan is shown, then keeps icons, lines
 * and scroll view in step. ShowSkillTree does the building behind bInited and ends in
 * RefreshSkillButton, which the refresh event and later showings of the panel also use. A timer
 * started by the build runs Cull, which hides nodes outside the view and brings them back when
 * they scroll in.
 */
#include "growth/plans/BuildPlanTreeController.h"

#include "foundation/boot/GameManager.h"
#include "growth/plans/BuildPlanIcon.h"
#include "growth/skill/SkillIcon.h"
#include "growth/skill/SkillManager.h"

namespace Vellmor::Modules::Skill {

using UI::BuildPlanIcon;

void BuildPlanTreeController::Wire(Fields& fields) {
    fields("scrollView", scrollView)("battleSkillContent", battleSkillContent)("skillIcon", skillIcon);
    fields("buildPlanInfo", buildPlanInfo)("lineManager", lineManager);
    fields("viewportOffset", viewportOffset)("intervalSec", intervalSec);
}

void BuildPlanTreeController::OnCreate() { OnRefreshAllSkills.Add(this, &BuildPlanTreeController::RefreshSkillButton); }

void BuildPlanTreeController::OnShow() {
    if (bInited) RefreshSkillButton();
    buildPlanInfo->Rewind();
}

void BuildPlanTreeController::ShowSkillTree(int i) {
    if (!bInited) {
        battleSkillContent->SetSize(SkillManager::BgSize1);
        const auto& rows = GameManager::SkillBattleDataArray();
        for (const auto& row : rows) {
            // Holds the rows that this row links to, in table order rather than in the order of
            // row.link. A linked key without a row adds nothing: with link {"b", "x"} and rows a,
            // b and c, it holds b alone.
            std::vector<const Spreadsheets::SkillBattleData*> linked;
            for (const auto& other : rows) {
                if (std::ranges::find(row.link, other.key) != row.link.end()) linked.push_back(&other);
            }
            Node& node = Instantiate(skillIcon, &*battleSkillContent);
            node.Need<BuildPlanIcon>().BattleSkillInitializer(row, linked, *battleSkillContent, i);
            _battleSkills.emplace_back(node);
        }
        scrollView->SetContent(*battleSkillContent);
        lineManager->Setup();
        bInited = true;
        Every(intervalSec, [this] { Cull(); }, Clock::Real);
        if (Node* home = battleSkillContent->Find("mee1")) SkillManager::Centre(*scrollView, *home);
    }
    RefreshSkillButton();
}

void BuildPlanTreeController::RefreshSkillButton() {
    // The event goes first. The loop then passes over hidden nodes and over children that carry no
    // BuildPlanIcon.
    Core::BuildPlanLineManager::OnRefreshSkill();
    for (Node* child : battleSkillContent->Children()) {
        if (!child->IsShown()) continue;
        if (BuildPlanIcon* node = child->Get<BuildPlanIcon>()) node->OnRefresh();
    }
}

void BuildPlanTreeController::ResetSkillButton() {
    for (const Ref<Node>& node : _battleSkills) {
        if (node) node->Need<BuildPlanIcon>().SetLocked();
    }
}

void BuildPlanTreeController::Cull() {
    if (!battleSkillContent->IsShownInTree()) return;
    // As on the skill page: a node that this pass shows or hides takes its lines along at once.
    for (const Ref<Node>& node : _battleSkills) {
        if (!node) continue;
        const bool inView = UI::SkillIcon::InView(node->Position(), viewportOffset);
        // Nodes already in the right state are left alone, so CullLines runs just for those that
        // change in this pass.
        if (node->IsShown() == inView) continue;
        node->SetShown(inView);
        node->Need<BuildPlanIcon>().CullLines();
    }
}

} // namespace Vellmor::Modules::Skill
