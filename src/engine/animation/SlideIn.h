#pragma once

#include "engine/scene/Fields.h"

namespace Vellmor {

// Keeps its node away from its laid-out place until it is played, then slides it there in real time.
class SlideIn : public Component {
public:
    void Wire(Fields& fields) override { fields("from", from)("seconds", seconds); }

    // Does nothing when the node is already in place or on its way.
    void PlayForward() {
        if (std::exchange(isIn, true)) return;
        slide = Tween(
            seconds, Ease::Out, [this](float t) { GetNode().SetAnchoredPosition(home + from * (1 - t)); }, Clock::Real);
    }
    // Away again, at once.
    void Rewind() {
        slide.Stop();
        isIn = false;
        GetNode().SetAnchoredPosition(home + from);
    }
    bool IsIn() const { return isIn; }

private:
    void OnWired() override {
        home = GetNode().AnchoredPosition();
        Rewind();
    }

    Vec2 from{0, -600};
    float seconds = 0.2f;
    Vec2 home;
    Task slide;
    bool isIn = false;
};

} // namespace Vellmor
