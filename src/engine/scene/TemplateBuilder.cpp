/*
 * Builds node trees from expanded template JSON and copies existing trees. A Build first adds all
 * nodes and components, then reads the fields, then sends the wired notice, and gathers faults on
 * the way. Its callers decide what happens next: Instantiate and BuildScene throw on a fault,
 * while Check returns the whole list. Creation steps start with Scene::Refresh, which Instantiate
 * and Copy call last and BuildScene leaves to Scene::Load.
 */
#include "engine/scene/TemplateBuilder.h"

#include <map>

#include "engine/core/Resources.h"
#include "engine/core/RunStatic.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/Scene.h"

namespace Vellmor {

namespace {
// Each entry is a holder node that owns the template's top node and lives outside the scene.
RunStatic<std::map<std::string, std::unique_ptr<Node>>> prototypes;
}

// One pass over a file: first all nodes and components, then their fields, so that a path may point forward.
class TemplateBuilder::Build {
public:
    // Paths that begin with "/" start at `sceneRoot`. Without one, those and paths that leave the template stay empty.
    Build(const TemplateBuilder& source, Node* sceneRoot) : source(source), sceneRoot(sceneRoot) {}

    std::vector<Node*> Into(Node& parent) {
        std::vector<Node*> tops;
        if (!source.isScene) {
            tops.push_back(&AddNode(*source.json, source.name, parent));
        } else {
            for (const Json& child : source.json->at("children"))
                tops.push_back(&AddNode(child, child["name"], parent));
        }
        for (const auto& [component, values] : unread) ReadFields(*component, *values);
        // OnWired may count on complete fields, so no component gets it once a fault has turned
        // up.
        if (!faults.empty()) return tops;
        for (Node* top : tops) {
            try {
                Scene::NotifyWired(*top);
            } catch (const ContentError& error) {
                faults.push_back(source.file + ": " + error.what());
            }
        }
        return tops;
    }

    // A half-wired tree never joins the scene.
    void ThrowIfFaulty(const std::vector<Node*>& tops) const {
        if (faults.empty()) return;
        // Unlink gives up ownership and the result is dropped here, which frees the nodes.
        for (Node* top : tops) top->Unlink();
        throw ContentError(faults.front());
    }

    std::vector<std::string> faults;

private:
    void Report(const Node& node, const std::string& fault) {
        faults.push_back(source.file + ": " + node.Path() + ": " + fault);
    }

    template <class Work>
    void Try(const Node& node, Work work) {
        // Turns an exception into a recorded fault and lets the build go on, so one Check lists
        // several faults of a file at once.
        try {
            work();
        } catch (const std::exception& error) {
            Report(node, error.what());
        }
    }

    Node& AddNode(const Json& json, const std::string& name, Node& parent) {
        Node& node = parent.Adopt(MakeNode(name));
        // Settled before the children are added, because each child looks at its parent's rect to
        // choose its own.
        if (json.contains("rect")) {
            Try(node, [&] { node.rect = ReadPlacement(json["rect"]); });
        } else if (parent.rect && !json.contains("position")) {
            // Below a rectangle a node becomes a default rectangle too, unless it gives a
            // position.
            node.rect.emplace();
        }
        for (const auto& item : json.items()) Try(node, [&] { ReadKey(node, item.key(), item.value()); });
        if (!json.contains("children")) return node;
        for (const Json& child : json["children"]) AddNode(child, child["name"], node);
        return node;
    }

    void ReadKey(Node& node, const std::string& key, const Json& value) {
        // The name, rect and children are handled by AddNode and its caller; a note is skipped, so
        // it can hold free text.
        if (key == "name" || key == "rect" || key == "children" || key == "note") return;
        if (key == "shown") {
            node.shown = value;
        } else if (key == "position") {
            node.position = ReadVec2(value);
        } else if (key == "scale") {
            node.scale = ReadVec2(value);
        } else if (key == "rotation") {
            node.rotation = value;
        } else if (key == "opacity") {
            node.opacity = value;
        } else if (key == "layer") {
            node.layer = Layers::Number(value.get<std::string>());
        } else if (auto component = ComponentRegistry::Current().Make(key)) {
            // Attached now but read later: the values are kept by pointer until every node that a
            // path might name exists.
            unread.emplace_back(&node.Attach(std::move(component)), &value);
        } else {
            throw ContentError("unknown component \"" + key + "\"");
        }
    }

    Node* FindTarget(const Node& from, const std::string& path) const {
        const bool absolute = path.starts_with('/');
        // Gives null for a target that cannot be known yet, which is no fault; a path that should
        // resolve but does not throws below.
        if (!sceneRoot && (absolute || LeavesTemplate(from, path))) return nullptr;
        Node* found = absolute ? sceneRoot->Find(path.substr(1)) : from.Find(path);
        if (!found) throw ContentError("unknown target \"" + path + "\"");
        return found;
    }

    static bool LeavesTemplate(const Node& from, std::string_view path) {
        if (!path.starts_with("..")) return false;
        // Climbs one parent for each leading "..": "../../Icon" becomes "../Icon", then "Icon",
        // which stays inside. Running out of parents means the path leaves. The min keeps a bare
        // ".." from cutting past its end.
        return !from.Parent() || LeavesTemplate(*from.Parent(), path.substr(std::min<size_t>(3, path.size())));
    }

