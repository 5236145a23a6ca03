#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "foundation/TimeSync.h"

namespace Vellmor {

// A developer's view: shows the synchronised time in the text on its own node.
class TimeSyncTest : public Component {
    void OnCreate() override {
        GetNode().Add<TimeSync>();
        text = GetNode().Need<Text>();
    }
    void OnFirstFrame() override { TimeSync::Sync(); }
    void OnFrame() override {
        if (TimeSync::Synced()) text->SetText(TimeSync::UtcNow().ToString());
    }

    Ref<Text> text;
};

} // namespace Vellmor
