#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/draw/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Vellmor {

class TextSizeGroup;

// Shows rich text (`<color=#RRGGBB>`, `<size=N>`) in its rectangle.
class Text : public Graphic {
public:
    enum class Horizontal { Left, Center, Right };
    enum class Vertical { Top, Middle, Bottom };

    Text() { color = Color::Rgb(0xF0EBD6); }
    void Wire(Fields& fields) override;

    const std::string& GetText() const { return text; }
    // Costs nothing when the text is the same.
    void SetText(std::string_view value);
    float FontSize() const { return size; }
    void SetFontSize(float value);

    // The room that the laid-out text takes, in the node's own space.
    Vec2 TextSize() const { return Fitted().size; }
    // A line of the laid-out text ends because it is full rather than at a line break of the text.
    bool Wraps() const { return Fitted().wraps; }
    // The same at the text's own size, before it shrinks to fit: the text is a paragraph rather than a label.
    bool WrapsAtFullSize() const;
    // A label that shrinks rather than break a word between letters, as a tab does.
    bool KeepsWords() const { return keepWords; }
    // A line of the laid-out text ends between two letters rather than at a space (Han and kana allow it).
    bool BreaksInsideWord() const { return Fitted().breaksInRun; }
    // The size that the letters are drawn at once the text has shrunk to fit, in the node's own space; a <size> tag
    // draws its own letters at the size it names.
    float DrawnSize() const;
    // Where the laid-out text is drawn, in the node's own space.
    Bounds TextBounds() const;
    // The lines as they are shown, after any shrinking to fit.
    const TextLayout& Layout() const { return Fitted(); }
    // The text is larger than its rectangle, even at `minSize`.
    bool Overflows() const;
    // Text from outside the game, such as the operators' announcement: its <size> tags are kept to the text's own
    // size, and nothing of it shows beyond its box, so that it cannot paint over the screen.
    void SetOutsideText(std::string_view value);

    void Draw(Painter& painter, const Transform& toScreen, Color tint) const override;
    float ContentWidth() const override;
    float ContentHeight(float width) const override;

    Event<> onChanged;

private:
    friend class TextSizeGroup;
    struct Measured {
        Vec2 room;
        TextLayout layout;
        float fontSize; // as shrunk
        bool wrapsAtFullSize;
    };
    const TextLayout& Fitted() const { return Shown().layout; }
    // As the text would be laid out on its own, and as it is shown: at its group's size, when that is smaller.
    const Measured& Alone() const;
    const Measured& Shown() const;
    TextLayout LayOut(float width, float fontSize) const;
    // The room holds one line of the text at its full size, not two.
    bool IsOneLineBox(Vec2 room) const;
    void Invalidate();

    std::string text;
    float size = 44;
    float minSize = 0; // above 0: the text shrinks down to this size until it fits
    float lineSpacing = 1;
    bool bold = false;
    bool wrap = true;
    bool keepWords = false; // a label (a tab) that shrinks rather than break a word of Han or kana between letters
    bool contained = false; // see SetOutsideText
    Horizontal align = Horizontal::Center;
    Vertical valign = Vertical::Middle;
    float outline = 0;
    Color outlineColor = Color::Rgb(0x2A1C14);

    mutable std::optional<Measured> fitted;
    mutable std::optional<Measured> atGroupSize;
    Ref<TextSizeGroup> group;
    mutable std::optional<float> naturalWidth;
    mutable std::optional<Vec2> heightAtWidth;
};

// Shows the labels of the buttons and tabs below its node at one size, the smallest that any of the shown ones takes on
// its own, so that a row of them reads as one: a label that needs two lines or a smaller size does not stand out.
class TextSizeGroup : public Component {
public:
    float Size() const;

private:
    void OnWired() override;

    std::vector<Ref<Text>> members;
};

} // namespace Vellmor
