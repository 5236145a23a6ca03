/*
 * Loads scene and template files and works their inheritance into one plain JSON tree, which
 * TemplateFile::Load caches for the run. Expander starts from an empty node, lays the base named
 * by "extends" under the file's own keys, and applies "set" last. The readers at the end turn JSON
 * values into placements and vectors for the builder.
 */
#include "engine/scene/TemplateFile.h"

#include <map>
#include <set>

#include "engine/core/Resources.h"
#include "engine/core/RunStatic.h"

namespace Vellmor {

namespace {

// A map keeps its elements in place as others are added, so the pointers that Load hands out stay
// valid.
RunStatic<std::map<std::string, Json>> loaded;

class Expander {
public:
    Json ExpandFile(const std::string& file) {
        if (const auto found = loaded->find(file); found != loaded->end()) return found->second;
        // Holds the files now being expanded. If a extends b and b extends a, the second attempt
        // to insert a fails and stops the recursion.
        if (!opened.insert(file).second) throw ContentError(file + ": extends itself");
        const Json source = ReadJsonFile(file);
        Json node = Json::object();
        try {
            Apply(node, source);
        } catch (const std::exception& error) {
            // Each level adds its file, so a fault in a base reads as "derived: base: fault" and
            // shows the whole chain.
            throw ContentError(file + ": " + error.what());
        }
        opened.erase(file);
        return (*loaded)[file] = std::move(node);
    }

private:
    static Json* FindChild(Json& node, const Json& name, size_t among) {
        for (size_t i = 0; i < among; ++i) {
            if (node["children"][i].at("name") == name) return &node["children"][i];
        }
        return nullptr;
    }

    static size_t ChildCount(const Json& node) { return node.contains("children") ? node["children"].size() : 0; }

    static Json& Descend(Json& node, const std::string& path) {
        const size_t slash = path.find('/');
        Json* child = FindChild(node, path.substr(0, slash), ChildCount(node));
        if (!child) throw ContentError("\"set\" names the unknown node \"" + path + "\"");
        // "Panel/Icon" finds Panel among the children here, then looks for Icon inside it.
        return slash == path.npos ? *child : Descend(*child, path.substr(slash + 1));
    }

    void ApplyChildren(Json& node, const Json& children) {
        // Only children present before this loop are matched by name, so two new children both
        // called "Row" stay two nodes.
        const size_t inherited = ChildCount(node);
        for (const Json& source : children) {
            if (Json* existing = source.contains("name") ? FindChild(node, source["name"], inherited) : nullptr) {
                Apply(*existing, source);
                continue;
            }
            Json child = Json::object();
            Apply(child, source);
            // Checked after Apply because the name may come from "extends". Indexing a missing
            // name adds a null, which fails this test as well.
            if (!child["name"].is_string()) throw ContentError("a child node has no name");
            node["children"].push_back(std::move(child));
        }
    }

    // Lays `source` over `node`: a component's fields one by one, children by name, anything else whole.
    void Apply(Json& node, const Json& source) {
        if (!source.is_object()) throw ContentError("a node must be a JSON object");
        if (source.contains("extends")) {
            const std::string path = source["extends"];
            // Taken before the base replaces the node. A node that has no name yet takes the last
            // step of the path, and a "name" in source still overrides it in the loop below.
            const std::string name = node.value("name", path.substr(path.rfind('/') + 1));
            node = ExpandFile(Resources::File(path, ".json"));
            node["name"] = name;
        }
        for (const auto& [key, value] : source.items()) {
            if (key == "extends" || key == "set") continue;
            if (key == "children") {
                ApplyChildren(node, value);
            } else if (value.is_null()) {
                // A null takes away what the base gave, such as a whole component.
                node.erase(key);
            } else if (key != "rect" && value.is_object() && node.contains(key)) {
                // Laying {"size": 3} over {"size": 2, "speed": 5} keeps the speed. An object
                // nested inside a field is replaced, not merged.
                node[key].update(value);
            } else {
                node[key] = value;
            }
        }
        if (!source.contains("set")) return;
        // Comes after the children, so a path can also reach those that this same source has just
        // added.
        for (const auto& [path, changes] : source["set"].items()) Apply(Descend(node, path), changes);
    }

