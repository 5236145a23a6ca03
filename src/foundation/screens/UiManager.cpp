/*
 * Keeps one main interface alive across scene changes, finds its pages by `Panel` and makes copies
 * of prefabs. `OnCreate` claims the static instance that the lookups go through, and
 * `OnFirstFrame` subscribes to the events that show or hide the lost-battle notice. `PageEntry` is
 * the lookups' one way into `pages`, so its range check also covers `ToggleOf`, `PageOf` and
 * `OpenPanel`.
 */
#include "foundation/screens/UiManager.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "foundation/screens/Modal.h"
#include "foundation/screens/bars/BottomBar.h"
#include "platform/Format.h"
#include "rewards/bonus/SubBonus.h"
#include "rewards/story/StoryPanelUiController.h"
#include "stages/LoopStage.h"

namespace Vellmor {
namespace {

// Indexed by `Panel`, so the rows keep the order of the enum: `Panel::Village` is 3 and finds the
// fourth row.
constexpr struct {
    const char* name;
    const char* toggleField;
    const char* pageField;
} kPages[] = {{"Status", "statusToggle", "statusPanel"}, {"Skill", "skillToggle", "skillPanel"},
              {"Battle", "battleToggle", "battlePanel"}, {"Village", "villageToggle", "villagePanel"},
              {"Book", "bookToggle", "bookPanel"},       {"Map", "mapToggle", "mapPanel"}};

} // namespace

void UiManager::Wire(Fields& fields) {
    fields("contentPanel", contentPanel)("background", background)("settiongWnd", settiongWnd);
    fields("battleLoseWnd", battleLoseWnd)("topBarHint", topBarHint).Optional("firstPayBtnGo", firstPayBtnGo);
    for (size_t i = 0; i < pages.size(); ++i) {
        fields(kPages[i].toggleField, pages[i].toggle)(kPages[i].pageField, pages[i].node);
    }
}

void UiManager::OnCreate() {
    // A second copy destroys itself here, before it can replace the instance or subscribe to
    // anything.
    if (Instance()) return GetNode().DestroyNow();
    instance = this;
    GetNode().KeepAcrossScenes();
    // The battle page is matched by its node's name, so a new name in the template would leave all
    // the pages hidden at the start.
    for (Node* page : GetNode().At("Contents").Children()) page->SetShown(page->Name() == "3 Battle");
}

void UiManager::OnFirstFrame() {
    topBarHint->Show();
    Modal::Init(GetNode());

    using Modules::Map::LoopStage;
    LoopStage::OnPlayerDieCallback.Add(this, [this] { HeroDead(); });
    const auto hideNotice = [this] { battleLoseWnd->Hide(); };
    LoopStage::OnStageRestart.Add(this, hideNotice);
    LoopStage::OnStageLoaded.Add(this, hideNotice);
    BottomBar::OnMenuQuit.Add(this, hideNotice);
    if (firstPayBtnGo && SubBonus::IsPaidFirstPay()) firstPayBtnGo->Hide();
}

const UiManager::Page& UiManager::PageEntry(Panel panel) {
    // The cast turns a negative value into a huge one, so a single comparison rejects both ends.
    const auto index = static_cast<size_t>(panel);
    if (index >= std::size(kPages)) throw std::out_of_range("panel");
    return (*instance)->pages[index];
}

std::string UiManager::CurrentActivePanel() {
    // The battle is left out because it is the answer when no toggle in this list is on. If two
    // were on, the earlier in the list would win.
    for (const Panel panel : {Panel::Status, Panel::Skill, Panel::Village, Panel::Book, Panel::Map}) {
        if (ToggleOf(panel).IsOn()) return kPages[static_cast<size_t>(panel)].name;
    }
    return "Battle";
}

Node* UiManager::Load(std::string_view path, Node* parent, bool active) {
    const Prefab prefab = Prefab::Load(path);
    if (!prefab) {
        Log::Error(Format("[UIManager](Load) Cannot load prefab {0}", path));
        return nullptr;
    }
    Node& copy = Instantiate(prefab, parent);
    copy.SetName(prefab.Name());
    copy.SetShown(active);
    return &copy;
}

void UiManager::ShowSurveyLetter() {
    Node* letter = Load("Prefabs/UI/Modules/SurveyLetterWn", &UITransform(), true);
    if (letter) letter->Need<Controllers::Story::StoryPanelUiController>().Initialize();
}

void UiManager::HeroDead() {
    // The page is checked only at the moment of death: a player who is elsewhere then gets no
    // notice on returning to the battle.
    if (CurrentActivePanel() == "Battle") battleLoseWnd->Show();
}

} // namespace Vellmor
