#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"

namespace Vellmor {

// Covers the screen while the game is made ready, with the hero on his way.
class LoadingPageUiController : public Component {
public:
    void Wire(Fields& fields) override { fields("runner", runner); }

private:
    void OnFirstFrame() override { runner->Play("Move"); }

    Ref<Animator> runner;
};

} // namespace Vellmor
