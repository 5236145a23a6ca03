/*
 * Registers the components declared under growth: the skill tree, build plans, status and
 * awakening.
 */
#include "app/components/Components.h"
#include "growth/awaken/AwakenPanel.h"
#include "growth/plans/BuildPlanIcon.h"
#include "growth/plans/BuildPlanManager.h"
#include "growth/plans/BuildPlanTreeController.h"
#include "growth/plans/MainPanelController.h"
#include "growth/skill/LineManager.h"
#include "growth/skill/SkillDetails.h"
#include "growth/skill/SkillIcon.h"
#include "growth/skill/SkillInfo.h"
#include "growth/skill/SkillManager.h"
#include "growth/skill/SkillTreeScale.h"
#include "growth/status/StatusManager.h"

namespace Vellmor {

void AddGrowthComponents(ComponentRegistry& registry) {
    using namespace Modules::Skill;
    // The directive above opens Modules::Skill for the whole function, so a name without a prefix
    // may come from there or from Vellmor itself. If both held the same name, the use here would
    // be ambiguous and would not compile.
    registry.Add<SkillManager, SkillTreeScale, SkillTreeScaleButton, SkillDetails, UI::SkillButton>();
    registry.Add<UI::SkillIcon, UI::SkillInfo, UI::Line, Core::LineManager, Modules::Status::StatusManager>();
    registry.Add<Managers::BuildPlanManager, Controllers::AutoSkillBuild::MainPanelController, BuildPlanTreeController>();
    registry.Add<UI::BuildPlanIcon, UI::BuildPlanInfo, Core::BuildPlanLineManager>();
    using namespace Controllers::Awaken;
    // Controllers::Awaken is opened only from the directive above onwards, so its names cannot
    // disturb the lists before it.
    registry.Add<AwakenPanelController, AwakenInfoController, AwakenSelectController, AwakenToggleController>();
}

} // namespace Vellmor
