#pragma once

#include "engine/Engine.h"

namespace Vellmor::UI {
class BuildPlanInfo;
}
namespace Vellmor::Core {
class BuildPlanLineManager;
}

namespace Vellmor::Modules::Skill {

// The copy of the battle tree inside the build-plan panel. It is built the first time a plan is shown and then only
// refreshed for the plan on show.
class BuildPlanTreeController : public Component {
public:
    void ShowSkillTree(int i);
    void RefreshSkillButton();
    void ResetSkillButton();
    bool IsInited() const { return bInited; }
    static const std::string& CurSkill() { return *curSkill; }
    static void SetCurSkill(std::string key) { curSkill = std::move(key); }
    void Wire(Fields& fields) override;

    inline static StaticEvent<> OnRefreshAllSkills;

    Ref<ScrollView> scrollView;
    Ref<Node> battleSkillContent;
    Prefab skillIcon;
    Ref<UI::BuildPlanInfo> buildPlanInfo;
    Ref<Core::BuildPlanLineManager> lineManager;
    float viewportOffset = 0.1f;
    float intervalSec = 1;

private:
    void OnCreate() override;
    void OnShow() override;
    void Cull();

    inline static RunStatic<std::string> curSkill;
    std::vector<Ref<Node>> _battleSkills;
    bool bInited = false;
};

} // namespace Vellmor::Modules::Skill
