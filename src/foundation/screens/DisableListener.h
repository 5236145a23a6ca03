#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace Vellmor {

// Reports each time its node leaves the screen: hidden itself, hidden with a parent, or destroyed while shown.
class DisableListener : public Component {
public:
    // The node's listener, which is added when it has none.
    static DisableListener& On(Node& node) {
        auto* listener = node.Get<DisableListener>();
        return listener ? *listener : node.Add<DisableListener>();
    }

    Event<Node&> OnDisableEvent;

private:
    void OnHide() override { OnDisableEvent(GetNode()); }
};

} // namespace Vellmor
