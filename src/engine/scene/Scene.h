#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace Vellmor {

// The tree of all nodes, and the passes of a frame over their components.
class Scene {
public:
    // The unnamed holder of the top-level nodes.
    static Node& Root();
    // By a path from the top, with or without the leading "/".
    static Node* Find(std::string_view path) { return Root().Find(path); }
    static Node& At(std::string_view path) { return Root().At(path); }
    // The first component of that class on a node that is shown in the tree.
    template <class T>
    static T* FindShown() {
        return Root().GetInChildren<T>();
    }

    static const std::string& ActiveName();
    // Replaces every top-level node that is not kept with the nodes of `scenes/<name>.json`.
    static void Load(const std::string& name);
    // The same, after the current frame has been drawn: `co_await Scene::LoadAsync("Home")`.
    static Routine LoadAsync(std::string name);

    static int NodeCount();

private:
    friend class Component;
    friend class Node;
    friend class Run;
    friend class TemplateBuilder;

    static Node& ParentOrRoot(Node* parent);
    // Runs the creation, shown and hidden steps that a change of the tree calls for.
    static void Refresh(Node& node);
    static void Refresh(Component& component);
    static void CollectChanged(Node& node, std::vector<Component*>& changed);
    static void Create(Component& component);
    static void Enlist(Component& component);
    static void NotifyWired(Node& top);

    static void Doom(Object& nodeOrComponent);
    static void DestroyNow(Node& node);
    static void DestroyNow(Component& component);

    static void RunFirstFrames();
    static void RunFixedSteps();
    static void RunFrames();
    static void RunPass(std::vector<Ref<Component>>& list, void (Component::*step)(), bool Component::*wanted,
                        bool Component::*listed);
    static void ApplyDestruction();
    // Calls every live component, in tree order.
    static void Broadcast(const std::function<void(Component&)>& call);
    // Frees everything without running a step.
    static void Clear();
};

} // namespace Vellmor
