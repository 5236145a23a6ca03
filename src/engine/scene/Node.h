#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Vellmor {

class Canvas;
class Graphic;
class Layout;
class LayoutElement;

// How an interface node sits in its parent. The anchors are fractions of the parent's rectangle.
struct RectPlacement {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 pivot{0.5f, 0.5f}; // the node's own origin, as a fraction of its rectangle
    Vec2 offset;            // of the pivot from its place between the anchors
    Vec2 sizeDelta;         // added to the span of the anchors
};

// What changes only how a node and its children are drawn.
struct Look {
    Color tint;
    float scale = 1;
    Vec2 shift;
};

// One object of the scene tree: a name, a place, components and ordered children. Under a canvas, world positions
// are screen units from the lower left.
class Node final : public Object {
public:
    ~Node() override;
    // A new, empty, shown node; at the top of the scene without a parent. Under a rectangle it fills that rectangle.
    static Node& Create(std::string name, Node* parent = nullptr);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // From the top of the scene: "/UI/Contents/3 Battle".
    std::string Path() const;
    int LayerNumber() const { return layer; }
    void SetLayerNumber(int number) { layer = number; }

    // The node's own flag.
    bool IsShown() const { return shown; }
    // Shown, and so is every parent.
    bool IsShownInTree() const { return shownInTree; }
    void SetShown(bool value);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    // Takes effect at the end of the frame; until then the node is still found and counted.
    void Destroy();
    // Runs the hidden and destroyed steps inside the call. The memory stays until the frame is over.
    void DestroyNow();
    // For a node at the top of the scene: a scene change leaves it alone.
    void KeepAcrossScenes() { kept = true; }

    // None at the top of the scene.
    Node* Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }
    // Becomes the last child, and keeps its local placement unless asked to keep its place in the world.
    void SetParent(Node* newParent, bool keepWorldPosition = false);
    int ChildCount() const { return static_cast<int>(children.size()); }
    // Throws when there is no such child.
    Node& Child(int index) const;
    // A copy of the list, so the children may be moved or destroyed while it is walked.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsInside(const Node& ancestor) const;

    // Finds shown and hidden nodes alike. A step is a child's name, ".", ".." or "**" (at any depth below); a path
    // that begins with "/" starts at the top of the scene.
    Node* Find(std::string_view path) const;
    // As `Find`, but throws an error that names the path.
    Node& At(std::string_view path) const;

    // Gets its creation step inside the call when the node is shown in the tree.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    std::vector<Component*> Components() const;
    // Whether any component passes `test`; it walks the node's own list, so `test` must not add or remove any.
    template <class Test>
    bool AnyComponent(const Test& test) const {
        for (const auto& component : components) {
            if (test(*component)) return true;
        }
        return false;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    // As `Get`, but throws an error that names the node and the class.
    template <class T>
    T& Need() const {
        T* found = Get<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }
    template <class T>
    T& Need(std::string_view path) const {
        return At(path).Need<T>();
    }
    // On this node or the nearest parent.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    // On this node or below, in tree order. Hidden children are passed over unless asked for.
    template <class T>
    T* GetInChildren(bool includeHidden = false) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : children) {
            if (!includeHidden && !child->shown) continue;
            if (T* found = child->GetInChildren<T>(includeHidden)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeHidden = false) const {
        std::vector<T*> all;
        Walk(includeHidden, [&](Node& node) {
            for (const auto& component : node.components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }
    // Visits this node and those below in tree order. The visitor must not change the tree.
    void Walk(bool includeHidden, const std::function<void(Node&)>& visit) const;

    // Of this node's origin from its parent's.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 value);
    Vec2 Position() const;
    void SetPosition(Vec2 world);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { scale = value; }
    void SetScale(float value) { scale = {value, value}; }
    // Degrees, counter-clockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { rotation = degrees; }
    Transform LocalTransform() const { return Transform::From(LocalPosition(), rotation, scale); }
    Transform WorldTransform() const;

    // Fades the node with everything below it.
    float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = value; }
    Look look;

    bool HasRect() const { return rect.has_value(); }
    RectPlacement Placement() const { return rect.value_or(RectPlacement{}); }
    void SetPlacement(const RectPlacement& placement);
    // Moves a rectangle from its anchors without resizing it. A parent's layout overrules this.
    Vec2 AnchoredPosition() const { return rect ? rect->offset : position; }
    void SetAnchoredPosition(Vec2 value) { (rect ? rect->offset : position) = value; }
    // As laid out now; zero without a rectangle.
    Vec2 Size() const;
    // Gives the rectangle a fixed size around its pivot, which stays where it is.
    void SetSize(Vec2 value);
    // The rectangle in the node's own space, and upright around it in the world.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const { return WorldTransform()(LocalBounds()); }
    // The size that a layout gives this node when there is room.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    // Something that sizes depend on has changed. The work is done when a size is next asked for.
    void InvalidateLayout() const;

private:
    friend class Layout;
    friend class Scene;
    friend class ScreenWalker;
    friend class TemplateBuilder;

    explicit Node(std::string name) : name(std::move(name)) {}
    // Adds to the tree or the node without any step; the caller refreshes.
    Node& Adopt(std::unique_ptr<Node> child);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> Detach(Component& component);
    std::unique_ptr<Node> Unlink();
    void FindRoles();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    bool IsPlacedByLayout() const;
    void UpdateLayout() const;
    Vec2 ParentSize() const;
    Vec2 AnchorPoint() const;

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    // The components that drawing and layout ask for many times a frame.
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Layout* layout = nullptr;
    LayoutElement* element = nullptr;

    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float opacity = 1;
    std::optional<RectPlacement> rect;
    mutable Vec2 size;
    mutable Vec2 corner; // lower left, in the parent's rectangle; only under a layout
    mutable uint64_t layoutSeen = 0;

    int layer = 0;
    bool shown = true;
    bool shownInTree = false;
    bool kept = false;
    bool dying = false;
    bool clipsChildren = false;
    bool isSceneRoot = false;
};

// Kept by the node: the interface asks every frame whether a node or its parents are a canvas.
template <>
inline Canvas* Node::Get<Canvas>() const {
    return canvas;
}

// The named layers that physics tells nodes apart by. "Default" is number 0.
class Layers {
public:
    // Throws for a name that the run does not have.
    static int Number(std::string_view name);
    static uint32_t Mask(std::string_view name) { return 1u << Number(name); }

private:
    friend class Run;
    static void Define(const std::vector<std::string>& names);
};

} // namespace Vellmor
