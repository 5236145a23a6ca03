#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace Vellmor {

struct TextStyle {
    float size = 44;
    float scale = 1; // applies to `size` and to every <size> tag
    float lineSpacing = 1;
    bool bold = false;
    float largestTag = 300; // a <size> tag names at most this, before `scale`
};

// Rich text broken into lines.
struct TextLayout {
    struct Glyph {
        char32_t code;
        float size;
        std::optional<Color> color;
        float advance;
        float x = 0; // from the start of its line
    };
    struct Line {
        size_t first;
        size_t end; // trailing blanks left out
        float width;
        float baseline; // down from the top of the text
    };

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Vec2 size;
    bool wraps = false;       // a line ends because it is full, not at a line break of the text
    bool splitsWord = false;  // a run was too long for its line and had to break anywhere
    bool breaksInRun = false; // a line ends between two letters, as Han and kana may, rather than at a space
};

// Knows <color> and <size>, and shows any other tag as it stands. Lines break by Unicode's rules; a run too long for
// its line breaks at a no-break space first, then anywhere.
TextLayout LayOutText(std::string_view richText, const TextStyle& style, float maxWidth);

} // namespace Vellmor
