#pragma once

#include <array>

#include "engine/Engine.h"

namespace Vellmor::Modules::Skill {
class BuildPlanTreeController;
}

namespace Vellmor::Controllers::AutoSkillBuild {

// The build-plan panel on the skill page: five plan tabs over the plan tree, what the plan in use learns next, and
// the buttons to use or stop the plan on show, to clear it, and to return to the skill tree.
class MainPanelController : public Component {
public:
    void SelectSelectedPlan();
    void SelectPlan(int n);
    void ShowPlan(int n);
    void UpdateUi();
    void UseWarning();
    void ClearWarning();
    void Use();
    void Stop();
    void ClearPlan();
    void Close() { onClose(); }
    int ShownPlan() const { return _selectPlan; }
    void Wire(Fields& fields) override;

    inline static StaticEvent<> onClose;

    Ref<Button> resetBtn, useBtn, returnBtn;
    std::array<Ref<Toggle>, 5> planTgls;
    Ref<Text> infoTxt, needSkpTxt;
    Ref<Modules::Skill::BuildPlanTreeController> buildPlanTree;

private:
    void OnShow() override;
    void OnFirstFrame() override;
    static void SetIsOnWithoutCallback(Toggle& toggle, bool isOn) { toggle.SetOnSilently(isOn); }

    int _selectPlan = 1;
    bool _isInit = false;
};

} // namespace Vellmor::Controllers::AutoSkillBuild
