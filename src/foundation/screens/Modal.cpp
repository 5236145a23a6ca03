/*
 * Stacks pop-up windows on one layer and keeps the shared background in place. Init must run
 * first, as it finds the layer and creates the background. Open listens for the window's node
 * being hidden, so a window that hides itself gets the same treatment as one closed through Close:
 * OnHidden moves the background and destroys the window if it was opened that way.
 */
#include "foundation/screens/Modal.h"

#include "engine/Engine.h"
#include "foundation/screens/DisableListener.h"

namespace Vellmor {
namespace {

// True when the window was in the list. Windows that are gone are dropped along the way.
bool Remove(std::vector<Ref<Node>>& windows, const Node& window) {
    std::erase_if(windows, [](const Node* listed) { return !listed; });
    return std::erase_if(windows, [&](const Node* listed) { return listed == &window; }) > 0;
}

void AddOnce(std::vector<Ref<Node>>& windows, Node& window) {
    Remove(windows, window);
    windows.emplace_back(window);
}

} // namespace

RunStatic<Modal::State> Modal::state;

void Modal::Init(Node& mainCanvasTrans) {
    if (!mainCanvasTrans.Get<Canvas>()) return Log::Error("[Modal](Init) 找不到主Canvas。");
    state->layer = mainCanvasTrans.At("Modal");
    state->background = Instantiate("Prefabs/UI/BlackBG", state->layer);
    state->background->Hide();
    state->background->Need<Button>().onClick.Add(&Modal::OnBackgroundClick);
}

void Modal::Open(Node& modalObj, bool clickBackgroundToClose, bool destroyOnClose) {
    Node& layer = ModalCanvasTrans();
    if (modalObj.Parent() != &layer) modalObj.SetParent(&layer);
    // The order matters: the background goes last, then the window after it, which leaves the
    // background directly beneath.
    state->background->SetAsLastSibling();
    modalObj.SetAsLastSibling();

    auto& hidden = DisableListener::On(modalObj).OnDisableEvent;
    // A window that is opened again would otherwise have OnHidden attached twice.
    hidden.Remove(&layer);
    hidden.Add(&layer, &Modal::OnHidden);
    if (clickBackgroundToClose) AddOnce(state->modalToCloseOnBackgroundClick, modalObj);
    if (destroyOnClose) AddOnce(state->modalToDestroyOnClose, modalObj);

    state->background->Show();
    modalObj.Show();
}

Node& Modal::Open(std::string_view path, bool clickBackgroundToClose, bool destroyOnClose) {
    Node& window = Instantiate(path);
    Open(window, clickBackgroundToClose, destroyOnClose);
    return window;
}

void Modal::Close(Node& go) {
    go.Hide();
    PlaceBackground(go);
}

void Modal::OnHidden(Node& window) {
    PlaceBackground(window);
    if (Remove(state->modalToDestroyOnClose, window)) window.Destroy();
}

void Modal::PlaceBackground(const Node& leaving) {
    Node* background = state->background;
    if (!background) return;
    const Node* topmost = nullptr;
    for (const Node* window : state->layer->Children()) {
        // The leaving window is passed over by identity, so the result does not depend on whether
        // it still counts as shown.
        if (window != &leaving && window != background && window->IsShown()) topmost = window;
    }
    if (!topmost) return background->Hide();
    // Moving the background to the end first keeps its own place out of the index. From
    // background, A, B with A topmost, the order becomes A, B, background; A is at 0, and index 0
    // puts the background right beneath it.
    background->SetAsLastSibling();
    background->SetSiblingIndex(topmost->SiblingIndex());
}

void Modal::OnBackgroundClick() {
    for (int i = state->background->SiblingIndex() + 1; i < state->layer->ChildCount(); ++i) {
        Node& window = state->layer->Child(i);
        // IsShown is tested first because Remove also takes the window off the list; a hidden
        // window keeps its entry.
        if (window.IsShown() && Remove(state->modalToCloseOnBackgroundClick, window)) return window.Hide();
    }
}

} // namespace Vellmor
