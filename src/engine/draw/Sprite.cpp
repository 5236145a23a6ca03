/*
 * Reads pictures by resource path, remembers them, and hands out sprites that point to them. On
 * the first request the SVG text is read, or made from another picture by swapping colours, and
 * then scanned once for its size, borders and movable parts. Parts are kept as offsets into that
 * text, so it must not change after the scan; PartSvg uses them to cut out the other parts.
 */
#include "engine/draw/Sprite.h"

#include <map>
#include <sstream>

#include "engine/core/Resources.h"
#include "engine/core/RunStatic.h"

namespace Vellmor {

namespace {

// Map entries never move, so a sprite's pointer survives later loads. An empty entry records that
// a picture is missing, which saves looking for its files again.
RunStatic<std::map<std::string, std::optional<Picture>, std::less<>>> pictures;

std::string Attribute(std::string_view tag, const std::string& name) {
    for (size_t at = tag.find(name + "="); at != tag.npos; at = tag.find(name + "=", at + 1)) {
        // Requires a space before the name, so that "width" is not found inside "stroke-width".
        if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        const size_t quote = at + name.size() + 1;
        if (quote < tag.size()) return std::string(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
    }
    return "";
}

void ReadRoot(std::string_view tag, Picture& picture) {
    std::istringstream(Attribute(tag, "width")) >> picture.size.x;
    std::istringstream(Attribute(tag, "height")) >> picture.size.y;
    Edges& borders = picture.borders;
    std::istringstream(Attribute(tag, "data-slice")) >> borders.left >> borders.top >> borders.right >> borders.bottom;
}

// Finds the root's size and the parts. Only the nesting of tags matters here; the rasteriser reads the rest.
bool Scan(Picture& picture) {
    const std::string_view svg = picture.svg;
    std::vector<std::string> parents;
    int depth = 0;
    for (size_t at = svg.find('<'); at != svg.npos; at = svg.find('<', at)) {
        // A comment is skipped as a whole, since it may contain tags or a ">" of its own.
        const size_t close = svg.substr(at).starts_with("<!--") ? svg.find("-->", at) : svg.find('>', at);
        if (close == svg.npos) return false;
        const std::string_view tag = svg.substr(at, close + 1 - at);
        if (depth == 0 && tag.starts_with("<svg")) ReadRoot(tag, picture);
        if (depth == 1 && tag.starts_with("<g") && !Attribute(tag, "data-pivot").empty()) {
            Vec2 pivot;
            std::istringstream(Attribute(tag, "data-pivot")) >> pivot.x >> pivot.y;
            // SVG counts y from the top: in a picture 100 high, a pivot at 30 is stored as 70. The
            // end of 0 marks a group that is still open.
            picture.parts.push_back({Attribute(tag, "id"), {pivot.x, picture.size.y - pivot.y}, -1, at, 0});
            parents.push_back(Attribute(tag, "data-parent"));
        }
        if (tag[1] == '/') {
            --depth;
        } else if (tag[1] != '?' && tag[1] != '!' && !tag.ends_with("/>")) {
            ++depth;
        }
        at = close + 1;
        // Back at depth 1, the group opened last has just closed, and its end lies after the
        // closing tag.
        if (depth == 1 && !picture.parts.empty() && picture.parts.back().end == 0) picture.parts.back().end = at;
    }
    // Done after the scan, so that a part can name a parent that comes later in the file. Without
    // a match the parent stays -1.
    for (size_t i = 0; i < parents.size(); ++i) {
        for (size_t other = 0; other < parents.size(); ++other) {
            if (other != i && picture.parts[other].name == parents[i])
                picture.parts[i].parent = static_cast<int>(other);
        }
    }
    return depth == 0 && picture.size.x >= 1 && picture.size.y >= 1;
}

std::string Upper(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

std::optional<std::string> ReadRecolored(std::string_view path) {
    const std::string file = Resources::File(path, ".recolor");
    const auto recipe = Resources::Read(file);
    if (!recipe) return std::nullopt;
    std::istringstream lines(*recipe);
    std::string base;
    std::getline(lines, base);
    auto svg = Resources::Read(Resources::File(base, ".svg"));
    if (!svg) throw ContentError(file + ": missing picture \"" + base + "\"");
    std::map<std::string, std::string> swaps;
    for (std::string from, to; lines >> from >> to;) swaps[Upper(from)] = to;
    // The search goes on after the "#" just handled, so a new colour is not swapped again and two
    // colours can trade places.
    for (size_t at = svg->find('#'); at != svg->npos; at = svg->find('#', at + 1)) {
        // Seven characters are a "#" and six digits; both sides are in upper case, so the case of
        // the digits does not matter.
        const auto swap = swaps.find(Upper(svg->substr(at, 7)));
        if (swap != swaps.end()) svg->replace(at, 7, swap->second);
    }
    return svg;
}

std::optional<Picture> ReadPicture(std::string_view path) {
    auto svg = Resources::Read(Resources::File(path, ".svg"));
    if (!svg) svg = ReadRecolored(path);
    if (!svg) return std::nullopt;
    Picture picture{std::string(path), std::move(*svg)};
    if (!Scan(picture)) {
        throw ContentError(Resources::File(path, ".svg") + ": not a whole SVG picture with a width and a height");
    }
    return picture;
}

} // namespace

std::string Picture::PartSvg(size_t index) const {
    std::string only = svg;
    // Goes from the last part to the first, because erasing text would shift the offsets of the
    // parts behind it.
    for (size_t i = parts.size(); i-- > 0;) {
        if (i != index) only.erase(parts[i].begin, parts[i].end - parts[i].begin);
    }
    return only;
}

Sprite Sprite::Load(std::string_view path) {
    auto found = pictures->find(path);
    // When reading throws, nothing has been stored yet, and the next request tries again.
    if (found == pictures->end()) found = pictures->emplace(path, ReadPicture(path)).first;
    Sprite sprite;
    if (found->second) sprite.picture = &*found->second;
    return sprite;
}

// Only for a sprite that holds a picture.
bool Sprite::IsSliced() const {
    const Edges& borders = picture->borders;
    return borders.left + borders.top + borders.right + borders.bottom > 0;
}

} // namespace Vellmor
