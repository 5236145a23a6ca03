#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RunStatic.h"
#include "engine/scene/Component.h"

namespace Vellmor {

// Fades the game in from a colour, or out to one, with the full-screen image on its own node.
class CameraFade : public Component {
public:
    static void FadeIn();
    static void FadeOut();
    void Wire(Fields& fields) override;

    inline static RunStatic<bool> FadeInIsStart, FadeOutIsStart; // running
    inline static RunStatic<bool> FadeInIsDone, FadeOutIsDone;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Paint(Color color);

    float FadeInTime = 1; // game seconds
    float FadeOutTime = 1;
    Color FadeInColor; // also what covers the screen, at its own opacity, until the first fade
    Color FadeOutColor;
    inline static RunStatic<float> a; // opacity
};

} // namespace Vellmor
