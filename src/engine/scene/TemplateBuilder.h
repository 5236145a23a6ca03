#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace Vellmor {

// Makes nodes from a scene or template file. Every fault is reported with the file and the node.
class TemplateBuilder {
public:
    // Both throw a `ContentError` when the file is missing or cannot be read.
    static TemplateBuilder ForScene(std::string_view name);
    static TemplateBuilder ForPrefab(std::string_view path);
    static bool Exists(std::string_view prefabPath);
    static const Node& Prototype(const std::string& prefabPath);
    static Node& Copy(const Node& original, Node* parent);

    Node& Instantiate(Node* parent) const;
    // The scene's top-level nodes, wired but without a step yet.
    std::vector<Node*> BuildScene(Node& root) const;
    // Builds outside the scene, and gives every fault instead of throwing at the first.
    std::vector<std::string> Check() const;

private:
    class Build;
    TemplateBuilder(std::string file, std::string name, bool isScene);
    static std::unique_ptr<Node> MakeNode(std::string name);
    static Node& CopyTree(const Node& original, Node& parent, std::vector<std::pair<Object*, Object*>>& twins);

    std::string file;
    std::string name;
    const nlohmann::ordered_json* json;
    bool isScene;
};

} // namespace Vellmor