    void ReadFields(Component& component, const Json& values) {
        const Node& node = component.GetNode();
        const auto report = [&](const std::string& fault) { Report(node, TypeName(typeid(component)) + ": " + fault); };
        FieldReader::Read(component.WiredFields(), values,
                          {[&](const std::string& path) { return FindTarget(node, path); }, report});
    }

    const TemplateBuilder& source;
    Node* sceneRoot;
    std::vector<std::pair<Component*, const Json*>> unread;
};

TemplateBuilder::TemplateBuilder(std::string file, std::string name, bool isScene)
    : file(std::move(file)), name(std::move(name)), json(TemplateFile::Load(this->file)), isScene(isScene) {
    if (!json) throw ContentError(this->file + ": no such template");
    if (isScene && !json->contains("children")) throw ContentError(this->file + ": a scene needs \"children\"");
}

TemplateBuilder TemplateBuilder::ForScene(std::string_view name) { return {Resources::SceneFile(name), "", true}; }

TemplateBuilder TemplateBuilder::ForPrefab(std::string_view path) {
    // The name is the last step: "ui/Card" gives "Card". Without a slash, rfind returns npos,
    // adding 1 wraps to 0, and the whole path is the name.
    return {Resources::File(path, ".json"), std::string(path.substr(path.rfind('/') + 1)), false};
}

bool TemplateBuilder::Exists(std::string_view prefabPath) {
    return TemplateFile::Load(Resources::File(prefabPath, ".json")) != nullptr;
}

std::unique_ptr<Node> TemplateBuilder::MakeNode(std::string name) {
    return std::unique_ptr<Node>(new Node(std::move(name)));
}

const Node& TemplateBuilder::Prototype(const std::string& prefabPath) {
    if (!prototypes->contains(prefabPath)) {
        const TemplateBuilder builder = ForPrefab(prefabPath);
        std::unique_ptr<Node> holder = MakeNode("");
        holder->isSceneRoot = true;
        Build build(builder, nullptr);
        // Throws before the holder is stored, so a faulty template is not kept and the next call
        // builds it again.
        build.ThrowIfFaulty(build.Into(*holder));
        prototypes->emplace(prefabPath, std::move(holder));
    }
    return prototypes->at(prefabPath)->Child(0);
}

Node& TemplateBuilder::Instantiate(Node* parent) const {
    Build build(*this, &Scene::Root());
    const std::vector<Node*> tops = build.Into(Scene::ParentOrRoot(parent));
    build.ThrowIfFaulty(tops);
    Node& node = *tops.front();
    node.name += "(Clone)";
    // Comes last, so creation steps see the node wired, in its place and under its final name.
    Scene::Refresh(node);
    return node;
}

std::vector<Node*> TemplateBuilder::BuildScene(Node& root) const {
    Build build(*this, &root);
    const std::vector<Node*> tops = build.Into(root);
    build.ThrowIfFaulty(tops);
    return tops;
}

std::vector<std::string> TemplateBuilder::Check() const {
    const std::unique_ptr<Node> holder = MakeNode("");
    holder->isSceneRoot = true;
    // A scene's own holder stands in as the root, so its "/" paths are checked; a template gets
    // none and leaves them empty.
    Build build(*this, isScene ? holder.get() : nullptr);
    build.Into(*holder);
    return build.faults;
}

Node& TemplateBuilder::CopyTree(const Node& original, Node& parent, std::vector<std::pair<Object*, Object*>>& twins) {
    // Listed before the copy is adopted. When parent is the original itself, the copy would
    // otherwise be among these children and be copied in turn.
    const std::vector<Node*> children = original.Children();
    Node& copy = parent.Adopt(MakeNode(original.name));
    copy.position = original.position;
    copy.scale = original.scale;
    copy.rotation = original.rotation;
    copy.opacity = original.opacity;
    copy.rect = original.rect;
    copy.layer = original.layer;
    copy.shown = original.shown;
    // Pairs each original with its copy, for Copy to redirect the fields that point inside the
    // tree.
    twins.emplace_back(const_cast<Node*>(&original), &copy);
    for (Component* component : original.Components()) {
        // A component that no template can name was added by code, and is that code's to add again.
        auto twin = ComponentRegistry::Current().Make(TypeName(typeid(*component)));
        if (twin) twins.emplace_back(component, &copy.Attach(std::move(twin)));
    }
    for (const Node* child : children) CopyTree(*child, copy, twins);
    return copy;
}

Node& TemplateBuilder::Copy(const Node& original, Node* parent) {
    std::vector<std::pair<Object*, Object*>> twins;
    Node& copy = CopyTree(original, Scene::ParentOrRoot(parent), twins);
    const auto remap = [&](Object* target) {
        const auto found = std::find_if(twins.begin(), twins.end(), [&](auto& twin) { return twin.first == target; });
        // A field that points at a node or component within the copied tree moves to its twin; one
        // that points elsewhere keeps its target.
        return found == twins.end() ? target : found->second;
    };
    // Runs after the whole tree is copied, since a field may point at a node that comes later in
    // it.
    for (const auto& [from, to] : twins) {
        if (auto* component = dynamic_cast<Component*>(to)) {
            component->WiredFields().CopyFrom(static_cast<Component*>(from)->WiredFields(), remap);
        }
    }
    copy.name += "(Clone)";
    Scene::NotifyWired(copy);
    Scene::Refresh(copy);
    return copy;
}

} // namespace Vellmor
