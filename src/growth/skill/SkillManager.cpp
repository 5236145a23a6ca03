/*
 * Builds the battle and talent trees from their tables on the first frame and runs the page from
 * then on. The static events reach the refresh and reset methods, which pass the call on to each
 * node, while OnToggle swaps the content of the one scroll view and CloseBuildPlan brings the
 * battle tree back. Battle nodes are kept in a shared static list, which the refreshes, the
 * culling and LearnSkillById walk, so nothing can be learned by id before Build has filled it.
 */
#include "growth/skill/SkillManager.h"

#include "combat/creatures/Hero.h"
#include "engine/core/Log.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/boot/GameManager.h"
#include "growth/plans/MainPanelController.h"
#include "growth/skill/LineManager.h"
#include "growth/skill/SkillIcon.h"
#include "growth/skill/SkillInfo.h"

namespace Vellmor::Modules::Skill {

using Core::Creatures::Hero;
using UI::SkillIcon;

namespace {

// The result follows the order of the table, not of row.link, and a link to an unknown key is left
// out without a word. The pointers lead into `rows`, so they hold only while that vector is
// neither resized nor destroyed.
template <class Row>
std::vector<const Row*> LinkedRows(const std::vector<Row>& rows, const Row& row) {
    std::vector<const Row*> linked;
    for (const Row& other : rows) {
        if (std::ranges::find(row.link, other.key) != row.link.end()) linked.push_back(&other);
    }
    return linked;
}

} // namespace

void SkillManager::Wire(Fields& fields) {
    fields("scrollView", scrollView)("battleSkillContent", battleSkillContent)("talentSkillContent",
                                                                               talentSkillContent);
    fields("skillIcon", skillIcon)("skillToggle", skillToggle)("talentToggle", talentToggle)("hint", hint);
    fields("skillHelpButton", skillHelpButton)("talentHelpButton", talentHelpButton);
    fields("buildPlanButton", buildPlanButton).Optional("buildPlanGo", buildPlanGo);
    fields("skillInfo", skillInfo)("lineManager", lineManager);
    fields("viewportOffset", viewportOffset)("intervalSec", intervalSec);
    fields.Action("OpenBuildPlan", [this] { OpenBuildPlan(); }).Action("CloseBuildPlan", [this] { CloseBuildPlan(); });
}

void SkillManager::OnCreate() {
    OnRefreshAllSkills.Add(this, &SkillManager::RefreshSkillButton);
    OnRefreshAllTalents.Add(this, &SkillManager::RefreshTalentButton);
    OnResetAllSkills.Add(this, &SkillManager::ResetSkillButton);
    LocalizationManager::OnLanguageChange.Add(this, &SkillManager::UpdateUi);
    skillToggle->onValueChanged.Add(this, &SkillManager::OnToggle);
    _battleSkillContent = battleSkillContent;
}

void SkillManager::OnShow() {
    if (!bInited) return; // the first frame builds the trees, then shows them in this same way
    RefreshSkillButton();
    RefreshTalentButton();
    talentToggle->SetOnSilently(false);
    skillToggle->SetOn(true);
    // Called outright as well, so that the page opens on the battle tree even if the toggle was
    // already on.
    OnToggle(true);
    skillInfo->Rewind();
    if (buildPlanGo && buildPlanGo->IsShown()) CloseBuildPlan();
}

// Build sets bInited, so the OnShow that follows gets past its guard and does the work that the
// first showing had to skip.
void SkillManager::OnFirstFrame() {
    Controllers::AutoSkillBuild::MainPanelController::onClose.Add(this, &SkillManager::CloseBuildPlan);
    Build();
    OnShow();
}

void SkillManager::Build() {
    battleSkillContent->SetSize(BgSize1);
    talentSkillContent->SetSize(BgSize2);
    const auto& battleRows = GameManager::SkillBattleDataArray();
    for (const auto& row : battleRows) {
        Node& node = Instantiate(skillIcon, &*battleSkillContent);
        node.Need<SkillIcon>().BattleSkillInitializer(row, LinkedRows(battleRows, row), *battleSkillContent);
        _battleSkills->emplace_back(node);
    }
    const auto& talentRows = GameManager::SkillTalentDataArray();
    for (const auto& row : talentRows) {
        Node& node = Instantiate(skillIcon, &*talentSkillContent);
        node.Need<SkillIcon>().TalentSkillInitializer(row, LinkedRows(talentRows, row), *talentSkillContent);
        _talentSkills->emplace_back(node);
    }
    OnToggle(skillToggle->IsOn());
    lineManager->Setup();
    bInited = true;
    RefreshSkillButton();
    RefreshTalentButton();
    buildPlanButton->onClick.Add(this, &SkillManager::OpenBuildPlan);
    // Runs on the real clock, so culling goes on at the same pace when the game's speed is changed
    // or set to 0.
    Every(
        intervalSec, [this] { Cull(); }, Clock::Real);
    UpdateUi();
}

void SkillManager::OnToggle(bool isOn) {
    // Has to come before the contents are switched: CloseBuildPlan shows the battle tree, and the
    // SetShown calls below hide it again for the talent tab.
    if (!isOn && buildPlanGo && buildPlanGo->IsShown()) CloseBuildPlan(); // plans are for battle skills
    Node& shown = isOn ? *battleSkillContent : *talentSkillContent;
    scrollView->SetContent(shown);
    battleSkillContent->SetShown(isOn);
    talentSkillContent->SetShown(!isOn);
    skillHelpButton->SetShown(isOn);
    talentHelpButton->SetShown(!isOn);
    buildPlanButton->GetNode().SetShown(isOn);
    tab = isOn ? ActiveTab::Battle : ActiveTab::Talent;
    ShowHint();
    skillInfo->Rewind();
    // Each tree opens on its first node. The view has jumped, so what is in view now is shown at once rather than at
    // the next pass.
    if (Node* home = shown.Find(isOn ? "mee1" : "tl-level")) Centre(*scrollView, *home);
    CullAll();
}

void SkillManager::OpenBuildPlan() {
    skillInfo->Rewind();
    if (buildPlanGo) buildPlanGo->Show();
    battleSkillContent->Hide();
}

void SkillManager::CloseBuildPlan() {
    if (buildPlanGo) buildPlanGo->Hide();
    battleSkillContent->Show();
}

// Walks the list rather than the shown children, so battle nodes that Cull has hidden are
// refreshed too and are up to date when they scroll into view.
void SkillManager::RefreshSkillButton() {
    Core::LineManager::OnRefreshSkill();
    for (const Ref<Node>& node : *_battleSkills) {
        if (node) node->Need<SkillIcon>().OnRefresh();
    }
}

void SkillManager::RefreshTalentButton() {
    Core::LineManager::OnRefreshTalent();
    // Children without a SkillIcon, for which Get gives null, are passed over, as are hidden ones.
    for (Node* child : talentSkillContent->Children()) {
        if (!child->IsShown()) continue;
        if (SkillIcon* node = child->Get<SkillIcon>()) node->OnRefresh();
    }
}

// Touches battle nodes only; the talents keep their state.
void SkillManager::ResetSkillButton() {
    for (const Ref<Node>& node : *_battleSkills) {
        if (node) node->Need<SkillIcon>().SetLocked();
    }
}

void SkillManager::UpdateUi() {
    skillToggle->GetNode().Need<Text>("Text").SetText(Localize::Txt("SkillPageUi_skillToggleTxt"));
    talentToggle->GetNode().Need<Text>("Text").SetText(Localize::Txt("SkillPageUi_talentToggleTxt"));
    ShowHint();
    if (Text* label = buildPlanButton->GetNode().GetInChildren<Text>()) label->SetText(Localize::Txt("BuildPlan_Plan"));
}

// Each tree's caption names what its own nodes are.
void SkillManager::ShowHint() {
    hint->SetText(Localize::Txt(*tab == ActiveTab::Talent ? "SkillPageUi_hintTxt_talent" : "SkillPageUi_hintTxt"));
}

void SkillManager::Cull() {
    // Nothing to do while the talent tab, a build plan or another page covers the battle tree.
    if (!battleSkillContent->IsShownInTree()) return;
    // A node that this pass shows or hides takes its lines along at once: the node's own timer would come up to a
    // second later, and has not even begun for a node that is shown for the first time.
    for (const Ref<Node>& node : *_battleSkills) {
        if (!node) continue;
        const bool inView = SkillIcon::InView(node->Position(), viewportOffset);
        // Only nodes whose state changes go further, so a pass over a view at rest just compares
        // positions.
        if (node->IsShown() == inView) continue;
        node->SetShown(inView);
        node->Need<SkillIcon>().CullLines();
    }
}

// Cull updates the lines only of nodes that it shows or hides. After a jump the lines of a node
// that stayed in view may have left it or come into it, so here every battle node checks its own.
void SkillManager::CullAll() {
    Cull();
    for (const Ref<Node>& node : *_battleSkills) {
        if (node) node->Need<SkillIcon>().CullLines();
    }
}

void SkillManager::Centre(ScrollView& view, const Node& node) {
    Node& content = view.Content();
    const Vec2 half = content.Size() / 2;
    const Vec2 offset = node.AnchoredPosition() - half;
    content.SetAnchoredPosition({-offset.x * content.Scale().x, -offset.y * content.Scale().y});
    // Otherwise a scroll still under way could carry the view off the node again.
    view.StopMovement();
}

// Refuses a skill that is not unlocked or that conflicts with another. A result of true means that
// the node was found and its Learn was called; Learn itself reports nothing back.
bool SkillManager::LearnSkillById(std::string_view id) {
    const Ref<Hero> hero = Hero::Instance();
    if (!hero->IsSkillUnlocked(id) || hero->IsSkillConflicted(id)) return false;
    for (const Ref<Node>& node : *_battleSkills) {
        if (!node || node->Name() != id) continue;
        node->Need<SkillIcon>().Learn();
        return true;
    }
    Log::Error("找不到该id的技能");
    return false;
}

} // namespace Vellmor::Modules::Skill
