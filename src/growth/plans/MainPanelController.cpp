/*
 * Ties the five plan tabs to the plan tree and the info texts. A tab's callback leads to
 * SelectPlan, which records the plan on show here and in the manager's showingPlan, then to
 * ShowPlan, which redraws the tree and ends in UpdateUi. The plan on show, _selectPlan, is
 * separate from the plan in use, which the manager holds and which is 0 for none. Using, stopping
 * and clearing go through a confirm window, whose callback changes the manager.
 */
#include "growth/plans/MainPanelController.h"

#include "foundation/Localize.h"
#include "foundation/LocalizationManager.h"
#include "foundation/boot/GameManager.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "growth/plans/BuildPlanIcon.h"
#include "growth/plans/BuildPlanManager.h"
#include "growth/plans/BuildPlanTreeController.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "services/ServiceManager.h"

namespace Vellmor::Controllers::AutoSkillBuild {

using Managers::ServiceManager;

namespace {
Managers::BuildPlanManager& Plans() { return *ServiceManager::BuildPlanManager(); }
std::string T(std::string_view key) { return Localize::Txt(key); }
} // namespace

void MainPanelController::Wire(Fields& fields) {
    fields("resetBtn", resetBtn)("useBtn", useBtn)("returnBtn", returnBtn)("infoTxt", infoTxt)("needSkpTxt", needSkpTxt);
    fields("plan1Tgl", planTgls[0])("plan2Tgl", planTgls[1])("plan3Tgl", planTgls[2])("plan4Tgl", planTgls[3]);
    fields("plan5Tgl", planTgls[4])("buildPlanTree", buildPlanTree);
}

// The tabs are subscribed before SelectSelectedPlan, because their callback is what shows the
// opening plan. _isInit is set last, so an OnShow that comes before the first frame does nothing,
// while later ones select the plan in use again.
void MainPanelController::OnFirstFrame() {
    resetBtn->onClick.Add(this, &MainPanelController::ClearWarning);
    useBtn->onClick.Add(this, &MainPanelController::UseWarning);
    returnBtn->onClick.Add(this, &MainPanelController::Close);
    UI::BuildPlanIcon::OnRecord.Add(this, &MainPanelController::UpdateUi);
    UI::BuildPlanIcon::OnReset.Add(this, &MainPanelController::UpdateUi);
    LocalizationManager::OnLanguageChange.Add(this, &MainPanelController::UpdateUi);
    for (int n = 1; n <= 5; ++n) planTgls[n - 1]->onValueChanged.Add(this, [this, n](bool) { SelectPlan(n); });
    SelectSelectedPlan();
    _isInit = true;
}

void MainPanelController::OnShow() {
    if (_isInit) SelectSelectedPlan();
}

void MainPanelController::SelectSelectedPlan() {
    _selectPlan = Plans().GetSelectPlan();
    // Switched off through the silent setter, so that clearing the tabs does not itself lead to
    // SelectPlan.
    for (const Ref<Toggle>& toggle : planTgls) SetIsOnWithoutCallback(*toggle, false);
    // With no plan in use the manager gives 0, and plan 1 is shown instead. The range must hold
    // from here on: the tab array is indexed by plan - 1, and GetPlanList would throw for 0 or 6.
    if (_selectPlan < 1 || _selectPlan > 5) _selectPlan = 1;
    planTgls[_selectPlan - 1]->SetOn(true);
}

void MainPanelController::SelectPlan(int n) {
    _selectPlan = n;
    Plans().showingPlan = n;
    ShowPlan(n);
}

void MainPanelController::ShowPlan(int n) {
    buildPlanTree->ShowSkillTree(n);
    UpdateUi();
}

void MainPanelController::UpdateUi() {
    Managers::BuildPlanManager& plans = Plans();
    const int inUse = plans.GetSelectPlan();
    resetBtn->SetLabel(T("BuildPlan_Clear"));
    useBtn->SetLabel(T(inUse == _selectPlan ? "BuildPlan_Stop" : "BuildPlan_Use"));
    returnBtn->SetLabel(T("BuildPlan_Return"));
    std::string info = T("BuildPlan_Info_SelectPlan") + (inUse > 0 ? ToText(inUse) : T("BuildPlan_Info_SelectPlan_Null")) + "\n";
    // The starting "mee1" is left out of the count: a plan of {"mee1", "a", "b"} shows 2.
    needSkpTxt->SetText(T("BuildPlan_Info_NeedSkp") + ToText(std::ssize(plans.GetPlanList(_selectPlan)) - 1));
    if (inUse > 0) {
        info += T("BuildPlan_Info_NextSkill");
        const std::string next = plans.GetNextAutoLearnSkillKey();
        if (next.empty()) {
            info += T("BuildPlan_Info_NextSkill_Null");
        } else {
            // A key without a row is shown as it stands. A non-empty errorSkillKey turns the name
            // red.
            const auto* row = GameManager::SkillBattleDataDict().Find(next);
            const std::string name = row ? row->Name() : next;
            info += plans.errorSkillKey.empty() ? name : "<color=#FF0000FF>" + name + "</color>";
        }
    }
    infoTxt->SetText(info);
}

void MainPanelController::UseWarning() {
    const int shown = _selectPlan;
    // One button serves both ways. With plan 2 in use it offers to stop while tab 2 is on show,
    // and to use plan 3 while tab 3 is.
    if (Plans().GetSelectPlan() == shown) {
        CommonConfirmWindow::Open(T("BuildPlan_Title_Stop"), Replace(T("BuildPlan_Desc_Stop"), "{1}", ToText(shown)),
                                  [this] { Stop(); });
    } else {
        CommonConfirmWindow::Open(T("BuildPlan_Title_Use"), Replace(T("BuildPlan_Desc_Use"), "{1}", ToText(shown)),
                                  [this] { Use(); });
    }
}

void MainPanelController::ClearWarning() {
    CommonConfirmWindow::Open(T("BuildPlan_Title_Clear"), Replace(T("BuildPlan_Desc_Clear"), "{1}", ToText(_selectPlan)),
                              [this] { ClearPlan(); });
}

void MainPanelController::Use() {
    // Set before ShowPlan, because its UpdateUi reads the plan in use for the button label and the
    // info text.
    Plans().SetSelectPlan(_selectPlan);
    ShowPlan(_selectPlan);
}

void MainPanelController::Stop() {
    Plans().SetSelectPlan(0);
    ShowPlan(_selectPlan);
}

void MainPanelController::ClearPlan() {
    Plans().ClearPlan(_selectPlan);
    ShowPlan(_selectPlan);
    UpdateUi();
}

} // namespace Vellmor::Controllers::AutoSkillBuild
