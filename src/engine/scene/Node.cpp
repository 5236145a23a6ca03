/*
 * Keeps the scene tree: a parent owns its children and a node owns its components, while `parent`
 * is a plain pointer back. `Adopt`, `Unlink`, `Attach` and `Detach` only change the structure; the
 * public methods built on them call `Scene::Refresh` where it is needed. Changes that can affect
 * sizes go through `InvalidateLayout`, and `FindRoles` keeps the cached component pointers in step
 * with the list.
 */
#include "engine/scene/Node.h"

#include "engine/core/Resources.h"
#include "engine/core/RunStatic.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Vellmor {

namespace {
RunStatic<std::vector<std::string>> layerNames;
RunStatic<uint64_t> componentsMade;
} // namespace

int Layers::Number(std::string_view name) {
    if (name == "Default") return 0;
    const auto found = std::find(layerNames->begin(), layerNames->end(), name);
    if (found == layerNames->end()) throw ContentError("unknown layer \"" + std::string(name) + "\"");
    // "Default" is not in the list, so places shift by one: with "Ground", "Enemy" the latter is
    // 2, and its mask is 4.
    return static_cast<int>(found - layerNames->begin()) + 1;
}

void Layers::Define(const std::vector<std::string>& names) { layerNames = names; }

Node::~Node() = default;

Node& Node::Create(std::string name, Node* parent) {
    Node& node = Scene::ParentOrRoot(parent).Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    // The default placement has anchors 0 to 1 and so fills the parent. It is set before the
    // refresh.
    if (parent && parent->rect) node.rect.emplace();
    Scene::Refresh(node);
    return node;
}

// `Parent()` is none at the top, which keeps the scene root's own name out of the path.
std::string Node::Path() const { return (Parent() ? parent->Path() : "") + "/" + name; }

void Node::SetShown(bool value) {
    if (std::exchange(shown, value) == value) return;
    if (parent && parent->layout) InvalidateLayout();
    Scene::Refresh(*this);
}

void Node::Destroy() { Scene::Doom(*this); }

void Node::DestroyNow() { Scene::DestroyNow(*this); }

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
    if (dying) return;
    // Putting a node below itself would cut the branch off from the tree and make it own itself.
    if (newParent && newParent->IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    Node& target = Scene::ParentOrRoot(newParent);
    // Read while the old parent is still linked, since it depends on that parent's transform. Only
    // the position is kept; rotation and scale stay local.
    const Vec2 world = keepWorldPosition ? Position() : Vec2{};
    target.Adopt(Unlink());
    if (keepWorldPosition) SetPosition(world);
    Scene::Refresh(*this);
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    InvalidateLayout(); // a new child gets its rectangle only afterwards
    // Covers a child with a rectangle under a parent without one, where the call above does
    // nothing.
    child->InvalidateLayout();
    return *children.emplace_back(std::move(child));
}

// Needs a parent. The caller must store the result, or the node is destroyed with its whole
// branch.
std::unique_ptr<Node> Node::Unlink() {
    InvalidateLayout();
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    std::exchange(parent, nullptr)->children.erase(place);
    return self;
}

Node& Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(Path() + " has no child " + std::to_string(index));
    return *children[index];
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> list;
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

int Node::SiblingIndex() const {
    int index = 0;
    while (parent && parent->children[index].get() != this) ++index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    Node* owner = parent;
    std::unique_ptr<Node> self = Unlink();
    // `Unlink` cleared it, and `Adopt` would only append. The index counts places after the
    // removal: in A, B, C, D, moving A to 2 gives B, C, A, D.
    parent = owner;
    owner->children.insert(owner->children.begin() + std::clamp(index, 0, owner->ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount());
}

bool Node::IsInside(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsInside(ancestor)); }

Node* Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (step.empty()) return Scene::Root().Find(rest);
    if (step == ".") return Find(rest);
    if (step == "..") return parent ? parent->Find(rest) : nullptr;
    const bool anyDepth = step == "**";
    if (Node* found = anyDepth ? Find(rest) : nullptr) return found;
    for (const auto& child : children) {
        if (!anyDepth && child->name != step) continue;
        // A failed branch does not end the search, so a later sibling of the same name still gets
        // its turn.
        if (Node* found = child->Find(anyDepth ? path : rest)) return found;
    }
    return nullptr;
}

Node& Node::At(std::string_view path) const {
    Node* found = Find(path);
    if (!found) throw std::runtime_error(Path() + " has no node \"" + std::string(path) + "\"");
    return *found;
}

// The starting node is visited even when it is hidden; the flag only filters those below.
void Node::Walk(bool includeHidden, const std::function<void(Node&)>& visit) const {
    visit(const_cast<Node&>(*this));
    for (const auto& child : children) {
        if (includeHidden || child->shown) child->Walk(includeHidden, visit);
    }
}

Component& Node::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.OnWired();
    Scene::Refresh(added);
    return added;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    // Rises with each attachment, so a component attached later has the larger number.
    component->serial = ++*componentsMade;
    Component& added = *components.emplace_back(std::move(component));
    // Other components on a node without a rectangle can wait: `SetPlacement` looks for the roles
    // again.
    if (rect || dynamic_cast<Graphic*>(&added) || dynamic_cast<Canvas*>(&added)) FindRoles();
    return added;
}

// The component must belong to this node. The roles are found anew so that no cached pointer keeps
// naming it.
std::unique_ptr<Component> Node::Detach(Component& component) {
    const auto place =
        std::find_if(components.begin(), components.end(), [&](const auto& own) { return own.get() == &component; });
    std::unique_ptr<Component> detached = std::move(*place);
    components.erase(place);
    FindRoles();
    return detached;
}

void Node::FindRoles() {
    graphic = Get<Graphic>();
    canvas = nullptr;
    // `Get<Canvas>` returns the cached pointer itself, so the list has to be searched by hand
    // here.
    for (const auto& component : components) {
        if (!canvas) canvas = dynamic_cast<Canvas*>(component.get());
    }
    layout = Get<Layout>();
    element = Get<LayoutElement>();
    clipsChildren = Get<Clip>() != nullptr;
    InvalidateLayout();
}

std::vector<Component*> Node::Components() const {
    std::vector<Component*> list;
    list.reserve(components.size());
    for (const auto& component : components) list.push_back(component.get());
    return list;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(Path() + " has no " + TypeName(type));
}

} // namespace Vellmor
