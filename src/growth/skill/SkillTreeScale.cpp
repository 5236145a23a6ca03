/*
 * Scales the two trees each frame, first by touch and then by key or zoom button. A pinch changes
 * the scale by the distance the fingers moved since the last frame. A key press instead latches a
 * direction, which StepKeyZoom follows in timed steps until the next stop, even after the key is
 * let go.
 */
#include "growth/skill/SkillTreeScale.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Vellmor::Modules::Skill {

void SkillTreeScale::Wire(Fields& fields) {
    fields("scrollRect", scrollRect)("contentSkill", contentSkill)("contentTalent", contentTalent);
    fields("buttonBig", buttonBig)("buttonSmall", buttonSmall)("mouseScale", mouseScale);
}

void SkillTreeScale::OnFirstFrame() {
    Log::Info("skill is " + contentSkill->Name() + ". telent is " + contentTalent->Name() + ".");
    scaleTime = defaultScaleTime;
}

void SkillTreeScale::OnFrame() {
    Pinch();
    const bool in = Input::IsHeld("Q") || buttonBig->GetPressed();
    const bool out = Input::IsHeld("E") || buttonSmall->GetPressed();
    StepKeyZoom(in, out, Time::RealDelta());
}

void SkillTreeScale::Pinch() {
    const auto& touches = Input::Touches();
    if (touches.size() < 2) {
        scrollRect->horizontal = scrollRect->vertical = true;
        isTwoTouch = false;
        return;
    }
    // Scrolling is off while two fingers are down, so the pinch does not drag the tree as well; it
    // comes back once fewer than two touches remain.
    scrollRect->horizontal = scrollRect->vertical = false;
    const Touch& a = touches[0];
    const Touch& b = touches[1];
    // The first frame of a pinch only records the distance. Measured against an old one, the scale
    // would jump.
    if (b.phase == Touch::Phase::Began || !isTwoTouch) {
        isTwoTouch = true;
        firstTouch = a.position;
        secondTouch = b.position;
        lastDistance = (firstTouch - secondTouch).Length();
        return;
    }
    if (b.phase == Touch::Phase::Ended || a.phase == Touch::Phase::Ended) {
        isTwoTouch = false;
        firstTouch = secondTouch = {};
        return;
    }
    firstTouch = a.position;
    secondTouch = b.position;
    twoTouchDistance = (firstTouch - secondTouch).Length();
    // Fingers that part from 200 to 260 units add 60 / 300 = 0.2, so a scale of 0.5 becomes 0.7.
    const float d = (twoTouchDistance - lastDistance) / 300;
    const float scale = std::clamp(contentSkill->Scale().x + d, 0.38f, 1.2f);
    contentSkill->SetScale(scale);
    contentTalent->SetScale(scale);
    lastDistance = twoTouchDistance;
}

void SkillTreeScale::StepKeyZoom(bool zoomIn, bool zoomOut, float seconds) {
    // One direction at a time: while a run is under way, a press the other way is ignored.
    if (zoomIn && mouseScale != scaleMax && !scaleSmall) scaleBig = true;
    if (zoomOut && mouseScale != scaleMin && !scaleBig) scaleSmall = true;
    if (!scaleBig && !scaleSmall) return;
    // At 0.016 s a frame, the 0.03 s run out on the second frame, and at most one step is taken
    // per call however long the frame was.
    if (scaleTime > 0) scaleTime -= seconds;
    if (scaleTime > 0) return;
    if (scaleBig) {
        float low = 0, high = 0;
        if (mouseScale >= scaleMin && mouseScale < scaleMid) {
            low = scaleMin, high = scaleMid;
        } else if (mouseScale >= scaleMid && mouseScale < scaleMax) {
            low = scaleMid, high = scaleMax;
        } else {
            scaleBig = false;
            return;
        }
        // From 0.19 the ninth step would reach 0.82 and is cut to 0.8. The clamp returns the stop
        // itself, which is why the exact comparison below is sure to end the run.
        mouseScale = std::clamp(mouseScale + scaleSpeed, low, high);
        ApplyKeyScale();
        if (mouseScale == high) scaleBig = false;
    } else {
        float low = 0, high = 0;
        // The bounds are closed at the top here and at the bottom when zooming in, so from the
        // middle stop 0.8 this run heads for 0.19 and the other for 1.2.
        if (mouseScale > scaleMin && mouseScale <= scaleMid) {
            low = scaleMin, high = scaleMid;
        } else if (mouseScale > scaleMid && mouseScale <= scaleMax) {
            low = scaleMid, high = scaleMax;
        } else {
            scaleSmall = false;
            return;
        }
        mouseScale = std::clamp(mouseScale - scaleSpeed, low, high);
        ApplyKeyScale();
        if (mouseScale == low) scaleSmall = false;
    }
    scaleTime = defaultScaleTime;
}

void SkillTreeScale::ApplyKeyScale() {
    if (contentSkill) contentSkill->SetScale(mouseScale);
    if (contentTalent) contentTalent->SetScale(2 * mouseScale);
}

} // namespace Vellmor::Modules::Skill
