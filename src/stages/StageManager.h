#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "stages/Earnings.h"

namespace Vellmor {
class EdgeCollider;
}
namespace Vellmor::Controllers {
class BattlePageUiController;
}

namespace Vellmor::Core {

// Puts a stage on the field and fits it, the floor and the walls to the screen. It also measures what the current stage
// earns per minute.
class StageManager : public Component {
public:
    static constexpr float kHalfViewHeight = 1.780035f; // world units

    void Wire(Fields& fields) override;

    // By the resource path of its template, whose last step is the stage's id. Throws when there is none.
    static void EnterStage(const std::string& path);
    // Only swaps the current stage for a copy of that node.
    static void EnterStage(const Node& go);
    // Moves the whole field with the top bar's height.
    static void updateStageSize();

    static const Earnings& Earned() { return *earnings; }
    static void AddEarn(int exp, int gold) { earnings->Add(exp, gold); }
    static void ClearEarn() { earnings = Earnings(); }

    // The parent of the stage, the hero, the monsters and the coins.
    static Node& StageRoot();
    static Controllers::BattlePageUiController& BattlePage();

    inline static RunStatic<Ref<Node>> CurStage;
    // The arena's walls and floor, in the world.
    inline static RunStatic<float> leftSide, rightSide, downSide;
    inline static StaticEvent<> OnEnterStage, OnEarnTimeInit;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Fit(Node& stage);
    void PlaceWalls();

    inline static RunStatic<Ref<StageManager>> instance;
    inline static RunStatic<Earnings> earnings;

    float stageScale = 1.9f; // the stage's picture is this much wider than the battle area
    Ref<Node> _content;
    Ref<Node> _bubbleText;
    Ref<Node> _stageRectTransform; // the battle area
    Ref<Node> _background;         // of the other pages
    Ref<EdgeCollider> _ground, _leftWall, _rightWall;
    Ref<Controllers::BattlePageUiController> battlePageUiController;
    Vec2 _defultPosition;
    float floorHeight = 0; // above this node
};

} // namespace Vellmor::Core