    std::set<std::string> opened;
};

struct AxisKeys {
    const char* low;
    const char* high;
    const char* length;
    const char* shift;
};
constexpr AxisKeys kAxes[] = {{"left", "right", "width", "x"}, {"bottom", "top", "height", "y"}};

void ReadAxis(const Json& rect, int axis, RectPlacement& place) {
    const AxisKeys& keys = kAxes[axis];
    const float low = rect.value(keys.low, 0.0f);
    const float high = rect.value(keys.high, 0.0f);
    if (rect.contains("anchors")) {
        place.anchorMin[axis] = rect["anchors"].at(axis);
        // The four numbers are low x, low y, high x, high y: axis 0 reads entries 0 and 2, axis 1
        // reads 1 and 3.
        place.anchorMax[axis] = rect["anchors"].at(axis + 2);
    }
    if (!rect.contains(keys.length)) {
        // Without a length the node stretches between its anchors: left 10 and right 20 give a
        // size delta of -30 and an offset of 10 - 15 = -5.
        place.sizeDelta[axis] = -low - high;
        place.offset[axis] = low + place.sizeDelta[axis] * 0.5f;
    } else {
        // With a length the node hangs on one side, or on the middle if neither is named; the low
        // side wins over the high one. Right 20 and width 100 give side 1, both anchors at the
        // high one, and offset -20.
        const float side = rect.contains(keys.low) ? 0 : rect.contains(keys.high) ? 1 : 0.5f;
        place.anchorMin[axis] = place.anchorMax[axis] = Lerp(place.anchorMin[axis], place.anchorMax[axis], side);
        place.pivot[axis] = side;
        place.sizeDelta[axis] = rect[keys.length];
        place.offset[axis] = side == 1 ? -high : low;
    }
    // Naming a pivot moves the node's origin, not its rectangle.
    const float pivot = rect.contains("pivot") ? rect["pivot"].at(axis).get<float>() : place.pivot[axis];
    // With left 10, width 100 and pivot 0.5, the offset goes from 10 to 10 + 0.5 * 100 = 60 and
    // the rectangle stays where it was.
    place.offset[axis] += rect.value(keys.shift, 0.0f) + (pivot - place.pivot[axis]) * place.sizeDelta[axis];
    place.pivot[axis] = pivot;
}

} // namespace

Json ReadJsonFile(const std::string& file) {
    const auto text = Resources::Read(file);
    if (!text) throw ContentError(file + ": no such file");
    try {
        return Json::parse(*text);
    } catch (const Json::exception& error) {
        throw ContentError(file + ": " + error.what());
    }
}

const Json* TemplateFile::Load(const std::string& file) {
    if (!loaded->contains(file)) {
        // Tells a missing file, which gives null, from a malformed one or a missing base, which
        // throw.
        if (!Resources::Read(file)) return nullptr;
        Expander().ExpandFile(file);
    }
    return &loaded->at(file);
}

RectPlacement ReadPlacement(const Json& rect) {
    constexpr std::string_view kKeys[] = {"left", "right",  "width", "x",     "bottom",
                                          "top",  "height", "y",     "pivot", "anchors"};
    for (const auto& item : rect.items()) {
        // ReadAxis asks just for the keys it knows, so a misspelt one would otherwise pass
        // unnoticed.
        if (std::find(std::begin(kKeys), std::end(kKeys), item.key()) == std::end(kKeys)) {
            throw ContentError("unknown rectangle key \"" + item.key() + "\"");
        }
    }
    RectPlacement place;
    ReadAxis(rect, 0, place);
    ReadAxis(rect, 1, place);
    return place;
}

Vec2 ReadVec2(const Json& value) {
    // A single number fills both parts: 2 gives (2, 2).
    if (value.is_number()) return {value.get<float>(), value.get<float>()};
    return {value.at(0).get<float>(), value.at(1).get<float>()};
}

} // namespace Vellmor
