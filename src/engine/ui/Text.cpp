/*
 * Lays out a label's text, shrinks it to fit its node and draws it. Alone finds the size that this
 * label needs by itself, and Shown lowers it to the smallest size in its TextSizeGroup, so that
 * labels of one group match. Measurements are cached: Invalidate drops them when the text or font
 * size changes, and a new room, width or group size replaces the ones that depend on it.
 */
#include "engine/ui/Text.h"

#include <limits>

#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Vellmor {

namespace {
constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 2;

// One unit of excess is tolerated, so a small rounding difference does not shrink the text.
bool Exceeds(Vec2 size, Vec2 room) { return size.x > room.x + 1 || size.y > room.y + 1; }
} // namespace

void Text::Wire(Fields& fields) {
    Graphic::Wire(fields);
    fields("text", text)("size", size)("minSize", minSize)("lineSpacing", lineSpacing)("bold", bold)("wrap", wrap);
    fields("keepWords", keepWords);
    fields("align", align, {"Left", "Center", "Right"})("valign", valign, {"Top", "Middle", "Bottom"});
    fields("outline", outline)("outlineColor", outlineColor);
}

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Invalidate();
    onChanged();
}

void Text::SetOutsideText(std::string_view value) {
    // `contained` affects the layout, so the caches must go even when the text is equal and
    // SetText returns early.
    if (!std::exchange(contained, true)) Invalidate();
    SetText(value);
}

void Text::SetFontSize(float value) {
    if (std::exchange(size, value) != value) Invalidate();
}

void Text::Invalidate() {
    fitted.reset();
    atGroupSize.reset();
    naturalWidth.reset();
    heightAtWidth.reset();
    GetNode().InvalidateLayout();
}

TextLayout Text::LayOut(float width, float fontSize) const {
    const float largestTag = contained ? size : TextStyle().largestTag;
    // Shrinking is passed as a ratio to the full size: 24 of 30 is 0.8. Text that does not wrap
    // gets endless width.
    return LayOutText(text, {size, fontSize / size, lineSpacing, bold, largestTag}, wrap ? width : kEndless);
}

const Text::Measured& Text::Alone() const {
    const Vec2 room = GetNode().Size();
    if (fitted && fitted->room == room) return *fitted;
    float fontSize = size;
    TextLayout layout = LayOut(room.x, fontSize);
    // Noted before shrinking, which may do away with the wrap.
    const bool wrapsAtFullSize = layout.wraps;
    // From 30 with a minimum of 25 this tries 28, 26 and 25. A minimum of 0 turns shrinking off,
    // and at the minimum the layout is taken even if it still does not fit.
    while (minSize > 0 && fontSize > minSize && (Exceeds(layout.size, room) || layout.splitsWord)) {
        fontSize = std::max(minSize, fontSize - kShrinkStep);
        layout = LayOut(room.x, fontSize);
    }
    // A short label that may shrink keeps its words whole: Han and kana may break between any two letters, which cuts
    // a word such as カード in two, so a smaller size that needs no such break is taken when there is one. That is
    // for tabs (which say so) and boxes of one line; a paragraph breaks between letters as its language allows.
    if (minSize > 0 && layout.breaksInRun && !Exceeds(layout.size, room) && (keepWords || IsOneLineBox(room))) {
        // The 0.01 admits a step that rounding left just below the minimum, and std::max lifts it
        // back. If no size passes, the layout found above stands.
        for (float smaller = fontSize - kShrinkStep; smaller >= minSize - 0.01f; smaller -= kShrinkStep) {
            TextLayout whole = LayOut(room.x, std::max(minSize, smaller));
            if (whole.breaksInRun || whole.splitsWord || Exceeds(whole.size, room)) continue;
            layout = std::move(whole);
            fontSize = std::max(minSize, smaller);
            break;
        }
    }
    fitted = {room, std::move(layout), fontSize, wrapsAtFullSize};
    return *fitted;
}

const Text::Measured& Text::Shown() const {
    const Measured& alone = Alone();
    if (!group) return alone;
    const float shared = group->Size();
    // A group only lowers the size, as larger text might not fit this label's room. A group
    // without counting members gives infinity and so ends here too.
    if (shared >= alone.fontSize) return alone;
    // The shared size is compared as well, because another member's text can change it without
    // invalidating this label.
    if (!atGroupSize || atGroupSize->room != alone.room || atGroupSize->fontSize != shared) {
        atGroupSize = {alone.room, LayOut(alone.room.x, shared), shared, alone.wrapsAtFullSize};
    }
    return *atGroupSize;
}

