#pragma once

#include "engine/Engine.h"

namespace Vellmor::UI {
class SkillInfo;

// Carried by the buttons of the skill page's templates; it does nothing of its own.
class SkillButton : public Component {};
} // namespace Vellmor::UI

namespace Vellmor::Core {
class LineManager;
}

namespace Vellmor::Modules::Skill {

// The skill page: builds the battle tree and the talent tree from their tables, switches between them, keeps every
// node and line current, hides battle nodes far off screen, and is the one way in which a build plan learns a skill.
class SkillManager : public Component {
public:
    enum class ActiveTab { Battle, Talent };

    static constexpr Vec2 BgSize1{5500, 5500}, BgSpec1{32, 32};
    static constexpr Vec2 BgSize2{2000, 2884}, BgSpec2{10, 14};

    void OnToggle(bool isOn);
    void OpenBuildPlan();
    void CloseBuildPlan();
    void RefreshSkillButton();
    void RefreshTalentButton();
    void ResetSkillButton();
    void UpdateUi();
    void ShowHint();
    static bool LearnSkillById(std::string_view id);
    // Moves a tree so that the node lies in the middle of the view.
    static void Centre(ScrollView& view, const Node& node);

    static ActiveTab Tab() { return *tab; }
    static const std::string& CurSkill() { return *curSkill; }
    static void SetCurSkill(std::string key) { curSkill = std::move(key); }
    static const std::vector<Ref<Node>>& BattleSkills() { return *_battleSkills; }
    static const std::vector<Ref<Node>>& TalentSkills() { return *_talentSkills; }
    static Ref<Node> BattleSkillContent() { return *_battleSkillContent; }
    bool IsInited() const { return bInited; }
    void Wire(Fields& fields) override;

    inline static StaticEvent<> OnRefreshAllSkills, OnRefreshAllTalents, OnResetAllSkills;

    Ref<ScrollView> scrollView;
    Ref<Node> battleSkillContent, talentSkillContent;
    Prefab skillIcon;
    Ref<Toggle> skillToggle, talentToggle;
    Ref<Text> hint;
    Ref<Node> skillHelpButton, talentHelpButton;
    Ref<Button> buildPlanButton;
    Ref<Node> buildPlanGo;
    Ref<UI::SkillInfo> skillInfo;
    Ref<Core::LineManager> lineManager;
    float viewportOffset = 0.1f;
    float intervalSec = 1;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFirstFrame() override;
    void Build();
    void Cull();
    // The nodes and their lines at once, after a jump of the view.
    void CullAll();

    inline static RunStatic<ActiveTab> tab;
    inline static RunStatic<std::string> curSkill;
    inline static RunStatic<std::vector<Ref<Node>>> _battleSkills, _talentSkills;
    inline static RunStatic<Ref<Node>> _battleSkillContent;
    bool bInited = false;
};

} // namespace Vellmor::Modules::Skill
