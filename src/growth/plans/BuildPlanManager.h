#pragma once

#include <array>

#include "engine/Engine.h"
#include "platform/Ordered.h"

namespace Vellmor::Managers {

// The five build plans: ordered lists of battle skills which, while a plan is selected, are learned one by one with
// the skill points that each level brings. A plan is a stack that always starts with "mee1".
class BuildPlanManager : public Component {
public:
    static constexpr int MaxPlanCount = 5;
    static constexpr const char* BuildPlanSaveKey = "BuildPlan_";
    static constexpr const char* BuildPlanConflictedSkillsSaveKey = "BuildPlan_ConflictedSkills_";
    static constexpr const char* SelectPlanSaveKey = "SelectPlan";

    void AddSkillTtoPlan(const std::string& skillKey, int plan);
    void RemoveSkillFormPlan(const std::string& skillKey, int plan);
    void ConflictSkill(const std::string& skillId, bool conflict, int plan);
    bool IsSkillConflicted(std::string_view skillId, int plan) const;
    int GetSkillNumberFormPlan(std::string_view skillKey, int plan) const;
    std::vector<std::string> GetPlanList(int plan) const { return _plan.at(Index(plan)); }
    void SetSelectPlan(int plan);
    int GetSelectPlan() const { return _selectPlan; }
    void ClearPlan(int plan);
    std::string GetNextAutoLearnSkillKey() const;
    int GetNextAutoLearnSkillNum() const { return GetNextAutoLearnSkillKey().empty() ? 0 : 1; }
    void AutoLearnSkill();

    std::string errorSkillKey;
    int showingPlan = 1;

private:
    void OnCreate() override;
    static size_t Index(int plan) { return static_cast<size_t>(plan - 1); }
    void SavePlan(int plan) const;
    void SaveConflicts(int plan) const;

    std::array<std::vector<std::string>, MaxPlanCount> _plan;
    std::array<OrderedSet<std::string>, MaxPlanCount> _conflictedSkills;
    int _selectPlan = 0;
};

} // namespace Vellmor::Managers
