#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/RunStatic.h"

namespace Vellmor {

struct TimeState {
    double now = 0;
    double real = 0;
    float delta = 0;
    float realDelta = 0;
    float speed = 1;
    int64_t frame = 0;
};

// The run's clocks. Moments are doubles, since a float of a day's seconds cannot tell two frames apart.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    // Game seconds since the run began: scaled by the speed, and standing still in the background.
    static double Now() { return state->now; }
    static float Delta() { return state->delta; }
    // Real seconds since the run began, the time in the background included.
    static double RealNow() { return state->real; }
    static float RealDelta() { return state->realDelta; }
    static int64_t FrameCount() { return state->frame; }

    static float Speed() { return state->speed; }
    // 0 pauses the game; at most 100. It takes effect with the next frame.
    static void SetSpeed(float speed) { state->speed = std::clamp(speed, 0.0f, 100.0f); }

private:
    friend class Run;
    inline static RunStatic<TimeState> state;
};

} // namespace Vellmor