void TextSizeGroup::OnWired() {
    const auto join = [this](Text* label) {
        label->group = this;
        members.emplace_back(label);
    };
    for (Button* button : GetNode().GetAllInChildren<Button>(true)) {
        if (Text* label = button->GetNode().GetInChildren<Text>(true)) join(label);
    }
    // A tab's label may be drawn twice, plain and in its selected look, and both are of the row.
    for (Toggle* tab : GetNode().GetAllInChildren<Toggle>(true)) {
        for (Text* label : tab->GetNode().GetAllInChildren<Text>(true)) join(label);
    }
}

float TextSizeGroup::Size() const {
    float smallest = kEndless;
    for (const Ref<Text>& member : members) {
        // Hidden and empty labels do not count, or they would shrink the visible ones for no gain.
        if (member && member->GetNode().IsShownInTree() && !member->GetText().empty()) {
            // Asks for Alone and not Shown, which would call back into this method without end.
            smallest = std::min(smallest, member->Alone().fontSize);
        }
    }
    return smallest;
}

bool Text::IsOneLineBox(Vec2 room) const {
    if (text.find('\n') != std::string::npos) return false;
    return LayOut(kEndless, size).size.y * (1 + lineSpacing) > room.y + 1;
}

bool Text::WrapsAtFullSize() const { return Shown().wrapsAtFullSize; }

float Text::DrawnSize() const { return Shown().fontSize; }

Bounds Text::TextBounds() const {
    const Vec2 room = TextSize();
    const Bounds area = GetNode().LocalBounds();
    // `align` counts 0, 1, 2 from Left to Right, so half of it is the share of the spare width
    // that goes on the left: of 40, that is 0, 20 or 40. `valign` does the same from the top.
    const float left = area.min.x + (area.Size().x - room.x) * static_cast<float>(align) / 2;
    const float top = area.max.y - (area.Size().y - room.y) * static_cast<float>(valign) / 2;
    return {{left, top - room.y}, {left + room.x, top}};
}

bool Text::Overflows() const { return !text.empty() && Exceeds(TextSize(), GetNode().Size()); }

float Text::ContentWidth() const {
    // Rounded up, so that a box of just this width does not wrap the text over a fraction of a
    // unit.
    if (!naturalWidth) naturalWidth = std::ceil(LayOut(kEndless, size).size.x);
    return *naturalWidth;
}

float Text::ContentHeight(float width) const {
    // Measured at full size, not at the fitted one, which itself depends on the size the node is
    // given.
    if (!heightAtWidth || heightAtWidth->x != width) heightAtWidth = {width, LayOut(width, size).size.y};
    return heightAtWidth->y;
}

void Text::Draw(Painter& painter, const Transform& toScreen, Color tint) const {
    if (text.empty()) return;
    const TextLayout& layout = Fitted();
    const Bounds area = GetNode().LocalBounds();
    const float top = area.max.y - (area.Size().y - layout.size.y) * static_cast<float>(valign) / 2;
    if (contained) painter.ClipTo(toScreen, area);
    const auto drawAll = [&](float stroke) {
        for (const TextLayout::Line& line : layout.lines) {
            const Vec2 start{area.min.x + (area.Size().x - line.width) * static_cast<float>(align) / 2,
                             top - line.baseline};
            for (size_t i = line.first; i < line.end; ++i) {
                const TextLayout::Glyph& glyph = layout.glyphs[i];
                // The tint's alpha is left out here because the draw call multiplies it in. A
                // glyph colour of alpha 0.5 under a tint of 0.5 is thus drawn at 0.25, and fades
                // along with the node.
                const Color own = stroke > 0 ? outlineColor : glyph.color.value_or(tint.WithAlpha(1));
                painter.DrawGlyph({glyph.code, glyph.size, bold, stroke}, toScreen, start + Vec2{glyph.x, 0},
                                  own.WithAlpha(own.a * tint.a));
            }
        }
    };
    // The outline of the whole text goes first, so that one glyph's stroke does not cover the face
    // of its neighbour.
    if (outline > 0) drawAll(outline);
    drawAll(0);
}

} // namespace Vellmor
