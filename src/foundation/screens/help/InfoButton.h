#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/screens/help/InfoManager.h"

namespace Vellmor::UI {

// A help button. The name of its node is the key of the help text that it opens.
class InfoButton : public Component {
    void OnCreate() override {
        GetNode().Need<Button>().onClick.Add(this, [this] { Core::InfoManager::ShowInfo(Name()); });
    }
};

} // namespace Vellmor::UI
