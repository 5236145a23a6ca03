/*
 * Turns resource paths into template handles and hands all building and copying of nodes to
 * TemplateBuilder, so a Prefab carries nothing but its path.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/Resources.h"
#include "engine/scene/TemplateBuilder.h"

namespace Vellmor {

Prefab Prefab::Load(std::string_view path) {
    Prefab prefab;
    // Exists reads and expands the file, so a malformed template throws here instead of giving an
    // empty handle.
    if (TemplateBuilder::Exists(path)) prefab.path = path;
    return prefab;
}

std::vector<Prefab> Prefab::LoadAll(std::string_view folder) {
    std::vector<Prefab> all;
    for (const std::string& path : Resources::List(folder, ".json")) all.push_back(Load(path));
    return all;
}

const Node& Prefab::Prototype() const { return TemplateBuilder::Prototype(path); }

Node& Instantiate(const Prefab& prefab, Node* parent) { return Instantiate(prefab.Path(), parent); }

Node& Instantiate(std::string_view prefabPath, Node* parent) {
    return TemplateBuilder::ForPrefab(prefabPath).Instantiate(parent);
}

Node& Instantiate(const Node& original, Node* parent) { return TemplateBuilder::Copy(original, parent); }

} // namespace Vellmor
