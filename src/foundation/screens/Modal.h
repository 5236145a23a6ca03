#pragma once

#include <string_view>
#include <vector>

#include "engine/core/RunStatic.h"
#include "engine/scene/Node.h"

namespace Vellmor {

// The layer of pop-up windows. One dark background sits directly beneath the topmost open window, and is hidden when
// none is open. A window closes by hiding its own node.
class Modal {
public:
    // Uses the canvas's child "Modal" from now on.
    static void Init(Node& mainCanvasTrans);

    // Puts the window on top and shows it. A flag that was given once holds for later openings too.
    static void Open(Node& modalObj, bool clickBackgroundToClose, bool destroyOnClose);
    // The same for a new copy of a template.
    static Node& Open(std::string_view path, bool clickBackgroundToClose, bool destroyOnClose);
    static void Close(Node& go);

    // The layer's node. Its children are the background and the windows, open or kept.
    static Node& ModalCanvasTrans() { return *state->layer; }
    static Node& BlackBackgroundTrans() { return *state->background; }
    static bool HasOpenWindow() { return state->background && state->background->IsShown(); }

private:
    using Windows = std::vector<Ref<Node>>;
    struct State {
        Ref<Node> layer;
        Ref<Node> background;
        Windows modalToCloseOnBackgroundClick;
        Windows modalToDestroyOnClose;
    };

    static void OnHidden(Node& window);
    static void OnBackgroundClick();
    static void PlaceBackground(const Node& leaving);

    static RunStatic<State> state;
};

} // namespace Vellmor
