/*
 * Keeps the ordered skill list of each build plan with its set of conflicting skills, and spends
 * the hero's skill points along the selected plan. The order of a list is the order of learning,
 * and a new or cleared plan begins with "mee1". Changes go to the save data as they are made, and
 * closing the main panel syncs it. Auto-learning runs on a level-up and on selecting a plan, takes
 * the first skill not yet mastered, and leaves that key in errorSkillKey when it cannot go on.
 */
#include "growth/plans/BuildPlanManager.h"

#include "combat/creatures/Hero.h"
#include "engine/core/Log.h"
#include "foundation/save/UserData.h"
#include "growth/plans/MainPanelController.h"
#include "growth/skill/SkillIcon.h"
#include "growth/skill/SkillManager.h"
#include "platform/DataFolder.h"
#include "platform/Format.h"

namespace Vellmor::Managers {

using Core::Creatures::Hero;
using Modules::Skill::SkillManager;
using UI::SkillIcon;

namespace {

// Plans count from 1 but their save keys from 0, so plan 1 is stored with the suffix 0. Saved
// plans depend on this.
std::string Key(const char* head, int plan) { return head + ToText(plan - 1); }

bool IsSoulSkill(std::string_view key) {
    return std::ranges::find(SkillIcon::kSoulSkills, key) != SkillIcon::kSoulSkills.end();
}

} // namespace

void BuildPlanManager::OnCreate() {
    SaveFile& file = UserData::data();
    for (int plan = 1; plan <= MaxPlanCount; ++plan) {
        const std::string key = Key(BuildPlanConflictedSkillsSaveKey, plan);
        _conflictedSkills[Index(plan)] = file.KeyExists(key) ? file.Load<OrderedSet<std::string>>(key) : OrderedSet<std::string>();
    }
    for (int plan = 1; plan <= MaxPlanCount; ++plan) {
        const std::string key = Key(BuildPlanSaveKey, plan);
        if (file.KeyExists(key)) {
            _plan[Index(plan)] = file.Load<std::vector<std::string>>(key);
        } else {
            _plan[Index(plan)].clear();
            // A plan without a saved entry gets the root and is saved at once; without it no
            // neighbour would count as recorded and the tree could not be started.
            AddSkillTtoPlan("mee1", plan);
        }
    }
    if (file.KeyExists(SelectPlanSaveKey)) _selectPlan = file.Load<int>(SelectPlanSaveKey);
    Hero::OnLevelUp.Add(this, &BuildPlanManager::AutoLearnSkill);
    // The file of the moment: a new game or a reload since the hub was made has replaced the one it first read.
    // A disk that refuses the write must not keep the panel open: the plans are still saved with the next save.
    Controllers::AutoSkillBuild::MainPanelController::onClose.Add(this, [] {
        try {
            UserData::data().Sync();
        } catch (const StorageError& error) {
            Log::Error(std::string("SaveError: ") + error.what());
        }
    });
}

void BuildPlanManager::SavePlan(int plan) const { UserData::data().Save(Key(BuildPlanSaveKey, plan), _plan.at(Index(plan))); }

void BuildPlanManager::SaveConflicts(int plan) const {
    UserData::data().Save(Key(BuildPlanConflictedSkillsSaveKey, plan), _conflictedSkills.at(Index(plan)));
}

// Appends without looking for a duplicate, so the caller must know the skill is not in the plan. A
// soul skill closes its whole group, itself included.
void BuildPlanManager::AddSkillTtoPlan(const std::string& skillKey, int plan) {
    _plan.at(Index(plan)).push_back(skillKey);
    SavePlan(plan);
    if (!IsSoulSkill(skillKey)) return;
    for (std::string_view soul : SkillIcon::kSoulSkills) ConflictSkill(std::string(soul), true, plan);
}

// Erases the first match, and later skills move up one place. A key that is not in the plan is
// logged and nothing is saved. A soul skill reopens the whole group, which fits a plan that holds
// at most one of them.
void BuildPlanManager::RemoveSkillFormPlan(const std::string& skillKey, int plan) {
    std::vector<std::string>& list = _plan.at(Index(plan));
    const auto found = std::ranges::find(list, skillKey);
    if (found == list.end()) return Log::Warning(Format("Plan{0}中没有找到{1}", plan, skillKey));
    list.erase(found);
    SavePlan(plan);
    if (!IsSoulSkill(skillKey)) return;
    for (std::string_view soul : SkillIcon::kSoulSkills) ConflictSkill(std::string(soul), false, plan);
}

void BuildPlanManager::ConflictSkill(const std::string& skillId, bool conflict, int plan) {
    OrderedSet<std::string>& set = _conflictedSkills.at(Index(plan));
    conflict ? set.Add(skillId) : set.Remove(skillId);
    SaveConflicts(plan);
}

bool BuildPlanManager::IsSkillConflicted(std::string_view skillId, int plan) const {
    return _conflictedSkills.at(Index(plan)).Contains(skillId);
}

// Positions count from 0: in mee1, a, b the skill b gives 2. An unknown plan number gives -1, just
// like a missing skill.
int BuildPlanManager::GetSkillNumberFormPlan(std::string_view skillKey, int plan) const {
    if (plan < 1 || plan > MaxPlanCount) {
        Log::Warning(Format("不存在方案{0}，请确认：GetSkillNumberFormPlan(\"{1}\",{2})", plan, skillKey, plan));
        return -1;
    }
    const std::vector<std::string>& list = _plan[Index(plan)];
    const auto found = std::ranges::find(list, skillKey);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void BuildPlanManager::SetSelectPlan(int plan) {
    _selectPlan = plan;
    // The failed key belongs to the plan selected before. Points already held are then spent at
    // once, not at the next level-up.
    errorSkillKey.clear();
    UserData::data().Save(SelectPlanSaveKey, plan);
    AutoLearnSkill();
}

void BuildPlanManager::ClearPlan(int plan) {
    _plan.at(Index(plan)).clear();
    // The conflicts go with the list, or a soul skill recorded earlier would keep its group closed
    // in the emptied plan.
    _conflictedSkills.at(Index(plan)).Clear();
    AddSkillTtoPlan("mee1", plan);
    SavePlan(plan);
    SaveConflicts(plan);
    Log::Info("清空方案" + ToText(plan));
}

// With mee1 mastered in a plan of mee1, a, b this gives a. An empty result means that no valid
// plan is selected or that its skills are all mastered.
std::string BuildPlanManager::GetNextAutoLearnSkillKey() const {
    if (_selectPlan < 1 || _selectPlan > MaxPlanCount) return {};
    const Ref<Hero> hero = Hero::Instance();
    for (const std::string& key : _plan[Index(_selectPlan)]) {
        if (!hero || !hero->IsSkillMastered(key)) return key;
    }
    return {};
}

void BuildPlanManager::AutoLearnSkill() {
    const Ref<Hero> hero = Hero::Instance();
    while (hero && GetSelectPlan() != 0 && hero->Skp > 0) {
        const std::string key = GetNextAutoLearnSkillKey();
        if (key.empty()) return;
        const int before = hero->Skp;
        // The points must fall in each pass, or a call that succeeds without spending would repeat
        // for ever on the same key. The key kept here turns the node's outline to the blocked
        // colour until a later success or a new selection clears it.
        if (!SkillManager::LearnSkillById(key) || hero->Skp >= before) {
            errorSkillKey = key;
            return;
        }
        errorSkillKey.clear();
    }
}

} // namespace Vellmor::Managers
