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

bool IsKatakana(char32_t code) {
    return (code >= U'\u30A1' && code <= U'\u30FF' && code != U'\u30FB') || (code >= U'\u31F0' && code <= U'\u31FF') ||
           (code >= U'\uFF66' && code <= U'\uFF9F');
}

bool IsDigit(char32_t code) { return (code >= U'0' && code <= U'9') || (code >= U'\uFF10' && code <= U'\uFF19'); }

// Marks that stand beside letters without being read as one: brackets, stops, commas, quotes, dots, arrows.
bool IsMark(char32_t code) {
    return (code < U'0') || (code > U'9' && code < U'A') || (code > U'Z' && code < U'a') || (code > U'z' && code < U'\u00C0') ||
           (code >= U'\u2000' && code <= U'\u2BFF') || (code >= U'\u3000' && code <= U'\u303F') ||
           (code >= U'\uFF01' && code <= U'\uFF0F') || (code >= U'\uFF1A' && code <= U'\uFF20') ||
           (code >= U'\uFF3B' && code <= U'\uFF40') || (code >= U'\uFF5B' && code <= U'\uFF65');
}

// A letter of Han or kana, which a line may end after.
bool IsWideLetter(char32_t code) { return code >= U'\u2E80' && !IsMark(code); }

// A last line that the eye reads as a stray: one or two letters of Han or kana, or a single word of a script that
// breaks at spaces.
bool IsStray(const TextLayout& layout, size_t first, size_t end) {
    while (end > first && IsBlank(layout.glyphs[end - 1].code)) --end; // the line break and the spaces before it
    int wide = 0;
    bool letters = false, blank = false;
    for (size_t i = first; i < end; ++i) {
        const char32_t code = layout.glyphs[i].code;
        if (IsBlank(code)) blank = true;
        if (IsWideLetter(code)) ++wide;
        if (!IsMark(code) && !IsBlank(code)) letters = true;
    }
    return wide > 0 ? wide <= 2 : letters && !blank;
}

float Width(const TextLayout& layout, size_t first, size_t end) {
    while (end > first && IsBlank(layout.glyphs[end - 1].code)) --end;
    float width = 0;
    for (size_t i = first; i < end; ++i) width += layout.glyphs[i].advance;
    return width;
}

struct LineSpan {
    size_t first, next;
    bool full; // it ended because the next letter did not fit, not at a line break of the text
};

// Where the line that begins at `first` ends.
LineSpan LineEnd(TextLayout& layout, const std::string& breaks, size_t first, float maxWidth) {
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
                return {first, afterBreak, true};
            }
            if (afterNoBreakSpace > first) return {first, afterNoBreakSpace, true};
            layout.splitsWord = true;
            return {first, i, true};
        }
        if (breaks[i] == LINEBREAK_MUSTBREAK) return {first, i + 1, false};
        if (breaks[i] == LINEBREAK_ALLOWBREAK) afterBreak = i + 1;
        if (glyph.code == kNoBreakSpace) afterNoBreakSpace = i + 1;
    }
    return {first, layout.glyphs.size(), false};
}

// A paragraph that runs onto a stray last line takes the last words of the line above down to it, where they fit
// beside it: the paragraph keeps its number of lines, so nothing around it moves.
void KeepLastLinesCompany(TextLayout& layout, const std::string& breaks, std::vector<LineSpan>& spans, float maxWidth) {
    for (size_t k = 1; k < spans.size(); ++k) {
        LineSpan& above = spans[k - 1];
        LineSpan& last = spans[k];
        const bool endsParagraph = k + 1 == spans.size() || !last.full;
        if (!above.full || !endsParagraph || !IsStray(layout, last.first, last.next)) continue;
        for (size_t start = last.first - 1; start > above.first; --start) {
            if (breaks[start - 1] != LINEBREAK_ALLOWBREAK) continue;
            if (Width(layout, start, last.next) > maxWidth + 0.01f || IsStray(layout, above.first, start)) break;
            if (IsStray(layout, start, last.next)) continue;
            if (!IsBlank(layout.glyphs[start - 1].code)) layout.breaksInRun = true;
            above.next = last.first = start;
            break;
        }
    }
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
    // A Japanese word written in katakana stays whole, as スキルポイント does, and a number stays with the letter that
    // counts it or that it follows, as in 7日 and ポイント３.
    for (size_t i = 0; i + 1 < codes.size(); ++i) {
        if (breaks[i] != LINEBREAK_ALLOWBREAK) continue;
        const char32_t before = codes[i], after = codes[i + 1];
        if (IsSmallKanaOrLongVowel(after) || (IsKatakana(before) && IsKatakana(after)) ||
            (IsDigit(before) && IsWideLetter(after)) || (IsKatakana(before) && IsDigit(after)))
            breaks[i] = LINEBREAK_NOBREAK;
    }

    std::vector<LineSpan> spans;
    for (size_t first = 0; first < codes.size(); first = spans.back().next)
        spans.push_back(LineEnd(layout, breaks, first, maxWidth));
    KeepLastLinesCompany(layout, breaks, spans, maxWidth);

    for (const auto [first, next, full] : spans) {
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
    }
    return layout;
}

} // namespace Vellmor
