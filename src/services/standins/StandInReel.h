#pragma once

#include "engine/Engine.h"

namespace Vellmor {

// The short commercial that plays in the place of a rewarded video, and closes by itself at its end.
class StandInReel : public Component {
public:
    void Wire(Fields& fields) override {
        fields("skipBtn", skipBtn)("barBtn", barBtn)("progress", progress)("countdown", countdown);
    }

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowProgress(float share);
    void Close();

    Ref<Button> skipBtn;
    Ref<Button> barBtn;
    Ref<Slider> progress;
    Ref<Text> countdown;
    float watched = 0; // seconds of the reel seen so far
    bool ended = false;
};

} // namespace Vellmor
