/*
 * Swaps the stage under the content node and lays out the field around it. Entering by path
 * destroys the old stage, prepares the new one, fits scale and floor, places the walls and clears
 * the earnings before OnEnterStage fires. The static methods reach the scene through instance,
 * which OnCreate sets, so entering a stage needs a created manager. Meanwhile OnFrame counts down
 * the earnings timer.
 */
#include "stages/StageManager.h"

#include "engine/Engine.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/MapUserData.h"
#include "foundation/screens/UiBarController.h"
#include "foundation/screens/UiManager.h"
#include "stages/BaseStage.h"
#include "stages/BattlePageUiController.h"

namespace Vellmor::Core {

using Modules::Map::BaseStage;

void StageManager::Wire(Fields& fields) {
    fields("stageScale", stageScale)("bubbleText", _bubbleText)("battleArea", _stageRectTransform);
    fields("ground", _ground)("leftWall", _leftWall)("rightWall", _rightWall)("battlePage", battlePageUiController);
}

Node& StageManager::StageRoot() { return *(*instance)->_content; }

Controllers::BattlePageUiController& StageManager::BattlePage() { return *(*instance)->battlePageUiController; }

void StageManager::OnCreate() {
    instance = this;
    _content = GetNode().At(GameManager::Config().rootOfStageObjects);
    _background = Scene::At("UI").Child(0);
    _defultPosition = GetNode().Position();
    const float tallness = GameManager::ScreenSize->y / GameManager::ScreenSize->x;
    // Height over width: 1080 x 1920 is 1.78 and keeps the layout's own height, 1080 x 2160 is 2.0
    // and gets 9, 1080 x 2400 is 2.22 and gets 8.
    if (tallness >= 1.9444444f)
        _stageRectTransform->Need<LayoutElement>().SetFlexibleHeight(tallness < 2.1666667f ? 9 : 8);
}

void StageManager::EnterStage(const std::string& path) {
    const Prefab prefab = Prefab::Load(path);
    // Checked before anything is destroyed, so a wrong path leaves the current stage standing.
    if (!prefab) throw std::runtime_error("没有找到场景资源：" + path);
    StageManager& self = **instance;
    for (Node* child : StageRoot().Children()) {
        // The hero shares this parent and has to survive the change of stage; it is told apart by
        // its node name alone.
        if (child->Name() != "Hero") child->DestroyNow();
    }
    Node& stage = Instantiate(prefab, &StageRoot());
    stage.SetName(prefab.Name());
    CurStage = stage;
    stage.Add<EdgeCollider>();
    stage.Add<RigidBody>().kinematic = true;
    auto* rules = stage.Get<BaseStage>();
    if (!rules) return Log::Error(path + " 没有挂载BaseStage脚本。");
    rules->Prepare();

    // A stage entered from another page (a rebirth on the status page) stays behind that page's backdrop.
    if (UiManager::CurrentActivePanel() == "Battle") self._background->Hide();
    self.Fit(stage);
    self.PlaceWalls();
    ClearEarn();
    updateStageSize();
    MapUserData::SaveTrace(BaseStage::CurrentStageId());
    OnEnterStage();
}

void StageManager::EnterStage(const Node& go) {
    Node& stage = Instantiate(go, &StageRoot());
    stage.SetName(go.Name());
    stage.SetLocalPosition({});
    stage.SetScale(1);
    // The old stage goes only after the copy is made, so the given node may be the current stage
    // itself.
    if (*CurStage) (*CurStage)->Destroy();
    CurStage = stage;
    stage.Show();
}

void StageManager::Fit(Node& stage) {
    const Vec2 screen = *GameManager::ScreenSize;
    const Vec2 picture = stage.Scale() * Ref<SpriteRenderer>(stage.GetInChildren<SpriteRenderer>())->Size();
    const float screenUnits = _stageRectTransform->WorldBounds().Size().x / picture.x * stageScale;
    // Half the screen's height corresponds to kHalfViewHeight. A picture 5.4 wide on a battle area
    // of 1080 gives 1080 / 5.4 * 1.9 = 380, and on a screen 1920 high the scale is 380 / 960 *
    // 1.78, about 0.7.
    const float fit = screenUnits / (screen.y * 0.5f) * kHalfViewHeight;
    _content->SetScale(fit);
    _bubbleText->SetScale(fit);
    _content->SetLocalPosition(screen / 2 + Vec2{0, kHalfViewHeight / 2.2f});

    const Vec2 floorEnd{0.5f * picture.x, -0.245f * picture.y};
    _ground->GetNode().SetPosition(_content->Position());
    _ground->GetNode().SetScale(fit);
    for (EdgeCollider* floor : {_ground.Get(), &stage.Need<EdgeCollider>()})
        floor->SetPoints({-floorEnd.x, floorEnd.y}, floorEnd);
    // Kept relative to this node, because updateStageSize adds the node's own height later; Fit
    // therefore has to run first.
    floorHeight = _content->LocalPosition().y + floorEnd.y * fit;
}

void StageManager::PlaceWalls() {
    const Vec2 screen = *GameManager::ScreenSize;
    // The view's half height times the aspect ratio: about 1.0 for 1080 x 1920, so the walls stand
    // about 1 unit left and right of x = 540.
    const float halfWidth = kHalfViewHeight / screen.y * screen.x;
    leftSide = screen.x / 2 - halfWidth;
    rightSide = screen.x / 2 + halfWidth;
    for (const auto& [wall, x] : {std::pair(_leftWall, *leftSide), std::pair(_rightWall, *rightSide)}) {
        wall->GetNode().SetLocalPosition({x, screen.y / 2});
        wall->SetPoints({0, -kHalfViewHeight}, {0, kHalfViewHeight});
    }
}

void StageManager::updateStageSize() {
    if (!*instance) return;
    StageManager& self = **instance;
    const auto bar = static_cast<float>(UiBarController::Instance()->SliderTopVaule());
    // Counted from the starting position and not the current one, so repeated calls do not add up.
    // A bar of 100 means no shift, and 250 lifts the field by 0.1.
    self.GetNode().SetPosition(self._defultPosition + Vec2{0, (bar - 100) / 1500});
    downSide = self.GetNode().Position().y + self.floorHeight;
}

void StageManager::OnFrame() {
    if (earnings->EarnTimeCd > 0) {
        earnings->EarnTimeCd -= Time::Delta();
        return;
    }
    earnings->EarnTimeCd = Earnings::EarnTimeInit;
    // The bucket is closed before the event, so listeners find the finished period in the
    // earnings.
    earnings->CloseBucket();
    OnEarnTimeInit();
}

} // namespace Vellmor::Core
