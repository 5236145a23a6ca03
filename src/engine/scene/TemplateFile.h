#pragma once

// Inside the engine only: this header brings in the JSON library.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/Node.h"

namespace Vellmor {

using Json = nlohmann::ordered_json;

// Reads a JSON file of the content. Throws a `ContentError` that names it.
Json ReadJsonFile(const std::string& file);

// A scene or template with every "extends" and "set" worked in. Read once a run.
class TemplateFile {
public:
    // None when the file does not exist.
    static const Json* Load(const std::string& file);
};

// Turns a template's "rect" (left, right, width, x, top, bottom, height, y, pivot, anchors) into a placement.
RectPlacement ReadPlacement(const Json& rect);
Vec2 ReadVec2(const Json& value);

} // namespace Vellmor
