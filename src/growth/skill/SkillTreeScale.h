#pragma once

#include "engine/Engine.h"

namespace Vellmor::Modules::Skill {

// A button that only knows whether it is held down.
class SkillTreeScaleButton : public Component, public PointerTarget {
public:
    bool GetPressed() const { return bePressed; }

private:
    void OnPointerDown(Vec2) override { bePressed = true; }
    void OnPointerUp() override { bePressed = false; }
    void OnPointerExit() override { bePressed = false; }
    void OnHide() override { bePressed = false; }

    bool bePressed = false;
};

// Zooms both trees of the skill page: a pinch scales them freely, and Q and E (or holding the two zoom buttons, as a
// mouse cannot pinch) run the zoom to the next of three stops. The talent tree is shown at twice the battle tree's scale.
class SkillTreeScale : public Component {
public:
    static constexpr float scaleSpeed = 0.07f;       // one step
    static constexpr float defaultScaleTime = 0.03f; // seconds between steps
    static constexpr float scaleMin = 0.19f, scaleMid = 0.8f, scaleMax = 1.2f;

    // One step of the key zoom, for the given time since the last frame.
    void StepKeyZoom(bool zoomIn, bool zoomOut, float seconds);
    float MouseScale() const { return mouseScale; }
    void Wire(Fields& fields) override;

    Ref<ScrollView> scrollRect;
    Ref<Node> contentSkill, contentTalent;
    Ref<SkillTreeScaleButton> buttonBig, buttonSmall;
    float mouseScale = 1.2f;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Pinch();
    void ApplyKeyScale();

    float lastDistance = 0, twoTouchDistance = 0; // screen units
    bool scaleBig = false, scaleSmall = false;
    float scaleTime = 0; // seconds left until the next step
    Vec2 firstTouch, secondTouch;
    bool isTwoTouch = false;
    int64_t fingers[2] = {0, 0};
};

} // namespace Vellmor::Modules::Skill
