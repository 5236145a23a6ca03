#include "engine/draw/TextLayout.h"

#include <linebreak.h>

#include <charconv>

#include "engine/draw/Fonts.h"
#include "engine/draw/Utf8.h"

namespace Vellmor {

namespace {

constexpr char32_t kNoBreakSpace = U'\u00A0';
constexpr float kLineHeight = 1.25f;
constexpr float kBaselineBelowMiddle = 0.37f; // centres both capitals and Han characters in their line
constexpr size_t kLongestTag = 20;

class RichTextReader {
public:
    explicit RichTextReader(const TextStyle& style) : style(style) {}

    std::vector<TextLayout::Glyph> Read(std::u32string_view text) {
        std::vector<TextLayout::Glyph> glyphs;
        glyphs.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            const size_t length = text[i] == U'<' ? text.substr(i, kLongestTag).find(U'>') : text.npos;
            if (length != text.npos && ApplyTag(EncodeUtf8(text.substr(i + 1, length - 1)))) {
                i += length;
                continue;
            }
            const float size = (sizes.empty() ? style.size : sizes.back()) * style.scale;
            glyphs.push_back({text[i], size, colors.empty() ? std::nullopt : std::optional(colors.back()),
                              Fonts::Advance(text[i], style.bold) * size});
        }
        return glyphs;
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "/color" || tag == "/size") {
            if (tag == "/color" && !colors.empty()) colors.pop_back();
            if (tag == "/size" && !sizes.empty()) sizes.pop_back();
            return true;
        }
        if (tag.starts_with("color=")) {
            const auto color = Color::Parse(tag.substr(6));
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        int size = 0;
        if (!tag.starts_with("size=") || std::from_chars(tag.begin() + 5, tag.end(), size).ptr != tag.end())
            return false;
        sizes.push_back(std::min(static_cast<float>(std::clamp(size, 1, 300)), style.largestTag));
        return true;
    }

    const TextStyle& style;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

bool IsBlank(char32_t code) { return code <= U' ' || code == kNoBreakSpace; }

// The letters that the Unicode rules class as conditional Japanese starters.
bool IsSmallKanaOrLongVowel(char32_t code) {
    constexpr std::u32string_view kSmall = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｧｨｩｪｫｬｭｮｯｰ";
    return kSmall.find(code) != kSmall.npos || (code >= U'\u31F0' && code <= U'\u31FF');
}

// Where the line that begins at `first` ends.
size_t LineEnd(TextLayout& layout, const std::string& breaks, size_t first, float maxWidth) {
    size_t afterBreak = first;
    size_t afterNoBreakSpace = first;
    float width = 0;
    for (size_t i = first; i < layout.glyphs.size(); ++i) {
        const TextLayout::Glyph& glyph = layout.glyphs[i];
        width += glyph.advance;
        if (width > maxWidth + 0.01f && i > first && !IsBlank(glyph.code)) {
            layout.wraps = true;
            if (afterBreak > first) {
                if (!IsBlank(layout.glyphs[afterBreak - 1].code)) layout.breaksInRun = true;
                return afterBreak;
            }
            if (afterNoBreakSpace > first) return afterNoBreakSpace;
            layout.splitsWord = true;
            return i;
        }
        if (breaks[i] == LINEBREAK_MUSTBREAK) return i + 1;
        if (breaks[i] == LINEBREAK_ALLOWBREAK) afterBreak = i + 1;
        if (glyph.code == kNoBreakSpace) afterNoBreakSpace = i + 1;
    }
    return layout.glyphs.size();
}

} // namespace

TextLayout LayOutText(std::string_view richText, const TextStyle& style, float maxWidth) {
    TextLayout layout;
    layout.glyphs = RichTextReader(style).Read(DecodeUtf8(richText));
    if (layout.glyphs.empty()) return layout;

    std::vector<utf32_t> codes;
    // The line breaker takes U+FFFF for the end of the text and then fails an assertion, so it sees that one as the
    // replacement character, which breaks the same way.
    for (const TextLayout::Glyph& glyph : layout.glyphs) codes.push_back(glyph.code == 0xFFFF ? 0xFFFD : glyph.code);
    std::string breaks(codes.size(), '\0');
    init_linebreak();
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    // Japanese lines do not start with a small kana or the long-vowel mark, as in バタ|ー: the strict reading of the
    // Unicode rules, which the line breaker leaves to its caller.
    for (size_t i = 0; i + 1 < codes.size(); ++i) {
        if (breaks[i] == LINEBREAK_ALLOWBREAK && IsSmallKanaOrLongVowel(codes[i + 1])) breaks[i] = LINEBREAK_NOBREAK;
    }

    for (size_t first = 0; first < codes.size();) {
        const size_t next = LineEnd(layout, breaks, first, maxWidth);
        TextLayout::Line line{first, next, 0, 0};
        while (line.end > first && IsBlank(codes[line.end - 1])) --line.end;
        float largest = layout.glyphs[first].size;
        for (size_t i = first; i < line.end; ++i) {
            layout.glyphs[i].x = line.width;
            line.width += layout.glyphs[i].advance;
            largest = std::max(largest, layout.glyphs[i].size);
        }
        const float height = largest * kLineHeight * (first == 0 ? 1 : style.lineSpacing);
        layout.size = {std::max(layout.size.x, line.width), layout.size.y + height};
        line.baseline = layout.size.y - largest * (kLineHeight / 2 - kBaselineBelowMiddle);
        layout.lines.push_back(line);
        first = next;
    }
    return layout;
}

} // namespace Vellmor
