#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace Vellmor {

// A template, by its resource path. Its name is the last step of that path.
class Prefab {
public:
    Prefab() = default;
    // Empty when there is no such template.
    static Prefab Load(std::string_view path);
    // Every template in and below a resource folder, in order of path.
    static std::vector<Prefab> LoadAll(std::string_view folder);

    explicit operator bool() const { return !path.empty(); }
    const std::string& Path() const { return path; }
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    // A copy outside the scene that never gets a step, for reading the template's settings.
    const Node& Prototype() const;

private:
    std::string path;
};

// Makes a copy named like its template with "(Clone)" appended. When it is shown, its creation steps run inside the
// call. Throws a `ContentError` for a missing or malformed template.
Node& Instantiate(const Prefab& prefab, Node* parent = nullptr);
Node& Instantiate(std::string_view prefabPath, Node* parent = nullptr);
// Copies a node of the scene with its children and the wired fields of their components.
Node& Instantiate(const Node& original, Node* parent = nullptr);

} // namespace Vellmor
