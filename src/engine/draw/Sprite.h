#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace Vellmor {

// A picture file as read: SVG text, and what its own attributes say.
struct Picture {
    // A top-level group with a `data-pivot`, which an animation can move on its own.
    struct Part {
        std::string name;
        Vec2 pivot; // in the picture's units, from its lower left
        int parent; // index of the part that it moves with, or -1
        size_t begin;
        size_t end; // of the group within `svg`
    };

    // A whole SVG document that holds only that part.
    std::string PartSvg(size_t index) const;

    std::string path;
    std::string svg;
    Vec2 size;
    Edges borders; // `data-slice`
    std::vector<Part> parts;
};

// A picture by its resource path: an `.svg` file, or a `.recolor` file that names another picture on its first line
// and swaps colours on the others ("#OLD #NEW"). Cheap to copy.
class Sprite {
public:
    Sprite() = default;
    // Empty when there is no such picture. Throws a `ContentError` for a malformed one.
    static Sprite Load(std::string_view path);

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;
    std::string Path() const { return picture ? picture->path : ""; }
    Vec2 Size() const { return picture ? picture->size : Vec2{}; }
    bool IsSliced() const;
    const Picture* Get() const { return picture; }

private:
    const Picture* picture = nullptr;
};

} // namespace Vellmor
