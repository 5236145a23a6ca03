#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "foundation/TimeSync.h"

namespace Vellmor {

// Covers the screen while the game is made ready, with the hero on his way. When the network time is long in coming,
// a note below says that the game waits for it, so that the player knows why nothing moves on.
class LoadingPageUiController : public Component {
public:
    void Wire(Fields& fields) override { fields("runner", runner)("waitingNote", waitingNote); }

private:
    void OnFirstFrame() override { runner->Play("Move"); }
    void OnFrame() override {
        if (waitingNote) waitingNote->SetShown(TimeSync::Waiting());
    }

    Ref<Animator> runner;
    Ref<Node> waitingNote;
};

} // namespace Vellmor
