/*
 * Runs screen fades by changing the opacity of a cover image a little each frame. FadeIn and
 * FadeOut are static and only set shared state; OnFrame of the component does the work and raises
 * the done flags.
 */
#include "foundation/screens/CameraFade.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace Vellmor {

void CameraFade::Wire(Fields& fields) {
    fields("FadeInTime", FadeInTime)("FadeOutTime", FadeOutTime);
    fields("FadeInColor", FadeInColor)("FadeOutColor", FadeOutColor);
}

void CameraFade::FadeIn() {
    a = 1;
    FadeInIsStart = true;
    FadeInIsDone = false;
}

void CameraFade::FadeOut() {
    a = 0;
    FadeOutIsStart = true;
    FadeOutIsDone = false;
}

void CameraFade::OnCreate() {
    *FadeInIsStart = *FadeOutIsStart = *FadeInIsDone = *FadeOutIsDone = false;
    a = 0;
    Paint(FadeInColor);
}

void CameraFade::OnFrame() {
    // With a FadeInTime of 2, a frame of 0.5 takes off 0.25. The frame after the opacity reaches 0
    // sets FadeInIsDone.
    if (*FadeInIsStart && *a > 0) {
        *a -= Time::Delta() / FadeInTime;
        Paint(FadeInColor.WithAlpha(*a));
    } else if (std::exchange(*FadeInIsStart, false)) {
        FadeInIsDone = true;
    }
    if (*FadeOutIsStart && *a < 1) {
        *a += Time::Delta() / FadeOutTime;
        Paint(FadeOutColor.WithAlpha(*a));
    } else if (std::exchange(*FadeOutIsStart, false)) {
        FadeOutIsDone = true;
    }
}

void CameraFade::Paint(Color color) {
    Image& cover = GetNode().Need<Image>();
    // The last step can overshoot, for example from 0.01 to -0.02.
    cover.color = color.WithAlpha(std::clamp(color.a, 0.0f, 1.0f));
    cover.SetEnabled(color.a > 0);
}

} // namespace Vellmor
