/*
 * Sets up the one canvas that outlives scene changes, opens windows on it and takes the player
 * from the title page into the game. `OnCreate` claims the instance, hands its node to `Modal` and
 * joins the stage events to the story panel. `ChangeScene` is a coroutine that needs this
 * instance, since it finds both of its pages there.
 */
#include "foundation/screens/ViewManager.h"

#include "engine/scene/Fields.h"
#include "foundation/Host.h"
#include "foundation/boot/SceneChange.h"
#include "foundation/screens/Modal.h"
#include "foundation/screens/bars/BottomBarToggleClick.h"
#include "foundation/screens/dev/CheatsManager.h"
#include "rewards/story/StoryPanelUiController.h"
#include "stages/LoopStage.h"
#include "stages/exception/ExStage.h"

namespace Vellmor {

void ViewManager::Wire(Fields& fields) {
    fields("titlePageUiController", titlePageUiController)("loadingPageUiController", loadingPageUiController);
    fields("storyPanelUiController", storyPanelUiController)("debugViewerUiController", debugViewerUiController);
}

void ViewManager::OnCreate() {
    // A later copy leaves before `ConnectStory`, so the story's handlers are not added a second
    // time.
    if (Instance()) return GetNode().DestroyNow();
    instance = this;
    GetNode().KeepAcrossScenes();
    Modal::Init(GetNode());
    ConnectStory();
    // Only a developer's game has the panel, behind five quick presses.
    if (auto* cheats = GetNode().GetInChildren<CheatsManager>(true); cheats && *Host::DeveloperMode)
        cheats->SubscribeScreenClick(400, 5);
}

// The panel is hidden until its first page, so it has no step of its own in which to subscribe.
void ViewManager::ConnectStory() {
    using Controllers::Story::StoryPanelUiController;
    using Modules::Map::LoopStage;
    auto* story = &storyPanelUiController->Need<StoryPanelUiController>();
    LoopStage::OnStoryStageIn.Add(story, &StoryPanelUiController::EnterStageAction);
    LoopStage::OnStoryStageClear.Add(story, &StoryPanelUiController::ClearStageAction);
    LoopStage::OnStoryTutorialSpirit.Add(story, &StoryPanelUiController::TutorialSpiritAction);
    BottomBarToggleClick::OnStoryTutorialReborn.Add(story, &StoryPanelUiController::TutorialRebornAction);
    // This link runs the other way: the story raises the event and the stages answer it.
    StoryPanelUiController::OnExStageOpen.Add(this, [] { Modules::Map::ExStage::OpenExStage(); });
}

Node& ViewManager::OpenWithPrefab(const Prefab& prefab) {
    // As a child of this canvas the window also survives a change of scene, until it is destroyed.
    Node& window = Instantiate(prefab, &Instance()->GetNode());
    window.SetName(prefab.Name());
    return window;
}

Routine ViewManager::ChangeScene(bool isNewGame) {
    Open(Instance()->LoadingPage());
    // The routine waits here with the loading page up; both pages close only when the game is
    // prepared.
    co_await SceneChange::PrepareGame(isNewGame);
    Close(Instance()->LoadingPage());
    Close(Instance()->TitlePage());
}

} // namespace Vellmor
