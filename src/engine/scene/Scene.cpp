/*
 * Holds the node tree and decides when the steps of its components run. A change of the tree goes
 * through Refresh, which gathers the components of nodes whose visibility flipped, creates them
 * all, then shows or hides each. A component shown for the first time waits for RunFirstFrames,
 * which enlists it for the lists that RunPass steps through. Destruction is queued by Doom and
 * carried out by ApplyDestruction, which frees the objects last because their own methods may
 * still be running.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/RunStatic.h"
#include "engine/core/TypeName.h"
#include "engine/scene/TemplateBuilder.h"

namespace Vellmor {

namespace {
struct SceneState {
    std::unique_ptr<Node> root;
    std::string name;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<Component>> frameList;
    std::vector<Ref<Component>> fixedList;
    std::vector<RefBase> doomed;
    std::vector<std::unique_ptr<Object>> graveyard; // destroyed, but possibly still on the call stack
};
RunStatic<SceneState> state;
} // namespace

Node& Scene::Root() {
    if (!state->root) {
        state->root.reset(new Node(""));
        state->root->isSceneRoot = true;
        // Set by hand because the root has no parent to derive it from; CollectChanged counts a
        // node as shown only below a shown parent.
        state->root->shownInTree = true;
    }
    return *state->root;
}

Node& Scene::ParentOrRoot(Node* parent) {
    if (parent && parent->IsDestroyed()) throw std::runtime_error(parent->name + " is destroyed and takes no child");
    return parent ? *parent : Root();
}

const std::string& Scene::ActiveName() { return state->name; }

void Scene::Load(const std::string& name) {
    // Opened before anything is destroyed, so a missing or unreadable scene file throws while the
    // old nodes still stand.
    const TemplateBuilder builder = TemplateBuilder::ForScene(name);
    for (Node* node : Root().Children()) {
        if (!node->kept) DestroyNow(*node);
    }
    state->name = name;
    std::vector<Component*> changed;
    // Gathers from all top-level nodes before any step runs, so an OnShow in one of them can rely
    // on the OnCreate of the others.
    for (Node* node : builder.BuildScene(Root())) CollectChanged(*node, changed);
    for (Component* component : changed) Create(*component);
    for (Component* component : changed) Refresh(*component);
}

Routine Scene::LoadAsync(std::string name) {
    co_await NextFrame();
    Scheduler::Post([name] { Load(name); });
    co_await NextFrame();
}

int Scene::NodeCount() {
    // Starts at -1 to leave out the root, which Walk visits too: a root with three nodes below it
    // gives 3.
    int count = -1;
    Root().Walk(true, [&](Node&) { ++count; });
    return count;
}

void Scene::CollectChanged(Node& node, std::vector<Component*>& changed) {
    const bool shown = node.shown && !node.dying && node.parent && node.parent->shownInTree;
    // The new state is stored before the descent because the children read it from their parent. A
    // node that did not flip ends the descent, as nothing changed for those below it.
    if (std::exchange(node.shownInTree, shown) == shown) return;
    for (const auto& component : node.components) changed.push_back(component.get());
    for (const auto& child : node.children) CollectChanged(*child, changed);
}

void Scene::Refresh(Node& node) {
    std::vector<Component*> changed;
    CollectChanged(node, changed);
    // Any step may change the tree again, so each component is judged anew when its turn comes.
    for (Component* component : changed) Create(*component);
    for (Component* component : changed) Refresh(*component);
}

void Scene::Create(Component& component) {
    if (component.created || component.IsDestroyed() || !component.node->shownInTree) return;
    // Set before the step, so a tree change inside OnCreate that leads back here does not run it
    // twice.
    component.created = true;
    Guarded([&] { component.OnCreate(); });
}

void Scene::Refresh(Component& component) {
    Create(component);
    const bool live = component.enabled && component.node->shownInTree && !component.IsDestroyed();
    // Remembers which step came last, so OnShow and OnHide take turns: disabling a component that
    // is already hidden runs neither.
    if (std::exchange(component.live, live) == live) return;
    if (!live) return Guarded([&] { component.OnHide(); });
    if (component.started) {
        Enlist(component);
    } else {
        // Hiding and showing again before the first frame adds a second entry, which
        // RunFirstFrames skips through the started flag.
        state->awaitingFirstFrame.emplace_back(component);
    }
    Guarded([&] { component.OnShow(); });
}

void Scene::Enlist(Component& component) {
    // A component hidden and shown again between two passes still has its entry; without the flag
    // it would be listed twice and stepped twice a frame.
    if (component.wantsFrames && !std::exchange(component.inFrameList, true)) state->frameList.emplace_back(component);
    if (component.wantsFixedSteps && !std::exchange(component.inFixedList, true)) {
        state->fixedList.emplace_back(component);
    }
}

void Scene::NotifyWired(Node& top) {
    for (Component* component : top.GetAllInChildren<Component>(true)) {
        try {
            component->OnWired();
        } catch (const std::exception& error) {
            throw ContentError(component->node->Path() + ": " + TypeName(typeid(*component)) + ": " + error.what());
        }
    }
}

void Scene::Doom(Object& nodeOrComponent) { state->doomed.emplace_back(&nodeOrComponent); }

void Scene::DestroyNow(Node& node) {
    if (node.dying) return;
    // Marks the whole subtree first, so the Refresh below finds every node in it hidden and runs
    // the hidden steps before any OnDestroy.
    node.Walk(true, [](Node& inner) { inner.dying = true; });
    Refresh(node);
    for (Component* component : node.GetAllInChildren<Component>(true)) {
        Refresh(*component); // still live when this is called from an earlier one's hidden step
        if (std::exchange(component->created, false)) Guarded([&] { component->OnDestroy(); });
    }
    // Walks the tree again because the steps above may have added nodes or components to it.
    node.Walk(true, [](Node& inner) {
        inner.dying = true;
        inner.EndLife();
        for (const auto& component : inner.components) component->EndLife();
    });
    state->graveyard.push_back(node.Unlink());
}

void Scene::DestroyNow(Component& component) {
    component.SetEnabled(false);
    if (component.created) Guarded([&] { component.OnDestroy(); });
    component.EndLife();
    state->graveyard.push_back(component.node->Detach(component));
}

void Scene::RunFirstFrames() {
    auto& waiting = state->awaitingFirstFrame;
    // What a first frame shows has its own first frame in this same pass.
    for (size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i];
        // A component that is hidden now is dropped without being marked as started, so its next
        // showing queues it again.
        if (!component || !component->live || std::exchange(component->started, true)) continue;
        Enlist(*component);
        Guarded([&] { component->OnFirstFrame(); });
    }
    waiting.clear();
}

void Scene::RunPass(std::vector<Ref<Component>>& list, void (Component::*step)(), bool Component::*wanted,
                    bool Component::*listed) {
    bool anyLeft = false;
    // The count is fixed at the start: what a step enlists during this pass gets its first step in
    // the next one.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component && component->live && component->*wanted) {
            Guarded([&] { (component->*step)(); });
            continue;
        }
        if (component) component->*listed = false;
        // Emptied in place, since erasing here would shift the entries still to come. With B
        // hidden in A, B, C, C keeps index 2 and the list shrinks after the loop.
        list[i] = nullptr;
        anyLeft = true;
    }
    if (anyLeft) std::erase_if(list, [](const Ref<Component>& component) { return !component; });
}

void Scene::RunFixedSteps() {
    RunPass(state->fixedList, &Component::OnFixedStep, &Component::wantsFixedSteps, &Component::inFixedList);
}

void Scene::RunFrames() {
    RunPass(state->frameList, &Component::OnFrame, &Component::wantsFrames, &Component::inFrameList);
}

void Scene::ApplyDestruction() {
    auto& doomed = state->doomed;
    // Destroy steps may doom more objects; they are appended and handled in this same loop. A
    // target that already went with its parent comes back null.
    for (size_t i = 0; i < doomed.size(); ++i) {
        Object* target = doomed[i].Target();
        if (auto* node = dynamic_cast<Node*>(target)) {
            DestroyNow(*node);
        } else if (target) {
            DestroyNow(static_cast<Component&>(*target));
        }
    }
    doomed.clear();
    state->graveyard.clear();
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    for (Component* component : Root().GetAllInChildren<Component>()) {
        if (component->live) Guarded([&] { call(*component); });
    }
}

void Scene::Clear() {
    state->graveyard.clear();
    state->root.reset();
}

} // namespace Vellmor
